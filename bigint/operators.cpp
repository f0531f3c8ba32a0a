#include "bigint/operators.h"

#include <cassert>
#include <string>
#include <utility>

#include "bigint/detail/digit_texts.h"
#include "bigint/detail/result_builder.h"
#include "bigint/errors.h"
#include "bigint/magnitude.h"

namespace {

bool isZero(const StrInt& x) { return isZeroText(x.digits()); }

// The sign as the arithmetic uses it. Signs are passed as flags, never as
// texts: a namespace-scope string constant would have to be constructed
// before use, and a program's own static initialization may come first.
bool isNegative(const StrInt& x) { return !x.sign().empty(); }

// Every result is built here, so that a result of more than 200 digits
// throws MyTooLarge, and so that zero has no sign, whichever way it was
// reached. The operands are StrInt values, so the digit texts the arithmetic
// makes of them are canonical and are not checked again.
StrInt makeResult(bool negative, std::string digits)
{
    return bigint::detail::ResultBuilder::build(negative, std::move(digits));
}

StrInt zero() { return makeResult(false, "0"); }

// The sign of a product or quotient: negative exactly when the signs differ.
bool productNegative(const StrInt& a, const StrInt& b) { return isNegative(a) != isNegative(b); }

// a + b, where b is negative when bNegative, whatever its own sign, so that
// a - b needs no negated copy of b.
StrInt signedSum(const StrInt& a, bool bNegative, const StrInt& b)
{
    // 0 + b == b and a + 0 == a.
    if (isZero(a)) {
        return makeResult(bNegative, b.digits());
    }
    if (isZero(b)) {
        return makeResult(isNegative(a), a.digits());
    }
    // The result takes the sign of the operand of larger magnitude; at equal
    // magnitudes that is a, and with opposite signs the result is zero.
    const bool bLarger = bigint::detail::digitTextLess(a.digits(), b.digits());
    const std::string& larger = bLarger ? b.digits() : a.digits();
    const std::string& smaller = bLarger ? a.digits() : b.digits();
    const bool resultNegative = bLarger ? bNegative : isNegative(a);
    // x + y == +(|x| + |y|) for like signs; x + (-y) == ±(|x| - |y|) otherwise.
    std::string digits = isNegative(a) == bNegative ? bigint::detail::addDigitTexts(larger, smaller)
                                                    : bigint::detail::subtractDigitTexts(larger, smaller);
    // The full sum is formed first; the constructor then refuses a 201st digit.
    return makeResult(resultNegative, std::move(digits));
}

} // namespace

StrInt operator+(const StrInt& a, const StrInt& b) { return signedSum(a, isNegative(b), b); }

StrInt operator-(const StrInt& a, const StrInt& b)
{
    // a - b == a + (-b): the sum with b's sign turned.
    return signedSum(a, !isNegative(b), b);
}

StrInt operator-(const StrInt& a) { return makeResult(!isNegative(a), a.digits()); }

StrInt bigint::detail::MultiplicativeOperators::product(const StrInt& a, const StrInt& b)
{
    if (isZero(a) || isZero(b)) {
        return zero();
    }
    // operator* has refused the products sure to be too long; one that may
    // still have a digit too many is refused once it is formed.
    return makeResult(productNegative(a, b), bigint::detail::multiplyDigitTexts(a.digits(), b.digits()));
}

StrInt bigint::detail::MultiplicativeOperators::quotient(const StrInt& a, const StrInt& b)
{
    assert(!isZero(b)); // operator/ refuses it: dividing by zero would never end
    // |a| < |b|: the quotient truncates to zero; this covers a == 0.
    if (bigint::detail::digitTextLess(a.digits(), b.digits())) {
        return zero();
    }
    std::string remainder;
    return makeResult(productNegative(a, b), bigint::detail::divideDigitTexts(a.digits(), b.digits(), remainder));
}

StrInt bigint::detail::MultiplicativeOperators::remainder(const StrInt& a, const StrInt& b)
{
    assert(!isZero(b)); // as in quotient
    // Exact without dividing: 0 % b, a % ±1 and a % ±a.
    if (isZero(a) || b.digits() == "1" || a.digits() == b.digits()) {
        return zero();
    }
    // |a| < |b|: a is its own remainder, sign included.
    if (bigint::detail::digitTextLess(a.digits(), b.digits())) {
        return a;
    }
    std::string remainder;
    bigint::detail::divideDigitTexts(a.digits(), b.digits(), remainder);
    // The remainder has the sign of a, and zero none.
    return makeResult(isNegative(a), std::move(remainder));
}
