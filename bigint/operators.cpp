#include "bigint/operators.h"

#include <string>
#include <utility>

#include "bigint/detail/digit_texts.h"
#include "bigint/errors.h"

namespace bigint {

namespace {

// Every result is built here, through the checking constructor, so that a
// result of more than 200 digits throws MyTooLarge, and so that zero has no
// sign, whichever way it was reached.
StrInt makeResult(bool negative, std::string digits)
{
    return {negative && !isZeroText(digits) ? "-" : "", std::move(digits)};
}

// The sign of a product or quotient: negative exactly when the signs differ.
bool productNegative(const StrInt& a, const StrInt& b) { return a.isNegative() != b.isNegative(); }

// a + b, where b is negative when bNegative, whatever its own sign, so that
// a - b needs no negated copy of b.
StrInt signedSum(const StrInt& a, bool bNegative, const StrInt& b)
{
    // 0 + b == b and a + 0 == a.
    if (a.isZero()) {
        return makeResult(bNegative, b.digits());
    }
    if (b.isZero()) {
        return makeResult(a.isNegative(), a.digits());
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
    // The full sum is formed first; the constructor then refuses a 201st digit.
    return makeResult(resultNegative, std::move(digits));
}

} // namespace

StrInt operator+(const StrInt& a, const StrInt& b) { return signedSum(a, b.isNegative(), b); }

StrInt operator-(const StrInt& a, const StrInt& b)
{
    // a - b == a + (-b): the sum with b's sign turned.
    return signedSum(a, !b.isNegative(), b);
}

StrInt operator-(const StrInt& a) { return makeResult(!a.isNegative(), a.digits()); }

StrInt operator*(const StrInt& a, const StrInt& b)
{
    if (a.isZero() || b.isZero()) {
        return {};
    }
    // A product of nonzero factors has len(a) + len(b) - 1 digits at least:
    // one sure to be too long is refused before it is formed, one that may
    // still have a digit too many once it is.
    if (a.digits().size() + b.digits().size() - 1 > kMaxDigits) {
        throw MyTooLarge();
    }
    return makeResult(productNegative(a, b), bigint::detail::multiplyDigitTexts(a.digits(), b.digits()));
}

StrInt operator/(const StrInt& a, const StrInt& b)
{
    // Dividing by zero would never end: refused before anything else.
    if (b.isZero()) {
        throw MyDivideZero();
    }
    // |a| < |b|: the quotient truncates to zero; this covers a == 0.
    if (bigint::detail::digitTextLess(a.digits(), b.digits())) {
        return {};
    }
    std::string remainder;
    return makeResult(productNegative(a, b), bigint::detail::divideDigitTexts(a.digits(), b.digits(), remainder));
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
    // |a| < |b|: a is its own remainder, sign included.
    if (bigint::detail::digitTextLess(a.digits(), b.digits())) {
        return a;
    }
    std::string remainder;
    static_cast<void>(bigint::detail::divideDigitTexts(a.digits(), b.digits(), remainder));
    // The remainder has the sign of a, and zero none.
    return makeResult(a.isNegative(), std::move(remainder));
}

} // namespace bigint
