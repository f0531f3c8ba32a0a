// Each magnitude function and operator at operand lengths from 1 to 200
// digits; products within 200 digits; division at divisor lengths 1 to 200
// under a 200-digit dividend, on both sides of the 18-digit limb.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <string>

#include "bigint/magnitude.h"
#include "bigint/operators.h"

using bigint::addMagnitudes;
using bigint::divideMagnitudes;
using bigint::magnitudeLess;
using bigint::multiplyMagnitudes;
using bigint::StrInt;
using bigint::subtractMagnitudes;

namespace {

// A random n-digit canonical digit text; the same for the same n and seed.
std::string digits(std::size_t n, unsigned seed = 1)
{
    std::mt19937 engine(static_cast<unsigned>(n) * 7919u + seed);
    std::string text(n, '0');
    for (char& c : text) {
        c = static_cast<char>('0' + engine() % 10);
    }
    if (n > 1 && text[0] == '0') {
        text[0] = '7';
    }
    return text;
}

const auto kLengths = {1, 10, 50, 100, 150, 200};

void lengths(benchmark::internal::Benchmark* b)
{
    for (const int n : kLengths) {
        b->Arg(n);
    }
}

void divisorLengths(benchmark::internal::Benchmark* b)
{
    for (const int n : {1, 18, 19, 50, 100, 199, 200}) {
        b->Arg(n);
    }
}

void BM_magnitudeLess(benchmark::State& state)
{
    const std::string a = digits(state.range(0), 1);
    const std::string b = digits(state.range(0), 2);
    for (auto _ : state) {
        benchmark::DoNotOptimize(magnitudeLess(a, b));
    }
}
BENCHMARK(BM_magnitudeLess)->Apply(lengths);

void BM_addMagnitudes(benchmark::State& state)
{
    const std::string a = digits(state.range(0), 1);
    const std::string b = digits(state.range(0), 2);
    for (auto _ : state) {
        benchmark::DoNotOptimize(addMagnitudes(a, b));
    }
}
BENCHMARK(BM_addMagnitudes)->Apply(lengths);

void BM_subtractMagnitudes(benchmark::State& state)
{
    std::string a = digits(state.range(0), 1);
    std::string b = digits(state.range(0), 2);
    if (magnitudeLess(a, b)) {
        std::swap(a, b);
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(subtractMagnitudes(a, b));
    }
}
BENCHMARK(BM_subtractMagnitudes)->Apply(lengths);

void BM_multiplyMagnitudes(benchmark::State& state)
{
    const std::string a = digits(state.range(0), 1);
    const std::string b = digits(state.range(0), 2);
    for (auto _ : state) {
        benchmark::DoNotOptimize(multiplyMagnitudes(a, b));
    }
}
BENCHMARK(BM_multiplyMagnitudes)->Apply(lengths);

void BM_divideMagnitudes(benchmark::State& state)
{
    const std::string a = digits(200, 1);
    const std::string b = digits(state.range(0), 2);
    std::string remainder;
    for (auto _ : state) {
        benchmark::DoNotOptimize(divideMagnitudes(a, b, remainder));
    }
}
BENCHMARK(BM_divideMagnitudes)->Apply(divisorLengths);

template <char op>
StrInt apply(const StrInt& a, const StrInt& b)
{
    switch (op) {
    case '+': return a + b;
    case '-': return a - b;
    case '*': return a * b;
    case '/': return a / b;
    default: return a % b;
    }
}

// Operators on operands of one length, the right one negative, so that + and
// - each take their other branch. Both start with a digit below 5, so that
// no sum reaches a 201st digit: a benchmark that throws would end the run.
template <char op>
void BM_operator(benchmark::State& state)
{
    const auto n = static_cast<std::size_t>(state.range(0));
    std::string left = digits(n, 1);
    std::string right = digits(n, 2);
    left[0] = std::min(left[0], '4');
    right[0] = std::min(right[0], '4');
    const StrInt a(left);
    const StrInt b("-" + right);
    for (auto _ : state) {
        benchmark::DoNotOptimize(apply<op>(a, b));
    }
}
BENCHMARK(BM_operator<'+'>)->Name("BM_operatorPlus")->Apply(lengths);
BENCHMARK(BM_operator<'-'>)->Name("BM_operatorMinus")->Apply(lengths);

// Products of an n-digit and an m-digit factor, n + m at most 200, so that
// every product is within the limit.
void BM_operatorTimes(benchmark::State& state)
{
    const StrInt a(digits(state.range(0), 1));
    const StrInt b("-" + digits(state.range(1), 2));
    for (auto _ : state) {
        benchmark::DoNotOptimize(a * b);
    }
}
BENCHMARK(BM_operatorTimes)
    ->Args({1, 1})
    ->Args({10, 10})
    ->Args({50, 50})
    ->Args({100, 100})
    ->Args({150, 50})
    ->Args({199, 1});

// Division and remainder of a 200-digit dividend.
template <char op>
void BM_division(benchmark::State& state)
{
    const StrInt a(digits(200, 1));
    const StrInt b("-" + digits(state.range(0), 2));
    for (auto _ : state) {
        benchmark::DoNotOptimize(apply<op>(a, b));
    }
}
BENCHMARK(BM_division<'/'>)->Name("BM_operatorDivide")->Apply(divisorLengths);
BENCHMARK(BM_division<'%'>)->Name("BM_operatorRemainder")->Apply(divisorLengths);

} // namespace

BENCHMARK_MAIN();
