#pragma once

#include <string>
#include <utility>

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

// *, / and % are written here, inline, with the magnitude functions, so that
// a product sure to be too long and a zero divisor are refused in the
// caller's own frame: an exception costs for every frame it unwinds, and a
// record loop meets many of them. A result is negative exactly when the
// signs differ, and the remainder has the sign of a; zero has none.

inline StrInt operator*(const StrInt& a, const StrInt& b)
{
    if (a.isZero() || b.isZero()) {
        return {};
    }
    // A product of nonzero factors has len(a) + len(b) - 1 digits at least:
    // one sure to be too long is refused before it is formed, one with a
    // digit too many once it is.
    if (a.digits().size() + b.digits().size() - 1 > kMaxDigits) {
        throw MyTooLarge();
    }
    return {StrInt::Computed{}, a.isNegative() != b.isNegative(), multiplyMagnitudes(a.digits(), b.digits())};
}

inline StrInt operator/(const StrInt& a, const StrInt& b)
{
    // Dividing by zero would never end: refused before anything else.
    if (b.isZero()) {
        throw MyDivideZero();
    }
    // |a| < |b|: the quotient truncates to zero; this covers a == 0.
    if (magnitudeLess(a.digits(), b.digits())) {
        return {};
    }
    std::string remainder;
    return {StrInt::Computed{}, a.isNegative() != b.isNegative(), divideMagnitudes(a.digits(), b.digits(), remainder)};
}

inline StrInt operator%(const StrInt& a, const StrInt& b)
{
    if (b.isZero()) {
        throw MyDivideZero();
    }
    // Exact without dividing: 0 % b, a % ±1 and a % ±a.
    if (a.isZero() || b.digits() == "1" || a.digits() == b.digits()) {
        return {};
    }
    // |a| < |b|: a is its own remainder, sign included.
    if (magnitudeLess(a.digits(), b.digits())) {
        return a;
    }
    std::string remainder;
    static_cast<void>(divideMagnitudes(a.digits(), b.digits(), remainder));
    return {StrInt::Computed{}, a.isNegative(), std::move(remainder)};
}

// a += b is a = a + b, and so for the other four: the result is formed
// first, so that on an error (MyTooLarge, MyDivideZero) `a` keeps its value.
inline StrInt& operator+=(StrInt& a, const StrInt& b) { return a = a + b; }
inline StrInt& operator-=(StrInt& a, const StrInt& b) { return a = a - b; }
inline StrInt& operator*=(StrInt& a, const StrInt& b) { return a = a * b; }
inline StrInt& operator/=(StrInt& a, const StrInt& b) { return a = a / b; }
inline StrInt& operator%=(StrInt& a, const StrInt& b) { return a = a % b; }

} // namespace bigint
