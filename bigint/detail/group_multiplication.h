#pragma once

// Schoolbook multiplication with the digits held nine to a group; internal
// to the library, beneath multiplyDigitTexts (digit_texts.h).

#include <string>
#include <string_view>

namespace bigint::detail {

// The product's canonical digit text, by the schoolbook rows of the paper
// algorithm in radix 10^9: each group of nine digits of b multiplies all of
// a's groups, the row is added in with its carries, and the next row starts
// one group further left. Precondition: canonical digit texts, neither "0"
// (multiplyDigitTexts sees to it).
std::string multiplyInGroups(std::string_view a, std::string_view b);

} // namespace bigint::detail
