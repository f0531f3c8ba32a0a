// Prints 2^200 - 1 computed through a shared library built on the installed
// bigint, the README's example, the library's errors as a user's own
// handlers see them, and StrInt used as a C++ number: sorted, in sets and
// with every compound assignment. Built with every warning an error.

#include <bigint/errors.h>
#include <bigint/operators.h>
#include <bigint/strint.h>

#include <algorithm>
#include <exception>
#include <iostream>
#include <set>
#include <unordered_set>
#include <vector>

#include "powers.h"

// The installed headers give the global namespace only the library's
// interface: these names of the text input's helpers must be free for a
// user's own use.
int readToken = 0;
int TokenBuffer = 0;
int isTokenSpace = 0;
int kMaxTokenKept = 0;
int isAllDigits = 0;
int truncatedQuotient = 0;
int truncatedRemainder = 0;

int main()
{
    std::cout << powerOfTwoMinusOne(200) << '\n';
    StrInt product = StrInt("-7") * StrInt("6"); // throws MyTooLarge past 200 digits
    std::cout << product << '\n';
    try {
        std::cout << StrInt("1") / StrInt("0") << '\n';
    } catch (const MyExcept& error) {
        std::cout << error.message() << '\n';
    }
    try {
        std::cout << StrInt(std::string(201, '9')) << '\n';
    } catch (const std::exception& error) {
        std::cout << error.what() << '\n';
    }
    // Equal values are one element, "-0" and "0" among them; a stable sort
    // keeps the order of equal ones as given.
    std::vector<StrInt> values{StrInt("10"), StrInt("-0"), StrInt("-3"), StrInt("0"), StrInt("7")};
    std::stable_sort(values.begin(), values.end());
    for (const StrInt& value : values) {
        std::cout << value << ' ';
    }
    const std::set<StrInt> ordered(values.begin(), values.end());
    const std::unordered_set<StrInt> hashed(values.begin(), values.end());
    std::cout << ordered.size() << ' ' << hashed.size() << '\n';
    StrInt x("100");
    x += StrInt("5");  // 105
    x -= StrInt("10"); // 95
    x *= StrInt("-3"); // -285
    x /= StrInt("7");  // -40, truncated toward zero
    x %= StrInt("11"); // -7, the sign of the dividend
    std::cout << x << ' ' << -x << (x < StrInt("0") && x != -x ? " ordered\n" : " unordered\n");
    return readToken + TokenBuffer + isTokenSpace + kMaxTokenKept + isAllDigits + truncatedQuotient +
           truncatedRemainder;
}
