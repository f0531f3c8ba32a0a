#pragma once

// Long division beneath divideMagnitudes and the operators / and %;
// internal to the library.

#include <string>

namespace bigint::detail {

// Long division: returns a / b and overwrites `remainder` with a % b, each
// quotient digit counted by repeated subtraction of b from the window; "0"
// with the remainder a when a is smaller than b, a == 0 included.
// Precondition: canonical texts of at most kMaxDigits, b not "0".
std::string divideDigitTexts(const std::string& a, const std::string& b, std::string& remainder);

} // namespace bigint::detail
