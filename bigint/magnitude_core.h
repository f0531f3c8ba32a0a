#pragma once

// The digit algorithms beneath magnitude.h, without its checks; internal to
// the library. The operators call these directly: their operands are StrInt
// values, whose digit texts are canonical by construction, and they pass
// them in the order each function needs. Every precondition is the caller's
// and is asserted.

#include <string>

namespace bigint::detail {

// True when the magnitude a is smaller than b. Precondition: canonical texts.
bool magnitudeLess(const std::string& a, const std::string& b);

// a + b. Precondition: canonical texts, a at least as long as b.
std::string addMagnitudes(const std::string& a, const std::string& b);

// a - b. Precondition: canonical texts, a not smaller than b.
std::string subtractMagnitudes(const std::string& a, const std::string& b);

// a * b by schoolbook multiplication. Precondition: canonical texts, neither
// of them "0".
std::string multiplyMagnitudes(const std::string& a, const std::string& b);

// Long division: returns a / b and overwrites `remainder` with a % b, each
// quotient digit counted by repeated subtraction of b.
// Precondition: canonical texts, b not "0" and a not smaller than b.
std::string divideMagnitudes(const std::string& a, const std::string& b, std::string& remainder);

} // namespace bigint::detail
