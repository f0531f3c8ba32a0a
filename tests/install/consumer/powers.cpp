#include "powers.h"

#include <bigint/operators.h>

#include <sstream>

std::string powerOfTwoMinusOne(int n)
{
    StrInt power("1");
    for (int i = 0; i < n; ++i) {
        power = power * StrInt("2");
    }
    std::ostringstream text;
    text << power - StrInt("1");
    return text.str();
}
