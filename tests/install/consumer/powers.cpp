/*
 * Doubles 1 n times, then streams one less; n of zero or below gives "0".
 */
#include "powers.h"

#include <bigint/operators.h>

#include <sstream>

std::string powerOfTwoMinusOne(int n)
{
    bigint::StrInt power = 1;
    for (int i = 0; i < n; ++i) {
        power = power * 2;
    }
    std::ostringstream text;
    text << power - 1;
    return text.str();
}
