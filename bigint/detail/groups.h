#pragma once

// The one pair of conversions between a digit text and the numbers the
// grouped digit loops work on; internal to the library. Multiplication, the
// division and the output in other bases all read and write through it.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "bigint/digit_text.h"

namespace bigint::inline BIGINT_ABI::detail {

// Decimal digits nine to a group, the widest power of ten below 2^32: a
// group times a group, or a remainder below 10^9 times 10^9, plus two more
// groups stays within 64 bits, which multiplication and the conversion to
// other bases rely on.
using Group = std::uint32_t;
inline constexpr std::size_t kGroupDigits = 9;
inline constexpr std::uint64_t kGroupBase = 1'000'000'000; // 10^9

// The groups a text of `digits` digits takes.
constexpr std::size_t groupsFor(std::size_t digits) { return (digits + kGroupDigits - 1) / kGroupDigits; }

// Reads the digit text into groups, least significant first, and returns
// their count, groupsFor(text.size()); the top group holds what is left at
// the left end. Precondition: a canonical text, room for the groups.
std::size_t toGroups(std::string_view text, Group* groups);

// The most groups a text is written from: a product's.
inline constexpr std::size_t kMaxTextGroups = 2 * groupsFor(kMaxDigits);

// The canonical digit text of the `size` groups, least significant first:
// zero groups on top are dropped, and no groups or only zero ones give "0".
// Precondition: every group below kGroupBase, size at most kMaxTextGroups.
std::string groupsToText(const Group* groups, std::size_t size);

} // namespace bigint::inline BIGINT_ABI::detail
