#include "app/batch.h"

#include "app/line_writer.h"
#include "app/record_number.h"
#include "app/record_reader.h"
#include "bigint/errors.h"
#include "bigint/strint.h"

namespace bigcalc {

using bigint::MyExcept;
using bigint::StrInt;

namespace {

// The record's operator on its operands.
StrInt evaluate(char op, const StrInt& left, const StrInt& right)
{
    switch (op) {
    case '+': return left + right;
    case '-': return left - right;
    case '*': return left * right;
    case '/': return left / right;
    case '%': return left % right;
    default: throw bigint::MyIllegalOp();
    }
}

// A source read only once the lines made so far are written: whoever feeds a
// pipe or a terminal one record at a time gets each line before it sends the
// next, since a read of it may wait for that.
class AnsweringSource : public ByteSource {
public:
    AnsweringSource(ByteSource& in, LineWriter& lines) : in_(in), lines_(lines) {}

    std::size_t read(char* buffer, std::size_t size) override
    {
        lines_.flush();
        return in_.read(buffer, size);
    }

private:
    ByteSource& in_;
    LineWriter& lines_;
};

} // namespace

void runBatch(ByteSource& in, ByteSink& out)
{
    LineWriter lines(out); // on any exit, also by an exception, writes the lines collected
    AnsweringSource answering(in, lines);
    RecordReader records(in.mayWait() ? answering : in);
    StrInt left;
    StrInt right;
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
            const StrInt result = evaluate(op, left, right);
            lines.line(record.text(), result.sign(), result.digits());
        } catch (const MyExcept& error) {
            lines.line(record.text(), error.what());
        }
        ++record;
    }
    lines.flush();
}

} // namespace bigcalc
