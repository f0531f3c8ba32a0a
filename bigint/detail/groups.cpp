#include "bigint/detail/groups.h"

#include <array>
#include <cassert>
#include <cstddef>
#include <cstring>

#include "bigint/digit_text.h"

namespace bigint::inline BIGINT_ABI::detail {

namespace {

// The value of the digits in [digit, end), at most nine of them.
Group digitsValue(const char* digit, const char* end)
{
    Group value = 0;
    for (; digit != end; ++digit) {
        value = value * 10 + static_cast<Group>(*digit - '0');
    }
    return value;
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
    // The whole groups from the right, then what is left at the left end.
    for (; last - first >= static_cast<std::ptrdiff_t>(kGroupDigits); last -= kGroupDigits) {
        groups[size++] = digitsValue(last - kGroupDigits, last);
    }
    if (last != first) {
        groups[size++] = digitsValue(first, last);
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

} // namespace bigint::inline BIGINT_ABI::detail
