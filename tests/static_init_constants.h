#pragma once

// Constants of a program's own, computed by the library during static
// initialization (static_init_constants.cpp), before main and perhaps before
// the library's own static initialization.

#include <string>

#include "bigint/strint.h"

extern const bigint::StrInt kSum;        // 5 + -8
extern const bigint::StrInt kDifference; // 5 - 8
extern const bigint::StrInt kProduct;    // -7 * 6
extern const bigint::StrInt kQuotient;   // 7 / -2
extern const bigint::StrInt kRemainder;  // -7 % 2
extern const bigint::StrInt kNegation;   // -(9)
extern const bigint::StrInt kFromParts;  // StrInt("-", "12")
extern const bigint::StrInt kCompound;   // 100 += -1, then *= -3
extern const bool kNegativeIsLess;       // -1 < 0
extern const std::string kProductText;   // the text of kProduct, read at static initialization
