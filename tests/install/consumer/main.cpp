// Prints 2^200 - 1 computed through a shared library built on the installed
// bigint, the README's example, and the library's errors as a user's own
// handlers see them.

#include <bigint/errors.h>
#include <bigint/operators.h>
#include <bigint/strint.h>

#include <exception>
#include <iostream>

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
    return readToken + TokenBuffer + isTokenSpace + kMaxTokenKept + isAllDigits + truncatedQuotient +
           truncatedRemainder;
}
