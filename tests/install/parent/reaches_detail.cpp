// The library's unchecked inner layer is its own, not its interface: this
// must not find it.

#include "bigint/detail/digit_texts.h"

int main() { return 0; }
