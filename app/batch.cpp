#include "app/batch.h"

#include "app/line_writer.h"
#include "app/record_number.h"
#include "app/record_reader.h"
#include "bigint/errors.h"
#include "bigint/strint.h"

using bigint::MyExcept;
using bigint::MyIllegalOp;
using bigint::StrInt;

namespace {

// The record's operation on its operands into `result`: the operator's
// function of StrInt, whose error the record loop throws in its own frame.
StrInt::Outcome evaluate(char op, const StrInt& left, const StrInt& right, StrInt& result)
{
    switch (op) {
    case '+': return StrInt::add(left, right, result);
    case '-': return StrInt::subtract(left, right, result);
    case '*': return StrInt::multiply(left, right, result);
    case '/': return StrInt::divide(left, right, result);
    case '%': return StrInt::remainder(left, right, result);
    default: throw MyIllegalOp();
    }
}

} // namespace

void runBatch(ByteSource& in, ByteSink& out)
{
    RecordReader records(in);
    LineWriter lines(out); // on any exit, also by an exception, writes the lines collected
    StrInt left("0");
    StrInt right("0");
    StrInt result;
    RecordNumber record; // 1
    char op = 0;
    while (lines.good() && records.readOperator(op) && op != '@') {
        try {
            // Each operand is the token text input would read, validated by
            // StrInt's own steps; a refused one leaves its variable as it was.
            left.assign(records.readToken());
            right.assign(records.readToken());
            // The result is complete before its line is begun, so an error
            // never leaves half a line.
            StrInt::throwIfError(evaluate(op, left, right, result));
            lines.line(record.text(), result.sign(), result.digits());
        } catch (const MyExcept& error) {
            lines.line(record.text(), error.what());
        }
        ++record;
    }
    lines.flush();
}
