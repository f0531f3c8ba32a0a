#pragma once

// The seed of every random test: the same in every run, so that two runs
// test the same operands and a failure replays as it is, unless a run asks
// for another with --gtest_random_seed=N (or GTEST_RANDOM_SEED=N in the
// environment, as GoogleTest takes its flags). Each test program says at its
// start which seed it uses.

#include <gtest/gtest.h>

#include <cstdio>

inline constexpr unsigned kDefaultTestSeed = 20261222;

inline unsigned testSeed()
{
    const auto asked = GTEST_FLAG_GET(random_seed);
    return asked != 0 ? static_cast<unsigned>(asked) : kDefaultTestSeed;
}

class TestSeedNotice : public testing::Environment {
public:
    void SetUp() override { std::printf("random tests seeded with %u (another: --gtest_random_seed=N)\n", testSeed()); }
};

inline testing::Environment* const kTestSeedNotice = testing::AddGlobalTestEnvironment(new TestSeedNotice);
