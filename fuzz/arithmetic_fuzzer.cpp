// The five operators against GMP. The input decodes into two operand texts of
// 0 to 210 digits each, any sign, any digits (leading zeros too); each is
// validated by StrInt(text) against the rules written out again below, and
// every operator's result or error is compared with what GMP and the
// 200-digit limit say it must be.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bigint/errors.h"
#include "bigint/operators.h"
#include "calculate.h"
#include "fuzz_input.h"
#include "gmp_oracle.h"

using bigint::MyExcept;
using bigint::StrInt;

namespace {

// An operand: two bytes for the sign and the length (0 to 210), then one
// byte per digit.
std::string operand(FuzzInput& in)
{
    const unsigned head = in.nextPair();
    std::string text = (head & 1u) != 0 ? "-" : "";
    const std::size_t length = (head >> 1u) % 211;
    for (std::size_t i = 0; i < length; ++i) {
        text += static_cast<char>('0' + in.next() % 10);
    }
    return text;
}

std::string validation(const std::string& text)
{
    try {
        const StrInt value(text);
        return "";
    } catch (const MyExcept& error) {
        return error.message();
    }
}

[[noreturn]] void fail(const std::string& what, const std::string& got, const std::string& want)
{
    std::fprintf(stderr, "%s\n  got:  %s\n  want: %s\n", what.c_str(), got.c_str(), want.c_str());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput in(data, size);
    const std::string texts[2] = {operand(in), operand(in)};
    for (const std::string& text : texts) {
        const std::string got = validation(text);
        const std::string want = expectedValidation(text);
        if (got != want) {
            fail("StrInt(\"" + text + "\")", got, want);
        }
        if (!want.empty()) {
            return 0;
        }
    }
    const StrInt a(texts[0]);
    const StrInt b(texts[1]);
    for (const char op : {'+', '-', '*', '/', '%'}) {
        for (int swapped = 0; swapped < 2; ++swapped) {
            const std::string& x = texts[swapped];
            const std::string& y = texts[1 - swapped];
            const std::string got = swapped != 0 ? calculate(b, op, a) : calculate(a, op, b);
            const std::string want = oracle(x, op, y);
            if (got != want) {
                fail(x + " " + op + " " + y, got, want);
            }
        }
    }
    return 0;
}
