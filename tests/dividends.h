#pragma once

// Dividends built as q * b + r to break long division: quotients whose
// digits are the counts a count loop gets wrong, shared by the magnitude,
// length-pair and operator tests.

#include <gmp.h>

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
