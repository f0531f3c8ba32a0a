#pragma once

// What the calculator prints for one operation, for tests and fuzzers that
// compare it with an oracle: the result's text, or the error's message.

#include <string>

#include "bigint/errors.h"
#include "bigint/operators.h"

inline std::string calculate(const StrInt& a, char op, const StrInt& b)
{
    try {
        StrInt r("0");
        switch (op) {
        case '+': r = a + b; break;
        case '-': r = a - b; break;
        case '*': r = a * b; break;
        case '/': r = a / b; break;
        case '%': r = a % b; break;
        default: throw MyIllegalOp();
        }
        return r.sign() + r.digits();
    } catch (const MyExcept& error) {
        return error.message();
    }
}

// The same from operand texts, whose validation may raise the error.
inline std::string calculate(const std::string& a, char op, const std::string& b)
{
    try {
        return calculate(StrInt(a), op, StrInt(b));
    } catch (const MyExcept& error) {
        return error.message();
    }
}
