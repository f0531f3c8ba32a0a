// Laws the operators must keep with one another, checked on random operands
// of every length and sign without an oracle: division against
// multiplication and addition, addition against subtraction, commutativity,
// and results that land exactly on the 200-digit limit.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "bigint/errors.h"
#include "bigint/magnitude.h"
#include "bigint/operators.h"
#include "random_operands.h"

using bigint::magnitudeLess;
using bigint::MyDivideZero;
using bigint::MyExcept;
using bigint::MyIllegal;
using bigint::MyTooLarge;
using bigint::StrInt;

namespace {

std::string text(const StrInt& x) { return to_string(x); }

bool isZero(const StrInt& x) { return x.digits() == "0"; }

// The text of `compute()`, or the message of the error it throws.
template <typename Compute>
std::string attempt(Compute compute)
{
    try {
        return text(compute());
    } catch (const MyExcept& error) {
        return error.message();
    }
}

TEST(Properties, DivisionIdentity)
{
    RandomOperands random;
    SCOPED_TRACE(random.replayHint());
    for (int round = 0; round < 20000; ++round) {
        const StrInt a(random.operand());
        const StrInt b(random.operand());
        SCOPED_TRACE(text(a) + " and " + text(b));
        if (isZero(b)) {
            EXPECT_THROW(static_cast<void>(a / b), MyDivideZero);
            EXPECT_THROW(static_cast<void>(a % b), MyDivideZero);
            continue;
        }
        const StrInt q = a / b;
        const StrInt r = a % b;
        // a == (a / b) * b + a % b; the product cannot overflow, as |q * b| <= |a|.
        ASSERT_EQ(text(q * b + r), text(a + StrInt("0")));
        // |a % b| < |b|, and the remainder has the sign of a, or none.
        ASSERT_TRUE(magnitudeLess(r.digits(), b.digits()));
        ASSERT_TRUE(isZero(r) ? r.sign().empty() : r.sign() == a.sign());
        // Truncation toward zero: |q| * |b| <= |a|.
        ASSERT_FALSE(magnitudeLess(a.digits(), (StrInt("", q.digits()) * StrInt("", b.digits())).digits()));
    }
}

TEST(Properties, AdditionAndSubtractionUndoEachOther)
{
    RandomOperands random;
    SCOPED_TRACE(random.replayHint());
    for (int round = 0; round < 20000; ++round) {
        const StrInt a(random.operand());
        const StrInt b(random.operand());
        SCOPED_TRACE(text(a) + " and " + text(b));
        const std::string sum = attempt([&] { return a + b; });
        ASSERT_EQ(sum, attempt([&] { return b + a; }));
        if (sum == "Too Large Number.") {
            // Only like signs and a 200-digit operand can overflow.
            ASSERT_TRUE(a.sign() == b.sign() && std::max(a.digits().size(), b.digits().size()) == 200);
            continue;
        }
        ASSERT_EQ(text(StrInt(sum) - b), text(a + StrInt("0")));
        const std::string difference = attempt([&] { return a - b; });
        if (difference != "Too Large Number.") {
            ASSERT_EQ(difference, text(StrInt("0") - (b - a)));
        }
    }
}

TEST(Properties, MultiplicationCommutes)
{
    RandomOperands random;
    SCOPED_TRACE(random.replayHint());
    for (int round = 0; round < 20000; ++round) {
        const std::size_t la = random.length();
        const StrInt a(random.operand(la));
        const StrInt b(random.operand(1 + random.below(201 - la))); // products near the limit
        SCOPED_TRACE(text(a) + " and " + text(b));
        const std::string ab = attempt([&] { return a * b; });
        const std::string ba = attempt([&] { return b * a; });
        ASSERT_EQ(ab, ba);
        // A product has len(a) + len(b) or one digit fewer.
        const std::size_t lengths = a.digits().size() + b.digits().size();
        if (isZero(a) || isZero(b)) {
            ASSERT_EQ(ab, "0");
        } else if (lengths - 1 > 200) {
            ASSERT_EQ(ab, "Too Large Number.");
        } else if (ab != "Too Large Number.") {
            ASSERT_GE(StrInt(ab).digits().size() + 1, lengths);
        } else {
            ASSERT_EQ(lengths, 201u);
        }
    }
}

// Sums and products built to land on 200 digits exactly, and one past.
TEST(Properties, ResultsOnTheLimit)
{
    RandomOperands random;
    SCOPED_TRACE(random.replayHint());
    const StrInt largest(std::string(200, '9'));
    for (int round = 0; round < 2000; ++round) {
        const StrInt x(random.digits(random.length()));
        // largest - x + x == largest; one more is 201 digits.
        const StrInt below = largest - x;
        ASSERT_EQ(text(below + x), text(largest));
        ASSERT_THROW(static_cast<void>(below + x + StrInt("1")), MyTooLarge);
        ASSERT_THROW(static_cast<void>(StrInt("-") - below - x), MyIllegal); // "-" alone is no number
        ASSERT_THROW(static_cast<void>(StrInt("-1") - below - x), MyTooLarge);
    }
    for (std::size_t la = 1; la < 200; ++la) {
        const StrInt a('1' + std::string(la - 1, '0'));
        const StrInt b('-' + std::string(200 - la, '9'));
        ASSERT_EQ((a * b).digits().size(), 199u);
        ASSERT_EQ((a * b * StrInt("10")).digits().size(), 200u);
        ASSERT_THROW(static_cast<void>(a * b * StrInt("100")), MyTooLarge);
    }
}

} // namespace
