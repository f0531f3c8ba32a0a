#pragma once

#include <string>

// 2^n - 1 in decimal, computed with bigint; exported from its shared
// library also when that is built with hidden visibility.
[[gnu::visibility("default")]] std::string powerOfTwoMinusOne(int n);
