#include "bigint/detail/groups.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <cstddef>
#include <cstring>

#include "bigint/digit_text.h"

namespace bigint::detail {

namespace {

// The value of the 8 digits at p, in three multiplications instead of eight:
// first the digit pairs, then the pairs of pairs, then the halves.
std::uint64_t eightDigitsValue(const char* p)
{
    std::uint64_t word = 0;
    std::memcpy(&word, p, sizeof word);
    if constexpr (std::endian::native == std::endian::big) {
        word = __builtin_bswap64(word); // the first digit in the lowest byte
    }
    word -= 0x3030303030303030ULL;
    // Byte 2i: digit 2i * 10 + digit 2i + 1, below 100 (the odd bytes are
    // left over and masked off below).
    word = word * 10 + (word >> 8);
    // The top half: pair 0 * 10^6 + pair 1 * 10^4 + pair 2 * 10^2 + pair 3.
    constexpr std::uint64_t pairs = 0x000000FF000000FFULL;
    word = (word & pairs) * (100 + (1000000ULL << 32)) + ((word >> 16) & pairs) * (1 + (10000ULL << 32));
    return word >> 32;
}

// "00" to "99", so that a group is written two digits a step.
constexpr char kDigitPairs[] = "0001020304050607080910111213141516171819"
                               "2021222324252627282930313233343536373839"
                               "4041424344454647484950515253545556575859"
                               "6061626364656667686970717273747576777879"
                               "8081828384858687888990919293949596979899";

} // namespace

std::size_t toGroups(std::string_view text, Group* groups)
{
    assert(isCanonicalDigitText(text));
    std::size_t size = 0;
    const char* const first = text.data();
    const char* last = first + text.size();
    // The whole groups from the right: a digit, then eight as one.
    for (; last - first >= static_cast<std::ptrdiff_t>(kGroupDigits); last -= kGroupDigits) {
        const char* const group = last - kGroupDigits;
        groups[size++] =
            static_cast<Group>(static_cast<std::uint64_t>(group[0] - '0') * 100'000'000 + eightDigitsValue(group + 1));
    }
    // The top group, what is left at the left end, a digit at a time.
    if (last != first) {
        Group top = 0;
        for (const char* digit = first; digit != last; ++digit) {
            top = top * 10 + static_cast<Group>(*digit - '0');
        }
        groups[size++] = top;
    }
    return size;
}

std::string groupsToText(const Group* groups, std::size_t size)
{
    assert(size <= kMaxTextGroups);
    while (size > 0 && groups[size - 1] == 0) {
        --size;
    }
    if (size == 0) {
        return "0";
    }
    // Every group below the top one as nine digits, two a step, from the
    // right; then the top one's digits, without leading zeros.
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-member-init): written below
    std::array<char, kMaxTextGroups * kGroupDigits> text;
    char* const end = text.data() + size * kGroupDigits;
    char* digit = end;
    for (std::size_t k = 0; k + 1 < size; ++k) {
        assert(groups[k] < kGroupBase);
        Group value = groups[k];
        for (std::size_t pair = 0; pair < kGroupDigits / 2; ++pair, value /= 100) {
            digit -= 2;
            std::memcpy(digit, kDigitPairs + 2 * static_cast<std::size_t>(value % 100), 2);
        }
        *--digit = static_cast<char>('0' + value);
    }
    assert(groups[size - 1] < kGroupBase);
    for (Group top = groups[size - 1]; top != 0; top /= 10) {
        *--digit = static_cast<char>('0' + top % 10);
    }
    return {digit, end};
}

} // namespace bigint::detail
