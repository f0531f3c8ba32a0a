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
#include <vector>

#include "bigint/operators.h"

using bigint::StrInt;

namespace {

// A random n-digit canonical digit text whose first digit is 1 to 4, so
// that the sum of two has n digits too (200 is the most a value holds).
std::string digits(std::size_t n, std::mt19937& engine)
{
    std::string text(n, '0');
    for (char& c : text) {
        c = static_cast<char>('0' + engine() % 10);
    }
    text[0] = static_cast<char>('1' + engine() % 4);
    return text;
}

struct Operands {
    std::string a;
    std::string b;
};

// Each case cycles through this many operand pairs, the same for every
// program: with one pair repeated, the processor's branch predictor learns
// the whole run of quotient digits and the division looks faster than it is
// on a file of records, each new.
constexpr std::size_t kPairs = 256;

std::vector<Operands> operandsFor(char op, std::size_t n)
{
    std::mt19937 engine(static_cast<unsigned>(n) * 7919u + static_cast<unsigned>(op));
    std::vector<Operands> pairs;
    for (std::size_t i = 0; i < kPairs; ++i) {
        switch (op) {
        case '*': pairs.push_back({digits(n / 2, engine), digits(n - n / 2, engine)}); break;
        case '/':
        case '%': pairs.push_back({digits(200, engine), digits(n, engine)}); break;
        default: pairs.push_back({digits(n, engine), digits(n, engine)}); break;
        }
    }
    return pairs;
}

template <char Op>
void bigcalc(benchmark::State& state)
{
    const std::vector<Operands> pairs = operandsFor(Op, static_cast<std::size_t>(state.range(0)));
    std::size_t next = 0;
    for (auto _ : state) {
        const Operands& x = pairs[next++ % kPairs];
        const StrInt a(x.a);
        const StrInt b(x.b);
        const StrInt r = Op == '+' ? a + b : Op == '-' ? a - b : Op == '*' ? a * b : Op == '/' ? a / b : a % b;
        std::string text = to_string(r);
        benchmark::DoNotOptimize(text);
    }
}

template <char Op>
void gmp(benchmark::State& state)
{
    const std::vector<Operands> pairs = operandsFor(Op, static_cast<std::size_t>(state.range(0)));
    std::size_t next = 0;
    mpz_t a;
    mpz_t b;
    mpz_t r;
    mpz_inits(a, b, r, nullptr);
    char text[420];
    for (auto _ : state) {
        const Operands& x = pairs[next++ % kPairs];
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
    const std::vector<Operands> pairs = operandsFor(Op, static_cast<std::size_t>(state.range(0)));
    std::size_t next = 0;
    for (auto _ : state) {
        const Operands& x = pairs[next++ % kPairs];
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
