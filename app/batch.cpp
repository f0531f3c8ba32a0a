#include "app/batch.h"

#include <cstdint>
#include <istream>
#include <ostream>

#include "bigint/errors.h"
#include "bigint/operators.h"
#include "bigint/strint.h"

namespace {

// Extracts the next byte that is not token space into `op`. Returns false,
// with the stream marked failed, when there is none.
bool readOperator(std::istream& in, char& op)
{
    using traits = std::istream::traits_type;
    const std::istream::sentry ready(in, /*noskipws=*/true);
    if (!ready) {
        return false;
    }
    int c = traits::eof();
    try {
        std::streambuf& buf = *in.rdbuf();
        c = buf.sgetc();
        while (c != traits::eof() && isTokenSpace(c)) {
            c = buf.snextc();
        }
        if (c != traits::eof()) {
            buf.sbumpc();
        }
    } catch (...) {
        // A failed read ends the input, as the end of the file would.
        in.setstate(std::ios_base::badbit);
        return false;
    }
    if (c == traits::eof()) {
        in.setstate(std::ios_base::eofbit | std::ios_base::failbit);
        return false;
    }
    op = traits::to_char_type(c);
    return true;
}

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
    StrInt left("0");
    StrInt right("0");
    std::int64_t record = 1; // 64 bits: no input is long enough to wrap it
    char op = 0;
    while (out && readOperator(in, op) && op != '@') {
        try {
            in >> left >> right;
            // The result is complete before its line is begun, so an error
            // never leaves half a line.
            const StrInt result = evaluate(op, left, right);
            out << record << ' ' << result << '\n';
        } catch (const MyExcept& error) {
            out << record << ' ' << error.message() << '\n';
        }
        ++record;
    }
}
