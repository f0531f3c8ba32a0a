#pragma once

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
[[nodiscard]] BIGINT_EXPORT StrInt operator*(const StrInt& a, const StrInt& b);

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
[[nodiscard]] BIGINT_EXPORT StrInt operator/(const StrInt& a, const StrInt& b);
[[nodiscard]] BIGINT_EXPORT StrInt operator%(const StrInt& a, const StrInt& b);

// a += b is a = a + b, and so for the other four: the result is formed
// first, so that on an error (MyTooLarge, MyDivideZero) `a` keeps its value.
inline StrInt& operator+=(StrInt& a, const StrInt& b) { return a = a + b; }
inline StrInt& operator-=(StrInt& a, const StrInt& b) { return a = a - b; }
inline StrInt& operator*=(StrInt& a, const StrInt& b) { return a = a * b; }
inline StrInt& operator/=(StrInt& a, const StrInt& b) { return a = a / b; }
inline StrInt& operator%=(StrInt& a, const StrInt& b) { return a = a % b; }

} // namespace bigint
