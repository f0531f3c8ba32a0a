#include "bigint/strint.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <istream>
#include <limits>
#include <ostream>
#include <utility>

#include "bigint/detail/digit_texts.h"

namespace bigint::inline BIGINT_ABI {

StrInt::StrInt(std::string_view text) { assign(text); }

StrInt::StrInt(std::string sign, std::string digits) : sign_(std::move(sign)), digits_(std::move(digits))
{
    // A door from outside: checked in every build, the length first.
    if (digits_.size() > kMaxDigits) {
        throw MyTooLarge();
    }
    if ((!sign_.empty() && sign_ != "-") || !isCanonicalDigitText(digits_)) {
        throw MyIllegal();
    }
}

namespace {

// The steps of StrInt(text), for check() and assign().
inline StrInt::TextCheck checkText(std::string_view text) noexcept
{
    using TextCheck = StrInt::TextCheck;
    // 1. A leading '0' is refused before the sign is looked at, so "0123" is
    //    illegal while "-0123" reaches the canonical check below.
    if (text.empty() || (text.front() == '0' && text.size() > 1)) {
        return TextCheck::illegal;
    }
    // 2. Split off the sign, by its length rather than a branch: signs come
    //    in no order a branch predictor could learn.
    const std::size_t signSize = text.front() == '-' ? 1 : 0;
    const std::string_view digits(text.data() + signSize, text.size() - signSize);
    // 3. The length is judged before the characters, so an over-long token is
    //    "too large" whatever it holds.
    if (digits.size() > kMaxDigits) {
        return TextCheck::tooLarge;
    }
    // 4. What is left must be a canonical digit text: this refuses "-", "-0…",
    //    "+5" and "12a", which the arithmetic could not work on.
    return isCanonicalDigitText(digits) ? TextCheck::valid : TextCheck::illegal;
}

// What the standard extractors and inserters do when their stream buffer
// throws: the stream is marked bad and, when badbit is among its
// exceptions(), the buffer's own failure is passed on rather than the
// stream's. Precondition: called from a catch block.
void markBadAndRethrowIfAsked(std::ios& stream)
{
    if ((stream.exceptions() & std::ios_base::badbit) != 0) {
        try {
            stream.setstate(std::ios_base::badbit);
        } catch (const std::ios_base::failure&) { // the buffer's failure is the one to pass on
        }
        throw;
    }
    stream.setstate(std::ios_base::badbit);
}

// Whether string extraction with a width looks at the byte after the last
// one it takes, as libstdc++'s does (and libc++'s does not): a buffer's
// failure or the end of input met there is then the extraction's.
#ifdef _LIBCPP_VERSION
constexpr bool kPeeksPastWidth = false;
#else
constexpr bool kPeeksPastWidth = true;
#endif

using TokenBuffer = std::array<char, kMaxTokenKept>;

// Skips token space, then stores the first kMaxTokenKept bytes of the token
// in `buffer` and consumes the rest, setting the stream's state as string
// extraction does. Returns the kept bytes, empty when no byte could be read.
std::string_view extractToken(std::istream& in, TokenBuffer& buffer)
{
    using traits = std::istream::traits_type;
    std::size_t kept = 0;
    // noskipws for the sentry: token space is ours to skip, not the
    // locale's, and only under the stream's skipws.
    const std::istream::sentry ready(in, /*noskipws=*/true);
    if (!ready) {
        return {};
    }
    std::ios_base::iostate state = std::ios_base::goodbit;
    try {
        std::streambuf& buf = *in.rdbuf();
        int c = buf.sgetc();
        bool onlySpaceLeft = false;
        if ((in.flags() & std::ios_base::skipws) != 0) {
            while (c != traits::eof() && isTokenSpace(c)) {
                c = buf.snextc();
            }
            // As the sentry of string extraction fails here, before
            // extracting: the width stays.
            onlySpaceLeft = c == traits::eof();
        }
        // As string extraction: a positive width() is the most bytes the
        // token takes.
        std::streamsize left = in.width() > 0 ? in.width() : std::numeric_limits<std::streamsize>::max();
        while (c != traits::eof() && !isTokenSpace(c)) {
            if (kept < buffer.size()) {
                buffer[kept++] = traits::to_char_type(c);
            }
            if (--left == 0) {
                // The width's end is no end of input: no eofbit, whatever
                // the look past it finds.
                kPeeksPastWidth ? buf.snextc() : buf.sbumpc();
                break;
            }
            c = buf.snextc();
        }
        if (c == traits::eof()) {
            state |= std::ios_base::eofbit;
        }
        // Reset only by an extraction that ran its course: a buffer's throw
        // leaves the width, as it does string extraction's.
        if (!onlySpaceLeft) {
            in.width(0);
        }
    } catch (...) {
        // A failed read (libstdc++'s filebuf throws on one) ends the input
        // where it happened, as the stream's own extractors do; the bytes
        // read before it are the token.
        markBadAndRethrowIfAsked(in);
    }
    if (kept == 0) {
        state |= std::ios_base::failbit;
    }
    in.setstate(state);
    return {buffer.data(), kept};
}

} // namespace

StrInt::TextCheck StrInt::check(std::string_view text) noexcept { return checkText(text); }

void StrInt::assign(std::string_view text)
{
    switch (checkText(text)) {
    case TextCheck::illegal: throw MyIllegal();
    case TextCheck::tooLarge: throw MyTooLarge();
    case TextCheck::valid: break;
    }
    // The digits first, as in copy assignment: a failed allocation leaves the
    // value as it was, and the sign's change below cannot fail ("-" fits in
    // a string's own storage).
    const std::size_t signSize = text.front() == '-' ? 1 : 0;
    digits_.assign(text.data() + signSize, text.size() - signSize);
    sign_.assign(signSize, '-');
}

std::istream& operator>>(std::istream& in, StrInt& value)
{
    TokenBuffer buffer;
    value.assign(extractToken(in, buffer)); // validated even when nothing was read
    return in;
}

std::ostream& operator<<(std::ostream& out, const StrInt& value)
{
    const std::ostream::sentry ready(out);
    if (!ready) {
        return out;
    }
    try {
        // The base as num_put chooses it: hex or oct when the base field is
        // exactly that, decimal otherwise. The value is written signed in
        // every base, as GMP's mpz_class is, not as two's complement.
        const std::ios_base::fmtflags flags = out.flags();
        const std::ios_base::fmtflags basefield = flags & std::ios_base::basefield;
        const unsigned base = basefield == std::ios_base::hex ? 16 : basefield == std::ios_base::oct ? 8 : 10;
        const bool uppercase = (flags & std::ios_base::uppercase) != 0;
        // The sign is the value's own, or "+" under showpos for one that has
        // none; then, under showbase, "0x" ("0X") in hex even for zero, and
        // "0" in octal except for zero, whose digit is already that.
        const bool plus = value.sign().empty() && (flags & std::ios_base::showpos) != 0;
        std::string field = plus ? "+" : value.sign();
        if ((flags & std::ios_base::showbase) != 0 && base == 16) {
            field += uppercase ? "0X" : "0x";
        } else if ((flags & std::ios_base::showbase) != 0 && base == 8 && !value.isZero()) {
            field += '0';
        }
        // The fill goes before the field (right, the default), after it
        // (left), or between the sign and base and the digits (internal).
        const std::ios_base::fmtflags adjust = flags & std::ios_base::adjustfield;
        std::size_t fillAt = adjust == std::ios_base::internal ? field.size() : 0;
        field += base == 10 ? value.digits() : bigint::detail::digitTextInBase(value.digits(), base, uppercase);
        fillAt = adjust == std::ios_base::left ? field.size() : fillAt;
        const auto size = static_cast<std::streamsize>(field.size());
        if (out.width() > size) {
            field.insert(fillAt, static_cast<std::size_t>(out.width() - size), out.fill());
        }
        out.width(0);
        const auto written = static_cast<std::streamsize>(field.size());
        if (out.rdbuf()->sputn(field.data(), written) != written) {
            out.setstate(std::ios_base::badbit);
        }
    } catch (...) {
        out.width(0);
        markBadAndRethrowIfAsked(out);
    }
    return out;
}

bool operator==(const StrInt& a, const StrInt& b) noexcept
{
    return a.isNegative() == b.isNegative() && a.digits() == b.digits();
}

std::weak_ordering operator<=>(const StrInt& a, const StrInt& b) noexcept
{
    const bool negative = a.isNegative();
    if (negative != b.isNegative()) {
        return negative ? std::weak_ordering::less : std::weak_ordering::greater;
    }
    // Among negative values the larger magnitude is the smaller value.
    const std::string& x = negative ? b.digits() : a.digits();
    const std::string& y = negative ? a.digits() : b.digits();
    if (x == y) {
        return std::weak_ordering::equivalent;
    }
    return bigint::detail::digitTextLess(x, y) ? std::weak_ordering::less : std::weak_ordering::greater;
}

} // namespace bigint::inline BIGINT_ABI

std::size_t std::hash<bigint::StrInt>::operator()(const bigint::StrInt& value) const noexcept
{
    const std::size_t digits = std::hash<std::string>{}(value.digits());
    return value.isNegative() ? ~digits : digits;
}
