#include "bigint/operators.h"

#include <string>
#include <utility>

#include "bigint/errors.h"
#include "bigint/magnitude.h"
#include "bigint/magnitude_core.h"
#include "bigint/result_builder.h"

namespace {

using bigint::detail::addMagnitudes;
using bigint::detail::magnitudeLess;
using bigint::detail::subtractMagnitudes;

const std::string kNegative = "-";
const std::string kNonNegative;

bool isZero(const StrInt& x) { return isZeroText(x.digits()); }

// Every result is built here, so that a result of more than 200 digits
// throws MyTooLarge, and so that zero has no sign, whichever way it was
// reached. The operands are StrInt values, so the digit texts the arithmetic
// makes of them are canonical and are not checked again.
StrInt makeResult(const std::string& sign, std::string digits)
{
    return bigint::detail::ResultBuilder::build(sign, std::move(digits));
}

StrInt zero() { return StrInt("0"); }

// The sign of a product or quotient: "-" exactly when the signs differ.
const std::string& productSign(const StrInt& a, const StrInt& b)
{
    return a.sign() == b.sign() ? kNonNegative : kNegative;
}

// The sign text of -x.
const std::string& turnedSign(const StrInt& x) { return x.sign().empty() ? kNegative : kNonNegative; }

// a + b, where b has the sign text bSign in place of its own, so that a - b
// needs no negated copy of b.
StrInt signedSum(const StrInt& a, const std::string& bSign, const StrInt& b)
{
    // 0 + b == b and a + 0 == a.
    if (isZero(a)) {
        return makeResult(bSign, b.digits());
    }
    if (isZero(b)) {
        return makeResult(a.sign(), a.digits());
    }
    // The result takes the sign of the operand of larger magnitude; at equal
    // magnitudes that is a, and with opposite signs the result is zero.
    const bool bLarger = magnitudeLess(a.digits(), b.digits());
    const std::string& larger = bLarger ? b.digits() : a.digits();
    const std::string& smaller = bLarger ? a.digits() : b.digits();
    const std::string& resultSign = bLarger ? bSign : a.sign();
    // x + y == +(|x| + |y|) for like signs; x + (-y) == ±(|x| - |y|) otherwise.
    std::string digits = a.sign() == bSign ? addMagnitudes(larger, smaller) : subtractMagnitudes(larger, smaller);
    // The full sum is formed first; the constructor then refuses a 201st digit.
    return makeResult(resultSign, std::move(digits));
}

} // namespace

StrInt operator+(const StrInt& a, const StrInt& b) { return signedSum(a, b.sign(), b); }

StrInt operator-(const StrInt& a, const StrInt& b)
{
    // a - b == a + (-b): the sum with b's sign turned.
    return signedSum(a, turnedSign(b), b);
}

StrInt operator-(const StrInt& a) { return makeResult(turnedSign(a), a.digits()); }

StrInt bigint::detail::schoolbookProduct(const StrInt& a, const StrInt& b)
{
    if (isZero(a) || isZero(b)) {
        return zero();
    }
    // operator* has refused the products sure to be too long; one that may
    // still have a digit too many is refused once it is formed.
    return makeResult(productSign(a, b), multiplyMagnitudes(a.digits(), b.digits()));
}

StrInt bigint::detail::truncatedQuotient(const StrInt& a, const StrInt& b)
{
    // operator/ has refused a zero divisor already; this door is checked
    // again, since dividing by zero would never end.
    if (isZero(b)) {
        throw MyDivideZero();
    }
    // |a| < |b|: the quotient truncates to zero; this covers a == 0.
    if (magnitudeLess(a.digits(), b.digits())) {
        return zero();
    }
    std::string remainder;
    return makeResult(productSign(a, b), divideMagnitudes(a.digits(), b.digits(), remainder));
}

StrInt bigint::detail::truncatedRemainder(const StrInt& a, const StrInt& b)
{
    if (isZero(b)) { // as in truncatedQuotient
        throw MyDivideZero();
    }
    // Exact without dividing: 0 % b, a % ±1 and a % ±a.
    if (isZero(a) || b.digits() == "1" || a.digits() == b.digits()) {
        return zero();
    }
    // |a| < |b|: a is its own remainder, sign included.
    if (magnitudeLess(a.digits(), b.digits())) {
        return a;
    }
    std::string remainder;
    divideMagnitudes(a.digits(), b.digits(), remainder);
    // The remainder has the sign of a, and zero none.
    return makeResult(a.sign(), std::move(remainder));
}
