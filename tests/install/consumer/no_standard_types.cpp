// Calls whose symbols name no standard type but bigint's own: built against
// another standard library than the library was, such a program linked and
// then computed with strings of another layout. It must not link.

#include <bigint/strint.h>

#include <cstdio>

int main()
{
    const bigint::StrInt sum = bigint::StrInt(12) + bigint::StrInt(30);
    std::printf("%lld %d\n", bigint::toInteger<long long>(sum).value_or(-1), bigint::StrInt(12) < 30 ? 1 : 0);
}
