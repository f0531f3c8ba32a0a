#pragma once

// The digit algorithms beneath magnitude.h, without its checks; internal to
// the library. Named apart from the checked doors of magnitude.h
// (addDigitTexts against addMagnitudes), so that every call says which layer
// it reaches, wherever it is written. The operators call these directly:
// their operands are StrInt values, whose digit texts are canonical by
// construction, and they pass them in the order each function needs. Every
// precondition is the caller's and is asserted.

#include <string>
#include <string_view>

namespace bigint::detail {

// True when the magnitude a is smaller than b. Precondition: canonical texts.
bool digitTextLess(const std::string& a, const std::string& b);

// a + b. Precondition: canonical texts, a at least as long as b.
std::string addDigitTexts(const std::string& a, const std::string& b);

// a - b. Precondition: canonical texts, a not smaller than b.
std::string subtractDigitTexts(const std::string& a, const std::string& b);

// a * b by schoolbook multiplication, in the radix 10^9: each group of nine
// digits of b multiplies all of a's groups, the row is added in with its
// carries, and the next row starts one group further left. Returns the
// product's canonical digit text, up to len(a) + len(b) digits: the caller
// refuses one past its limit. Precondition: canonical texts, neither of them
// "0".
std::string multiplyDigitTexts(const std::string& a, const std::string& b);

// Long division: returns a / b and overwrites `remainder` with a % b, each
// quotient digit counted by repeated subtraction of b.
// Precondition: canonical texts, b not "0" and a not smaller than b.
std::string divideDigitTexts(const std::string& a, const std::string& b, std::string& remainder);

// The magnitude `digits` written in base 8 or 16, by short division of the
// decimal text by a power of the base, each remainder giving the next digits
// from the right; the letters a-f in the case asked for. "0" for zero.
// Precondition: a canonical text, base 8 or 16.
std::string digitTextInBase(std::string_view digits, unsigned base, bool uppercase);

} // namespace bigint::detail
