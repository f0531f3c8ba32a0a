#pragma once

// The record loop written the plain way, as a model to compare the real one
// with: one byte at a time from a string stream, each operand through
// StrInt's own stream text input, and the operators as they are. It shares
// no reading code with the block reader of the real loop.

#include <istream>
#include <sstream>
#include <string>

#include "bigint/digit_text.h"
#include "bigint/errors.h"
#include "bigint/strint.h"
#include "calculate.h"

inline std::string referenceBatch(const std::string& input)
{
    std::istringstream in(input);
    std::string out;
    bigint::StrInt left("0");
    bigint::StrInt right("0");
    for (long record = 1;; ++record) {
        char op = 0;
        while (in.get(op) && bigint::isTokenSpace(static_cast<unsigned char>(op))) {
        }
        if (!in || op == '@') {
            return out;
        }
        out += std::to_string(record) + ' ';
        try {
            in >> left >> right; // both operands before the operator is judged
            out += calculate(left, op, right);
        } catch (const bigint::MyExcept& error) {
            out += error.message();
        }
        out += '\n';
    }
}
