// The arithmetic operators of StrInt (strint.h): the sign work, as algebra,
// over the unchecked digit algorithms (bigint/detail/), whose operands are
// canonical since every StrInt is.

#include <cassert>
#include <string>
#include <utility>

#include "bigint/detail/digit_texts.h"
#include "bigint/strint.h"

namespace bigint::inline BIGINT_ABI {

// Every result is built here: the full result is formed first and then
// refused when longer than 200 digits, which is how an over-long result
// becomes "Too Large Number.". Zero has no sign, whichever way it was
// reached.
class Arithmetic {
public:
    static StrInt result(bool negative, std::string&& digits)
    {
        assert(isCanonicalDigitText(digits));
        if (digits.size() > kMaxDigits) {
            throw MyTooLarge();
        }
        const bool minus = negative && !isZeroText(digits);
        return {StrInt::Computed(), minus, std::move(digits)};
    }

    // a + b, where b counts as negative when bNegative, whatever its own
    // sign, so that a - b needs no negated copy of b.
    static StrInt sum(const StrInt& a, bool bNegative, const StrInt& b)
    {
        // x + y == +(|x| + |y|) for x, y >= 0, and -(|x| + |y|) for x, y < 0.
        if (a.isNegative() == bNegative) {
            return result(bNegative, bigint::detail::addDigitTexts(a.digits(), b.digits()));
        }
        // x + (-y) == +(|x| - |y|) when |x| >= |y|, and -(|y| - |x|)
        // otherwise: the sign of the larger magnitude, and zero at equal ones.
        if (bigint::detail::digitTextLess(a.digits(), b.digits())) {
            return result(bNegative, bigint::detail::subtractDigitTexts(b.digits(), a.digits()));
        }
        return result(a.isNegative(), bigint::detail::subtractDigitTexts(a.digits(), b.digits()));
    }
};

StrInt operator+(const StrInt& a, const StrInt& b) { return Arithmetic::sum(a, b.isNegative(), b); }

// a - b == a + (-b).
StrInt operator-(const StrInt& a, const StrInt& b) { return Arithmetic::sum(a, !b.isNegative(), b); }

// -a == 0 - a.
StrInt operator-(const StrInt& a) { return Arithmetic::sum(StrInt(), !a.isNegative(), a); }

StrInt operator*(const StrInt& a, const StrInt& b)
{
    // A product of nonzero factors has len(a) + len(b) - 1 digits at least:
    // one sure to be too long is refused before it is formed. A zero factor
    // has one digit, so a product by zero is never refused here.
    if (a.digits().size() + b.digits().size() - 1 > kMaxDigits) {
        throw MyTooLarge();
    }
    return Arithmetic::result(a.isNegative() != b.isNegative(),
                              bigint::detail::multiplyDigitTexts(a.digits(), b.digits()));
}

StrInt operator/(const StrInt& a, const StrInt& b)
{
    // Dividing by zero would never end: refused before anything else.
    if (b.isZero()) {
        throw MyDivideZero();
    }
    std::string remainder;
    return Arithmetic::result(a.isNegative() != b.isNegative(),
                              bigint::detail::divideDigitTexts(a.digits(), b.digits(), remainder));
}

StrInt operator%(const StrInt& a, const StrInt& b)
{
    if (b.isZero()) {
        throw MyDivideZero();
    }
    // Exact without dividing: 0 % b, a % ±1 and a % ±a.
    if (a.isZero() || b.digits() == "1" || a.digits() == b.digits()) {
        return {};
    }
    std::string remainder;
    static_cast<void>(bigint::detail::divideDigitTexts(a.digits(), b.digits(), remainder));
    // The remainder has the sign of a, whatever the sign of b.
    return Arithmetic::result(a.isNegative(), std::move(remainder));
}

} // namespace bigint::inline BIGINT_ABI
