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

// The decimal text of a built-in integer, by the standard library where it
// has a to_string for the type, and otherwise (the 128-bit types) in pieces
// of 19 digits, each of which it has.
template <typename T>
std::string decimal(T value)
{
    if constexpr (sizeof(T) <= sizeof(long long)) {
        return std::to_string(value);
    } else {
        using Unsigned = std::make_unsigned_t<T>;
        const bool negative = value < 0;
        auto magnitude =
            negative ? static_cast<Unsigned>(Unsigned{0} - static_cast<Unsigned>(value)) : static_cast<Unsigned>(value);
        constexpr unsigned long long kPiece = 10'000'000'000'000'000'000ULL; // 10^19
        std::string text;
        while (magnitude >= kPiece) {
            const std::string piece = std::to_string(static_cast<unsigned long long>(magnitude % kPiece));
            text.insert(0, std::string(19 - piece.size(), '0') + piece);
            magnitude /= kPiece;
        }
        return (negative ? "-" : "") + std::to_string(static_cast<unsigned long long>(magnitude)) + text;
    }
}

#ifdef __SIZEOF_INT128__
// The 128-bit types, named once: they are an extension of the language.
__extension__ using Int128 = __int128;
__extension__ using UInt128 = unsigned __int128;
#endif

template <typename T>
void expectExtremes()
{
    SCOPED_TRACE(typeid(T).name());
    using Limits = std::numeric_limits<T>;
    for (const T value : {Limits::min(), static_cast<T>(Limits::min() + 1), T{0}, T{1}, T{9}, T{10},
                          static_cast<T>(Limits::max() - 1), Limits::max()}) {
        const StrInt x = value;
        EXPECT_EQ(to_string(x), decimal(value));
        EXPECT_TRUE(toInteger<T>(x) == std::optional<T>(value)) << decimal(value);
    }
    // One past either end is refused, not wrapped.
    EXPECT_FALSE(toInteger<T>(StrInt(Limits::max()) + 1).has_value());
    EXPECT_FALSE(toInteger<T>(StrInt(Limits::min()) - 1).has_value());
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
#ifdef __SIZEOF_INT128__
    // Where the standard library counts them as integers: GCC's in its GNU
    // modes, as this test is built, and libc++ in every mode.
    static_assert(std::integral<Int128> && std::integral<UInt128>);
    expectExtremes<Int128>();
    expectExtremes<UInt128>();
    EXPECT_EQ(to_string(StrInt(std::numeric_limits<Int128>::min())), "-170141183460469231731687303715884105728");
    EXPECT_EQ(to_string(StrInt(std::numeric_limits<UInt128>::max())), "340282366920938463463374607431768211455");
#endif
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
