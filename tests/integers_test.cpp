// StrInt from and to the built-in integer types: exact at every extreme of
// every type, refused (never wrapped) one past it, and usable as a number
// where the standard library asks for a regular, ordered type.

#include <gtest/gtest.h>

#include <climits>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "bigint/operators.h"
#include "bigint/strint.h"

using bigint::StrInt;
using bigint::toInteger;

namespace {

static_assert(std::regular<StrInt> && std::totally_ordered<StrInt>);

// A number converts from a number, and only from one.
static_assert(std::is_convertible_v<int, StrInt> && std::is_convertible_v<unsigned long long, StrInt>);
static_assert(std::is_convertible_v<signed char, StrInt> && std::is_convertible_v<std::uint8_t, StrInt>);
static_assert(!std::is_constructible_v<StrInt, std::nullptr_t>);
static_assert(!std::is_constructible_v<StrInt, char> && !std::is_constructible_v<StrInt, wchar_t>);
static_assert(!std::is_constructible_v<StrInt, char8_t> && !std::is_constructible_v<StrInt, char32_t>);
static_assert(!std::is_constructible_v<StrInt, bool>);
static_assert(!std::is_constructible_v<StrInt, double> && !std::is_constructible_v<StrInt, float>);
// Text stays explicit.
static_assert(std::is_constructible_v<StrInt, const char*> && !std::is_convertible_v<const char*, StrInt>);

static_assert(std::numeric_limits<StrInt>::is_specialized && std::numeric_limits<StrInt>::is_bounded);
static_assert(std::numeric_limits<StrInt>::is_exact && std::numeric_limits<StrInt>::is_integer);
static_assert(std::numeric_limits<StrInt>::is_signed && std::numeric_limits<StrInt>::digits10 == 200);

template <typename T>
void expectExtremes()
{
    SCOPED_TRACE(typeid(T).name());
    using Limits = std::numeric_limits<T>;
    for (const T value : {Limits::min(), static_cast<T>(Limits::min() + 1), T{0}, T{1}, T{9}, T{10},
                          static_cast<T>(Limits::max() - 1), Limits::max()}) {
        const StrInt x = value;
        EXPECT_EQ(to_string(x), std::to_string(value));
        EXPECT_EQ(toInteger<T>(x), std::optional<T>(value));
    }
    // One past either end is refused, not wrapped.
    EXPECT_EQ(toInteger<T>(StrInt(Limits::max()) + 1), std::nullopt);
    EXPECT_EQ(toInteger<T>(StrInt(Limits::min()) - 1), std::nullopt);
}

TEST(Integers, EveryTypeRoundTripsAtItsExtremes)
{
    expectExtremes<signed char>();
    expectExtremes<unsigned char>();
    expectExtremes<short>();
    expectExtremes<unsigned short>();
    expectExtremes<int>();
    expectExtremes<unsigned>();
    expectExtremes<long>();
    expectExtremes<unsigned long>();
    expectExtremes<long long>();
    expectExtremes<unsigned long long>();
}

TEST(Integers, TheWayBackRefusesWhatDoesNotFit)
{
    EXPECT_EQ(to_string(StrInt(LLONG_MIN)), "-9223372036854775808");
    EXPECT_EQ(to_string(StrInt(ULLONG_MAX)), "18446744073709551615");
    EXPECT_EQ(toInteger<unsigned>(StrInt(-1)), std::nullopt);
    EXPECT_EQ(toInteger<unsigned long long>(StrInt("-0")), std::optional<unsigned long long>(0));
    EXPECT_EQ(toInteger<int>(StrInt("-0")), std::optional<int>(0));
    // Past 64 bits, where the digits alone would overflow a word.
    EXPECT_EQ(toInteger<unsigned long long>(StrInt("18446744073709551616")), std::nullopt);
    EXPECT_EQ(toInteger<unsigned long long>(StrInt("99999999999999999999")), std::nullopt);
    EXPECT_EQ(toInteger<long long>(StrInt("-9223372036854775809")), std::nullopt);
    EXPECT_EQ(toInteger<long long>(std::numeric_limits<StrInt>::max()), std::nullopt);
    EXPECT_EQ(to_string(std::numeric_limits<StrInt>::max()), std::string(200, '9'));
    EXPECT_EQ(to_string(std::numeric_limits<StrInt>::lowest()), "-" + std::string(200, '9'));
}

TEST(Integers, AreNumbersInExpressions)
{
    StrInt x(0);
    EXPECT_TRUE(x == 0);
    EXPECT_EQ(to_string(StrInt()), "0");
    const StrInt y = -5;
    EXPECT_EQ(to_string(y + 1), "-4");
    EXPECT_TRUE(y < 0 && 0 > y && y != 5);
    std::map<int, StrInt> totals;
    totals[1] += 2;
    totals[1] *= StrInt("-21");
    EXPECT_EQ(to_string(totals[1]), "-42");
    std::vector<StrInt> values(3);
    EXPECT_EQ(values[2], 0);
}

} // namespace
