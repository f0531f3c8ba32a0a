// Values a program computes with the library in its own static
// initialization, in a file of its own: the library must need no static
// initialization of its own to be right, whichever runs first (this test is
// linked twice, with the library's objects after its own and before them).

#include <gtest/gtest.h>

#include <string>

#include "static_init_constants.h"

namespace {

using bigint::StrInt;

std::string text(const StrInt& value) { return to_string(value); }

TEST(StaticInitialization, ConstantsHaveTheirValues)
{
    EXPECT_EQ(text(kSum), "-3");
    EXPECT_EQ(text(kDifference), "-3");
    EXPECT_EQ(text(kProduct), "-42");
    EXPECT_EQ(text(kQuotient), "-3");
    EXPECT_EQ(text(kRemainder), "-1");
    EXPECT_EQ(text(kNegation), "-9");
    EXPECT_EQ(text(kFromParts), "-12");
    EXPECT_EQ(text(kCompound), "-297");
    EXPECT_TRUE(kNegativeIsLess);
    EXPECT_EQ(kProductText, "-42");
}

} // namespace
