#pragma once

#include "bigint/digit_text.h"
#include "bigint/errors.h"
#include "bigint/export.h"
#include "bigint/magnitude.h"
#include "bigint/strint.h"

namespace bigint {

// The five operators on StrInt. Each takes its operands by constant reference
// and returns a new value; a result of more than 200 digits throws MyTooLarge
// and a zero divisor throws MyDivideZero. No result is ever a negative zero,
// even when an operand was read as "-0".

// a + b.
[[nodiscard]] BIGINT_EXPORT StrInt operator+(const StrInt& a, const StrInt& b);

// a - b == a + (-b).
[[nodiscard]] BIGINT_EXPORT StrInt operator-(const StrInt& a, const StrInt& b);

// -a: the sign turned, except that zero stays unsigned.
[[nodiscard]] BIGINT_EXPORT StrInt operator-(const StrInt& a);

// a * b.
[[nodiscard]] StrInt operator*(const StrInt& a, const StrInt& b);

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
[[nodiscard]] StrInt operator/(const StrInt& a, const StrInt& b);
[[nodiscard]] StrInt operator%(const StrInt& a, const StrInt& b);

// *, / and % refuse a product sure to be too long and a zero divisor here,
// inline, so that the exception starts in the caller's own frame (an
// exception costs for every frame it unwinds, and a record loop meets many
// of them); the rest is computed out of line.

inline StrInt operator*(const StrInt& a, const StrInt& b)
{
    // A product of nonzero factors has len(a) + len(b) - 1 digits at least.
    if (!a.isZero() && !b.isZero() && a.digits().size() + b.digits().size() - 1 > kMaxDigits) {
        throw MyTooLarge();
    }
    return StrInt::product(a, b);
}

inline StrInt operator/(const StrInt& a, const StrInt& b)
{
    // Dividing by zero would never end: refused before anything else.
    if (b.isZero()) {
        throw MyDivideZero();
    }
    return StrInt::quotient(a, b);
}

inline StrInt operator%(const StrInt& a, const StrInt& b)
{
    if (b.isZero()) {
        throw MyDivideZero();
    }
    return StrInt::remainder(a, b);
}

// a += b is a = a + b, and so for the other four: the result is formed
// first, so that on an error (MyTooLarge, MyDivideZero) `a` keeps its value.
inline StrInt& operator+=(StrInt& a, const StrInt& b) { return a = a + b; }
inline StrInt& operator-=(StrInt& a, const StrInt& b) { return a = a - b; }
inline StrInt& operator*=(StrInt& a, const StrInt& b) { return a = a * b; }
inline StrInt& operator/=(StrInt& a, const StrInt& b) { return a = a / b; }
inline StrInt& operator%=(StrInt& a, const StrInt& b) { return a = a % b; }

} // namespace bigint
