// The record loop driven in memory: numbering, the operator and operand
// tokens, where each error leaves the input, and where the input ends.

#include "app/batch.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

std::string run(const std::string& input)
{
    std::istringstream in(input);
    std::ostringstream out;
    runBatch(in, out);
    return out.str();
}

struct Case {
    const char* name;
    std::string input;
    std::string want;
};

TEST(RunBatch, Records)
{
    const std::string nines(200, '9');
    for (const Case& c : {
             Case{"add and subtract", "+ 12 30\n- 5 8\n- -3 -3\n@\n", "1 42\n2 -3\n3 0\n"},
             Case{"all five", "* 7 6 / 7 2 % 7 2 / -7 2 % -7 2 @", "1 42\n2 3\n3 1\n4 -3\n5 -1\n"},
             Case{"divide by zero", "/ 5 0 % 0 0 / 0 5", "1 Divide By Zero.\n2 Divide By Zero.\n3 0\n"},
             Case{"more products", "* 5 5 * 99 9 % 7 -2", "1 25\n2 891\n3 1\n"},
             Case{"illegal operator", "x 1 2\n+ 1 2\n", "1 Illegal Operator.\n2 3\n"},
             Case{"left operand fails", "+ 007 1 2 3 @", "1 Illegal Number.\n2 Illegal Operator.\n"},
             Case{"right operand fails", "+ 1 007 - 5 3 @", "1 Illegal Number.\n2 2\n"},
             Case{"input ends inside a record", "+ 1", "1 Illegal Number.\n"},
             Case{"input ends after the operator", "+", "1 Illegal Number.\n"},
             Case{"empty", "", ""},
             Case{"only space", " \t\r\n\v\f ", ""},
             Case{"at first", "  @ + 1 1", ""},
             Case{"nothing after @ is read", "+ 1 1 @ + 2 2", "1 2\n"},
             Case{"too large result goes on", "+ " + nines + " 1\n+ 1 1\n", "1 Too Large Number.\n2 2\n"},
             Case{"too large operand", "+ 1 1" + nines + "\n- 2 1", "1 Too Large Number.\n2 1\n"},
             // The operator is one byte: "-7" is the operator - and the operand 7.
             Case{"operator touching its operand", "+5 3 -7 -2 *-3 3", "1 8\n2 9\n3 -9\n"},
             Case{"records across lines", "+\n1\n\n2", "1 3\n"},
             Case{"@ inside a token", "+ 1 2@ + 3 4@", "1 Illegal Number.\n2 Illegal Number.\n"},
             Case{"@ as an operand", "+ @ 2 ", "1 Illegal Number.\n2 Illegal Number.\n"},
             Case{"CR LF line ends", "+ 1 2\r\n* 3 4\r\n", "1 3\n2 12\n"},
             Case{"operands are read before the operator is judged", "? 1 2 + 2 2 ? 007 + 1 1",
                  "1 Illegal Operator.\n2 4\n3 Illegal Number.\n4 2\n"},
             Case{"NUL as an operator", std::string("\0 1 2 + 1 1", 11), "1 Illegal Operator.\n2 2\n"},
             Case{"byte above 127 as an operator", "\xe9 1 2", "1 Illegal Operator.\n"},
             Case{"minus zero", "- -0 0 * -0 5 + -0 -0 % -0 3", "1 0\n2 0\n3 0\n4 0\n"},
         }) {
        EXPECT_EQ(run(c.input), c.want) << c.name;
    }
}

// After the left operand fails, the right operand is the next record's
// operator: a digit there is an illegal operator, a sign is a real one.
TEST(RunBatch, ResynchronisesAfterAnError)
{
    EXPECT_EQ(run("+ 012 -5 3 2 @"), "1 Illegal Number.\n2 2\n3 Illegal Number.\n");
    EXPECT_EQ(run("+ 012 - 5 3"), "1 Illegal Number.\n2 2\n");
    EXPECT_EQ(run("/ -012 +4 4"), "1 Illegal Number.\n2 8\n");
}

TEST(RunBatch, StopsOnceOutputFails)
{
    std::istringstream in("+ 1 1 + 2 2");
    std::ostringstream out;
    out.setstate(std::ios_base::badbit);
    runBatch(in, out);
    EXPECT_EQ(in.tellg(), 0); // not a record was read
}

} // namespace
