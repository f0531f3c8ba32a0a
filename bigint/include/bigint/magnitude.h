#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

// Magnitudes as digit texts.
//
// A digit text is a string of decimal digits '0'..'9', most significant first.
// It is canonical when it is "0" or has no leading '0' and is 1 to kMaxDigits
// (200) characters long. Every function here takes and returns canonical
// digit texts, works digit by digit as on paper, and knows nothing of signs:
// StrInt and its operators do that.
//
// The arithmetic functions check their arguments in every build: a text that
// is not canonical or is longer than kMaxDigits, and a broken order or a zero
// divisor where there is no answer, throw std::invalid_argument or
// std::domain_error (both std::logic_error) naming the function and what is
// wrong. Where the right answer exists without the order the algorithm
// needs, it is returned.

namespace bigint {

// The most digits a magnitude has: the one limit of the library, for
// operands and results alike. Every capacity inside it is derived from this.
inline constexpr std::size_t kMaxDigits = 200;

} // namespace bigint

// True when `text` is "0" or has no leading '0' and holds decimal digits
// only, of any length: the canonical form less the length limit.
[[nodiscard]] inline bool isCanonicalDigitText(std::string_view text) noexcept
{
    if (text.empty() || (text.front() == '0' && text.size() > 1)) {
        return false;
    }
    // Eight bytes at a time: in a word of digits no byte minus '0' borrows
    // and no byte plus 0x46 reaches 0x80, so both leave every top bit clear;
    // the lowest byte that is not a digit sets its own top bit in one of them
    // (bytes below it, all digits, pass it no carry or borrow), so the test
    // is exact for the word as a whole.
    constexpr std::uint64_t ones = 0x0101010101010101ULL;
    const char* p = text.data();
    const char* const end = p + text.size();
    for (; end - p >= 8; p += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, p, sizeof word);
        if ((((word - ones * '0') | (word + ones * 0x46)) & (ones * 0x80)) != 0) {
            return false;
        }
    }
    for (; p != end; ++p) {
        if (*p < '0' || *p > '9') {
            return false;
        }
    }
    return true;
}

// True when the digit text is "0".
[[nodiscard]] inline bool isZeroText(const std::string& digits) noexcept
{
    return digits.size() == 1 && digits[0] == '0';
}

// True when the magnitude a is smaller than b: shorter, or as long and
// ordered before it character by character.
[[nodiscard]] bool magnitudeLess(const std::string& a, const std::string& b);

// a + b, with the carry taken digit by digit from the right; either may be
// the longer.
[[nodiscard]] std::string addMagnitudes(const std::string& a, const std::string& b);

// a - b, borrowing digit by digit from the right. Throws
// std::invalid_argument when a is smaller than b: a magnitude has no sign.
[[nodiscard]] std::string subtractMagnitudes(const std::string& a, const std::string& b);

// a * b by schoolbook multiplication; "0" when either is "0".
[[nodiscard]] std::string multiplyMagnitudes(const std::string& a, const std::string& b);

// Long division: returns a / b and overwrites `remainder` with a % b, each
// quotient digit counted by repeated subtraction of b; when a is smaller
// than b, "0" with remainder a. Throws std::domain_error when b is "0".
[[nodiscard]] std::string divideMagnitudes(const std::string& a, const std::string& b, std::string& remainder);
