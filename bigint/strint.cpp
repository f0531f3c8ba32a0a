#include "bigint/strint.h"

#include <cassert>
#include <istream>
#include <ostream>
#include <utility>

#include "bigint/errors.h"
#include "bigint/magnitude.h"

StrInt::StrInt(std::string_view text)
{
    // 1. A leading '0' is refused before the sign is looked at, so "0123" is
    //    illegal while "-0123" reaches the canonical check below.
    if (text.empty() || (text.front() == '0' && text.size() > 1)) {
        throw MyIllegal();
    }
    // 2. Split off the sign.
    std::string_view digits = text;
    if (digits.front() == '-') {
        sign_ = "-";
        digits.remove_prefix(1);
    }
    // 3. The length is judged before the characters, so an over-long token is
    //    "too large" whatever it holds.
    if (digits.size() > kMaxDigits) {
        throw MyTooLarge();
    }
    // 4. What is left must be a canonical digit text: this refuses "-", "-0…",
    //    "+5" and "12a", which the arithmetic could not work on.
    if (!isCanonicalDigitText(digits)) {
        throw MyIllegal();
    }
    digits_ = digits;
}

StrInt::StrInt(std::string sign, std::string digits) : sign_(std::move(sign)), digits_(std::move(digits))
{
    assert(sign_.empty() || sign_ == "-");
    assert(isCanonicalDigitText(digits_));
    if (digits_.size() > kMaxDigits) {
        throw MyTooLarge();
    }
}

bool readToken(std::istream& in, std::string& token)
{
    using traits = std::istream::traits_type;
    token.resize(kMaxTokenKept);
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
                if (kept < kMaxTokenKept) {
                    token[kept++] = traits::to_char_type(c);
                }
                c = buf.snextc();
            }
            if (c == traits::eof()) {
                state |= std::ios_base::eofbit;
            }
        } catch (...) {
            // A failed read (libstdc++'s filebuf throws on one) ends the input
            // where it happened, as the stream's own extractors do.
            state |= std::ios_base::badbit;
        }
        if (kept == 0) {
            state |= std::ios_base::failbit;
        }
        in.setstate(state);
    }
    token.resize(kept);
    return kept != 0;
}

std::istream& operator>>(std::istream& in, StrInt& value)
{
    std::string token;
    readToken(in, token);
    // Validate into a temporary first, so that a throw leaves `value` as it was.
    value = StrInt(token);
    return in;
}

std::ostream& operator<<(std::ostream& out, const StrInt& value)
{
    return out << value.sign() << value.digits();
}
