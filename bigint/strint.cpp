#include "bigint/strint.h"

#include <algorithm>
#include <cassert>
#include <istream>
#include <ostream>
#include <utility>

#include "bigint/detail/digit_texts.h"
#include "bigint/detail/token_reader.h"

namespace bigint {

StrInt::StrInt(std::string_view text) { assign(text); }

StrInt::StrInt(std::string sign, std::string digits) : sign_(std::move(sign)), digits_(std::move(digits))
{
    // A door from outside: checked in every build, the length first.
    if (digits_.size() > kMaxDigits) {
        throw MyTooLarge();
    }
    if (!sign_.empty() && sign_ != "-") {
        throw MyIllegal();
    }
    if (!isCanonicalDigitText(digits_)) {
        throw MyIllegal();
    }
}

namespace {

// The steps of StrInt(text), shared by check() and tryAssign(), which take
// it inline.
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

} // namespace

StrInt::TextCheck StrInt::check(std::string_view text) noexcept { return checkText(text); }

StrInt::TextCheck StrInt::tryAssign(std::string_view text)
{
    const TextCheck verdict = checkText(text);
    if (verdict != TextCheck::valid) {
        return verdict;
    }
    const bool negative = text.front() == '-';
    // The digits first, as in copy assignment: a failed allocation leaves the
    // value as it was, and the sign's change below cannot fail.
    const std::size_t signSize = negative ? 1 : 0;
    digits_.assign(text.data() + signSize, text.size() - signSize);
    if (!negative) {
        sign_.clear();
    } else if (sign_.empty()) {
        sign_.push_back('-');
    }
    return TextCheck::valid;
}

std::istream& operator>>(std::istream& in, StrInt& value)
{
    bigint::detail::TokenBuffer buffer;
    value.assign(bigint::detail::extractToken(in, buffer)); // validated even when nothing was read
    return in;
}

namespace {

// Writes `count` copies of `fill`; false when the buffer takes fewer.
bool writeFill(std::streambuf& buffer, char fill, std::streamsize count)
{
    char block[64];
    std::fill_n(block, sizeof block, fill);
    while (count > 0) {
        const std::streamsize chunk = std::min<std::streamsize>(count, sizeof block);
        if (buffer.sputn(block, chunk) != chunk) {
            return false;
        }
        count -= chunk;
    }
    return true;
}

bool writeText(std::streambuf& buffer, std::string_view text)
{
    const auto size = static_cast<std::streamsize>(text.size());
    return buffer.sputn(text.data(), size) == size;
}

} // namespace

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
        const std::string converted =
            base == 10 ? std::string() : bigint::detail::digitTextInBase(value.digits(), base, uppercase);
        const std::string_view digits = base == 10 ? std::string_view(value.digits()) : std::string_view(converted);
        // The sign is the value's own, or "+" under showpos for one that has
        // none; then, under showbase, "0x" ("0X") in hex even for zero, and
        // "0" in octal except for zero, whose digit is already that.
        const bool plus = value.sign().empty() && (flags & std::ios_base::showpos) != 0;
        const std::string_view sign = plus ? std::string_view("+") : std::string_view(value.sign());
        std::string_view prefix;
        if ((flags & std::ios_base::showbase) != 0) {
            if (base == 16) {
                prefix = uppercase ? "0X" : "0x";
            } else if (base == 8 && digits != "0") {
                prefix = "0";
            }
        }
        // One field: the fill goes before it (right, the default), after it
        // (left), or between the sign and base and the digits (internal).
        const auto size = static_cast<std::streamsize>(sign.size() + prefix.size() + digits.size());
        const std::streamsize padding = out.width() > size ? out.width() - size : 0;
        const std::ios_base::fmtflags adjust = flags & std::ios_base::adjustfield;
        std::streambuf& buffer = *out.rdbuf();
        const char fill = out.fill();
        const bool written =
            (adjust == std::ios_base::left || adjust == std::ios_base::internal || writeFill(buffer, fill, padding)) &&
            writeText(buffer, sign) && writeText(buffer, prefix) &&
            (adjust != std::ios_base::internal || writeFill(buffer, fill, padding)) && writeText(buffer, digits) &&
            (adjust != std::ios_base::left || writeFill(buffer, fill, padding));
        out.width(0);
        if (!written) {
            out.setstate(std::ios_base::badbit);
        }
    } catch (...) {
        out.width(0);
        bigint::detail::markBadAndRethrowIfAsked(out);
    }
    return out;
}

namespace {

// Canonical digit texts order by length, then byte by byte.
std::weak_ordering compareMagnitudes(const std::string& x, const std::string& y) noexcept
{
    return x.size() != y.size() ? x.size() <=> y.size() : x.compare(y) <=> 0;
}

} // namespace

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
    return negative ? compareMagnitudes(b.digits(), a.digits()) : compareMagnitudes(a.digits(), b.digits());
}

} // namespace bigint

std::size_t std::hash<bigint::StrInt>::operator()(const bigint::StrInt& value) const noexcept
{
    const std::size_t digits = std::hash<std::string>{}(value.digits());
    return value.isNegative() ? ~digits : digits;
}
