// The digit-text functions, on the worked examples and on the rare paths of
// each algorithm by name, then against GMP on every length from 1 to 200.

#include "bigint/magnitude.h"

#include <gtest/gtest.h>

#include <string>

#include "dividends.h"
#include "gmp_oracle.h"
#include "random_operands.h"

using bigint::addMagnitudes;
using bigint::divideMagnitudes;
using bigint::isCanonicalDigitText;
using bigint::magnitudeLess;
using bigint::multiplyMagnitudes;
using bigint::subtractMagnitudes;

namespace {

TEST(IsCanonicalDigitText, AcceptsOnlyDigitsWithoutLeadingZero)
{
    for (const char* text : {"0", "7", "10", "1234567890"}) {
        EXPECT_TRUE(isCanonicalDigitText(text)) << text;
    }
    for (const char* text : {"", "00", "012", "-1", "+1", "1a", " 1", "1 "}) {
        EXPECT_FALSE(isCanonicalDigitText(text)) << '"' << text << '"';
    }
    EXPECT_FALSE(isCanonicalDigitText(std::string("1\0", 2)));
}

TEST(MagnitudeLess, OrdersByLengthThenDigits)
{
    struct Case {
        const char* a;
        const char* b;
        bool less;
    };
    for (const Case& c :
         {Case{"99", "100", true}, Case{"100", "99", false}, Case{"5", "5", false}, Case{"0", "1", true},
          Case{"1", "0", false}, Case{"19", "91", true}, Case{"91", "19", false}, Case{"123", "124", true}}) {
        EXPECT_EQ(magnitudeLess(c.a, c.b), c.less) << c.a << " < " << c.b;
    }
}

struct BinaryCase {
    std::string a;
    std::string b;
    std::string want;
};

TEST(AddMagnitudes, WorkedExamplesAndCarries)
{
    for (const BinaryCase& c : {
             BinaryCase{"999", "1", "1000"},
             BinaryCase{"5", "5", "10"},
             BinaryCase{"45", "7", "52"},
             BinaryCase{"0", "0", "0"},
             BinaryCase{"123", "0", "123"},
             BinaryCase{nines(200), "1", powerOfTen(200)}, // a carry to a 201st digit
             BinaryCase{nines(200), nines(200), "1" + nines(199) + "8"},
             // A carry through a run of digits that ends past the shorter operand.
             BinaryCase{"1234567899999999", "8765432100000001", "10000000000000000"},
             BinaryCase{"8765432100000001", "1234567899999999", "10000000000000000"},
         }) {
        EXPECT_EQ(addMagnitudes(c.a, c.b), c.want) << c.a << " + " << c.b;
    }
}

TEST(SubtractMagnitudes, WorkedExamplesAndBorrows)
{
    for (const BinaryCase& c : {
             BinaryCase{"100", "1", "99"},
             BinaryCase{"100", "99", "1"},
             BinaryCase{"42", "42", "0"},
             BinaryCase{"503", "8", "495"},
             BinaryCase{"10000", "1", "9999"}, // a borrow through a row of zeros
             BinaryCase{"1000", "999", "1"},   // all but one leading digit cancel
             BinaryCase{"7", "0", "7"},
             BinaryCase{powerOfTen(199), "1", nines(199)},
             // Borrows through a run of digits, each way of that sum.
             BinaryCase{"10000000000000000", "8765432100000001", "1234567899999999"},
             BinaryCase{"10000000000000000", "1234567899999999", "8765432100000001"},
         }) {
        EXPECT_EQ(subtractMagnitudes(c.a, c.b), c.want) << c.a << " - " << c.b;
    }
}

TEST(MultiplyMagnitudes, WorkedExamples)
{
    for (const BinaryCase& c : {
             BinaryCase{"5", "5", "25"},
             BinaryCase{"2", "5", "10"},
             BinaryCase{"25", "4", "100"},
             BinaryCase{"2", "50", "100"},
             BinaryCase{"99", "9", "891"},
             BinaryCase{"12", "12", "144"},
             BinaryCase{"1", "1", "1"},
             BinaryCase{"101", "101", "10201"}, // a zero digit in b skips its row
             BinaryCase{nines(100), nines(100), nines(99) + "8" + std::string(99, '0') + "1"},
             BinaryCase{powerOfTen(99), powerOfTen(100), powerOfTen(199)}, // exactly 200 digits
             // A zero factor beside a long one is "0", not a run of zeros.
             BinaryCase{"0", nines(200), "0"},
             BinaryCase{nines(150), "0", "0"},
         }) {
        EXPECT_EQ(multiplyMagnitudes(c.a, c.b), c.want) << c.a << " * " << c.b;
    }
}

struct DivisionCase {
    std::string a;
    std::string b;
    std::string quotient;
    std::string remainder;
};

TEST(DivideMagnitudes, WorkedExamplesAndRarePaths)
{
    for (const DivisionCase& c : {
             DivisionCase{"100", "99", "1", "1"}, // first window below b: its leading '0' is dropped
             DivisionCase{"100", "7", "14", "2"},
             DivisionCase{"7", "7", "1", "0"},
             DivisionCase{"999", "9", "111", "0"},
             DivisionCase{"613", "6", "102", "1"}, // a zero inside the quotient stays
             DivisionCase{"123", "1", "123", "0"},
             DivisionCase{"81", "9", "9", "0"}, // a quotient digit of 9
             DivisionCase{"89", "9", "9", "8"},
             DivisionCase{"1000000", "1000", "1000", "0"}, // the remainder passes through "0"
             DivisionCase{"1000001", "1000", "1000", "1"},
             DivisionCase{nines(200), "1", nines(200), "0"},
             DivisionCase{nines(200), nines(199), "10", "9"},
             DivisionCase{powerOfTen(199), nines(199), "1", "1"},
             // Divisors past one limb: windows of two limbs and more, and a
             // 19-digit divisor into itself.
             DivisionCase{powerOfTen(36), "1000000000000000001", "999999999999999999", "1"},
             DivisionCase{"98765432109876543210987654321098765432", "1234567890123456789012", "80000000729000006",
                          "782620314390610031360"},
             DivisionCase{"1234567890123456789", "1234567890123456789", "1", "0"},
         }) {
        std::string remainder = "stale";
        EXPECT_EQ(divideMagnitudes(c.a, c.b, remainder), c.quotient) << c.a << " / " << c.b;
        EXPECT_EQ(remainder, c.remainder) << c.a << " % " << c.b;
    }
}

// Every length pair class from 1 to 200 digits, each function against GMP on
// operands that meet its precondition.
TEST(MagnitudesAgainstGmp, RandomOperandsOfEveryLength)
{
    RandomOperands random;
    SCOPED_TRACE(random.replayHint());
    for (std::size_t la = 1; la <= 200; ++la) {
        for (int round = 0; round < 40; ++round) {
            const std::size_t lb = 1 + random.below(la);
            std::string a = random.digits(la);
            std::string b = random.digits(lb);
            if (magnitudeLess(a, b)) {
                std::swap(a, b); // possible at equal lengths only
            }
            SCOPED_TRACE(testing::Message() << a << " and " << b);
            ASSERT_EQ(magnitudeLess(a, b), mpz_cmp(Mpz(a).get(), Mpz(b).get()) < 0);
            ASSERT_EQ(magnitudeLess(b, a), mpz_cmp(Mpz(b).get(), Mpz(a).get()) < 0);

            Mpz want;
            mpz_add(want.get(), Mpz(a).get(), Mpz(b).get());
            ASSERT_EQ(addMagnitudes(a, b), want.str());
            mpz_sub(want.get(), Mpz(a).get(), Mpz(b).get());
            ASSERT_EQ(subtractMagnitudes(a, b), want.str());
            if (a != "0" && b != "0") {
                mpz_mul(want.get(), Mpz(a).get(), Mpz(b).get());
                ASSERT_EQ(multiplyMagnitudes(a, b), want.str());
                ASSERT_EQ(multiplyMagnitudes(b, a), want.str());
            }
            if (b != "0") {
                Mpz wantRemainder;
                mpz_tdiv_qr(want.get(), wantRemainder.get(), Mpz(a).get(), Mpz(b).get());
                std::string remainder;
                ASSERT_EQ(divideMagnitudes(a, b, remainder), want.str());
                ASSERT_EQ(remainder, wantRemainder.str());
            }
        }
    }
}

// Long division changes how it holds its numbers at 18 digits (one word, or
// limbs of 18 digits) and works at limb boundaries: every dividend length
// from the divisor's to 200, for divisors on both sides of each boundary,
// with quotients of nines and zeros and exact divisions among them.
TEST(DivideMagnitudes, DivisorLengthsAtLimbBoundaries)
{
    RandomOperands random;
    SCOPED_TRACE(random.replayHint());
    for (const std::size_t lb : {1, 17, 18, 19, 35, 36, 37, 53, 54, 55, 199, 200}) {
        for (std::size_t la = lb; la <= 200; ++la) {
            for (int round = 0; round < 6; ++round) {
                const std::string b = random.digits(lb);
                if (b == "0") {
                    continue;
                }
                // Half the dividends are made as q * b + r with q of nines
                // and zeros and r zero or random, so that every count from 0
                // to 9 and exact divisions come up; the rest are random.
                std::string a = random.digits(la);
                if (round % 2 == 0 && la > lb) {
                    a = builtDividend(patternQuotient(random, la - lb), b,
                                      round % 4 == 0 ? random.digits(1 + random.below(lb)) : "0");
                }
                if (magnitudeLess(a, b)) {
                    continue;
                }
                SCOPED_TRACE(testing::Message() << a << " / " << b);
                Mpz want;
                Mpz wantRemainder;
                mpz_tdiv_qr(want.get(), wantRemainder.get(), Mpz(a).get(), Mpz(b).get());
                std::string remainder;
                ASSERT_EQ(divideMagnitudes(a, b, remainder), want.str());
                ASSERT_EQ(remainder, wantRemainder.str());
            }
        }
    }
}

} // namespace
