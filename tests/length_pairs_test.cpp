// The digit functions at every pair of operand lengths, against GMP. Sums
// and differences go digit by digit, with a carry or borrow that stops once
// spent; products and the conversions take groups of nine, quotients limbs
// of eighteen; so the faults hide where an operand's length or a carry
// crosses a boundary of those, or where a carry runs past the shorter
// operand: each pair of lengths gets random digits and the patterns whose
// carries and borrows run the whole length.

#include <gtest/gtest.h>

#include <string>

#include "bigint/magnitude.h"
#include "dividends.h"
#include "gmp_oracle.h"
#include "random_operands.h"

using bigint::addMagnitudes;
using bigint::divideMagnitudes;
using bigint::magnitudeLess;
using bigint::multiplyMagnitudes;
using bigint::subtractMagnitudes;

namespace {

std::string gmp(void (*operation)(mpz_ptr, mpz_srcptr, mpz_srcptr), const std::string& a, const std::string& b)
{
    Mpz result;
    operation(result.get(), Mpz(a).get(), Mpz(b).get());
    return result.str();
}

// Every pair of factor lengths whose sum is at most 201 (the products a
// StrInt can hold, and one digit more), with random factors and with rows of
// nines, whose carries run the whole length: (10^m - 1)(10^n - 1).
TEST(LengthPairs, Products)
{
    RandomOperands random;
    SCOPED_TRACE(random.replayHint());
    for (std::size_t la = 1; la <= 200; ++la) {
        for (std::size_t lb = 1; la + lb <= 201; ++lb) {
            for (const auto& [a, b] : {std::pair{random.digits(la), random.digits(lb)}, std::pair{nines(la), nines(lb)},
                                       std::pair{powerOfTen(la - 1), nines(lb)}}) {
                if (a == "0" || b == "0") {
                    continue;
                }
                ASSERT_EQ(multiplyMagnitudes(a, b), gmp(mpz_mul, a, b)) << a << " * " << b;
            }
        }
    }
}

// Every pair of lengths, a the longer: random digits, nines plus one (a carry
// through every digit, out to a new one) and powers of ten minus one (a
// borrow through every zero).
TEST(LengthPairs, SumsAndDifferences)
{
    RandomOperands random;
    SCOPED_TRACE(random.replayHint());
    for (std::size_t la = 1; la <= 200; ++la) {
        for (std::size_t lb = 1; lb <= la; ++lb) {
            std::string a = random.digits(la);
            std::string b = random.digits(lb);
            if (magnitudeLess(a, b)) {
                std::swap(a, b);
            }
            for (const auto& [x, y] :
                 {std::pair{a, b}, std::pair{nines(la), std::string(1, '1')}, std::pair{nines(la), nines(lb)},
                  std::pair{powerOfTen(la - 1), std::string("1")}, std::pair{powerOfTen(la - 1), nines(lb)}}) {
                if (magnitudeLess(x, y)) {
                    continue;
                }
                ASSERT_EQ(addMagnitudes(x, y), gmp(mpz_add, x, y)) << x << " + " << y;
                ASSERT_EQ(subtractMagnitudes(x, y), gmp(mpz_sub, x, y)) << x << " - " << y;
            }
        }
    }
}

// Every divisor length under dividends of every length at least as long:
// random dividends, and dividends made as q * b + r with q of nines and
// zeros (quotient digits of 9 and 0) and r zero (exact) or random.
TEST(LengthPairs, Quotients)
{
    RandomOperands random;
    SCOPED_TRACE(random.replayHint());
    for (std::size_t lb = 1; lb <= 200; ++lb) {
        for (std::size_t la = lb; la <= 200; ++la) {
            const std::string b =
                lb == 1 ? std::string(1, static_cast<char>('1' + random.below(9))) : random.digits(lb);
            const std::string q = patternQuotient(random, la - lb + 1);
            const std::string exact = builtDividend(q, b);
            Mpz built(builtDividend(q, b, random.digits(lb)));
            mpz_tdiv_r(built.get(), built.get(), Mpz(powerOfTen(la)).get()); // back within la digits
            for (const std::string& a : {random.digits(la), exact, built.str()}) {
                if (a.size() > 200 || magnitudeLess(a, b)) {
                    continue;
                }
                Mpz want;
                Mpz wantRemainder;
                mpz_tdiv_qr(want.get(), wantRemainder.get(), Mpz(a).get(), Mpz(b).get());
                std::string remainder;
                ASSERT_EQ(divideMagnitudes(a, b, remainder), want.str()) << a << " / " << b;
                ASSERT_EQ(remainder, wantRemainder.str()) << a << " % " << b;
            }
        }
    }
}

// The fit test's hardest cases: divisors whose top limb is 1 and whose other
// digits are all nines (or zeros), and dividends a multiple of the divisor
// away from a near miss, so that each window equals the divisor's multiple
// in its top limbs and differs only in the lowest: q * b - 1, q * b, q * b + 1
// and q * b + b - 1, with quotient digits of 9, 1 and 0, at every divisor
// length and the dividend lengths around each limb boundary.
TEST(LengthPairs, QuotientsOfNearTies)
{
    RandomOperands random;
    SCOPED_TRACE(random.replayHint());
    for (std::size_t lb = 1; lb <= 200; ++lb) {
        for (const std::string& b : {"1" + nines(lb - 1), nines(lb), powerOfTen(lb - 1),
                                     lb > 1 ? "1" + std::string(lb - 2, '0') + "1" : std::string("7")}) {
            for (const std::size_t la : {lb, lb + 1, lb + 17, lb + 18, lb + 19, std::size_t{200}}) {
                if (la > 200) {
                    continue;
                }
                const Mpz multiple(builtDividend(patternQuotient(random, la - lb + 1, "901"), b));
                for (const int offset : {-1, 0, 1, 2}) {
                    Mpz a;
                    mpz_set(a.get(), multiple.get());
                    if (offset == 2) {
                        mpz_add(a.get(), a.get(), Mpz(b).get());
                        mpz_sub_ui(a.get(), a.get(), 1);
                    } else if (offset < 0) {
                        mpz_sub_ui(a.get(), a.get(), 1);
                    } else {
                        mpz_add_ui(a.get(), a.get(), static_cast<unsigned long>(offset));
                    }
                    const std::string text = a.str();
                    if (text.size() > 200 || magnitudeLess(text, b)) {
                        continue;
                    }
                    Mpz want;
                    Mpz wantRemainder;
                    mpz_tdiv_qr(want.get(), wantRemainder.get(), a.get(), Mpz(b).get());
                    std::string remainder;
                    ASSERT_EQ(divideMagnitudes(text, b, remainder), want.str()) << text << " / " << b;
                    ASSERT_EQ(remainder, wantRemainder.str()) << text << " % " << b;
                }
            }
        }
    }
}

} // namespace
