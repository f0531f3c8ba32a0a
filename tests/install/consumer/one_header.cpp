// Every operator of StrInt, from one installed header alone: the header is
// named by BIGINT_HEADER, so that each header that declares the operators is
// shown to make them link, against the static and the shared library.

#include BIGINT_HEADER

#include <iostream>

int main()
{
    const bigint::StrInt a("-7");
    const bigint::StrInt b = 2;
    std::cout << a + b << ' ' << a - b << ' ' << a * b << ' ' << a / b << ' ' << a % b << ' ' << -a << '\n';
}
