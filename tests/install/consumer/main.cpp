// Prints 2^200 - 1 computed through a shared library built on the installed
// bigint, the README's example, the library's errors as a user's own
// handlers see them, each caught by its type, and StrInt used as a C++
// number: from and to built-in integers, sorted, in maps and sets and with
// every compound assignment. Built with every warning an error.

#include <bigint/errors.h>
#include <bigint/operators.h>
#include <bigint/strint.h>

#include <algorithm>
#include <climits>
#include <exception>
#include <iostream>
#include <map>
#include <set>
#include <unordered_set>
#include <vector>

#include "powers.h"

// Nothing of the library is in the global namespace: a program's own names
// of the same spelling are its own.
int isZeroText(int x) { return x == 0 ? 1 : 0; }
int addMagnitudes(int a, int b) { return a + b; }
struct StrInt {
    int value;
};
int isTokenSpace = 0;
int kMaxDigits = 0;

int main()
{
    using bigint::StrInt;
    std::cout << powerOfTwoMinusOne(200) << '\n';
    StrInt product = StrInt("-7") * 6; // throws MyTooLarge past 200 digits
    std::cout << product << '\n';
    // Each error by its own type, whatever the library's build hides.
    try {
        std::cout << StrInt("1") / StrInt("0") << '\n';
    } catch (const bigint::MyDivideZero& error) {
        std::cout << error.message() << '\n';
    }
    try {
        std::cout << StrInt(std::string(201, '9')) << '\n';
    } catch (const bigint::MyTooLarge& error) {
        std::cout << error.what() << '\n';
    }
    try {
        std::cout << StrInt("007") << '\n';
    } catch (const bigint::MyIllegal& error) {
        std::cout << error.what() << '\n';
    }
    try {
        std::cout << std::numeric_limits<StrInt>::max() + 1 << '\n';
    } catch (const bigint::MyTooLarge& error) {
        std::cout << error.what() << '\n';
    }
    // Equal values are one element, "-0" and "0" among them; a stable sort
    // keeps the order of equal ones as given.
    std::vector<StrInt> values{StrInt("10"), StrInt("-0"), -3, 0, StrInt("7")};
    std::stable_sort(values.begin(), values.end());
    for (const StrInt& value : values) {
        std::cout << value << ' ';
    }
    const std::set<StrInt> ordered(values.begin(), values.end());
    const std::unordered_set<StrInt> hashed(values.begin(), values.end());
    std::cout << ordered.size() << ' ' << hashed.size() << '\n';
    StrInt x = 100;
    x += 5;  // 105
    x -= 10; // 95
    x *= -3; // -285
    x /= 7;  // -40, truncated toward zero
    x %= 11; // -7, the sign of the dividend
    std::cout << x << ' ' << -x << (x < 0 && x != -x ? " ordered\n" : " unordered\n");
    std::map<int, StrInt> totals;
    totals[1] += 2;
    const StrInt low = LLONG_MIN;
    std::cout << to_string(totals[1]) << ' ' << low << ' ' << bigint::toInteger<long long>(low).value_or(0)
              << (bigint::toInteger<long long>(low - 1) ? " wrapped\n" : " refused\n");
    return isZeroText(1) + addMagnitudes(0, 0) + ::StrInt{0}.value + isTokenSpace + kMaxDigits;
}
