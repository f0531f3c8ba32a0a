// The one include for the whole library: the value with its operators and
// errors (strint.h) and the magnitude functions on digit texts beneath them
// (magnitude.h).
#pragma once

#include "bigint/errors.h"
#include "bigint/magnitude.h"
#include "bigint/strint.h"
