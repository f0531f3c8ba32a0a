// StrInt as a C++ number: equality, ordering and hashing by value, unary
// minus and the compound assignments, against GMP on random operands of
// every length and sign.

#include <gtest/gtest.h>

#include <algorithm>
#include <compare>
#include <functional>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

#include "bigint/errors.h"
#include "bigint/operators.h"
#include "bigint/strint.h"
#include "gmp_oracle.h"
#include "random_operands.h"

using bigint::MyExcept;
using bigint::StrInt;

namespace {

std::string text(const StrInt& value) { return to_string(value); }

// Folds an ordering to -1, 0 or 1, so that a test can compare it with an expected int and negate
// it for swapped operands.
int sign(std::weak_ordering order) { return std::is_lt(order) ? -1 : std::is_gt(order) ? 1 : 0; }

// mpz_cmp promises only the sign of its result, not its size, so the value is folded to -1, 0 or 1
// before it is compared with sign().
int gmpSign(int comparison) { return comparison < 0 ? -1 : comparison > 0 ? 1 : 0; }

TEST(Ordering, WorkedCases)
{
    struct Case {
        const char* a;
        const char* b;
        int want; // the sign of a <=> b
    };
    for (const Case& c : {
             // The two spellings of zero must compare equal in both directions, and each must sit
             // on the same side of -1 and 1.
             Case{"0", "-0", 0},
             Case{"-0", "0", 0},
             Case{"-1", "0", -1},
             Case{"-1", "-0", -1},
             Case{"1", "-0", 1},
             Case{"9", "10", -1},
             Case{"-9", "-10", 1},
             Case{"-10", "-9", -1},
             Case{"123", "124", -1},
             Case{"-123", "-124", 1},
             Case{"-5", "5", -1},
             Case{"42", "42", 0},
         }) {
        const StrInt a(c.a);
        const StrInt b(c.b);
        SCOPED_TRACE(testing::Message() << c.a << " <=> " << c.b);
        EXPECT_EQ(sign(a <=> b), c.want);
        EXPECT_EQ(a == b, c.want == 0);
        EXPECT_EQ(a != b, c.want != 0);
        EXPECT_EQ(a < b, c.want < 0);
        EXPECT_EQ(a >= b, c.want >= 0);
        // Equal values need equal hashes even where their texts differ, as with "0" and "-0".
        // Unequal values may share a hash, so nothing is asserted about them.
        if (c.want == 0) {
            EXPECT_EQ(std::hash<StrInt>{}(a), std::hash<StrInt>{}(b));
        }
    }
}

// Pairs of every length and sign, and pairs of equal magnitude, which differ
// only in sign or not at all.
TEST(Ordering, AgreesWithGmp)
{
    RandomOperands random;
    SCOPED_TRACE(random.replayHint());
    for (std::size_t la = 1; la <= 200; ++la) {
        for (int round = 0; round < 20; ++round) {
            const std::string a = random.operand(la);
            std::string b = random.operand();
            // Independent random operands are seldom equal, so every fourth round reuses the
            // digits of a. From a = "-12", b becomes "12" or "-12", which gives a pair differing
            // only in sign or an equal pair for the hash check below.
            if (round % 4 == 0) {
                const std::string digits = a.front() == '-' ? a.substr(1) : a;
                b = random.below(2) == 0 ? digits : "-" + digits;
            }
            SCOPED_TRACE(testing::Message() << a << " <=> " << b);
            const int want = gmpSign(mpz_cmp(Mpz(a).get(), Mpz(b).get()));
            ASSERT_EQ(sign(StrInt(a) <=> StrInt(b)), want);
            // Swapping the operands must reverse the order, and -want stays 0 for an equal pair.
            ASSERT_EQ(sign(StrInt(b) <=> StrInt(a)), -want);
            ASSERT_EQ(StrInt(a) == StrInt(b), want == 0);
            if (want == 0) {
                ASSERT_EQ(std::hash<StrInt>{}(StrInt(a)), std::hash<StrInt>{}(StrInt(b)));
            }
        }
    }
}

// Sorted, and kept in ordered and hashed sets, values behave as the integers
// they are: "-0" and "0" are one element.
TEST(Ordering, WorksInStandardContainers)
{
    std::vector<StrInt> values;
    // Nine values, three of them zero, make seven distinct integers: -100, -10, -9, 0, 9, 10 and
    // 100.
    for (const char* t : {"10", "-0", "-10", "9", "0", "-9", "100", "-100", "0"}) {
        values.emplace_back(t);
    }
    std::sort(values.begin(), values.end());
    std::string sorted;
    for (const StrInt& v : values) {
        sorted += text(v) + " ";
    }
    // std::sort does not keep the order of equal elements, so "-0" may land in any of the three
    // zero places.
    EXPECT_TRUE(sorted == "-100 -10 -9 -0 0 0 9 10 100 " || sorted == "-100 -10 -9 0 -0 0 9 10 100 " ||
                sorted == "-100 -10 -9 0 0 -0 9 10 100 ")
        << sorted;
    EXPECT_EQ(std::set<StrInt>(values.begin(), values.end()).size(), 7U);
    // The hashed set merges the zeros only if both the hash and == agree on them, while the
    // ordered set above relies on the ordering alone.
    EXPECT_EQ(std::unordered_set<StrInt>(values.begin(), values.end()).size(), 7U);
}

TEST(UnaryMinus, TurnsTheSignAndLeavesZeroUnsigned)
{
    const std::string nines(200, '9');
    for (const auto& [from, want] : std::vector<std::pair<std::string, std::string>>{
             {"5", "-5"}, {"-5", "5"}, {"0", "0"}, {"-0", "0"}, {nines, "-" + nines}, {"-" + nines, nines}}) {
        EXPECT_EQ(text(-StrInt(from)), want) << "-(" << from << ")";
    }
}

// a op= b gives what a op b gives, and leaves a as it was when that throws.
TEST(CompoundAssignment, AgreesWithGmp)
{
    RandomOperands random;
    SCOPED_TRACE(random.replayHint());
    using Assign = StrInt& (*)(StrInt&, const StrInt&);
    // Lambdas without captures convert to plain function pointers. The spelled-out return type is
    // needed, since a deduced one would drop the reference and no longer match Assign.
    const std::pair<char, Assign> assignments[] = {
        {'+', [](StrInt& x, const StrInt& y) -> StrInt& { return x += y; }},
        {'-', [](StrInt& x, const StrInt& y) -> StrInt& { return x -= y; }},
        {'*', [](StrInt& x, const StrInt& y) -> StrInt& { return x *= y; }},
        {'/', [](StrInt& x, const StrInt& y) -> StrInt& { return x /= y; }},
        {'%', [](StrInt& x, const StrInt& y) -> StrInt& { return x %= y; }},
    };
    for (std::size_t la = 1; la <= 200; ++la) {
        for (int round = 0; round < 4; ++round) {
            const std::string a = random.operand(la);
            // Round 0 makes / and % meet a zero divisor at every length of a, so the failure path
            // below is certain to run.
            const std::string b = round == 0 ? "0" : random.operand();
            for (const auto& [op, assign] : assignments) {
                SCOPED_TRACE(testing::Message() << a << ' ' << op << "= " << b);
                // A fresh x for each operator, because a successful assignment overwrites it.
                StrInt x(a);
                std::string got;
                try {
                    StrInt& result = assign(x, StrInt(b));
                    // The assignment must return x itself, not a copy, so addresses are compared.
                    EXPECT_EQ(&result, &x);
                    got = text(x);
                } catch (const MyExcept& error) {
                    // The error text stands in for the result, so one comparison with the oracle
                    // covers both success and failure.
                    got = error.message();
                    EXPECT_EQ(text(x), a) << "changed by a failed assignment";
                }
                ASSERT_EQ(got, oracle(a, op, b));
            }
        }
    }
}

} // namespace
