// The five signed operators: worked cases with their sign rules, the
// 200-digit limit, and agreement with GMP on random operands of every length
// and sign, including the division patterns that break long division.

#include "bigint/operators.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "bigint/errors.h"
#include "calculate.h"
#include "dividends.h"
#include "gmp_oracle.h"
#include "random_operands.h"

namespace {

struct Case {
    std::string a;
    char op;
    std::string b;
    std::string want;
};

void expectAll(std::initializer_list<Case> cases)
{
    for (const Case& c : cases) {
        EXPECT_EQ(calculate(c.a, c.op, c.b), c.want) << c.a << ' ' << c.op << ' ' << c.b;
    }
}

const std::string kNines200(200, '9');

TEST(AddAndSubtract, SignCases)
{
    expectAll({
        {"12", '+', "30", "42"},
        {"-12", '+', "30", "18"},
        {"12", '+', "-30", "-18"},
        {"-12", '+', "-30", "-42"},
        {"5", '-', "8", "-3"},
        {"-3", '-', "-3", "0"},
        {"30", '+', "-12", "18"},
        {"-30", '+', "12", "-18"},
        {"0", '-', "7", "-7"},
        {"0", '-', "-7", "7"},
        {"7", '-', "0", "7"},
        {"-7", '+', "0", "-7"},
        {"5", '-', "5", "0"},
        {"-5", '-', "-8", "3"},
    });
}

// Zero is never written with a sign, whether it is computed or was read as -0.
TEST(AddAndSubtract, ZeroHasNoSign)
{
    expectAll({
        {"-5", '+', "5", "0"},
        {"5", '+', "-5", "0"},
        {"-5", '-', "-5", "0"},
        {"0", '-', "0", "0"},
        {"-0", '+', "0", "0"},
        {"0", '+', "-0", "0"},
        {"-0", '-', "0", "0"},
        {"-0", '-', "-0", "0"},
        {"0", '-', "-0", "0"},
        {"-0", '+', "-0", "0"},
        {"-0", '+', "5", "5"},
        {"-0", '-', "5", "-5"},
        {"5", '+', "-0", "5"},
        {"5", '-', "-0", "5"},
    });
}

TEST(AddAndSubtract, TwoHundredDigitLimit)
{
    expectAll({
        {kNines200, '+', "1", "Too Large Number."},
        {"-" + kNines200, '-', "1", "Too Large Number."},
        {"1", '+', kNines200, "Too Large Number."},
        {kNines200, '-', "1", std::string(199, '9') + "8"},
        {kNines200, '+', "-1", std::string(199, '9') + "8"},
        {kNines200, '-', "-0", kNines200},
        {kNines200, '-', kNines200, "0"},
        {"-" + kNines200, '+', kNines200, "0"},
    });
}

TEST(Multiply, SignCasesAndLimit)
{
    const std::string power99 = '1' + std::string(99, '0');
    const std::string power100 = '1' + std::string(100, '0');
    const std::string d101 = '1' + std::string(100, '0');
    expectAll({
        {"7", '*', "6", "42"},
        {"-7", '*', "6", "-42"},
        {"7", '*', "-6", "-42"},
        {"-7", '*', "-6", "42"},
        {"0", '*', "-5", "0"},
        {"-5", '*', "0", "0"},
        {"-0", '*', "-5", "0"},
        {"-12", '*', "-12", "144"},
        {"5", '*', "5", "25"},
        {"99", '*', "9", "891"},
        {power99, '*', power100, '1' + std::string(199, '0')}, // exactly 200 digits
        {"-" + power99, '*', power100, "-1" + std::string(199, '0')},
        {d101, '*', d101, "Too Large Number."}, // 201 digits
        {kNines200, '*', "2", "Too Large Number."},
        {kNines200, '*', "-1", "-" + kNines200},
    });
}

TEST(Divide, TruncatesTowardZero)
{
    expectAll({
        {"7", '/', "2", "3"},
        {"-7", '/', "2", "-3"},
        {"7", '/', "-2", "-3"},
        {"-7", '/', "-2", "3"},
        {"2", '/', "7", "0"},
        {"-2", '/', "7", "0"},
        {"0", '/', "5", "0"},
        {"-0", '/', "5", "0"},
        {"-6", '/', "3", "-2"},
        {"6", '/', "6", "1"},
        {"-6", '/', "6", "-1"},
        {kNines200, '/', "-1", "-" + kNines200},
        {"100", '/', "99", "1"},
    });
}

TEST(Remainder, HasTheSignOfTheDividend)
{
    expectAll({
        {"7", '%', "2", "1"},
        {"-7", '%', "2", "-1"},
        {"7", '%', "-2", "1"},
        {"-7", '%', "-2", "-1"},
        {"-6", '%', "3", "0"},
        {"2", '%', "7", "2"},
        {"-2", '%', "7", "-2"},
        {"9", '%', "1", "0"},
        {"-9", '%', "-1", "0"},
        {"9", '%', "9", "0"},
        {"-9", '%', "9", "0"},
        {"0", '%', "7", "0"},
        {"-0", '%', "7", "0"},
        {"100", '%', "99", "1"},
        {kNines200, '%', "10", "9"},
    });
}

TEST(DivideAndRemainder, ZeroDivisorComesFirst)
{
    for (const char op : {'/', '%'}) {
        expectAll({
            {"5", op, "0", "Divide By Zero."},
            {"0", op, "0", "Divide By Zero."},
            {"5", op, "-0", "Divide By Zero."},
            {"-0", op, "-0", "Divide By Zero."},
            {kNines200, op, "0", "Divide By Zero."},
        });
    }
}

// Every operator against GMP on random operands of every length pair and
// sign; an over-long result must be refused, never cut short.
TEST(OperatorsAgainstGmp, RandomOperandsOfEveryLengthAndSign)
{
    RandomOperands random;
    SCOPED_TRACE(random.replayHint());
    for (std::size_t la = 1; la <= 200; ++la) {
        for (int round = 0; round < 40; ++round) {
            const std::string a = random.operand(la);
            const std::string b = random.operand();
            for (const char op : {'+', '-', '*', '/', '%'}) {
                ASSERT_EQ(calculate(a, op, b), oracle(a, op, b)) << a << ' ' << op << ' ' << b;
                ASSERT_EQ(calculate(b, op, a), oracle(b, op, a)) << b << ' ' << op << ' ' << a;
            }
        }
    }
}

// Dividends built as q * b + r, so that the quotient digits take the shapes
// that break long division: divisors of one digit and of the dividend's full
// length, first windows below the divisor, zeros inside the quotient, exact
// divisions, and quotient digits of 9.
TEST(OperatorsAgainstGmp, LongDivisionPatterns)
{
    RandomOperands random;
    SCOPED_TRACE(random.replayHint());
    for (int round = 0; round < 4000; ++round) {
        const std::size_t lb = round % 4 == 0 ? 1 : 1 + random.below(200);
        const std::string b = random.digits(lb);
        if (b == "0") {
            continue;
        }
        // A quotient of nines with zeros inside, or of random digits.
        const std::string q = round % 3 == 0 ? patternQuotient(random, 1 + random.below(201 - lb))
                                             : random.digits(1 + random.below(201 - lb));
        // A remainder anywhere below b, or none: the exact division.
        Mpz r(random.digits(lb));
        mpz_tdiv_r(r.get(), r.get(), Mpz(b).get());
        const Mpz a(builtDividend(q, b, round % 2 == 0 ? r.str() : "0"));
        const std::string dividend = a.str();
        if (dividend.size() > 200) {
            continue;
        }
        for (const std::string& x : {dividend, "-" + dividend}) {
            for (const std::string& y : {b, "-" + b}) {
                ASSERT_EQ(calculate(x, '/', y), oracle(x, '/', y)) << x << " / " << y;
                ASSERT_EQ(calculate(x, '%', y), oracle(x, '%', y)) << x << " % " << y;
            }
        }
    }
}

// The compound assignments, into either operand or with one value on both
// sides: the operator's answer, or its error with the target left as it was.
TEST(CompoundAssignment, AgreesWithTheOperatorsWhereverTheResultGoes)
{
    using bigint::StrInt;
    using Assign = StrInt& (*)(StrInt&, const StrInt&);
    const std::pair<char, Assign> assignments[] = {
        {'+', &bigint::operator+= },
         {'-', &bigint::operator-= },
          {'*', &bigint::operator*= }, {'/', &bigint::operator/= }, {'%', &bigint::operator%= } };
    RandomOperands random;
    SCOPED_TRACE(random.replayHint());
    for (int round = 0; round < 2000; ++round) {
        const std::string x = round % 11 == 0 ? kNines200 : random.operand();
        const std::string y = round % 5 == 0 ? (round % 10 == 0 ? "0" : "-0") : random.operand();
        for (const auto& [op, assignment] : assignments) {
            const Assign assign = assignment; // a variable, for the lambda to capture
            SCOPED_TRACE(testing::Message() << x << ' ' << op << ' ' << y);
            const auto expectAssigned = [&](StrInt& target, const StrInt& operand, const std::string& want) {
                const std::string before = to_string(target);
                try {
                    EXPECT_EQ(to_string(assign(target, operand)), want);
                } catch (const bigint::MyExcept& error) {
                    EXPECT_EQ(error.message(), want);
                    EXPECT_EQ(to_string(target), before);
                }
            };
            StrInt a(x);
            expectAssigned(a, StrInt(y), calculate(x, op, y));
            StrInt self(x);
            expectAssigned(self, self, calculate(x, op, x));
        }
    }
}

} // namespace
