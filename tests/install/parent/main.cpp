// Uses the library as a subproject's target gives it.

#include <bigint/operators.h>

#include <iostream>

int main()
{
    std::cout << bigint::StrInt(-7) * 6 << '\n';
    return 0;
}
