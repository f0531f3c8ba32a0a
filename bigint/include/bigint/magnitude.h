#pragma once

// Magnitudes as digit texts (bigint/digit_text.h), with the paper algorithms.
//
// Every function here takes canonical digit texts, works by the paper
// algorithm on groups of digits, and knows nothing of signs: StrInt and its
// operators do that.
// Each returns a canonical digit text; a sum has up to kMaxDigits + 1 digits
// and a product up to 2 * kMaxDigits, since these functions take the longest
// texts without a limit of their own on what they return.
//
// The functions check their arguments in every build: a text that is not
// canonical or is longer than kMaxDigits, and a broken order or a zero
// divisor where there is no answer, throw std::invalid_argument or
// std::domain_error (both std::logic_error) naming the function and what is
// wrong. Where the right answer exists without the order the algorithm
// needs, it is returned.

#include <string>

#include "bigint/digit_text.h"
#include "bigint/export.h"

namespace bigint::inline BIGINT_ABI {

// True when the magnitude a is smaller than b: shorter, or as long and
// ordered before it character by character.
[[nodiscard]] BIGINT_EXPORT bool magnitudeLess(const std::string& a, const std::string& b);

// a + b, with the carry taken digit by digit from the right; either may be
// the longer.
[[nodiscard]] BIGINT_EXPORT std::string addMagnitudes(const std::string& a, const std::string& b);

// a - b, borrowing digit by digit from the right. Throws
// std::invalid_argument when a is smaller than b: a magnitude has no sign.
[[nodiscard]] BIGINT_EXPORT std::string subtractMagnitudes(const std::string& a, const std::string& b);

// a * b by schoolbook multiplication; "0" when either is "0".
[[nodiscard]] BIGINT_EXPORT std::string multiplyMagnitudes(const std::string& a, const std::string& b);

// Long division: returns a / b and overwrites `remainder` with a % b, each
// quotient digit counted by repeated subtraction of b; when a is smaller
// than b, "0" with remainder a. Throws std::domain_error when b is "0".
[[nodiscard]] BIGINT_EXPORT std::string divideMagnitudes(const std::string& a, const std::string& b,
                                                         std::string& remainder);

} // namespace bigint::inline BIGINT_ABI
