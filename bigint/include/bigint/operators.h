#pragma once

// Said first, so that an older language mode stops here, not deep inside.
#if __cplusplus < 202002L
#error "bigint needs C++20"
#endif

// The arithmetic as a whole: the value with its operators (strint.h), which
// every program that has a StrInt has, and the magnitude functions on digit
// texts beneath them (magnitude.h).

#include "bigint/errors.h"
#include "bigint/magnitude.h"
#include "bigint/strint.h"
