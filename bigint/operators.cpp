#include <cassert>
#include <string>
#include <utility>

#include "bigint/detail/digit_texts.h"
#include "bigint/strint.h"

namespace bigint {

StrInt::Outcome StrInt::storeComputed(bool negative, std::string&& digits) noexcept
{
    assert(isCanonicalDigitText(digits));
    if (digits.size() > kMaxDigits) {
        return Outcome::tooLarge;
    }
    const bool signedResult = negative && !isZeroText(digits);
    // Neither can throw: a string's move assignment takes the storage, and
    // a sign text fits in a string's own storage.
    digits_ = std::move(digits);
    if (!signedResult) {
        sign_.clear();
    } else if (sign_.empty()) {
        sign_.push_back('-');
    }
    return Outcome::ok;
}

namespace {

// A result's sign and digit text, before it is stored.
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
    return {resultNegative, a.isNegative() == bNegative ? bigint::detail::addDigitTexts(larger, smaller)
                                                        : bigint::detail::subtractDigitTexts(larger, smaller)};
}

} // namespace

// Every result is computed whole before it is stored, so that `result` may
// be one of the operands.

StrInt::Outcome StrInt::add(const StrInt& a, const StrInt& b, StrInt& result)
{
    Signed sum = signedSum(a, b.isNegative(), b);
    return result.storeComputed(sum.negative, std::move(sum.digits));
}

StrInt::Outcome StrInt::subtract(const StrInt& a, const StrInt& b, StrInt& result)
{
    // a - b == a + (-b): the sum with b's sign turned.
    Signed difference = signedSum(a, !b.isNegative(), b);
    return result.storeComputed(difference.negative, std::move(difference.digits));
}

StrInt::Outcome StrInt::multiply(const StrInt& a, const StrInt& b, StrInt& result)
{
    if (a.isZero() || b.isZero()) {
        return result.storeComputed(false, "0");
    }
    // A product of nonzero factors has len(a) + len(b) - 1 digits at least:
    // one sure to be too long is refused before it is formed.
    if (a.digits().size() + b.digits().size() - 1 > kMaxDigits) {
        return Outcome::tooLarge;
    }
    return result.storeComputed(a.isNegative() != b.isNegative(),
                                bigint::detail::multiplyDigitTexts(a.digits(), b.digits()));
}

StrInt::Outcome StrInt::divide(const StrInt& a, const StrInt& b, StrInt& result)
{
    // Dividing by zero would never end: refused before anything else.
    if (b.isZero()) {
        return Outcome::divideByZero;
    }
    // |a| < |b|: the quotient truncates to zero; this covers a == 0.
    if (bigint::detail::digitTextLess(a.digits(), b.digits())) {
        return result.storeComputed(false, "0");
    }
    std::string remainder;
    return result.storeComputed(a.isNegative() != b.isNegative(),
                                bigint::detail::divideDigitTexts(a.digits(), b.digits(), remainder));
}

StrInt::Outcome StrInt::remainder(const StrInt& a, const StrInt& b, StrInt& result)
{
    if (b.isZero()) {
        return Outcome::divideByZero;
    }
    // Exact without dividing: 0 % b, a % ±1 and a % ±a.
    if (a.isZero() || b.digits() == "1" || a.digits() == b.digits()) {
        return result.storeComputed(false, "0");
    }
    // |a| < |b|: a is its own remainder, sign included.
    if (bigint::detail::digitTextLess(a.digits(), b.digits())) {
        return result.storeComputed(a.isNegative(), std::string(a.digits()));
    }
    std::string remainder;
    static_cast<void>(bigint::detail::divideDigitTexts(a.digits(), b.digits(), remainder));
    // The remainder has the sign of a, and zero none.
    return result.storeComputed(a.isNegative(), std::move(remainder));
}

} // namespace bigint
