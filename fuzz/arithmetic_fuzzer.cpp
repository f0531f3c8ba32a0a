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
#include "gmp_oracle.h"

using bigint::MyExcept;
using bigint::StrInt;

namespace {

// Reads bytes from the fuzz input, and zeros once it is used up.
class Decoder {
public:
    Decoder(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    std::uint8_t next() { return pos_ < size_ ? data_[pos_++] : 0; }

    // An operand: two bytes for the sign and the length (0 to 210), then one
    // byte per digit.
    std::string operand()
    {
        const unsigned low = next();
        const unsigned head = low | (static_cast<unsigned>(next()) << 8u);
        std::string text = (head & 1u) != 0 ? "-" : "";
        const std::size_t length = (head >> 1u) % 211;
        for (std::size_t i = 0; i < length; ++i) {
            text += static_cast<char>('0' + next() % 10);
        }
        return text;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

// The outcome of reading `text`, by the rules of the operand text: "" when it
// is a valid operand, else the error's message.
std::string expectedValidation(const std::string& text)
{
    if (text.empty() || (text[0] == '0' && text.size() > 1)) {
        return "Illegal Number.";
    }
    const std::string digits = text[0] == '-' ? text.substr(1) : text;
    if (digits.size() > 200) {
        return "Too Large Number.";
    }
    if (digits.empty() || (digits[0] == '0' && digits.size() > 1)) {
        return "Illegal Number.";
    }
    return "";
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
    Decoder decoder(data, size);
    const std::string texts[2] = {decoder.operand(), decoder.operand()};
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
