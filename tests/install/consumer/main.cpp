// Prints 2^200 - 1 computed with the installed library, and an error message.

#include <bigint/errors.h>
#include <bigint/operators.h>
#include <bigint/strint.h>

#include <iostream>

int main()
{
    StrInt power("1");
    for (int i = 0; i < 200; ++i) {
        power = power * StrInt("2");
    }
    std::cout << power - StrInt("1") << '\n';
    try {
        std::cout << StrInt("1") / StrInt("0") << '\n';
    } catch (const MyExcept& error) {
        std::cout << error.message() << '\n';
    }
}
