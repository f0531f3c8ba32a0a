// The digits of a magnitude in base 8 or 16, as digitTextInBase
// (digit_texts.h).

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "bigint/detail/digit_conversion.h"
#include "bigint/detail/digit_texts.h"
#include "bigint/digit_text.h"

namespace bigint::detail {

namespace {

// The decimal digits in groups (digit_conversion.h), most significant group
// first, the order in which short division takes them.
constexpr std::size_t kMaxGroups = groupsFor(kMaxDigits);

// The most digits a magnitude of kMaxDigits decimal digits has in base 8
// (in base 16 it has fewer): 10^200 < 2^665, as 10 < 2^(10/3), and three
// bits make an octal digit.
constexpr std::size_t kMaxBaseDigits = (kMaxDigits * 10 / 3 + 1 + 2) / 3;

} // namespace

std::string digitTextInBase(std::string_view digits, unsigned base, bool uppercase)
{
    assert(isCanonicalDigitText(digits) && digits.size() <= kMaxDigits);
    assert(base == 8 || base == 16);
    // The divisor is the largest power of the base below 10^9, so that a
    // remainder times 10^9 plus a group stays within 64 bits: 16^7 (seven hex
    // digits a step) or 8^9 (nine octal digits a step).
    const unsigned digitsPerStep = base == 16 ? 7 : 9;
    std::uint64_t divisor = 1;
    for (unsigned k = 0; k < digitsPerStep; ++k) {
        divisor *= base;
    }
    // The top group takes what is left over at the left end.
    std::array<std::uint32_t, kMaxGroups> groups{};
    std::size_t size = 0;
    const std::size_t remainderDigits = digits.size() % kGroupDigits;
    std::size_t length = remainderDigits == 0 ? kGroupDigits : remainderDigits;
    for (const char* at = digits.data(); at != digits.data() + digits.size(); at += length, length = kGroupDigits) {
        groups[size++] = static_cast<std::uint32_t>(digitsValue(at, at + length));
    }
    // Short division by the divisor, as on paper: each step leaves the
    // quotient in the groups and gives the remainder, the next digitsPerStep
    // digits of the result from the right. The quotient's leading zero groups
    // are dropped as they appear.
    const char* const symbols = uppercase ? "0123456789ABCDEF" : "0123456789abcdef";
    std::array<char, kMaxBaseDigits> text{};
    std::size_t end = text.size();
    std::size_t first = 0; // groups[first] is the quotient's top group
    do {
        std::uint64_t remainder = 0;
        for (std::size_t k = first; k < size; ++k) {
            const std::uint64_t current = remainder * kGroupBase + groups[k];
            groups[k] = static_cast<std::uint32_t>(current / divisor);
            remainder = current % divisor;
        }
        while (first < size && groups[first] == 0) {
            ++first;
        }
        // The remainder's digits, with its leading zeros, except above the
        // top, where none are written.
        for (unsigned k = 0; k < digitsPerStep && (first < size || remainder != 0); ++k) {
            assert(end > 0);
            text[--end] = symbols[remainder % base];
            remainder /= base;
        }
    } while (first < size);
    if (end == text.size()) {
        text[--end] = '0'; // the magnitude 0
    }
    return {text.data() + end, text.size() - end};
}

} // namespace bigint::detail
