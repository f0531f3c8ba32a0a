// The strong native baseline: the calculator's record format and messages on
// GMP's binary integers, reading and writing with the same record I/O as
// bigcalc, so that a comparison measures the arithmetic and its decimal
// conversions. Reads "in.txt" like bigcalc; output must match it byte for byte.

#include <gmp.h>

#include <cstdint>
#include <iostream>
#include <string>

#include "app/record_io.h"
#include "bigint/strint.h"

namespace {

constexpr std::size_t kMaxDigits = 200;

const char* const kIllegalOp = "Illegal Operator.";
const char* const kIllegal = "Illegal Number.";
const char* const kTooLarge = "Too Large Number.";
const char* const kDivideZero = "Divide By Zero.";

// The operand rules of StrInt(text), without StrInt: the message, or nullptr
// for a valid operand, which is then loaded into `value`.
const char* parseOperand(std::string_view view, std::string& token, mpz_t value)
{
    token.assign(view); // mpz_set_str reads a NUL-terminated text
    if (token.empty() || (token[0] == '0' && token.size() > 1)) {
        return kIllegal;
    }
    const std::size_t start = token[0] == '-' ? 1 : 0;
    const std::size_t digits = token.size() - start;
    if (digits > kMaxDigits) {
        return kTooLarge;
    }
    if (digits == 0 || (token[start] == '0' && digits > 1)) {
        return kIllegal;
    }
    for (std::size_t i = start; i < token.size(); ++i) {
        if (token[i] < '0' || token[i] > '9') {
            return kIllegal;
        }
    }
    mpz_set_str(value, token.c_str(), 10);
    return nullptr;
}

} // namespace

int main()
{
    std::ios_base::sync_with_stdio(false);
    InputFile input;
    std::istream& in = input.stream();

    mpz_t left;
    mpz_t right;
    mpz_t result;
    mpz_inits(left, right, result, nullptr);
    TokenBuffer buffer;
    std::string token;
    std::string text(kMaxDigits * 2 + 3, '\0');
    LineWriter lines(std::cout);
    std::int64_t record = 1;
    char op = 0;
    while (lines.good() && readOperator(in, op) && op != '@') {
        const char* error = nullptr;
        error = parseOperand(readToken(in, buffer), token, left);
        if (error == nullptr) {
            error = parseOperand(readToken(in, buffer), token, right);
        }
        if (error == nullptr) {
            switch (op) {
            case '+': mpz_add(result, left, right); break;
            case '-': mpz_sub(result, left, right); break;
            case '*': mpz_mul(result, left, right); break;
            case '/':
            case '%':
                if (mpz_sgn(right) == 0) {
                    error = kDivideZero;
                } else if (op == '/') {
                    mpz_tdiv_q(result, left, right);
                } else {
                    mpz_tdiv_r(result, left, right);
                }
                break;
            default: error = kIllegalOp; break;
            }
        }
        if (error == nullptr) {
            // Exact length from the text: mpz_sizeinbase may count one more.
            mpz_get_str(text.data(), 10, result);
            const std::size_t length = std::char_traits<char>::length(text.data());
            if (length - (text[0] == '-' ? 1 : 0) > kMaxDigits) {
                error = kTooLarge;
            } else {
                lines.line(record, std::string_view(text.data(), length));
            }
        }
        if (error != nullptr) {
            lines.line(record, error);
        }
        ++record;
    }
    mpz_clears(left, right, result, nullptr);
    if (!lines.flush() || !std::cout.flush()) {
        std::cerr << "gmp_baseline: cannot write standard output\n";
        return 1;
    }
    return 0;
}
