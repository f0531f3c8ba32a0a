// The one include for the whole library: the value with its operators and
// errors (strint.h) and the magnitude functions on digit texts beneath them
// (magnitude.h).
#pragma once

// Said first, so that an older language mode stops here, not deep inside.
#if __cplusplus < 202002L
#error "bigint needs C++20"
#endif

#include "bigint/errors.h"
#include "bigint/magnitude.h"
#include "bigint/strint.h"
