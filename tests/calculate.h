#pragma once

// What the calculator prints for one operation, for tests and fuzzers that
// compare it with an oracle: the result's text, or the error's message.

#include <string>

#include "bigint/errors.h"
#include "bigint/operators.h"

inline std::string calculate(const bigint::StrInt& a, char op, const bigint::StrInt& b)
{
    try {
        bigint::StrInt r("0");
        switch (op) {
        case '+': r = a + b; break;
        case '-': r = a - b; break;
        case '*': r = a * b; break;
        case '/': r = a / b; break;
        case '%': r = a % b; break;
        default: throw bigint::MyIllegalOp();
        }
        return to_string(r);
    } catch (const bigint::MyExcept& error) {
        return error.message();
    }
}

// The same from operand texts, whose validation may raise the error.
inline std::string calculate(const std::string& a, char op, const std::string& b)
{
    try {
        return calculate(bigint::StrInt(a), op, bigint::StrInt(b));
    } catch (const bigint::MyExcept& error) {
        return error.message();
    }
}
