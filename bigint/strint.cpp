#include "bigint/strint.h"

#include <algorithm>
#include <cassert>
#include <istream>
#include <ostream>
#include <utility>

#include "bigint/detail/token_reader.h"
#include "bigint/magnitude.h"

namespace {

// What the standard inserters do when their stream buffer throws: the stream
// is marked bad and, when badbit is among its exceptions(), the buffer's own
// failure is passed on rather than the stream's. Call from a catch block.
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

} // namespace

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
    // The digits first, as in copy assignment: a failed allocation leaves the
    // value as it was, and the sign's change below cannot fail.
    digits_.assign(text.substr(negative ? 1 : 0));
    if (!negative) {
        sign_.clear();
    } else if (sign_.empty()) {
        sign_.push_back('-');
    }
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
            // where it happened, as the stream's own extractors do.
            markBadAndRethrowIfAsked(in);
        }
        if (kept == 0) {
            state |= std::ios_base::failbit;
        }
        in.setstate(state);
    }
    return {buffer.data(), kept};
}

} // namespace bigint::detail

std::istream& operator>>(std::istream& in, StrInt& value)
{
    bigint::detail::TokenBuffer buffer;
    value.assign(bigint::detail::readToken(in, buffer)); // validated even when nothing was read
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

bool writeText(std::streambuf& buffer, const std::string& text)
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
    // One field, as num_put writes an integer: the fill goes before the
    // value (right, the default), after it (left), or between the sign and
    // the digits (internal).
    const auto size = static_cast<std::streamsize>(value.sign().size() + value.digits().size());
    const std::streamsize padding = out.width() > size ? out.width() - size : 0;
    const std::ios_base::fmtflags adjust = out.flags() & std::ios_base::adjustfield;
    try {
        std::streambuf& buffer = *out.rdbuf();
        const char fill = out.fill();
        const bool written =
            (adjust == std::ios_base::left || adjust == std::ios_base::internal || writeFill(buffer, fill, padding)) &&
            writeText(buffer, value.sign()) &&
            (adjust != std::ios_base::internal || writeFill(buffer, fill, padding)) &&
            writeText(buffer, value.digits()) && (adjust != std::ios_base::left || writeFill(buffer, fill, padding));
        out.width(0);
        if (!written) {
            out.setstate(std::ios_base::badbit);
        }
    } catch (...) {
        out.width(0);
        markBadAndRethrowIfAsked(out);
    }
    return out;
}

namespace {

// Zero has no sign, whichever text it was read from.
bool isNegative(const StrInt& value) noexcept { return !value.sign().empty() && !isZeroText(value.digits()); }

// Canonical digit texts order by length, then byte by byte.
std::weak_ordering compareMagnitudes(const std::string& x, const std::string& y) noexcept
{
    return x.size() != y.size() ? x.size() <=> y.size() : x.compare(y) <=> 0;
}

} // namespace

bool operator==(const StrInt& a, const StrInt& b) noexcept
{
    return isNegative(a) == isNegative(b) && a.digits() == b.digits();
}

std::weak_ordering operator<=>(const StrInt& a, const StrInt& b) noexcept
{
    const bool negative = isNegative(a);
    if (negative != isNegative(b)) {
        return negative ? std::weak_ordering::less : std::weak_ordering::greater;
    }
    // Among negative values the larger magnitude is the smaller value.
    return negative ? compareMagnitudes(b.digits(), a.digits()) : compareMagnitudes(a.digits(), b.digits());
}

std::size_t std::hash<StrInt>::operator()(const StrInt& value) const noexcept
{
    const std::size_t digits = std::hash<std::string>{}(value.digits());
    return isNegative(value) ? ~digits : digits;
}
