// Every function a program can call through the installed headers, called
// outside what it needs: each call is refused with an exception or answered
// rightly, and never reads or writes outside its arguments or hangs. Meant
// for a release build (asserts off) under the sanitizers as much as any.

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "bigint/errors.h"
#include "bigint/magnitude.h"
#include "bigint/operators.h"
#include "bigint/strint.h"

using bigint::addMagnitudes;
using bigint::divideMagnitudes;
using bigint::magnitudeLess;
using bigint::multiplyMagnitudes;
using bigint::MyExcept;
using bigint::MyIllegal;
using bigint::StrInt;
using bigint::subtractMagnitudes;

namespace {

const std::string k200Nines(200, '9');
const std::string k201Digits = '1' + std::string(200, '0');

// What a call gives: its result, or the kind and text of what it threw.
std::string outcome(const std::function<std::string()>& call)
{
    try {
        return call();
    } catch (const MyExcept& error) {
        return error.message();
    } catch (const std::invalid_argument& error) {
        return std::string("invalid_argument: ") + error.what();
    } catch (const std::domain_error& error) {
        return std::string("domain_error: ") + error.what();
    }
}

std::string text(const StrInt& value) { return to_string(value); }

struct Case {
    const char* call;
    std::function<std::string()> run;
    std::string want;
};

void expectOutcomes(std::initializer_list<Case> cases)
{
    for (const Case& c : cases) {
        EXPECT_EQ(outcome(c.run), c.want) << c.call;
    }
}

TEST(Misuse, StrIntFromSignAndDigitsChecksTheWholeValue)
{
    const auto build = [](const std::string& sign, const std::string& digits) {
        return [=] { return text(StrInt(sign, digits)); };
    };
    expectOutcomes({
        {"StrInt(\"+\", \"007\")", build("+", "007"), "Illegal Number."},
        {"StrInt(\"x\", \"5\")", build("x", "5"), "Illegal Number."},
        {"StrInt(\"--\", \"5\")", build("--", "5"), "Illegal Number."},
        {"StrInt(\"\", \"\")", build("", ""), "Illegal Number."},
        {"StrInt(\"-\", \"\")", build("-", ""), "Illegal Number."},
        {"StrInt(\"\", \"12a\")", build("", "12a"), "Illegal Number."},
        {"StrInt(\"-\", \"0123\")", build("-", "0123"), "Illegal Number."},
        {"StrInt(\"\", \"-5\")", build("", "-5"), "Illegal Number."},
        {"StrInt(\"\", \"1\\0\")", build("", std::string("1\0", 2)), "Illegal Number."},
        {"StrInt(\"\", 201 digits)", build("", k201Digits), "Too Large Number."},
        {"StrInt(\"\", 201 zeros)", build("", std::string(201, '0')), "Too Large Number."},
        {"StrInt(\"x\", 201 digits)", build("x", k201Digits), "Too Large Number."}, // the length first
        {"StrInt(\"-\", 200 nines)", build("-", k200Nines), "-" + k200Nines},
        {"StrInt(\"-\", \"0\")", build("-", "0"), "-0"},
        {"StrInt(\"\", \"42\")", build("", "42"), "42"},
    });
    // What is accepted computes rightly: "-0" is a zero, and its sum has no sign.
    EXPECT_EQ(text(StrInt("-", "0") + StrInt("5")), "5");
    EXPECT_EQ(text(StrInt("-", "0") - StrInt("0")), "0");
}

TEST(Misuse, MagnitudeFunctionsCheckTheirArguments)
{
    const auto less = [](const std::string& a, const std::string& b) {
        return [=] { return magnitudeLess(a, b) ? "1" : "0"; };
    };
    const auto add = [](const std::string& a, const std::string& b) { return [=] { return addMagnitudes(a, b); }; };
    const auto subtract = [](const std::string& a, const std::string& b) {
        return [=] { return subtractMagnitudes(a, b); };
    };
    const auto multiply = [](const std::string& a, const std::string& b) {
        return [=] { return multiplyMagnitudes(a, b); };
    };
    const auto divide = [](const std::string& a, const std::string& b) {
        return [=] {
            std::string remainder = "unchanged";
            std::string quotient = divideMagnitudes(a, b, remainder);
            return quotient + " r " + remainder;
        };
    };
    const std::string notCanonical = "is not a canonical digit text";
    expectOutcomes({
        {"magnitudeLess(\"01\", \"2\")", less("01", "2"), "invalid_argument: magnitudeLess: a " + notCanonical},
        {"magnitudeLess(\"2\", \"\")", less("2", ""), "invalid_argument: magnitudeLess: b " + notCanonical},
        {"magnitudeLess(201 digits, \"1\")", less(k201Digits, "1"),
         "invalid_argument: magnitudeLess: a has more than 200 digits"},
        {"magnitudeLess(\"99\", \"100\")", less("99", "100"), "1"},

        // Answered: a sum does not need the longer first.
        {"addMagnitudes(\"1\", \"123\")", add("1", "123"), "124"},
        {"addMagnitudes(\"1\", 200 nines)", add("1", k200Nines), k201Digits},
        {"addMagnitudes(\"\", \"5\")", add("", "5"), "invalid_argument: addMagnitudes: a " + notCanonical},
        {"addMagnitudes(\"5\", \"\")", add("5", ""), "invalid_argument: addMagnitudes: b " + notCanonical},
        {"addMagnitudes(\"007\", \"1\")", add("007", "1"), "invalid_argument: addMagnitudes: a " + notCanonical},
        {"addMagnitudes(\"12a\", \"1\")", add("12a", "1"), "invalid_argument: addMagnitudes: a " + notCanonical},
        {"addMagnitudes(\"1\", 201 digits)", add("1", k201Digits),
         "invalid_argument: addMagnitudes: b has more than 200 digits"},

        {"subtractMagnitudes(\"100\", \"0099\")", subtract("100", "0099"),
         "invalid_argument: subtractMagnitudes: b " + notCanonical},
        {"subtractMagnitudes(\"1\", \"2\")", subtract("1", "2"),
         "invalid_argument: subtractMagnitudes: a is smaller than b"},
        {"subtractMagnitudes(\"\", \"1\")", subtract("", "1"),
         "invalid_argument: subtractMagnitudes: a " + notCanonical},
        {"subtractMagnitudes(\"9\", \"-1\")", subtract("9", "-1"),
         "invalid_argument: subtractMagnitudes: b " + notCanonical},
        {"subtractMagnitudes(\"42\", \"42\")", subtract("42", "42"), "0"},

        // Answered: a zero factor gives zero.
        {"multiplyMagnitudes(\"0\", \"123\")", multiply("0", "123"), "0"},
        {"multiplyMagnitudes(\"123\", \"0\")", multiply("123", "0"), "0"},
        {"multiplyMagnitudes(\"12a\", \"5\")", multiply("12a", "5"),
         "invalid_argument: multiplyMagnitudes: a " + notCanonical},
        {"multiplyMagnitudes(\"5\", \"\\xff\")", multiply("5", "\xff"),
         "invalid_argument: multiplyMagnitudes: b " + notCanonical},
        // (10^200 - 1)^2 == 10^400 - 2 * 10^200 + 1: the library's products
        // are not limited to 200 digits, only StrInt's are.
        {"multiplyMagnitudes(200 nines, 200 nines)", multiply(k200Nines, k200Nines),
         std::string(199, '9') + "8" + std::string(199, '0') + "1"},

        {"divideMagnitudes(\"0012\", \"5\")", divide("0012", "5"),
         "invalid_argument: divideMagnitudes: a " + notCanonical},
        {"divideMagnitudes(\"5\", \"0\")", divide("5", "0"), "domain_error: divideMagnitudes: b is zero"},
        {"divideMagnitudes(\"0\", \"0\")", divide("0", "0"), "domain_error: divideMagnitudes: b is zero"},
        {"divideMagnitudes(\"5\", \"00\")", divide("5", "00"), "invalid_argument: divideMagnitudes: b " + notCanonical},
        // Answered: a divisor larger than the dividend leaves all of it.
        {"divideMagnitudes(\"5\", \"7\")", divide("5", "7"), "0 r 5"},
        {"divideMagnitudes(\"0\", \"7\")", divide("0", "7"), "0 r 0"},
        {"divideMagnitudes(\"5\", 200 nines)", divide("5", k200Nines), "0 r 5"},
        {"divideMagnitudes(\"100\", \"7\")", divide("100", "7"), "14 r 2"},
    });
}

// The operators refuse what has no answer, also for the operands closest to
// it: zero divisors of either sign and products one digit too long, formed
// or refused unformed.
TEST(Misuse, OperatorsRefuseWhatHasNoAnswer)
{
    const StrInt zero("0");
    const StrInt seven("7");
    const StrInt large(k200Nines);
    expectOutcomes({
        {"7 / 0", [&] { return text(seven / zero); }, "Divide By Zero."},
        {"7 % 0", [&] { return text(seven % zero); }, "Divide By Zero."},
        {"0 % -0", [&] { return text(zero % StrInt("-0")); }, "Divide By Zero."},
        {"200 nines * 200 nines", [&] { return text(large * large); }, "Too Large Number."},
        {"200 nines * 7", [&] { return text(large * seven); }, "Too Large Number."},
        {"-7 / 2", [&] { return text(StrInt("-7") / StrInt("2")); }, "-3"},
    });
}

// A stream whose reads throw: the standard extractors mark it bad and, when
// badbit is among its exceptions(), let the read's own failure through.
class ThrowingBuffer : public std::streambuf {
protected:
    int_type underflow() override { throw std::runtime_error("disk on fire"); }
};

TEST(Misuse, TextInputFollowsTheStreamsExceptionMask)
{
    ThrowingBuffer buffer;
    std::istream quiet(&buffer);
    StrInt value("5");
    EXPECT_THROW(quiet >> value, MyIllegal); // the failure is swallowed, the token missing
    EXPECT_TRUE(quiet.bad());

    std::istream loud(&buffer);
    loud.exceptions(std::ios_base::badbit);
    try {
        loud >> value;
        ADD_FAILURE() << "the failed read was swallowed";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "disk on fire");
    }
    EXPECT_TRUE(loud.bad());
    EXPECT_EQ(value.digits(), "5");

    // The end of the input is no failed read: still MyIllegal, as the record
    // loop needs, under a mask of badbit.
    std::istringstream empty("   ");
    empty.exceptions(std::ios_base::badbit);
    EXPECT_THROW(empty >> value, MyIllegal);
    EXPECT_EQ(value.digits(), "5");

    // Under a mask of failbit the stream's own failure at the missing token
    // comes first, as from the standard extractors.
    std::istringstream ended("   ");
    ended.exceptions(std::ios_base::failbit);
    EXPECT_THROW(ended >> value, std::ios_base::failure);
    EXPECT_EQ(value.digits(), "5");
    EXPECT_FALSE(ended.bad()); // a missing token, not a failed read
}

} // namespace
