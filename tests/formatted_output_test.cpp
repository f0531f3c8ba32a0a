// StrInt's `<<` against GMP's mpz_class, the model of a signed big integer
// on a C++ stream: the same characters for the same value under every flag
// that mpz_class honours (the base, showbase, uppercase, showpos, width,
// fill and adjustment), random and at the corners.

#include <gmpxx.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <ios>
#include <iterator>
#include <sstream>
#include <string>

#include "bigint/strint.h"
#include "random_operands.h"

using bigint::StrInt;

namespace {

struct Format {
    std::ios_base::fmtflags base;
    std::ios_base::fmtflags adjust;
    bool showbase;
    bool uppercase;
    bool showpos;
    std::streamsize width;
    char fill;
};

void applyFormat(std::ostream& out, const Format& format)
{
    out.setf(format.base, std::ios_base::basefield);
    out.setf(format.adjust, std::ios_base::adjustfield);
    if (format.showbase) {
        out.setf(std::ios_base::showbase);
    }
    if (format.uppercase) {
        out.setf(std::ios_base::uppercase);
    }
    if (format.showpos) {
        out.setf(std::ios_base::showpos);
    }
    out.width(format.width);
    out.fill(format.fill);
}

std::string describe(const Format& format)
{
    std::ostringstream text;
    text << "basefield " << format.base << ", adjustfield " << format.adjust << (format.showbase ? ", showbase" : "")
         << (format.uppercase ? ", uppercase" : "") << (format.showpos ? ", showpos" : "") << ", width " << format.width
         << ", fill '" << format.fill << "'";
    return text.str();
}

// The value written under `format`, then once more with the stream's width
// as the first write left it.
template <typename Number>
std::string written(const Number& value, const Format& format)
{
    std::ostringstream out;
    applyFormat(out, format);
    out << value << '|' << value;
    return out.str() + "|width " + std::to_string(out.width());
}

// Every combination of the base field and of the adjustment field, the
// invalid ones included: each is read as num_put reads it.
constexpr std::ios_base::fmtflags kBases[] = {std::ios_base::dec,
                                              std::ios_base::hex,
                                              std::ios_base::oct,
                                              std::ios_base::fmtflags{},
                                              std::ios_base::hex | std::ios_base::oct,
                                              std::ios_base::hex | std::ios_base::dec};
constexpr std::ios_base::fmtflags kAdjustments[] = {std::ios_base::fmtflags{}, std::ios_base::left,
                                                    std::ios_base::right, std::ios_base::internal,
                                                    std::ios_base::left | std::ios_base::internal};

TEST(FormattedOutput, AsGmpWritesItUnderRandomFlags)
{
    RandomOperands random;
    SCOPED_TRACE(random.replayHint());
    constexpr char kFills[] = {' ', '*', '0', '#'};
    for (int i = 0; i < 20000; ++i) {
        std::string text = random.operand(random.length());
        if (text == "-0") {
            text = "0"; // GMP has no negative zero: its own test is below
        }
        const std::size_t widthKind = random.below(4);
        const Format format{kBases[random.below(std::size(kBases))],
                            kAdjustments[random.below(std::size(kAdjustments))],
                            random.below(2) == 0,
                            random.below(2) == 0,
                            random.below(2) == 0,
                            static_cast<std::streamsize>(widthKind == 0   ? 0
                                                         : widthKind == 1 ? random.below(12)
                                                                          : random.below(260)),
                            kFills[random.below(std::size(kFills))]};
        ASSERT_EQ(written(StrInt(text), format), written(mpz_class(text), format))
            << text << " under " << describe(format);
    }
}

// The corners: zero and the ends of the range in every base with and
// without its prefix, widths of 1 and 250, and each adjustment.
TEST(FormattedOutput, AsGmpWritesItAtTheCorners)
{
    const std::string nines(200, '9');
    const std::string one = "1" + std::string(199, '0');
    for (const std::string& text :
         {std::string("0"), std::string("1"), std::string("-1"), std::string("15"), std::string("-16"),
          std::string("7"), std::string("-8"), nines, "-" + nines, one, "-" + one}) {
        for (const std::ios_base::fmtflags base : kBases) {
            for (const std::ios_base::fmtflags adjust : kAdjustments) {
                for (const std::streamsize width : {0, 1, 250}) {
                    for (int flags = 0; flags < 8; ++flags) {
                        const Format format{base,  adjust, (flags & 1) != 0, (flags & 2) != 0, (flags & 4) != 0,
                                            width, '_'};
                        ASSERT_EQ(written(StrInt(text), format), written(mpz_class(text), format))
                            << text << " under " << describe(format);
                    }
                }
            }
        }
    }
}

// A zero read as "-0" keeps its sign in every base: it is written as GMP
// writes 0, with a '-' in front of the prefix, showpos or not.
TEST(FormattedOutput, NegativeZeroKeepsItsSignInEveryBase)
{
    const struct {
        Format format;
        const char* want;
    } cases[] = {
        {{std::ios_base::dec, {}, false, false, false, 0, ' '}, "-0"},
        {{std::ios_base::hex, {}, false, false, true, 0, ' '}, "-0"},
        {{std::ios_base::hex, {}, true, false, true, 0, ' '}, "-0x0"},
        {{std::ios_base::hex, {}, true, true, false, 0, ' '}, "-0X0"},
        {{std::ios_base::oct, {}, true, false, false, 0, ' '}, "-0"},
        {{std::ios_base::hex, std::ios_base::internal, true, false, false, 7, '*'}, "-0x***0"},
        {{std::ios_base::oct, std::ios_base::internal, true, false, false, 4, '*'}, "-**0"},
        {{std::ios_base::hex, std::ios_base::left, true, false, false, 6, '*'}, "-0x0**"},
        {{std::ios_base::dec, {}, false, false, false, 3, '*'}, "*-0"},
    };
    for (const auto& test : cases) {
        std::ostringstream out;
        applyFormat(out, test.format);
        out << StrInt("-0");
        EXPECT_EQ(out.str(), test.want) << describe(test.format);
        EXPECT_EQ(out.width(), 0);
    }
}

} // namespace
