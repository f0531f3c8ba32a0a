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

namespace bigint::detail {

// The out-of-line halves of *, / and %, callable only from those operators.
// The operators themselves are inline so that a product sure to be too long
// and a zero divisor are refused in the caller's own frame: an exception
// costs for every frame it unwinds, and a record loop meets many of them.
class MultiplicativeOperators {
    friend StrInt(::operator*)(const StrInt& a, const StrInt& b);
    friend StrInt(::operator/)(const StrInt& a, const StrInt& b);
    friend StrInt(::operator%)(const StrInt& a, const StrInt& b);

    // Precondition: the product may have at most kMaxDigits digits; one that
    // has a digit more is refused when formed, with MyTooLarge.
    static StrInt product(const StrInt& a, const StrInt& b);
    // Precondition: b is not zero.
    static StrInt quotient(const StrInt& a, const StrInt& b);
    static StrInt remainder(const StrInt& a, const StrInt& b);

public:
    MultiplicativeOperators() = delete;
};

} // namespace bigint::detail

inline StrInt operator*(const StrInt& a, const StrInt& b)
{
    // A product of nonzero factors has len(a) + len(b) - 1 digits at least.
    if (!isZeroText(a.digits()) && !isZeroText(b.digits()) &&
        a.digits().size() + b.digits().size() - 1 > StrInt::kMaxDigits) {
        throw MyTooLarge();
    }
    return bigint::detail::MultiplicativeOperators::product(a, b);
}

inline StrInt operator/(const StrInt& a, const StrInt& b)
{
    if (isZeroText(b.digits())) {
        throw MyDivideZero();
    }
    return bigint::detail::MultiplicativeOperators::quotient(a, b);
}

inline StrInt operator%(const StrInt& a, const StrInt& b)
{
    if (isZeroText(b.digits())) {
        throw MyDivideZero();
    }
    return bigint::detail::MultiplicativeOperators::remainder(a, b);
}

// a += b is a = a + b, and so for the other four: the result is formed
// first, so that on an error (MyTooLarge, MyDivideZero) `a` keeps its value.
inline StrInt& operator+=(StrInt& a, const StrInt& b) { return a = a + b; }
inline StrInt& operator-=(StrInt& a, const StrInt& b) { return a = a - b; }
inline StrInt& operator*=(StrInt& a, const StrInt& b) { return a = a * b; }
inline StrInt& operator/=(StrInt& a, const StrInt& b) { return a = a / b; }
inline StrInt& operator%=(StrInt& a, const StrInt& b) { return a = a % b; }
