// The library as a program uses it: a sequence of operations on four values,
// decoded from the fuzz input, each outcome checked against GMP and against
// the rules of the text forms written out again here. The values are kept
// beside a model, the text each must print; an operation that throws must
// leave its target as it was.

#include <gmp.h>

#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <ios>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>

#include "bigint/errors.h"
#include "bigint/magnitude.h"
#include "bigint/operators.h"
#include "bigint/strint.h"
#include "fuzz_input.h"
#include "gmp_oracle.h"
#include "integer_field.h"

using bigint::MyExcept;
using bigint::StrInt;

namespace {

// A text of 0 to 210 bytes, mostly digits, now and then a sign, a blank or
// another byte, so that valid and invalid texts both come up.
std::string randomText(FuzzInput& in)
{
    // Forty of the 46 characters are digits, so about one byte in eight is something else. The
    // `sizeof` counts the closing NUL, and the minus 1 keeps that NUL from being drawn.
    static constexpr char kAlphabet[] = "0123456789012345678901234567890123456789-+a \n\t";
    // The remainder by 211 gives 0 to 210, which reaches past the limit of 200 digits, so refusals
    // for length come up as well.
    const std::size_t length = in.nextPair() % 211;
    std::string text;
    for (std::size_t i = 0; i < length; ++i) {
        text += kAlphabet[in.next() % (sizeof kAlphabet - 1)];
    }
    return text;
}

// Prints the message and then aborts, because a fuzzer engine such as libFuzzer records an abort
// as a crash and keeps the input that led to it.
[[noreturn]] void fail(const std::string& what)
{
    std::fprintf(stderr, "value fuzzer: %s\n", what.c_str());
    std::abort();
}

// The message is built by the caller before the check runs, also when the check holds. Whatever
// goes into it must therefore be valid to evaluate on success, which is why `checkWayBack`
// dereferences its optional under an `if`.
void expect(bool ok, const std::string& what)
{
    if (!ok) {
        fail(what);
    }
}

// The outcome of StrInt(sign, digits): the length, then the sign, then the
// digits.
std::string partsOutcome(const std::string& sign, const std::string& digits)
{
    // The length is judged first and without the sign: sign "x" with 201 letters is too large,
    // while "x" with "12" is illegal. A minus with 200 digits still passes this test.
    if (digits.size() > 200) {
        return "Too Large Number.";
    }
    // A plus sign is refused here even before good digits. The sign test and the digit test
    // together form the condition of the `?:`, so "-" with "12" gives the empty string, which
    // stands for success.
    return (sign.empty() || sign == "-") && isCanonicalText(digits) ? "" : "Illegal Number.";
}

// Runs `make`, returning "" or the message of the MyExcept it threw.
std::string outcomeOf(const std::function<void()>& make)
{
    // The empty string doubles as success, so callers test `want.empty()` to decide whether the
    // model changes. An exception of another type is not caught here and leaves the fuzzer
    // function, which ends the run as a failure.
    try {
        make();
        return "";
    } catch (const MyExcept& error) {
        return error.message();
    }
}

// An integer's value as GMP's text, whatever its type.
template <typename T>
std::string integerText(T value)
{
    // `short` and `signed char` are promoted to `int` by overload resolution, so a `signed char`
    // of 65 gives "65" and not a letter.
    return std::to_string(value);
}

// Whether the decimal `text` lies within [low, high].
bool inRange(const std::string& text, const std::string& low, const std::string& high)
{
    // The comparison goes through GMP because a model can have 200 digits, more than a built-in
    // type holds. Both ends count as inside.
    const Mpz x(text);
    return mpz_cmp(x.get(), Mpz(low).get()) >= 0 && mpz_cmp(x.get(), Mpz(high).get()) <= 0;
}

// Requires `toInteger` to give a value exactly when the model lies within the limits of T. For
// `signed char`, "127" must come back and "128" must give an empty optional; for the unsigned
// types "-1" must give an empty one.
template <typename T>
void checkWayBack(const StrInt& value, const std::string& model)
{
    const std::optional<T> got = bigint::toInteger<T>(value);
    const bool fits =
        inRange(model, integerText(std::numeric_limits<T>::min()), integerText(std::numeric_limits<T>::max()));
    expect(got.has_value() == fits, "toInteger of " + model + ": fits is " + std::to_string(fits));
    if (got) {
        // Both sides pass through GMP so that they are compared as numbers. A model keeps the text
        // it was given, so it may spell zero with a minus, while the integer prints as "0".
        expect(Mpz(integerText(*got)).str() == Mpz(model).str(),
               "toInteger of " + model + " gave " + integerText(*got));
    }
}

// The outcome of a magnitude function on arbitrary texts: "invalid" or
// "domain" for the logic errors, else the result.
std::string magnitudeOutcome(const std::function<std::string()>& run)
{
    // The magnitude functions report errors with standard exceptions, not `MyExcept`, so
    // `outcomeOf` would not catch them. The two types caught are siblings under
    // `std::logic_error`, so the order of the handlers does not matter.
    try {
        return run();
    } catch (const std::invalid_argument&) {
        return "invalid";
    } catch (const std::domain_error&) {
        return "domain";
    }
}

// Works out the expected outcome with GMP, runs one of five magnitude functions picked by `which`,
// and compares the two as text, so that a result and an error go through the same check.
void checkMagnitudes(const std::string& a, const std::string& b, unsigned which)
{
    const bool valid = isCanonicalText(a) && isCanonicalText(b) && a.size() <= 200 && b.size() <= 200;
    // Invalid texts are replaced by "0" so that GMP is not handed something it cannot parse. The
    // numbers computed from them are dropped, since an invalid pair makes `want` "invalid" in the
    // cases below.
    const Mpz x(valid ? a : "0");
    const Mpz y(valid ? b : "0");
    const int order = mpz_cmp(x.get(), y.get());
    std::string want;
    std::string got;
    switch (which % 5) {
    case 0:
        want = valid ? (order < 0 ? "1" : "0") : "invalid";
        got = magnitudeOutcome([&] { return std::string(bigint::magnitudeLess(a, b) ? "1" : "0"); });
        break;
    case 1: {
        // A sum of 201 digits is returned: the limit is the operators' to keep.
        Mpz sum;
        mpz_add(sum.get(), x.get(), y.get());
        want = valid ? sum.str() : "invalid";
        got = magnitudeOutcome([&] { return bigint::addMagnitudes(a, b); });
        break;
    }
    case 2: {
        Mpz difference;
        mpz_sub(difference.get(), x.get(), y.get());
        // Magnitudes have no sign, so a smaller one minus a larger one is refused just like a
        // malformed text: 8 and 5 give "3", 5 and 8 give "invalid".
        want = !valid || order < 0 ? "invalid" : difference.str();
        got = magnitudeOutcome([&] { return bigint::subtractMagnitudes(a, b); });
        break;
    }
    case 3: {
        Mpz product;
        mpz_mul(product.get(), x.get(), y.get());
        // No limit applies to the result: two operands of 200 digits can give a product of 400.
        want = valid ? product.str() : "invalid";
        got = magnitudeOutcome([&] { return bigint::multiplyMagnitudes(a, b); });
        break;
    }
    default: {
        // The marker shows up in the joined text if a division returns without setting the
        // remainder.
        std::string remainder = "untouched";
        // Validity is judged before the zero divisor, so "007" by "0" is "invalid" and "7" by "0"
        // is "domain". A good pair gives quotient and remainder: 17 by 5 is "3 2".
        want = !valid ? "invalid" : b == "0" ? "domain" : oracle(a, '/', b) + " " + oracle(a, '%', b);
        got = magnitudeOutcome([&] {
            std::string quotient = bigint::divideMagnitudes(a, b, remainder);
            return quotient + " " + remainder;
        });
        break;
    }
    }
    expect(got == want, "magnitude function " + std::to_string(which % 5) + " of '" + a + "', '" + b + "': " + got +
                            " where " + want);
}

// One value under test with the text it must print. Whoever changes `value` must change `model` in
// the same step, and must leave both alone when the operation throws.
struct Slot {
    StrInt value;
    std::string model = "0"; // what to_string gives
};

// Called after failed operations as well as successful ones. After a failure the model is
// unchanged, so this is the check that a throwing operation left its target as it was.
void checkSlot(const Slot& slot, const char* after)
{
    expect(to_string(slot.value) == slot.model,
           std::string("after ") + after + ": " + to_string(slot.value) + " where " + slot.model);
}

// The model of an arithmetic result: GMP's text, zero unsigned.
std::string arithmetic(const std::string& a, char op, const std::string& b) { return oracle(a, op, b); }

} // namespace

