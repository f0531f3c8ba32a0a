// The strongest native program we know how to write for the same job, as a
// performance-minded user would write it with GMP, sharing no code with
// bigcalc: the reader and writer of baseline_io.h, operands turned into
// limbs with mpn_set_str, results written with mpn_get_str. Its output must
// match bigcalc's byte for byte.

#include <gmp.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "baseline_io.h"

namespace {

using baseline::kMaxDigits;

// Loads the checked operand into `value`.
void load(const baseline::Operand& operand, mpz_t value)
{
    if (operand.digits[0] == '0') {
        mpz_set_ui(value, 0);
        return;
    }
    unsigned char values[kMaxDigits];
    for (std::size_t i = 0; i < operand.count; ++i) {
        values[i] = static_cast<unsigned char>(operand.digits[i] - '0');
    }
    mp_limb_t* limbs = mpz_limbs_write(value, static_cast<mp_size_t>(operand.count / 19 + 2));
    const mp_size_t n = mpn_set_str(limbs, values, operand.count, 10);
    mpz_limbs_finish(value, operand.negative ? -n : n);
}

// The operation's result in `result`, or the message of its error.
const char* evaluate(unsigned char op, const mpz_t left, const mpz_t right, mpz_t result)
{
    switch (op) {
    case '+': mpz_add(result, left, right); return nullptr;
    case '-': mpz_sub(result, left, right); return nullptr;
    case '*':
        // A product of n- and m-digit factors has n + m - 1 digits at least.
        if (mpz_sgn(left) != 0 && mpz_sgn(right) != 0 &&
            mpz_sizeinbase(left, 10) + mpz_sizeinbase(right, 10) > kMaxDigits + 3) {
            return baseline::kTooLarge;
        }
        mpz_mul(result, left, right);
        return nullptr;
    case '/':
    case '%':
        if (mpz_sgn(right) == 0) {
            return baseline::kDivideZero;
        }
        if (op == '/') {
            mpz_tdiv_q(result, left, right);
        } else {
            mpz_tdiv_r(result, left, right);
        }
        return nullptr;
    default: return baseline::kIllegalOp;
    }
}

} // namespace

int main()
{
    const std::vector<unsigned char> data = baseline::readAll("in.txt");
    baseline::Records records(data);
    static baseline::Output out;
    mpz_t left;
    mpz_t right;
    mpz_t result;
    mpz_inits(left, right, result, nullptr);
    mp_limb_t scratch[32];
    unsigned char digits[kMaxDigits * 2 + 40];
    char text[kMaxDigits * 2 + 40];
    unsigned char op = 0;
    for (std::int64_t record = 1; !out.failed() && records.nextOperator(op); ++record) {
        const unsigned char* start = nullptr;
        baseline::Operand operand;
        const char* error = baseline::checkOperand(start, records.nextToken(start), operand);
        if (error == nullptr) {
            load(operand, left);
            error = baseline::checkOperand(start, records.nextToken(start), operand);
        }
        if (error == nullptr) {
            load(operand, right);
            error = evaluate(op, left, right, result);
        }
        if (error != nullptr) {
            out.line(record, error);
            continue;
        }
        const auto size = static_cast<mp_size_t>(mpz_size(result));
        if (size == 0) {
            out.line(record, "0", 1);
            continue;
        }
        if (size > 12) { // 12 limbs hold 231 digits; 11 at most 213
            out.line(record, baseline::kTooLarge);
            continue;
        }
        mpn_copyi(scratch, mpz_limbs_read(result), size);
        const std::size_t count = mpn_get_str(digits, 10, scratch, size);
        if (count > kMaxDigits) {
            out.line(record, baseline::kTooLarge);
            continue;
        }
        std::size_t n = 0;
        if (mpz_sgn(result) < 0) {
            text[n++] = '-';
        }
        for (std::size_t i = 0; i < count; ++i) {
            text[n++] = static_cast<char>('0' + digits[i]);
        }
        out.line(record, text, n);
    }
    mpz_clears(left, right, result, nullptr);
    out.flush();
    if (out.failed()) {
        std::fputs("gmp_baseline: cannot write standard output\n", stderr);
        return 1;
    }
    return 0;
}
