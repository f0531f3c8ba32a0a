#pragma once

#include <string>

// 2^n - 1 in decimal, computed with bigint.
std::string powerOfTwoMinusOne(int n);
