#include "bigint/magnitude.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "bigint/detail/digit_texts.h"

// The doors from outside to the digit algorithms: each checks what its
// algorithm relies on (canonical texts of at most 200 digits, and the order
// or the nonzero divisor it needs), cheaply, before any digit is touched, and
// hands over to the unchecked form beneath (bigint/detail/).

namespace bigint::inline BIGINT_ABI {

namespace {

// Throws std::invalid_argument unless a and b, the arguments of `function`,
// are canonical digit texts of 1 to 200 digits.
void requireOperands(const char* function, const std::string& a, const std::string& b)
{
    for (const auto& [name, text] : {std::pair{"a", &a}, std::pair{"b", &b}}) {
        if (text->size() > kMaxDigits) {
            throw std::invalid_argument(std::string(function) + ": " + name + " has more than " +
                                        std::to_string(kMaxDigits) + " digits");
        }
        if (!isCanonicalDigitText(*text)) {
            throw std::invalid_argument(std::string(function) + ": " + name + " is not a canonical digit text");
        }
    }
}

} // namespace

bool magnitudeLess(const std::string& a, const std::string& b)
{
    requireOperands("magnitudeLess", a, b);
    return bigint::detail::digitTextLess(a, b);
}

std::string addMagnitudes(const std::string& a, const std::string& b)
{
    requireOperands("addMagnitudes", a, b);
    return bigint::detail::addDigitTexts(a, b);
}

std::string subtractMagnitudes(const std::string& a, const std::string& b)
{
    requireOperands("subtractMagnitudes", a, b);
    if (bigint::detail::digitTextLess(a, b)) {
        throw std::invalid_argument("subtractMagnitudes: a is smaller than b");
    }
    return bigint::detail::subtractDigitTexts(a, b);
}

std::string multiplyMagnitudes(const std::string& a, const std::string& b)
{
    requireOperands("multiplyMagnitudes", a, b);
    return bigint::detail::multiplyDigitTexts(a, b);
}

std::string divideMagnitudes(const std::string& a, const std::string& b, std::string& remainder)
{
    requireOperands("divideMagnitudes", a, b);
    if (isZeroText(b)) {
        throw std::domain_error("divideMagnitudes: b is zero");
    }
    return bigint::detail::divideDigitTexts(a, b, remainder);
}

} // namespace bigint::inline BIGINT_ABI
