// fmt's formatter for StrInt (format.h) against fmt's own integer output:
// every format option over random values that fit an __int128,
// which fmt writes itself, the digits of values up to 200 digits against GMP
// in every base, and the formats refused.

#include "bigint/format.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>

#include "gmp_oracle.h"
#include "random_operands.h"

namespace {

using bigint::StrInt;

// fmt writes __int128 itself; in a strict language mode it is an extension.
__extension__ using Int128 = __int128;

// The Int128 that a decimal text of at most 38 digits spells.
Int128 int128Of(const std::string& text)
{
    Int128 magnitude = 0;
    for (const char c : text.substr(text.front() == '-' ? 1 : 0)) {
        magnitude = magnitude * 10 + (c - '0');
    }
    return text.front() == '-' ? -magnitude : magnitude;
}

// Random format options, from each part of [[fill]align][sign]["#"]["0"]
// [width][type], with the width given, from the next argument ("{}")
// or from argument 1 ("{1}"). `standard` is the same options as fmt 9 must be
// given for the standard's result: without '0' where an alignment is given,
// which the formatter ignores there.
struct Options {
    std::string text;
    std::string standard;
    int widthArgument; // 0: none, 1: "{}", 2: "{1}"
};

Options randomOptions(RandomOperands& random)
{
    static const char* const fills[] = {"", "*", " ", "0", "\xc3\xa9", "\xe2\x82\xac", "\xf0\x9d\x84\x9e"};
    Options options{"", "", 0};
    std::string align;
    if (random.below(2) == 0) {
        const char* fill = fills[random.below(std::size(fills))];
        align = std::string(fill) + "<>^"[random.below(3)];
    }
    const std::string sign = std::string("\0+- ", 4).substr(random.below(4), 1);
    const std::string hash = random.below(2) == 0 ? "#" : "";
    const std::string zero = random.below(3) == 0 ? "0" : "";
    std::string width;
    switch (random.below(4)) {
    case 0: break;
    case 1: width = std::to_string(1 + random.below(45)); break;
    case 2: width = "{}", options.widthArgument = 1; break;
    default: width = "{1}", options.widthArgument = 2; break;
    }
    const std::string type = std::string("\0dxXobB", 7).substr(random.below(7), 1);
    const auto join = [&](const std::string& zeros) {
        std::string text = align + sign + hash + zeros + width + type;
        text.erase(std::remove(text.begin(), text.end(), '\0'), text.end());
        return text;
    };
    options.text = join(zero);
    options.standard = join(align.empty() ? zero : "");
    return options;
}

template <typename T>
std::string formatted(const Options& options, const T& value, int width)
{
    switch (options.widthArgument) {
    case 0: return fmt::format(fmt::runtime("{:" + options.text + "}"), value);
    case 1: return fmt::format(fmt::runtime("{:" + options.text + "}"), value, width);
    default: return fmt::format(fmt::runtime("{0:" + options.text + "}"), value, width);
    }
}

TEST(Format, AsFmtWritesAnInt128UnderRandomSpecs)
{
    RandomOperands random;
    SCOPED_TRACE(random.replayHint());
    for (int round = 0; round < 20000; ++round) {
        const std::string text = random.operand(1 + random.below(38));
        if (text == "-0") {
            continue; // an __int128 has no negative zero: below
        }
        Options options = randomOptions(random);
        const int width = static_cast<int>(random.below(50));
        const std::string got = formatted(options, StrInt(text), width);
        options.text = options.standard;
        ASSERT_EQ(got, formatted(options, int128Of(text), width)) << text << " with {:" << options.text << "}";
    }
}

// The cases the sweep reaches by chance, and the two deliberate differences
// from fmt 9: '0' beside an alignment, and "-0".
TEST(Format, WorkedSpecs)
{
    const struct {
        const char* format;
        const char* value;
        const char* want;
    } rows[] = {
        {"{}", "-42", "-42"},
        {"{:>+#40x}", "255", "                                   +0xff"},
        {"{:#X}", "-255", "-0XFF"},
        {"{:#o}", "0", "0"},
        {"{:#o}", "8", "010"},
        {"{:#b}", "0", "0b0"},
        {"{:#010B}", "-5", "-0B0000101"},
        {"{: }", "7", " 7"},
        {"{:*^7}", "42", "**42***"},
        {"{:<08}", "-31", "-31     "}, // fmt 9.1: -3100000
        {"{:*>08}", "-31", "*****-31"},
        {"{:08}", "-31", "-0000031"},
        {"{:#x}", "-0", "-0x0"}, // as << writes it
        {"{:+}", "-0", "-0"},
        {"{:\xc3\xa9^5}", "1",
         "\xc3\xa9\xc3\xa9"
         "1\xc3\xa9\xc3\xa9"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(fmt::format(fmt::runtime(row.format), StrInt(row.value)), row.want) << row.format << " " << row.value;
    }
    const StrInt x(-255);
    EXPECT_EQ(fmt::format("{:{}}", x, 6), "  -255");
    EXPECT_EQ(fmt::format("{0:{1}x}", x, 6), "   -ff");
    EXPECT_EQ(fmt::format("{} and {:#x}", x, x), "-255 and -0xff");
}

// Every digit of values up to 200 digits, in each base, as GMP writes them.
TEST(Format, DigitsInEveryBaseAsGmp)
{
    RandomOperands random;
    SCOPED_TRACE(random.replayHint());
    for (int round = 0; round < 2000; ++round) {
        const std::string text = random.operand();
        const Mpz value(text);
        for (const int base : {2, 8, 10, 16, -16}) {
            std::string want(mpz_sizeinbase(value.get(), base < 0 ? -base : base) + 2, '\0');
            mpz_get_str(want.data(), base, value.get());
            want.resize(want.find('\0'));
            if (text == "-0") {
                want = "-0";
            }
            const char* format = base == 2    ? "{:b}"
                                 : base == 8  ? "{:o}"
                                 : base == 10 ? "{:d}"
                                 : base == 16 ? "{:x}"
                                              : "{:X}";
            ASSERT_EQ(fmt::format(fmt::runtime(format), StrInt(text)), want) << text << " " << format;
        }
    }
}

// What fmt refuses for an integer is refused for a StrInt, and so are the
// types c and L, which fmt takes for an integer, and a width from an
// argument named rather than numbered.
TEST(Format, RefusedSpecs)
{
    const StrInt x(12);
    for (const char* format : {"{:.2}", "{:.}", "{:e}", "{:s}", "{:p}", "{:?}", "{:{<5}", "{:5.2x}", "{:99999999999}",
                               "{:{}}", "{:{x}", "{:xx}", "{:0{0}}", "{:#{}.}"}) {
        EXPECT_THROW(static_cast<void>(fmt::format(fmt::runtime(format), Int128{12})), fmt::format_error) << format;
        EXPECT_THROW(static_cast<void>(fmt::format(fmt::runtime(format), x)), fmt::format_error) << format;
    }
    for (const char* format : {"{:c}", "{:L}", "{:Ld}", "{:>5c}", "{:{w}}"}) {
        EXPECT_THROW(static_cast<void>(fmt::format(fmt::runtime(format), x)), fmt::format_error) << format;
    }
    EXPECT_THROW(static_cast<void>(fmt::format(fmt::runtime("{:{}}"), x, -1)), fmt::format_error);
    EXPECT_THROW(static_cast<void>(fmt::format(fmt::runtime("{:{}}"), x, "5")), fmt::format_error);
    EXPECT_THROW(static_cast<void>(fmt::format(fmt::runtime("{:{}}"), x, 'a')), fmt::format_error);
}

} // namespace
