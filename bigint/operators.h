#pragma once

#include "bigint/errors.h"
#include "bigint/magnitude.h"
#include "bigint/strint.h"

// The five operators on StrInt. Each takes its operands by constant reference
// and returns a new value; a result of more than 200 digits throws MyTooLarge
// and a zero divisor throws MyDivideZero. No result is ever a negative zero,
// even when an operand was read as "-0".

// a + b.
[[nodiscard]] StrInt operator+(const StrInt& a, const StrInt& b);

// a - b == a + (-b).
[[nodiscard]] StrInt operator-(const StrInt& a, const StrInt& b);

// -a: the sign turned, except that zero stays unsigned.
[[nodiscard]] StrInt operator-(const StrInt& a);

// a * b. A product of nonzero factors has len(a) + len(b) - 1 digits at
// least, so past the limit it is refused unformed, inline, so that the error
// is raised in the caller's own frame (see / and % below); the product itself
// is beneath.
namespace bigint::detail {
// a * b, throwing MyTooLarge past 200 digits like operator*, which calls it
// once it has refused the products sure to be too long.
[[nodiscard]] StrInt schoolbookProduct(const StrInt& a, const StrInt& b);
} // namespace bigint::detail

[[nodiscard]] inline StrInt operator*(const StrInt& a, const StrInt& b)
{
    if (!isZeroText(a.digits()) && !isZeroText(b.digits()) &&
        a.digits().size() + b.digits().size() - 1 > StrInt::kMaxDigits) {
        throw MyTooLarge();
    }
    return bigint::detail::schoolbookProduct(a, b);
}

// Division truncating toward zero and the remainder with the sign of the
// dividend (whatever the sign of the divisor), so that for every b != 0
//     a == (a / b) * b + a % b   and   |a % b| < |b|:
//
//      a    b  |  a / b   a % b
//      7    2  |    3       1
//     -7    2  |   -3      -1
//      7   -2  |   -3       1
//     -7   -2  |    3      -1
//
// Both throw MyDivideZero when b is zero, "-0" included, before anything else.
// That check is inline, so that the error is raised in the caller's own frame:
// an exception costs for every frame it unwinds, and the record loop reports
// every zero divisor it meets. The division itself is beneath:

namespace bigint::detail {

// a / b and a % b as above, throwing MyDivideZero like operator/ and
// operator%, which call them once they have refused a zero divisor.
[[nodiscard]] StrInt truncatedQuotient(const StrInt& a, const StrInt& b);
[[nodiscard]] StrInt truncatedRemainder(const StrInt& a, const StrInt& b);

} // namespace bigint::detail

[[nodiscard]] inline StrInt operator/(const StrInt& a, const StrInt& b)
{
    if (isZeroText(b.digits())) {
        throw MyDivideZero();
    }
    return bigint::detail::truncatedQuotient(a, b);
}

[[nodiscard]] inline StrInt operator%(const StrInt& a, const StrInt& b)
{
    if (isZeroText(b.digits())) {
        throw MyDivideZero();
    }
    return bigint::detail::truncatedRemainder(a, b);
}

// a += b is a = a + b, and so for the other four: the result is formed
// first, so that on an error (MyTooLarge, MyDivideZero) `a` keeps its value.
inline StrInt& operator+=(StrInt& a, const StrInt& b) { return a = a + b; }
inline StrInt& operator-=(StrInt& a, const StrInt& b) { return a = a - b; }
inline StrInt& operator*=(StrInt& a, const StrInt& b) { return a = a * b; }
inline StrInt& operator/=(StrInt& a, const StrInt& b) { return a = a / b; }
inline StrInt& operator%=(StrInt& a, const StrInt& b) { return a = a % b; }
