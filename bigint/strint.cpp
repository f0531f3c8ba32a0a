#include "bigint/strint.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <istream>
#include <limits>
#include <ostream>
#include <stdexcept>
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

std::string to_string(const StrInt& value, const FieldFormat& format)
{
    const unsigned base = format.base;
    if (base != 2 && base != 8 && base != 10 && base != 16) {
        throw std::invalid_argument("bigint::to_string: the base is none of 2, 8, 10 and 16");
    }
    std::string field = value.sign().empty() ? std::string(format.plus != 0 ? 1 : 0, format.plus) : value.sign();
    if (format.prefix && base != 10 && (base != 8 || !value.isZero())) {
        field += base == 8 ? "0" : base == 16 ? (format.uppercase ? "0X" : "0x") : (format.uppercase ? "0B" : "0b");
    }
    const std::size_t digitsAt = field.size();
    field += base == 10 ? value.digits() : bigint::detail::digitTextInBase(value.digits(), base, format.uppercase);
    // The fill goes in at `at`: `before` of it there, the rest at the end.
    using Align = FieldFormat::Align;
    const std::size_t padding = format.width > field.size() ? format.width - field.size() : 0;
    const std::size_t at = format.align == Align::internal ? digitsAt : 0;
    const std::size_t before = format.align == Align::left ? 0 : format.align == Align::center ? padding / 2 : padding;
    std::string text(field, 0, at);
    text.reserve(field.size() + padding * format.fill.size());
    const auto addFill = [&](std::size_t count) {
        for (; count > 0; --count) {
            text += format.fill;
        }
    };
    addFill(before);
    text.append(field, at);
    addFill(padding - before);
    return text;
}

std::ostream& operator<<(std::ostream& out, const StrInt& value)
{
    const std::ostream::sentry ready(out);
    if (!ready) {
        return out;
    }
    try {
        // The base as num_put chooses it: hex or oct when the base field is
        // exactly that, decimal otherwise.
        const std::ios_base::fmtflags flags = out.flags();
        const std::ios_base::fmtflags basefield = flags & std::ios_base::basefield;
        const std::ios_base::fmtflags adjust = flags & std::ios_base::adjustfield;
        const char fill = out.fill();
        FieldFormat format;
        format.base = basefield == std::ios_base::hex ? 16 : basefield == std::ios_base::oct ? 8 : 10;
        format.uppercase = (flags & std::ios_base::uppercase) != 0;
        format.plus = (flags & std::ios_base::showpos) != 0 ? '+' : 0;
        format.prefix = (flags & std::ios_base::showbase) != 0;
        format.align = adjust == std::ios_base::left       ? FieldFormat::Align::left
                       : adjust == std::ios_base::internal ? FieldFormat::Align::internal
                                                           : FieldFormat::Align::right;
        format.width = out.width() > 0 ? static_cast<std::size_t>(out.width()) : 0;
        format.fill = std::string_view(&fill, 1);
        const std::string field = to_string(value, format);
        out.width(0);
        const auto size = static_cast<std::streamsize>(field.size());
        if (out.rdbuf()->sputn(field.data(), size) != size) {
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
