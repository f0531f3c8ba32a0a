#include "app/batch.h"

#include <cstdint>
#include <istream>

#include "app/record_io.h"
#include "bigint/errors.h"
#include "bigint/operators.h"
#include "bigint/strint.h"

namespace {

StrInt evaluate(char op, const StrInt& left, const StrInt& right)
{
    switch (op) {
    case '+': return left + right;
    case '-': return left - right;
    case '*': return left * right;
    case '/': return left / right;
    case '%': return left % right;
    default: throw MyIllegalOp();
    }
}

} // namespace

void runBatch(std::istream& in, std::ostream& out)
{
    LineWriter lines(out);
    StrInt left("0");
    StrInt right("0");
    std::int64_t record = 1; // 64 bits: no input is long enough to wrap it
    char op = 0;
    while (lines.good() && readOperator(in, op) && op != '@') {
        try {
            in >> left >> right;
            // The result is complete before its line is begun, so an error
            // never leaves half a line.
            const StrInt result = evaluate(op, left, right);
            lines.line(record, result.sign(), result.digits());
        } catch (const MyExcept& error) {
            lines.line(record, error.message());
        }
        ++record;
    }
    lines.flush();
}
