// StrInt's validation, its text input and output, and the error messages.

#include "bigint/strint.h"

#include <gtest/gtest.h>

#include <concepts>
#include <sstream>
#include <streambuf>
#include <string>
#include <type_traits>
#include <utility>

#include "bigint/errors.h"

using bigint::isCanonicalDigitText;
using bigint::MyDivideZero;
using bigint::MyExcept;
using bigint::MyIllegal;
using bigint::MyIllegalOp;
using bigint::MyTooLarge;
using bigint::StrInt;

namespace {

#ifdef __SIZEOF_INT128__
// Where the standard library does not count __int128 among the integers (GCC's
// in its strict modes, as this test is built), StrInt does not take it: the
// concept refuses it before anything deeper is reached.
__extension__ using Int128 = __int128;
static_assert(std::is_constructible_v<StrInt, Int128> == std::integral<Int128>);
#endif

// What reading `text` through StrInt(text) gives: the value written back, or
// the message of the error it raises.
std::string outcome(const std::string& text)
{
    try {
        const StrInt value(text);
        return value.sign() + "|" + value.digits();
    } catch (const MyExcept& error) {
        return error.message();
    }
}

TEST(StrIntFromText, ValidatesInOrder)
{
    const std::string d200(200, '7');
    const std::string d201(201, '7');
    struct Case {
        std::string text;
        std::string want;
    };
    for (const Case& c : {
             Case{"5", "|5"},
             Case{"-5", "-|5"},
             Case{"0", "|0"},
             Case{"-0", "-|0"}, // a zero, keeping the sign as read
             Case{d200, "|" + d200},
             Case{"-" + d200, "-|" + d200},
             Case{d201, "Too Large Number."},
             Case{"-" + d201, "Too Large Number."},
             Case{"", "Illegal Number."},
             Case{"00", "Illegal Number."},
             Case{"0123", "Illegal Number."},
             Case{"0" + d201, "Illegal Number."}, // the leading zero is judged before the length
             Case{"-", "Illegal Number."},
             Case{"--5", "Illegal Number."},
             Case{"-012", "Illegal Number."},
             Case{"-00", "Illegal Number."},
             Case{"+5", "Illegal Number."},
             Case{"12a", "Illegal Number."},
             Case{"@", "Illegal Number."},
             Case{"1@", "Illegal Number."},
             Case{std::string("1\0", 2), "Illegal Number."},
             Case{"\xff", "Illegal Number."},
             Case{"-0" + d200, "Too Large Number."}, // the length is judged before the characters
             Case{"-" + std::string(201, 'x'), "Too Large Number."},
             Case{std::string(201, 'x'), "Too Large Number."},
             // The README's examples of the order of judgement.
             Case{"007", "Illegal Number."},
             Case{"0" + std::string(300, '7'), "Illegal Number."},
             Case{"-0" + std::string(300, '7'), "Too Large Number."},
             Case{std::string(201, 'a'), "Too Large Number."},
             Case{std::string(200, '9') + "a", "Too Large Number."},
         }) {
        EXPECT_EQ(outcome(c.text), c.want) << '"' << c.text << '"';
    }
}

// The digit check reads eight bytes at a time: every byte value at every
// place of a word, and in the tail after the last whole word, must be judged
// alone, whatever digits stand beside it.
TEST(StrIntFromText, EveryNonDigitByteAtEveryPlaceIsIllegal)
{
    for (int byte = 0; byte < 256; ++byte) {
        const bool digit = byte >= '0' && byte <= '9';
        for (std::size_t place = 1; place < 19; ++place) {
            for (const char filler : {'1', '9'}) {
                std::string text(19, filler);
                text[place] = static_cast<char>(byte);
                EXPECT_EQ(isCanonicalDigitText(text), digit) << "byte " << byte << " at " << place;
                EXPECT_EQ(outcome("-" + text) == "-|" + text, digit) << "byte " << byte << " at " << place;
            }
        }
    }
}

TEST(StrIntFromSignAndDigits, RefusesTheTwoHundredFirstDigit)
{
    EXPECT_EQ(StrInt("-", std::string(200, '9')).digits(), std::string(200, '9'));
    EXPECT_THROW(StrInt("", '1' + std::string(200, '0')), MyTooLarge);
}

TEST(StrIntTextOutput, WritesSignThenDigits)
{
    for (const char* text : {"5", "-5", "0", "123456789012345678901234567890"}) {
        std::ostringstream out;
        out << StrInt(text);
        EXPECT_EQ(out.str(), text);
    }
}

// Reads tokens from `input` one after another until one fails, and lists each
// outcome: the value read, or the error's message. The stream's end state
// follows.
std::string readAll(const std::string& input)
{
    std::istringstream in(input);
    StrInt value("0");
    std::string log;
    for (;;) {
        try {
            in >> value;
            std::ostringstream text;
            text << value;
            log += text.str() + ",";
        } catch (const MyExcept& error) {
            log += error.message() + (in.eof() ? " at end" : "") + ",";
            if (in.fail()) {
                return log;
            }
        }
    }
}

TEST(StrIntTextInput, SplitsAtTheSixSpacesOnly)
{
    EXPECT_EQ(readAll("12 -3\t4\n5\v6\f7\r8"), "12,-3,4,5,6,7,8,Illegal Number. at end,");
    EXPECT_EQ(readAll("  \n 9  \r\n"), "9,Illegal Number. at end,");
    EXPECT_EQ(readAll(""), "Illegal Number. at end,");
    // NUL and bytes above 127 are token bytes, not separators.
    EXPECT_EQ(readAll(std::string("1\0"
                                  "2 3",
                                  5)),
              "Illegal Number.,3,Illegal Number. at end,");
    EXPECT_EQ(readAll("1\xa0"
                      "2 3"),
              "Illegal Number.,3,Illegal Number. at end,");
    EXPECT_EQ(readAll("7@ @ 8"), "Illegal Number.,Illegal Number.,8,Illegal Number. at end,");
}

TEST(StrIntTextInput, KeepsThePreviousValueAfterAnError)
{
    std::istringstream in("42 007 x");
    StrInt value("0");
    in >> value;
    EXPECT_THROW(in >> value, MyIllegal);
    EXPECT_EQ(value.digits(), "42");
    EXPECT_THROW(in >> value, MyIllegal);
    EXPECT_EQ(value.digits(), "42");
}

// A stream that has already failed is not read again: the extraction finds
// no token, and the bytes stay where they are.
TEST(StrIntTextInput, ReadsNothingFromAFailedStream)
{
    std::istringstream in("42 7");
    in.setstate(std::ios_base::failbit);
    StrInt value("5");
    EXPECT_THROW(in >> value, MyIllegal);
    EXPECT_EQ(value.digits(), "5");
    in.clear();
    EXPECT_EQ(in.tellg(), 0);
}

// A stream buffer whose read fails after its first bytes, as libstdc++'s file
// buffer does by throwing when read(2) fails; or, not `fails`, whose bytes
// simply end.
class FailingBuffer : public std::streambuf {
public:
    explicit FailingBuffer(std::string bytes, bool fails = true) : bytes_(std::move(bytes)), fails_(fails)
    {
        setg(bytes_.data(), bytes_.data(), bytes_.data() + bytes_.size());
    }

protected:
    int_type underflow() override
    {
        if (fails_) {
            throw std::ios_base::failure("read failed");
        }
        return traits_type::eof();
    }

private:
    std::string bytes_;
    bool fails_;
};

// A read that fails inside a token marks the stream bad, as the stream's own
// extractors do, and ends the input: the token read so far is what it holds,
// and the next extraction fails without reading.
TEST(StrIntTextInput, FailedReadMarksTheStreamBad)
{
    FailingBuffer buffer("12 34");
    std::istream in(&buffer);
    StrInt value("0");
    in >> value;
    EXPECT_EQ(value.digits(), "12");
    EXPECT_TRUE(in.good());
    in >> value; // "34", then the failure where its end would be seen
    EXPECT_TRUE(in.bad());
    EXPECT_THROW(in >> value, MyIllegal);
    EXPECT_TRUE(in.fail());
}

// The token is the word that string extraction reads from the same stream
// under the same width and skipws: a positive width takes at most that many
// bytes, leaves the rest in the stream and is 0 again; noskipws skips no
// token space, so a blank first is a missing token. Each row is read both
// ways, `x` then `s` as in `in >> std::setw(w) >> x >> s`, and must leave
// the same word, rest of the stream and state. In the rows whose buffer
// fails after its bytes, with badbit among the exceptions or not, the
// failure is met where string extraction meets it (with a width, on the
// byte after the last one taken when the standard library's extraction
// looks at it): the same rethrow, width and state; the value is the bytes
// read before it unless the failure was rethrown.
TEST(StrIntTextInput, TakesTheWordStringExtractionTakes)
{
    const std::string longDigits(300, '1');
    const struct {
        const char* name;
        std::string input;
        std::streamsize width;
        bool skipws;
        bool fails = false;
        bool rethrows = false;
        const char* kept = nullptr; // where the buffer fails: the token read before the failure
    } rows[] = {
        {"width 3", "12345 abcdef", 3, true},
        {"width 0", "12345 abcdef", 0, true},
        {"width past the token", "  -42\tx", 10, true},
        {"width 1 of a sign", "-5 6", 1, true},
        {"width of the last byte", "987", 3, true},
        {"width inside a long token", longDigits + " 2", 250, true},
        {"width at the kept bytes' bound", "-" + longDigits, 201, true},
        {"noskipws, a token first", "42 7", 0, false},
        {"noskipws, a blank first", " 42", 0, false},
        {"noskipws with a width", "12345", 2, false},
        {"nothing left", "  \n", 0, true},
        {"empty", "", 4, true},
        {"failing inside the width", "123", 10, true, true, false, "123"},
        {"failing inside the width, rethrown", "123", 10, true, true, true, "123"},
        {"failing after the width's last byte", "123", 3, true, true, false, "123"},
        {"failing after the width's last byte, rethrown", "123", 3, true, true, true, "123"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        FailingBuffer wordBuffer(row.input, row.fails);
        FailingBuffer numberBuffer(row.input, row.fails);
        std::istream asWord(&wordBuffer);
        std::istream asNumber(&numberBuffer);
        for (std::istream* in : {&asWord, &asNumber}) {
            in->width(row.width);
            if (!row.skipws) {
                in->unsetf(std::ios_base::skipws);
            }
            if (row.rethrows) {
                in->exceptions(std::ios_base::badbit);
            }
        }
        std::string word;
        bool wordRethrown = false;
        try {
            asWord >> word;
        } catch (const std::ios_base::failure&) {
            wordRethrown = true;
        }
        StrInt number(5);
        std::string read;
        bool numberRethrown = false;
        try {
            asNumber >> number;
            read = number.sign() + "|" + number.digits();
        } catch (const MyExcept& error) {
            read = error.message();
        } catch (const std::ios_base::failure&) {
            numberRethrown = true;
        }
        EXPECT_EQ(numberRethrown, wordRethrown);
        if (numberRethrown) {
            EXPECT_EQ(to_string(number), "5");
        } else if (row.fails) {
            // libstdc++'s extraction drops the word it had begun; the bytes
            // read are the token all the same, as the documentation says.
            EXPECT_EQ(read, outcome(row.kept));
        } else {
            // The value is the word's, or the word's error; a missing word
            // is an illegal number and the value stays as it was.
            EXPECT_EQ(read, word.empty() ? std::string("Illegal Number.") : outcome(word));
            if (word.empty()) {
                EXPECT_EQ(to_string(number), "5");
            }
        }
        EXPECT_EQ(asNumber.width(), asWord.width());
        EXPECT_EQ(asNumber.rdstate(), asWord.rdstate());
        // Then the rest, read the same way from both, where there is a rest.
        if (row.fails) {
            continue;
        }
        for (std::istream* in : {&asWord, &asNumber}) {
            in->clear();
        }
        std::string restOfWord;
        std::string restOfNumber;
        asWord >> restOfWord;
        asNumber >> restOfNumber;
        EXPECT_EQ(restOfNumber, restOfWord);
    }
}

// A long token is consumed whole but decided by its first bytes: each outcome
// is the one the whole token would give, and the next token is read intact.
TEST(StrIntTextInput, LongTokensAreConsumedWhole)
{
    const std::string longDigits(100000, '8');
    EXPECT_EQ(readAll(longDigits + " 1"), "Too Large Number.,1,Illegal Number. at end,");
    EXPECT_EQ(readAll("-" + longDigits + " 1"), "Too Large Number.,1,Illegal Number. at end,");
    EXPECT_EQ(readAll("0" + longDigits + " 1"), "Illegal Number.,1,Illegal Number. at end,");
    EXPECT_EQ(readAll("-0" + longDigits + " 1"), "Too Large Number.,1,Illegal Number. at end,");
    // The boundary of what is kept: 200 digits after a '-' pass, 201 do not.
    EXPECT_EQ(readAll("-" + std::string(200, '1')), "-" + std::string(200, '1') + ",Illegal Number. at end,");
    EXPECT_EQ(readAll("-" + std::string(201, '1')), "Too Large Number. at end,Illegal Number. at end,");
    EXPECT_EQ(readAll("-" + std::string(202, '1')), "Too Large Number. at end,Illegal Number. at end,");
}

TEST(ErrorMessages, AreTheFixedTexts)
{
    EXPECT_EQ(MyIllegalOp().message(), "Illegal Operator.");
    EXPECT_EQ(MyIllegal().message(), "Illegal Number.");
    EXPECT_EQ(MyTooLarge().message(), "Too Large Number.");
    EXPECT_EQ(MyDivideZero().message(), "Divide By Zero.");
    try {
        throw MyDivideZero();
    } catch (const MyExcept& error) {
        EXPECT_EQ(error.message(), "Divide By Zero.");
    }
    // Other programs' handlers of std::exception see the same text.
    try {
        throw MyTooLarge();
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "Too Large Number.");
    }
}

} // namespace
