#include "bigint/operators.h"

#include <string>
#include <utility>

#include "bigint/errors.h"
#include "bigint/magnitude.h"

namespace {

const std::string kNegative = "-";
const std::string kNonNegative;

bool isZero(const StrInt& x) { return x.digits() == "0"; }

// Every result is built here, through the checking constructor, so that a
// result of more than 200 digits throws MyTooLarge, and so that zero has no
// sign, whichever way it was reached.
StrInt makeResult(const std::string& sign, std::string digits)
{
    const bool zero = digits == "0";
    return {zero ? kNonNegative : sign, std::move(digits)};
}

StrInt zero() { return StrInt("0"); }

// The sign of a product or quotient: "-" exactly when the signs differ.
const std::string& productSign(const StrInt& a, const StrInt& b)
{
    return a.sign() == b.sign() ? kNonNegative : kNegative;
}

} // namespace

StrInt operator+(const StrInt& a, const StrInt& b)
{
    // 0 + b == b and a + 0 == a.
    if (isZero(a)) {
        return makeResult(b.sign(), b.digits());
    }
    if (isZero(b)) {
        return makeResult(a.sign(), a.digits());
    }
    // The result takes the sign of the operand of larger magnitude; at equal
    // magnitudes that is a, and with opposite signs the result is zero.
    const bool swap = magnitudeLess(a.digits(), b.digits());
    const StrInt& larger = swap ? b : a;
    const StrInt& smaller = swap ? a : b;
    // x + y == +(|x| + |y|) for like signs; x + (-y) == ±(|x| - |y|) otherwise.
    std::string digits = larger.sign() == smaller.sign() ? addMagnitudes(larger.digits(), smaller.digits())
                                                         : subtractMagnitudes(larger.digits(), smaller.digits());
    // The full sum is formed first; the constructor then refuses a 201st digit.
    return makeResult(larger.sign(), std::move(digits));
}

StrInt operator-(const StrInt& a, const StrInt& b)
{
    // a - b == a + (-b). Negating a zero here is harmless: 0 has no sign in
    // the result.
    return a + StrInt(b.sign().empty() ? kNegative : kNonNegative, b.digits());
}

StrInt operator*(const StrInt& a, const StrInt& b)
{
    if (isZero(a) || isZero(b)) {
        return zero();
    }
    // A product of nonzero factors has len(a) + len(b) - 1 digits at least, so
    // past the limit it can be refused unformed: the outcome is the same.
    if (a.digits().size() + b.digits().size() - 1 > StrInt::kMaxDigits) {
        throw MyTooLarge();
    }
    return makeResult(productSign(a, b), multiplyMagnitudes(a.digits(), b.digits()));
}

StrInt operator/(const StrInt& a, const StrInt& b)
{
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

StrInt operator%(const StrInt& a, const StrInt& b)
{
    if (isZero(b)) {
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
