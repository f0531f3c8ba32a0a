#include "bigint/operators.h"

#include <cassert>
#include <string>
#include <utility>

#include "bigint/detail/digit_texts.h"
#include "bigint/errors.h"

namespace bigint {

namespace {

// A result's sign and digit text, before it is a value.
struct Signed {
    bool negative;
    std::string digits;
};

// a + b, where b is negative when bNegative, whatever its own sign, so that
// a - b needs no negated copy of b.
Signed signedSum(const StrInt& a, bool bNegative, const StrInt& b)
{
    // 0 + b == b and a + 0 == a.
    if (a.isZero()) {
        return {bNegative, b.digits()};
    }
    if (b.isZero()) {
        return {a.isNegative(), a.digits()};
    }
    // The result takes the sign of the operand of larger magnitude; at equal
    // magnitudes that is a, and with opposite signs the result is zero.
    const bool bLarger = bigint::detail::digitTextLess(a.digits(), b.digits());
    const std::string& larger = bLarger ? b.digits() : a.digits();
    const std::string& smaller = bLarger ? a.digits() : b.digits();
    const bool resultNegative = bLarger ? bNegative : a.isNegative();
    // x + y == +(|x| + |y|) for like signs; x + (-y) == ±(|x| - |y|) otherwise.
    std::string digits = a.isNegative() == bNegative ? bigint::detail::addDigitTexts(larger, smaller)
                                                     : bigint::detail::subtractDigitTexts(larger, smaller);
    // The full sum is formed first; the result then refuses a 201st digit.
    return {resultNegative, std::move(digits)};
}

} // namespace

StrInt operator+(const StrInt& a, const StrInt& b)
{
    Signed sum = signedSum(a, b.isNegative(), b);
    return {StrInt::Computed{}, sum.negative, std::move(sum.digits)};
}

StrInt operator-(const StrInt& a, const StrInt& b)
{
    // a - b == a + (-b): the sum with b's sign turned.
    Signed difference = signedSum(a, !b.isNegative(), b);
    return {StrInt::Computed{}, difference.negative, std::move(difference.digits)};
}

StrInt operator-(const StrInt& a) { return {StrInt::Computed{}, !a.isNegative(), a.digits()}; }

StrInt StrInt::product(const StrInt& a, const StrInt& b)
{
    if (a.isZero() || b.isZero()) {
        return {};
    }
    assert(a.digits().size() + b.digits().size() - 1 <= kMaxDigits);
    return {Computed{}, a.isNegative() != b.isNegative(), bigint::detail::multiplyDigitTexts(a.digits(), b.digits())};
}

StrInt StrInt::quotient(const StrInt& a, const StrInt& b)
{
    assert(!b.isZero());
    // |a| < |b|: the quotient truncates to zero; this covers a == 0.
    if (bigint::detail::digitTextLess(a.digits(), b.digits())) {
        return {};
    }
    std::string remainder;
    return {Computed{}, a.isNegative() != b.isNegative(),
            bigint::detail::divideDigitTexts(a.digits(), b.digits(), remainder)};
}

StrInt StrInt::remainder(const StrInt& a, const StrInt& b)
{
    assert(!b.isZero());
    // Exact without dividing: 0 % b, a % ±1 and a % ±a.
    if (a.isZero() || b.digits() == "1" || a.digits() == b.digits()) {
        return {};
    }
    // |a| < |b|: a is its own remainder, sign included.
    if (bigint::detail::digitTextLess(a.digits(), b.digits())) {
        return a;
    }
    std::string remainder;
    static_cast<void>(bigint::detail::divideDigitTexts(a.digits(), b.digits(), remainder));
    // The remainder has the sign of a, and zero none.
    return {Computed{}, a.isNegative(), std::move(remainder)};
}

} // namespace bigint
