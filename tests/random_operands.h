#pragma once

// Random operand texts for tests against the oracle, seeded by testSeed(), so
// that every run tests the same ones and a failure replays as it is.

#include <gtest/gtest.h>

#include <cstddef>
#include <random>
#include <string>

#include "test_seed.h"

class RandomOperands {
public:
    RandomOperands() : seed_(testSeed()), engine_(seed_) {}

    unsigned seed() const { return seed_; }

    // For a SCOPED_TRACE: how to run the failing test again on these operands.
    std::string replayHint() const { return "replay with --gtest_random_seed=" + std::to_string(seed_); }

    // The lengths where digit algorithms go wrong: the first few, both sides of
    // the middle, and the limit.
    static constexpr std::size_t kEdgeLengths[] = {1, 2, 3, 9, 10, 11, 99, 100, 101, 199, 200};

    std::size_t below(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(engine_); }

    // A length from 1 to 200: an edge length half of the time.
    std::size_t length()
    {
        if (below(2) == 0) {
            return kEdgeLengths[below(std::size(kEdgeLengths))];
        }
        return 1 + below(200);
    }

    // A canonical digit text of `n` digits. Mostly uniform digits, but also the
    // patterns that stress carries and borrows: all nines, a one followed by
    // zeros, and runs of zeros inside.
    std::string digits(std::size_t n)
    {
        std::string text(n, '0');
        const std::size_t pattern = below(8);
        for (std::size_t i = 0; i < n; ++i) {
            switch (pattern) {
            case 0: text[i] = '9'; break;
            case 1: text[i] = i == 0 ? '1' : '0'; break;
            case 2: text[i] = below(3) == 0 ? static_cast<char>('0' + below(10)) : '0'; break;
            default: text[i] = static_cast<char>('0' + below(10)); break;
            }
        }
        if (n > 1 && text[0] == '0') {
            text[0] = static_cast<char>('1' + below(9));
        }
        return text;
    }

    // An operand text of `n` digits with a random sign; "-0" among the zeros.
    std::string operand(std::size_t n) { return (below(2) == 0 ? "-" : "") + digits(n); }
    std::string operand() { return operand(length()); }

private:
    unsigned seed_;
    std::mt19937_64 engine_;
};
