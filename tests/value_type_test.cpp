// StrInt as a C++ value type is used: moved from, assigned to itself, left
// behind by std::remove, assigned under a failing allocation, and printed
// with <iomanip>. A moved-from value must be the number 0 to every
// operation, and no failed allocation may leave a value that is neither the
// old one nor the new.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <compare>
#include <cstdlib>
#include <functional>
#include <iomanip>
#include <new>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "calculate.h"
#include "integer_field.h"

#include "bigint/errors.h"
#include "bigint/operators.h"
#include "bigint/strint.h"

using bigint::StrInt;

// Every allocation of this program goes through these, so that a test can
// make the n-th allocation from now fail. -1: none fails.
namespace {
std::atomic<long> allocationsBeforeFailure{-1};

void* allocate(std::size_t size)
{
    long left = allocationsBeforeFailure.load();
    while (left > 0 && !allocationsBeforeFailure.compare_exchange_weak(left, left - 1)) {
    }
    if (left == 0) {
        throw std::bad_alloc();
    }
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}
} // namespace

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t& /*unused*/) noexcept
{
    try {
        return allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t /*unused*/) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t /*unused*/) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t& /*unused*/) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t& /*unused*/) noexcept { std::free(memory); }

namespace {

// While it lives, the allocation after the first `allowed` ones fails.
class FailingAllocation {
public:
    explicit FailingAllocation(long allowed) { allocationsBeforeFailure = allowed; }
    FailingAllocation(const FailingAllocation&) = delete;
    FailingAllocation& operator=(const FailingAllocation&) = delete;
    ~FailingAllocation() { allocationsBeforeFailure = -1; }
};

std::string text(const StrInt& value) { return to_string(value); }

// Longer than any string's own storage, so that copying them allocates.
const std::string kLong = std::string(30, '7');
const std::string kNegativeLong = "-" + std::string(150, '7');

static_assert(std::is_nothrow_move_constructible_v<StrInt>);
static_assert(std::is_nothrow_move_assignable_v<StrInt>);
static_assert(std::is_nothrow_swappable_v<StrInt>);
static_assert(std::is_same_v<decltype(StrInt("1") <=> StrInt("2")), std::weak_ordering>);

// Values moved from by construction and by assignment, each a value that
// needed storage of its own.
std::vector<StrInt> movedFromValues()
{
    std::vector<StrInt> moved;
    StrInt constructed(kNegativeLong);
    const StrInt taker(std::move(constructed));
    moved.push_back(std::move(constructed)); // NOLINT(bugprone-use-after-move): the point of the test
    StrInt assigned(kLong);
    StrInt target("5");
    target = std::move(assigned);
    moved.push_back(std::move(assigned)); // NOLINT(bugprone-use-after-move)
    return moved;
}

TEST(MovedFrom, IsZeroToEveryOperation)
{
    // The vector's own moves leave the moved-from values in it moved-from
    // again, so each element is what a move left behind.
    const StrInt zero("0");
    const std::vector<std::string> others = {"0", "-0", "7", "-7", kLong, kNegativeLong, "1"};
    for (const StrInt& moved : movedFromValues()) {
        EXPECT_EQ(moved.sign(), "");
        EXPECT_EQ(moved.digits(), "0");
        for (const char op : std::string("+-*/%")) {
            for (const std::string& other : others) {
                const StrInt x(other);
                SCOPED_TRACE(testing::Message() << "op " << op << " with " << other);
                EXPECT_EQ(calculate(moved, op, x), calculate(zero, op, x));
                EXPECT_EQ(calculate(x, op, moved), calculate(x, op, zero));
                EXPECT_EQ(moved <=> x, zero <=> x);
                EXPECT_EQ(moved == x, zero == x);
            }
            EXPECT_EQ(calculate(moved, op, moved), calculate(zero, op, zero)) << op;
        }
        EXPECT_EQ(text(-moved), "0");
        EXPECT_EQ(std::hash<StrInt>{}(moved), std::hash<StrInt>{}(zero));
        std::ostringstream printed;
        printed << std::setw(3) << moved;
        EXPECT_EQ(printed.str(), "  0");
        StrInt reader = moved;
        std::istringstream in("-42");
        in >> reader;
        EXPECT_EQ(text(reader), "-42");
    }
}

TEST(MovedFrom, SelfMoveAndSelfCopyKeepTheValue)
{
    StrInt x(kNegativeLong);
    StrInt& alias = x; // spelled through a reference, as generic code reaches it
    x = std::move(alias);
    EXPECT_EQ(text(x), kNegativeLong);
    x = alias; // NOLINT(bugprone-use-after-move): a self-move leaves the value
    EXPECT_EQ(text(x), kNegativeLong);
    swap(x, alias);
    EXPECT_EQ(text(x), kNegativeLong);
}

// std::remove moves the kept values forward and leaves the tail in a valid
// but unspecified state, in use until erase: each value there, moved from or
// not, is the number its own text says to every operation.
TEST(MovedFrom, TheTailLeftByRemoveIsUsable)
{
    std::vector<StrInt> values{StrInt(kLong), StrInt("-3"), StrInt(kNegativeLong), StrInt("-3"), StrInt("8")};
    const auto tail = std::remove(values.begin(), values.end(), StrInt("-3"));
    ASSERT_EQ(tail - values.begin(), 3);
    EXPECT_EQ(text(values[0]), kLong);
    EXPECT_EQ(text(values[1]), kNegativeLong);
    EXPECT_EQ(text(values[2]), "8");
    EXPECT_EQ(text(values[4]), "0"); // the 8 moved out of it
    for (auto it = tail; it != values.end(); ++it) {
        const StrInt same(text(*it)); // a valid operand text, or this throws
        for (const char op : std::string("+-*/%")) {
            EXPECT_EQ(calculate(StrInt("100"), op, *it), calculate(StrInt("100"), op, same));
            EXPECT_EQ(calculate(*it, op, StrInt(kLong)), calculate(same, op, StrInt(kLong)));
            EXPECT_EQ(calculate(*it, op, *it), calculate(same, op, same));
        }
    }
    values.erase(tail, values.end());
    EXPECT_EQ(values.size(), 3U);
}

// Runs `operation` on a copy of `before` with the n-th allocation failing,
// for every n up to the first that the operation does not reach: each time
// the target is exactly `before` (when it threw) or exactly `after`.
void expectOldOrNew(const char* what, const StrInt& before, const std::string& after,
                    const std::function<void(StrInt&)>& operation)
{
    for (long allowed = 0;; ++allowed) {
        ASSERT_LT(allowed, 64) << what << ": no end to its allocations";
        StrInt target = before;
        bool failed = false;
        {
            const FailingAllocation failing(allowed);
            try {
                operation(target);
            } catch (const std::bad_alloc&) {
                failed = true;
            }
        }
        SCOPED_TRACE(testing::Message() << what << ", allocation " << allowed + 1 << " failing");
        if (failed) {
            ASSERT_EQ(text(target), text(before));
            continue;
        }
        ASSERT_EQ(text(target), after);
        return;
    }
}

TEST(FailedAllocation, LeavesTheOldValueOrTheNew)
{
    const StrInt small("5");
    const StrInt large(kNegativeLong);
    const StrInt longPositive(kLong);
    expectOldOrNew("copy assignment", small, kNegativeLong, [&](StrInt& t) { t = large; });
    expectOldOrNew("copy assignment of a positive", large, kLong, [&](StrInt& t) { t = longPositive; });
    expectOldOrNew("copy construction", small, kNegativeLong, [&](StrInt& t) { t = StrInt(large); });
    expectOldOrNew("text constructor", small, kNegativeLong, [&](StrInt& t) { t = StrInt(kNegativeLong); });
    expectOldOrNew("sign and digits constructor", small, kNegativeLong,
                   [&](StrInt& t) { t = StrInt("-", kNegativeLong.substr(1)); });
    expectOldOrNew("assign", small, kNegativeLong, [&](StrInt& t) { t.assign(kNegativeLong); });
    expectOldOrNew("assign of a positive", large, kLong, [&](StrInt& t) { t.assign(kLong); });
    // The compound assignments against their operators' own results.
    expectOldOrNew("+=", large, text(large + longPositive), [&](StrInt& t) { t += longPositive; });
    expectOldOrNew("-=", small, text(small - longPositive), [&](StrInt& t) { t -= longPositive; });
    expectOldOrNew("*=", longPositive, text(longPositive * longPositive), [&](StrInt& t) { t *= longPositive; });
    expectOldOrNew("/=", large, text(large / longPositive), [&](StrInt& t) { t /= longPositive; });
    expectOldOrNew("%=", large, text(large % StrInt("-" + kLong + "1")),
                   [&](StrInt& t) { t %= StrInt("-" + kLong + "1"); });
    std::istringstream in;
    expectOldOrNew(">>", small, kNegativeLong, [&](StrInt& t) {
        in.clear();
        in.str(kNegativeLong);
        in >> t;
    });
}

TEST(FailedAllocation, MovesNeverAllocate)
{
    StrInt source(kNegativeLong);
    StrInt target(kLong);
    {
        const FailingAllocation failing(0);
        StrInt taken(std::move(source));
        target = std::move(taken);
        swap(target, source);
    }
    EXPECT_EQ(text(source), kNegativeLong);
    EXPECT_EQ(text(target), "0");
}

TEST(StrIntTextOutput, IsOneFieldAsAnIntegerIs)
{
    const std::string big = "-" + std::string(199, '3') + "1";
    for (const std::string& value :
         {std::string("0"), std::string("7"), std::string("-7"), std::string("42"), std::string("-42"),
          std::string("123456789"), std::string("-123456789"), big, big.substr(1)}) {
        for (const int width : {0, 1, 8, 250}) {
            for (const std::ios_base::fmtflags adjust :
                 {std::ios_base::fmtflags{}, std::ios_base::left, std::ios_base::right, std::ios_base::internal}) {
                for (const char fill : {' ', '0'}) {
                    for (const bool showpos : {false, true}) {
                        SCOPED_TRACE(testing::Message() << value << ", width " << width << ", fill '" << fill
                                                        << "', adjust " << adjust << ", showpos " << showpos);
                        const auto format = [&](std::ostream& out) {
                            out.setf(adjust, std::ios_base::adjustfield);
                            if (showpos) {
                                out << std::showpos;
                            }
                            out << std::setfill(fill) << std::setw(width);
                        };
                        std::ostringstream out;
                        format(out);
                        out << StrInt(value);
                        EXPECT_EQ(out.width(), 0);
                        out << "|" << StrInt(value); // the width applied once only
                        std::string want = integerField(value, width, fill, adjust, showpos) + "|" +
                                           integerField(value, 0, fill, adjust, showpos);
                        if (value.size() < 19) {
                            // The same as the standard library writes long long.
                            std::ostringstream integer;
                            format(integer);
                            integer << std::stoll(value) << "|" << std::stoll(value);
                            ASSERT_EQ(integer.str(), want);
                        }
                        EXPECT_EQ(out.str(), want);
                    }
                }
            }
        }
    }
}

// A zero read as "-0" keeps the sign it was read with, showpos or not.
TEST(StrIntTextOutput, NegativeZeroAsRead)
{
    std::ostringstream out;
    out << StrInt("-0") << ' ' << std::showpos << StrInt("-0") << ' ' << StrInt(0) << ' ' << std::internal
        << std::setw(4) << std::setfill('0') << StrInt(-7);
    EXPECT_EQ(out.str(), "-0 -0 +0 -007");
}

// A stream buffer that takes nothing: the inserter marks the stream bad, as
// every inserter does.
TEST(StrIntTextOutput, MarksTheStreamBadWhenItsBufferRefuses)
{
    struct Refusing : std::streambuf {
    } refusing;
    std::ostream out(&refusing);
    out << std::setw(10) << StrInt("-42");
    EXPECT_TRUE(out.bad());
    EXPECT_EQ(out.width(), 0);
}

// A failure inside the inserter, a stream buffer that throws or an
// allocation that fails while the value is converted to another base, ends
// as the standard inserters end it: the width is spent and the stream bad,
// and with badbit among its exceptions the failure itself is rethrown.
TEST(StrIntTextOutput, AFailureInsideMarksTheStreamBad)
{
    struct Throwing : std::streambuf {
        int_type overflow(int_type /*unused*/) override { throw std::ios_base::failure("write failed"); }
    };
    const StrInt value(kNegativeLong);
    for (const bool rethrows : {false, true}) {
        SCOPED_TRACE(rethrows ? "badbit among the exceptions" : "no exceptions");
        Throwing throwing;
        std::ostream bufferThrows(&throwing);
        std::ostringstream allocationFails;
        for (std::ostream* out : {&bufferThrows, static_cast<std::ostream*>(&allocationFails)}) {
            out->exceptions(rethrows ? std::ios_base::badbit : std::ios_base::goodbit);
            *out << std::hex << std::setw(300);
        }
        if (rethrows) {
            EXPECT_THROW(bufferThrows << value, std::ios_base::failure);
            const FailingAllocation failing(0);
            EXPECT_THROW(allocationFails << value, std::bad_alloc);
        } else {
            bufferThrows << value;
            const FailingAllocation failing(0);
            allocationFails << value;
        }
        for (const std::ostream* out : {&bufferThrows, static_cast<std::ostream*>(&allocationFails)}) {
            EXPECT_TRUE(out->bad());
            EXPECT_EQ(out->width(), 0);
        }
    }
}

} // namespace