// The slots are local, so each input starts again from four zeros and a failing input can be
// replayed alone. The step limit of 64 bounds the time one input can take.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput in(data, size);
    Slot slots[4];
    for (int step = 0; step < 64 && in.more(); ++step) {
        const unsigned op = in.next();
        // The three picks are independent, so target, left and right may be the same slot. The
        // cases below must read what they need from an operand before they write to the target.
        Slot& target = slots[in.next() % 4];
        const Slot& left = slots[in.next() % 4];
        const Slot& right = slots[in.next() % 4];
        // Remainders 10 and 11 have no case of their own and fall to the default, which gives the
        // magnitude functions twice the share of another operation.
        switch (op % 12) {
        case 0: { // the text constructor
            const std::string text = randomText(in);
            const std::string want = expectedValidation(text);
            const std::string got = outcomeOf([&] { target.value = StrInt(text); });
            expect(got == want, "StrInt('" + text + "'): " + got + " where " + want);
            // An accepted text is kept as written, not normalised through GMP, since `to_string`
            // must give it back unchanged.
            if (want.empty()) {
                target.model = text;
            }
            checkSlot(target, "the text constructor");
            break;
        }
        case 1: { // the two-part constructor
            const unsigned pick = in.next();
            // Two of the four signs, "+" and "x", must be refused whatever the digits are.
            const std::string sign = pick % 4 == 0 ? "+" : pick % 4 == 1 ? "-" : pick % 4 == 2 ? "" : "x";
            const std::string digits = randomText(in);
            const std::string want = partsOutcome(sign, digits);
            const std::string got = outcomeOf([&] { target.value = StrInt(sign, digits); });
            expect(got == want, "StrInt('" + sign + "', '" + digits + "'): " + got + " where " + want);
            if (want.empty()) {
                target.model = sign + digits;
            }
            checkSlot(target, "the two-part constructor");
            break;
        }
        case 2: { // the integer constructors
            std::uint64_t bits = 0;
            for (int i = 0; i < 8; ++i) {
                // The first byte read ends up highest. The narrower types below take the low bits:
                // if the last two bytes are 0xFF, the `short` is -1.
                bits = bits << 8u | in.next();
            }
            switch (in.next() % 4) {
            case 0:
                target.value = static_cast<long long>(bits);
                target.model = integerText(static_cast<long long>(bits));
                break;
            case 1:
                target.value = bits;
                target.model = integerText(bits);
                break;
            case 2:
                target.value = static_cast<short>(bits);
                target.model = integerText(static_cast<short>(bits));
                break;
            default:
                target.value = static_cast<signed char>(bits);
                target.model = integerText(static_cast<int>(static_cast<signed char>(bits)));
                break;
            }
            checkSlot(target, "an integer constructor");
            break;
        }
        case 3: // the way back
            checkWayBack<long long>(left.value, left.model);
            checkWayBack<unsigned long long>(left.value, left.model);
            checkWayBack<int>(left.value, left.model);
            checkWayBack<unsigned short>(left.value, left.model);
            checkWayBack<signed char>(left.value, left.model);
            break;
        case 4: { // assign, and text input
            const std::string text = randomText(in);
            const bool stream = in.next() % 2 != 0;
            // Finds by hand the token that `>>` should take: skip leading token space, then run to
            // the next token space or the end. For two blanks followed by "12 7", start is 2, end
            // is 4 and the token is "12". `assign` takes the whole text instead.
            std::string token;
            std::size_t start = 0;
            while (start < text.size() && bigint::isTokenSpace(static_cast<unsigned char>(text[start]))) {
                ++start;
            }
            std::size_t end = start;
            while (end < text.size() && !bigint::isTokenSpace(static_cast<unsigned char>(text[end]))) {
                ++end;
            }
            token = stream ? text.substr(start, end - start) : text;
            const std::string want = expectedValidation(token);
            std::istringstream input(text);
            const std::string got = outcomeOf([&] {
                if (stream) {
                    input >> target.value;
                } else {
                    target.value.assign(text);
                }
            });
            expect(got == want, "reading '" + text + "': " + got + " where " + want);
            if (want.empty()) {
                target.model = token;
            }
            if (stream) {
                // The fail bit must be set exactly when there was no token, so a malformed token
                // throws but leaves that bit clear. The end-of-file bit must be set exactly when
                // the token ran to the end of the text: "12" sets it, "12" and a blank does not.
                expect(input.fail() == token.empty() && input.eof() == (end == text.size()),
                       "the stream's state after reading '" + text + "'");
                // The check above has shown that `end` is below the text's size here, so
                // `text[end]` exists. The byte that ended the token must still be in the stream
                // for the next read.
                if (!input.eof()) {
                    input.clear();
                    expect(input.get() == static_cast<unsigned char>(text[end]), "the byte after the token");
                }
            }
            checkSlot(target, "reading");
            break;
        }
        case 5: { // text output
            // Bit 0 picks the fill, bits 1 and 2 the adjustment, bit 3 `showpos`. Flags of 13 give
            // fill '0', right adjustment and a plus sign.
            const unsigned flags = in.next();
            // Widths run from 0 to 219, past the 201 characters of the longest value, so both
            // padded and overfull fields come up at any length.
            const std::streamsize width = in.next() % 220;
            const char fill = flags % 2 != 0 ? '0' : '*';
            const std::ios_base::fmtflags adjust = (flags >> 1u) % 4 == 0   ? std::ios_base::fmtflags{}
                                                   : (flags >> 1u) % 4 == 1 ? std::ios_base::left
                                                   : (flags >> 1u) % 4 == 2 ? std::ios_base::right
                                                                            : std::ios_base::internal;
            const bool showpos = (flags >> 3u) % 2 != 0;
            std::ostringstream out;
            out.setf(adjust, std::ios_base::adjustfield);
            if (showpos) {
                out << std::showpos;
            }
            out.fill(fill);
            out.width(width);
            out << left.value;
            expect(out.width() == 0, "the width is reset");
            expect(out.str() == integerField(left.model, width, fill, adjust, showpos),
                   "writing " + left.model + ": " + out.str());
            break;
        }
        case 6: { // the five operators, and their compound forms
            static constexpr char kOps[] = "+-*/%";
            const char symbol = kOps[in.next() % 5];
            const bool compound = in.next() % 2 != 0;
            // Taken before anything is written, because the compound form overwrites
            // `target.model`, which may also be the model of the right operand.
            const std::string want = arithmetic(left.model, symbol, right.model);
            // Numbers end in a digit and the error messages in a full stop, so the last character
            // tells them apart.
            const bool error = want.back() == '.';
            // Copies are needed because the target may be an operand's slot. If target and right
            // were the same, `x = a` would replace the right operand before the operator ran.
            const StrInt a = left.value;
            const StrInt b = right.value;
            std::string got;
            if (compound) {
                StrInt& x = target.value;
                x = a;
                // The compound form starts from the left operand, so that is what the target must
                // still hold if the operator throws. In the other form a throw comes before the
                // assignment, and the target keeps its earlier value.
                target.model = left.model;
                got = outcomeOf([&] {
                    switch (symbol) {
                    case '+': x += b; break;
                    case '-': x -= b; break;
                    case '*': x *= b; break;
                    case '/': x /= b; break;
                    default: x %= b; break;
                    }
                });
            } else {
                got = outcomeOf([&] {
                    target.value = symbol == '+'   ? a + b
                                   : symbol == '-' ? a - b
                                   : symbol == '*' ? a * b
                                   : symbol == '/' ? a / b
                                                   : a % b;
                });
            }
            expect(error ? got == want : got.empty(), left.model + " " + symbol + " " + right.model + ": " + got);
            if (!error) {
                target.model = want;
            }
            checkSlot(target, "an operator");
            break;
        }
        case 7: { // unary minus
            // Negation is modelled as 0 minus the value, so 5 gives "-5" and zero gives "0"
            // without a sign, even if the operand was spelled with one.
            const std::string want = arithmetic("0", '-', left.model);
            target.value = -left.value;
            target.model = want;
            checkSlot(target, "unary minus");
            break;
        }
        case 8: { // copy, move, self-move, swap
            Slot& from = slots[in.next() % 4];
            switch (in.next() % 4) {
            case 0:
                target.value = from.value;
                target.model = from.model;
                break;
            case 1:
                // A moved-from value must read as "0", but a self-move must keep its value, so the
                // two need different models.
                if (&target != &from) {
                    target.value = std::move(from.value);
                    target.model = from.model;
                    from.model = "0";
                } else {
                    // x = std::move(x) keeps x; spelled through another
                    // reference, as generic code reaches it.
                    StrInt& self = from.value;
                    target.value = std::move(self);
                }
                break;
            case 2: {
                StrInt moved(std::move(from.value));
                target.value = moved;
                target.model = from.model;
                // If source and target are one slot, copying `moved` back restores the value and
                // the model stays. Otherwise the source has been moved from and must read "0".
                from.model = &target == &from ? target.model : "0";
                break;
            }
            default:
                // The two may be the same slot, in which case the swap must change nothing.
                swap(target.value, from.value);
                std::swap(target.model, from.model);
                break;
            }
            checkSlot(target, "a copy or move");
            checkSlot(from, "a copy or move, its source");
            break;
        }
        case 9: { // comparisons and the hash
            // The order comes from the numbers and not from the texts, so two spellings of zero
            // must compare equal and, below, hash alike.
            const int order = mpz_cmp(Mpz(left.model).get(), Mpz(right.model).get());
            expect((left.value == right.value) == (order == 0), "== of " + left.model + ", " + right.model);
            expect((left.value < right.value) == (order < 0), "< of " + left.model + ", " + right.model);
            expect(((left.value <=> right.value) > 0) == (order > 0), "<=> of " + left.model + ", " + right.model);
            // Hashes are compared for equal values alone, since unequal values may share a hash.
            if (order == 0) {
                expect(std::hash<StrInt>{}(left.value) == std::hash<StrInt>{}(right.value), "hash of equal values");
            }
            break;
        }
        default: // the magnitude functions with arbitrary texts
            // Works on fresh texts and leaves the slots alone, so no slot check follows.
            checkMagnitudes(randomText(in), randomText(in), in.next());
            break;
        }
    }
    // A failed check aborts in `fail`, so getting here means that the checks made for this input
    // held.
    return 0;
}
