/*
 * Computes constants with the library during dynamic initialization, which runs top to bottom
 * within a file, so kProductText must stay below kProduct.
 */
#include "static_init_constants.h"

#include "bigint/operators.h"

using bigint::StrInt;

namespace {
StrInt compound()
{
    StrInt x("100");
    x += StrInt("-1");
    // 100 + -1 left 99, so this gives -297.
    x *= StrInt("-3");
    return x;
}
} // namespace

const StrInt kSum = StrInt("5") + StrInt("-8");
const StrInt kDifference = StrInt("5") - StrInt("8");
const StrInt kProduct = StrInt("-7") * StrInt("6");
// Truncated toward zero: -3, not -4.
const StrInt kQuotient = StrInt("7") / StrInt("-2");
// The remainder takes the dividend's sign: -1.
const StrInt kRemainder = StrInt("-7") % StrInt("2");
const StrInt kNegation = -StrInt("9");
const StrInt kFromParts = StrInt("-", "12");
const StrInt kCompound = compound();
const bool kNegativeIsLess = StrInt("-1") < StrInt("0");
const std::string kProductText = to_string(kProduct);
