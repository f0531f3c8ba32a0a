#pragma once

// Dividends built to break long division, and the laws every quotient and
// remainder obey, checked without trusting the division itself: shared by
// the magnitude, length-pair and operator tests.

#include <gmp.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "gmp_oracle.h"
#include "random_operands.h"

inline std::string nines(std::size_t n) { return std::string(n, '9'); }
inline std::string powerOfTen(std::size_t zeros) { return '1' + std::string(zeros, '0'); }

// A quotient of `n` digits drawn from `digitChoices` ("09": counts of 9 and
// 0), its first digit 9: the counts where a count loop stops one step early
// or late.
inline std::string patternQuotient(RandomOperands& random, std::size_t n, const char* digitChoices = "09")
{
    const std::size_t choices = std::char_traits<char>::length(digitChoices);
    std::string q(n, '9');
    for (std::size_t i = 1; i < n; ++i) {
        q[i] = digitChoices[random.below(choices)];
    }
    return q;
}

// q * b + r, as GMP computes it, for the magnitude or signed texts q, b and r.
inline std::string builtDividend(const std::string& q, const std::string& b, const std::string& r = "0")
{
    Mpz a;
    mpz_mul(a.get(), Mpz(q).get(), Mpz(b).get());
    mpz_add(a.get(), a.get(), Mpz(r).get());
    return a.str();
}

// The laws of truncating division for texts a, b (nonzero), the quotient q
// and the remainder r that a division gave: q * b + r == a, |r| < |b|, r
// zero or of a's sign, and q zero or negative exactly when a and b differ
// in sign. Magnitudes are texts without a sign, so the same laws hold them.
inline void expectDivisionLaws(const std::string& a, const std::string& b, const std::string& q, const std::string& r)
{
    SCOPED_TRACE(a + " = (" + q + ") * (" + b + ") + (" + r + ")");
    const Mpz x(a);
    const Mpz y(b);
    const Mpz quotient(q);
    const Mpz remainder(r);
    Mpz back;
    mpz_mul(back.get(), quotient.get(), y.get());
    mpz_add(back.get(), back.get(), remainder.get());
    EXPECT_EQ(mpz_cmp(back.get(), x.get()), 0) << "q * b + r is not a";
    EXPECT_LT(mpz_cmpabs(remainder.get(), y.get()), 0) << "|r| is not below |b|";
    EXPECT_TRUE(mpz_sgn(remainder.get()) == 0 || mpz_sgn(remainder.get()) == mpz_sgn(x.get()))
        << "r has not the sign of a";
    EXPECT_TRUE(mpz_sgn(quotient.get()) == 0 ||
                (mpz_sgn(quotient.get()) < 0) == (mpz_sgn(x.get()) * mpz_sgn(y.get()) < 0))
        << "q has not the sign of a / b";
    // A text of zero is written "0": never "-0" or "00".
    EXPECT_TRUE(q != "-0" && r != "-0");
}
