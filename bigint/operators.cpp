#include <cassert>
#include <string>
#include <utility>

#include "bigint/detail/digit_texts.h"
#include "bigint/errors.h"
#include "bigint/strint.h"

namespace bigint {

struct Arithmetic {
    // The value of sign and magnitude `digits`, a canonical digit text the
    // arithmetic made: only the limit is left to check. The full result is
    // formed first and then refused, which is how an over-long result
    // becomes "Too Large Number.". Zero has no sign, whichever way it was
    // reached.
    static StrInt result(bool negative, std::string digits)
    {
        assert(isCanonicalDigitText(digits));
        if (digits.size() > kMaxDigits) {
            throw MyTooLarge();
        }
        StrInt value;
        value.digits_ = std::move(digits);
        if (negative && !value.isZero()) {
            value.sign_.push_back('-');
        }
        return value;
    }
};

namespace {

// a + b, where b is negative when bNegative, whatever its own sign, so that
// a - b needs no negated copy of b.
StrInt signedSum(const StrInt& a, bool bNegative, const StrInt& b)
{
    // 0 + b == b and a + 0 == a.
    if (a.isZero()) {
        return Arithmetic::result(bNegative, b.digits());
    }
    if (b.isZero()) {
        return Arithmetic::result(a.isNegative(), a.digits());
    }
    // The result takes the sign of the operand of larger magnitude; at equal
    // magnitudes that is a, and with opposite signs the result is zero.
    const bool bLarger = bigint::detail::digitTextLess(a.digits(), b.digits());
    const std::string& larger = bLarger ? b.digits() : a.digits();
    const std::string& smaller = bLarger ? a.digits() : b.digits();
    const bool resultNegative = bLarger ? bNegative : a.isNegative();
    // x + y == +(|x| + |y|) for like signs; x + (-y) == ±(|x| - |y|) otherwise.
    return Arithmetic::result(resultNegative, a.isNegative() == bNegative
                                                  ? bigint::detail::addDigitTexts(larger, smaller)
                                                  : bigint::detail::subtractDigitTexts(larger, smaller));
}

} // namespace

StrInt operator+(const StrInt& a, const StrInt& b) { return signedSum(a, b.isNegative(), b); }

// a - b == a + (-b): the sum with b's sign turned.
StrInt operator-(const StrInt& a, const StrInt& b) { return signedSum(a, !b.isNegative(), b); }

StrInt operator-(const StrInt& a) { return Arithmetic::result(!a.isNegative(), a.digits()); }

} // namespace bigint
