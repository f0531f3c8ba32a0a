#pragma once

// The digit algorithms beneath magnitude.h, without its checks; internal to
// the library. Named apart from the checked doors of magnitude.h
// (addDigitTexts against addMagnitudes), so that every call says which layer
// it reaches, wherever it is written. The operators call these directly:
// their operands are StrInt values, whose digit texts are canonical by
// construction. Every precondition is the caller's and is asserted.

#include <string>
#include <string_view>

#include "bigint/digit_text.h"

namespace bigint::inline BIGINT_ABI::detail {

// True when the magnitude a is smaller than b. Precondition: canonical texts.
bool digitTextLess(const std::string& a, const std::string& b);

// a + b, digit by digit from the right with the carry; either may be the
// longer. Precondition: canonical texts.
std::string addDigitTexts(const std::string& a, const std::string& b);

// a - b, digit by digit from the right with the borrow.
// Precondition: canonical texts, a not smaller than b.
std::string subtractDigitTexts(const std::string& a, const std::string& b);

// a * b by schoolbook multiplication, in the radix 10^9 (groups.h): each
// group of b multiplies all of a's groups, the row is added in with its
// carries, and the next row starts one group further left. "0" when either
// is "0"; otherwise up to len(a) + len(b) digits, which the caller refuses
// past its limit. Precondition: canonical texts of at most kMaxDigits.
std::string multiplyDigitTexts(const std::string& a, const std::string& b);

// Long division: returns a / b and overwrites `remainder` with a % b, each
// quotient digit counted by repeated subtraction of b from the window; "0"
// with the remainder a when a is smaller than b, a == 0 included. In
// division.cpp, with the limbs it works on.
// Precondition: canonical texts of at most kMaxDigits, b not "0".
std::string divideDigitTexts(const std::string& a, const std::string& b, std::string& remainder);

// The magnitude `digits` written in base 2, 8 or 16, by short division of its
// groups by a power of the base, each remainder giving the next digits from
// the right; the letters a-f in the case asked for. "0" for zero.
// Precondition: a canonical text of at most kMaxDigits, base 2, 8 or 16.
std::string digitTextInBase(std::string_view digits, unsigned base, bool uppercase);

} // namespace bigint::inline BIGINT_ABI::detail
