/*
 * Checks CrtRand and CrtSrand against the same recurrence worked out separately in 64-bit
 * arithmetic. Draw consumes the generator's shared state while ReferenceSequence keeps its own, so
 * tests that draw reseed first. The unseeded start is caught once, during static initialisation,
 * before a test body can reseed.
 */
#include "platform/core/CrtRand.h"

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Taken before any test reseeds: the sequence a program gets without srand.
const int g_firstValueWithoutSeed = CrtRand();

std::vector<int> ReferenceSequence(uint32_t seed, size_t count) {
    std::vector<int> values;
    uint64_t state = seed;
    for (size_t i = 0; i < count; ++i) {
        state = (state * 214013 + 2531011) % (uint64_t(1) << 32);
        // A seed of 1 makes the state 214013 + 2531011 = 2745024; its upper half is 41, the first
        // value the next test expects.
        values.push_back(int((state >> 16) % 32768));
    }
    return values;
}

std::vector<int> Draw(size_t count) {
    std::vector<int> values;
    for (size_t i = 0; i < count; ++i) {
        values.push_back(CrtRand());
    }
    return values;
}

}  // namespace

TEST(CrtRand, FirstValuesAfterSeedOneAreTheRunTimeLibrarys) {
    CrtSrand(1);
    EXPECT_EQ(Draw(5), (std::vector<int>{41, 18467, 6334, 26500, 19169}));
}

TEST(CrtRand, SequenceMatchesReferenceForSeeds) {
    // Long enough for the state to wrap many times; 0xFFFFFFFF wraps at once.
    for (const uint32_t seed : {0u, 1u, 12345u, 0x7FFFFFFFu, 0xFFFFFFFFu}) {
        SCOPED_TRACE(seed);
        CrtSrand(seed);
        EXPECT_EQ(Draw(1000), ReferenceSequence(seed, 1000));
    }
}

TEST(CrtRand, StartsAsIfSeededWithOne) {
    EXPECT_EQ(g_firstValueWithoutSeed, ReferenceSequence(1, 1)[0]);
}

TEST(CrtRand, ReseedingRestartsTheSequence) {
    CrtSrand(777);
    const std::vector<int> first = Draw(20);
    CrtSrand(777);
    EXPECT_EQ(Draw(20), first);
    for (const int value : first) {
        EXPECT_GE(value, 0);
        EXPECT_LE(value, CRT_RAND_MAX);
    }
}
