#pragma once

// Long division with the digits held eighteen to a 64-bit limb; internal to
// the library, beneath divideDigitTexts (digit_texts.h).

#include <string>
#include <string_view>

namespace bigint::detail {

// Digits per limb of the division: a limb is below 10^18, so a limb times
// ten plus a digit still fits in 64 bits.
inline constexpr std::size_t kLimbDigits = 18;

// The long division of divideDigitTexts, its steps 1 and 2, for a divisor of
// more than kLimbDigits digits: writes the len(a) - len(b) + 1 quotient
// digits, the first of which may be '0', to `quotient`, and the remainder's
// canonical digit text to `remainder`. Each quotient digit is counted by
// subtracting b from the running remainder as often as it fits.
// Precondition: canonical digit texts, b longer than kLimbDigits digits and
// not larger than a (divideDigitTexts sees to it).
void longDivideInLimbs(std::string_view a, std::string_view b, char* quotient, std::string& remainder);

} // namespace bigint::detail
