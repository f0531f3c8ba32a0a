// The same job as gmp_baseline.cpp with Boost.Multiprecision instead of
// GMP, as a user who wants a header-only library would write it: a fixed
// 1,408-bit cpp_int (room for any product of two 200-digit operands, 1,329
// bits), operands from decimal text through its own string constructor,
// results written with its own str(). The reader and writer are those of
// baseline_io.h; nothing is shared with bigcalc. Its output must match
// bigcalc's byte for byte.

#include <boost/multiprecision/cpp_int.hpp>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "baseline_io.h"

namespace {

using baseline::kMaxDigits;
using Int = boost::multiprecision::number<boost::multiprecision::cpp_int_backend<
    1408, 1408, boost::multiprecision::signed_magnitude, boost::multiprecision::unchecked, void>>;

// The checked operand as a number, from its text.
Int load(const baseline::Operand& operand)
{
    char text[kMaxDigits + 2];
    std::size_t n = 0;
    if (operand.negative) {
        text[n++] = '-';
    }
    for (std::size_t i = 0; i < operand.count; ++i) {
        text[n++] = static_cast<char>(operand.digits[i]);
    }
    text[n] = '\0';
    return Int(text);
}

// The operation's result in `result`, or the message of its error.
const char* evaluate(unsigned char op, const Int& left, const Int& right, std::size_t leftDigits,
                     std::size_t rightDigits, Int& result)
{
    switch (op) {
    case '+': result = left + right; return nullptr;
    case '-': result = left - right; return nullptr;
    case '*':
        // A product of n- and m-digit factors has n + m - 1 digits at least.
        if (!left.is_zero() && !right.is_zero() && leftDigits + rightDigits - 1 > kMaxDigits) {
            return baseline::kTooLarge;
        }
        result = left * right;
        return nullptr;
    case '/':
    case '%':
        if (right.is_zero()) {
            return baseline::kDivideZero;
        }
        // Boost divides truncating toward zero, the remainder with the
        // sign of the dividend, as bigcalc does.
        result = op == '/' ? Int(left / right) : Int(left % right);
        return nullptr;
    default: return baseline::kIllegalOp;
    }
}

} // namespace

// The record loop; Boost reports what goes wrong, such as a failed
// allocation, with an exception.
int run()
{
    const std::vector<unsigned char> data = baseline::readAll("in.txt");
    baseline::Records records(data);
    static baseline::Output out;
    Int left;
    Int right;
    Int result;
    unsigned char op = 0;
    for (std::int64_t record = 1; !out.failed() && records.nextOperator(op); ++record) {
        const unsigned char* start = nullptr;
        baseline::Operand first;
        baseline::Operand second;
        const char* error = baseline::checkOperand(start, records.nextToken(start), first);
        if (error == nullptr) {
            left = load(first);
            error = baseline::checkOperand(start, records.nextToken(start), second);
        }
        if (error == nullptr) {
            right = load(second);
            error = evaluate(op, left, right, first.count, second.count, result);
        }
        if (error != nullptr) {
            out.line(record, error);
            continue;
        }
        const std::string text = result.str();
        if (text.size() - (result.sign() < 0 ? 1 : 0) > kMaxDigits) {
            out.line(record, baseline::kTooLarge);
            continue;
        }
        out.line(record, text.data(), text.size());
    }
    out.flush();
    if (out.failed()) {
        std::fputs("boost_baseline: cannot write standard output\n", stderr);
        return 1;
    }
    return 0;
}

int main()
{
    try {
        return run();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "boost_baseline: %s\n", error.what());
        return 1;
    }
}
