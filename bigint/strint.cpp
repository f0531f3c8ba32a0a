#include "bigint/strint.h"

#include <cassert>
#include <istream>
#include <ostream>
#include <utility>

#include "bigint/magnitude.h"

StrInt::StrInt(std::string_view text) { assign(text); }

StrInt::StrInt(std::string sign, std::string digits) : sign_(std::move(sign)), digits_(std::move(digits))
{
    // A door from outside: checked in every build, the cheap test first.
    if (!sign_.empty() && sign_ != "-") {
        throw MyIllegal();
    }
    if (digits_.size() > kMaxDigits) {
        throw MyTooLarge();
    }
    if (!isCanonicalDigitText(digits_)) {
        throw MyIllegal();
    }
}

StrInt::TextCheck StrInt::checkText(std::string_view text) noexcept
{
    // 1. A leading '0' is refused before the sign is looked at, so "0123" is
    //    illegal while "-0123" reaches the canonical check below.
    if (text.empty() || (text.front() == '0' && text.size() > 1)) {
        return TextCheck::illegal;
    }
    // 2. Split off the sign.
    std::string_view digits = text;
    if (digits.front() == '-') {
        digits.remove_prefix(1);
    }
    // 3. The length is judged before the characters, so an over-long token is
    //    "too large" whatever it holds.
    if (digits.size() > kMaxDigits) {
        return TextCheck::tooLarge;
    }
    // 4. What is left must be a canonical digit text: this refuses "-", "-0…",
    //    "+5" and "12a", which the arithmetic could not work on.
    return isCanonicalDigitText(digits) ? TextCheck::valid : TextCheck::illegal;
}

void StrInt::storeText(std::string_view text)
{
    assert(checkText(text) == TextCheck::valid);
    const bool negative = text.front() == '-';
    if (!negative) {
        sign_.clear();
    } else if (sign_.empty()) {
        sign_.push_back('-');
    }
    digits_.assign(text.substr(negative ? 1 : 0));
}

namespace bigint::detail {

std::string_view readToken(std::istream& in, TokenBuffer& buffer)
{
    using traits = std::istream::traits_type;
    std::size_t kept = 0;
    // noskipws: token space is ours to skip, not the locale's.
    const std::istream::sentry ready(in, /*noskipws=*/true);
    if (ready) {
        std::ios_base::iostate state = std::ios_base::goodbit;
        try {
            std::streambuf& buf = *in.rdbuf();
            int c = buf.sgetc();
            while (c != traits::eof() && isTokenSpace(c)) {
                c = buf.snextc();
            }
            while (c != traits::eof() && !isTokenSpace(c)) {
                if (kept < buffer.size()) {
                    buffer[kept++] = traits::to_char_type(c);
                }
                c = buf.snextc();
            }
            if (c == traits::eof()) {
                state |= std::ios_base::eofbit;
            }
        } catch (...) {
            // A failed read (libstdc++'s filebuf throws on one) ends the input
            // where it happened, as the stream's own extractors do: the stream
            // is marked bad, and when badbit is among its exceptions() the
            // failure itself is rethrown rather than the stream's own.
            if ((in.exceptions() & std::ios_base::badbit) != 0) {
                try {
                    in.setstate(std::ios_base::badbit);
                } catch (const std::ios_base::failure&) { // the read's own failure is the one to pass on
                }
                throw;
            }
            state |= std::ios_base::badbit;
        }
        if (kept == 0) {
            state |= std::ios_base::failbit;
        }
        in.setstate(state);
    }
    return {buffer.data(), kept};
}

} // namespace bigint::detail

std::ostream& operator<<(std::ostream& out, const StrInt& value) { return out << value.sign() << value.digits(); }

namespace {

// Zero has no sign, whichever text it was read from.
bool isNegative(const StrInt& value) noexcept { return !value.sign().empty() && !isZeroText(value.digits()); }

// Canonical digit texts order by length, then byte by byte.
std::strong_ordering compareMagnitudes(const std::string& x, const std::string& y) noexcept
{
    return x.size() != y.size() ? x.size() <=> y.size() : x.compare(y) <=> 0;
}

} // namespace

bool operator==(const StrInt& a, const StrInt& b) noexcept
{
    return isNegative(a) == isNegative(b) && a.digits() == b.digits();
}

std::strong_ordering operator<=>(const StrInt& a, const StrInt& b) noexcept
{
    const bool negative = isNegative(a);
    if (negative != isNegative(b)) {
        return negative ? std::strong_ordering::less : std::strong_ordering::greater;
    }
    // Among negative values the larger magnitude is the smaller value.
    return negative ? compareMagnitudes(b.digits(), a.digits()) : compareMagnitudes(a.digits(), b.digits());
}

std::size_t std::hash<StrInt>::operator()(const StrInt& value) const noexcept
{
    const std::size_t digits = std::hash<std::string>{}(value.digits());
    return isNegative(value) ? ~digits : digits;
}
