// How the cost of each operator grows with the length of its operands:
// bigcalc beside GMP and Boost.Multiprecision doing the same job, from
// decimal text in to decimal text out, as a user of each gets a result.
//
//   + and -   two operands of n digits
//   *         two factors of n / 2 digits: a product of n digits
//   / and %   a 200-digit dividend by a divisor of n digits
//
// for n = 10, 20, ..., 200. bench/scaling.py runs it and draws the picture.

#include <benchmark/benchmark.h>
#include <gmp.h>

#include <boost/multiprecision/cpp_int.hpp>

#include <random>
#include <string>

#include "bigint/operators.h"

namespace {

// A random n-digit canonical digit text; the same for the same n and seed.
std::string digits(std::size_t n, unsigned seed)
{
    std::mt19937 engine(static_cast<unsigned>(n) * 7919u + seed);
    std::string text(n, '0');
    for (char& c : text) {
        c = static_cast<char>('0' + engine() % 10);
    }
    if (text[0] == '0') {
        text[0] = '7';
    }
    return text;
}

struct Operands {
    std::string a;
    std::string b;
};

Operands operandsFor(char op, std::size_t n)
{
    switch (op) {
    case '*': return {digits(n / 2, 1), digits(n - n / 2, 2)};
    case '/':
    case '%': return {digits(200, 1), digits(n, 2)};
    default: return {digits(n, 1), digits(n, 2)};
    }
}

template <char Op>
void bigcalc(benchmark::State& state)
{
    const Operands x = operandsFor(Op, static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        const StrInt a(x.a);
        const StrInt b(x.b);
        const StrInt r = Op == '+' ? a + b : Op == '-' ? a - b : Op == '*' ? a * b : Op == '/' ? a / b : a % b;
        std::string text = r.sign() + r.digits();
        benchmark::DoNotOptimize(text);
    }
}

template <char Op>
void gmp(benchmark::State& state)
{
    const Operands x = operandsFor(Op, static_cast<std::size_t>(state.range(0)));
    mpz_t a;
    mpz_t b;
    mpz_t r;
    mpz_inits(a, b, r, nullptr);
    char text[420];
    for (auto _ : state) {
        mpz_set_str(a, x.a.c_str(), 10);
        mpz_set_str(b, x.b.c_str(), 10);
        switch (Op) {
        case '+': mpz_add(r, a, b); break;
        case '-': mpz_sub(r, a, b); break;
        case '*': mpz_mul(r, a, b); break;
        case '/': mpz_tdiv_q(r, a, b); break;
        default: mpz_tdiv_r(r, a, b); break;
        }
        mpz_get_str(text, 10, r);
        benchmark::DoNotOptimize(text);
    }
    mpz_clears(a, b, r, nullptr);
}

// The Boost baseline's number: a fixed 1,408-bit cpp_int, its own string
// constructor and str().
template <char Op>
void boost(benchmark::State& state)
{
    using Int = boost::multiprecision::number<boost::multiprecision::cpp_int_backend<
        1408, 1408, boost::multiprecision::signed_magnitude, boost::multiprecision::unchecked, void>>;
    const Operands x = operandsFor(Op, static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        const Int a(x.a.c_str());
        const Int b(x.b.c_str());
        const Int r = Op == '+'   ? Int(a + b)
                      : Op == '-' ? Int(a - b)
                      : Op == '*' ? Int(a * b)
                      : Op == '/' ? Int(a / b)
                                  : Int(a % b);
        std::string text = r.str();
        benchmark::DoNotOptimize(text);
    }
}

void lengths(benchmark::internal::Benchmark* b)
{
    for (int n = 10; n <= 200; n += 10) {
        b->Arg(n);
    }
}

BENCHMARK(bigcalc<'+'>)->Name("add/bigcalc")->Apply(lengths);
BENCHMARK(gmp<'+'>)->Name("add/gmp")->Apply(lengths);
BENCHMARK(boost<'+'>)->Name("add/boost")->Apply(lengths);
BENCHMARK(bigcalc<'-'>)->Name("subtract/bigcalc")->Apply(lengths);
BENCHMARK(gmp<'-'>)->Name("subtract/gmp")->Apply(lengths);
BENCHMARK(boost<'-'>)->Name("subtract/boost")->Apply(lengths);
BENCHMARK(bigcalc<'*'>)->Name("multiply/bigcalc")->Apply(lengths);
BENCHMARK(gmp<'*'>)->Name("multiply/gmp")->Apply(lengths);
BENCHMARK(boost<'*'>)->Name("multiply/boost")->Apply(lengths);
BENCHMARK(bigcalc<'/'>)->Name("divide/bigcalc")->Apply(lengths);
BENCHMARK(gmp<'/'>)->Name("divide/gmp")->Apply(lengths);
BENCHMARK(boost<'/'>)->Name("divide/boost")->Apply(lengths);
BENCHMARK(bigcalc<'%'>)->Name("remainder/bigcalc")->Apply(lengths);
BENCHMARK(gmp<'%'>)->Name("remainder/gmp")->Apply(lengths);
BENCHMARK(boost<'%'>)->Name("remainder/boost")->Apply(lengths);

} // namespace

BENCHMARK_MAIN();
