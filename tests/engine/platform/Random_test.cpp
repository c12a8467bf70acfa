/*
 * Checks the seeded generator from its raw 32-bit draws up to the ranges and unit shapes built on
 * them. Some tests pin exact sequences, so that a seed replays the same run, and others draw
 * thousands of values and check bounds, coverage or averages. Each test makes its own generators
 * from fixed seeds, so the statistical checks see the same draws on every run.
 */
#include "engine/platform/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <glm/geometric.hpp>
#include <ostream>
#include <random>
#include <set>
#include <vector>

namespace engine {
namespace {

TEST(Random, SameSeedSameSequenceAndInitStateRestarts) {
    Random a(1234), b(1234), c(1235);
    std::vector<int> seqA, seqB, seqC;
    for (int i = 0; i < 50; ++i) {
        seqA.push_back(a.Range(0, 1000));
        seqB.push_back(b.Range(0, 1000));
        seqC.push_back(c.Range(0, 1000));
    }
    EXPECT_EQ(seqA, seqB);
    EXPECT_NE(seqA, seqC);
    // The generator is 50 draws into its sequence here, so matching seqA from its first element
    // shows that InitState drops all earlier progress.
    a.InitState(1234);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(a.Range(0, 1000), seqA[static_cast<std::size_t>(i)]) << i;
}

// Pins the mapping itself: a change here (say, to a standard distribution, whose output differs
// between standard libraries) would break replays recorded on another machine.
TEST(Random, SequenceForSeedIsPinned) {
    Random r(42);
    std::vector<int> ints;
    for (int i = 0; i < 8; ++i) ints.push_back(r.Range(0, 100));
    EXPECT_EQ(ints, (std::vector<int>{42, 67, 76, 14, 26, 35, 20, 24}));
    // The same seed gives 42 from Range(0, 100) but about 0.3745 from value(). The integer draw is
    // therefore not value() scaled by 100, which would give 37.
    Random f(42);
    EXPECT_FLOAT_EQ(f.value(), 0.37454012f);
}

// Seeds below 2^32 seed the generator as they always did (recorded runs replay); every seed above is a
// sequence of its own, not its low 32 bits again.
TEST(Random, SeedsTakeAll64Bits) {
    for (const std::uint64_t small :
         {std::uint64_t{0}, std::uint64_t{1}, std::uint64_t{42}, std::uint64_t{UINT32_MAX}}) {
        Random r(small);
        // The reference is a standard Mersenne Twister seeded with one 32-bit number; NextUInt
        // must pass on its outputs unchanged and in order.
        std::mt19937 plain(static_cast<std::uint32_t>(small));
        for (int i = 0; i < 4; ++i) EXPECT_EQ(r.NextUInt(), plain()) << small;
    }
    // Chosen to collide if the high half were dropped: the first three share the low word 1 and
    // the next two the low word 0. Cut to 32 bits, the seven seeds would give only four sequences.
    const std::uint64_t seeds[] = {1,
                                   (std::uint64_t{1} << 32) + 1,
                                   (std::uint64_t{2} << 32) + 1,
                                   (std::uint64_t{1} << 32),
                                   std::uint64_t{1} << 63,
                                   UINT64_MAX,
                                   UINT64_MAX - 1};
    std::set<std::vector<std::uint32_t>> sequences;
    for (const std::uint64_t seed : seeds) {
        Random r(seed);
        EXPECT_EQ(r.seed(), seed);
        std::vector<std::uint32_t> draws;
        for (int i = 0; i < 4; ++i) draws.push_back(r.NextUInt());
        // The set swallows duplicates, so its final size equals the number of seeds only if no two
        // sequences are the same.
        sequences.insert(draws);
        r.InitState(seed);
        EXPECT_EQ(r.NextUInt(), draws[0]) << seed;
    }
    EXPECT_EQ(sequences.size(), std::size(seeds));
}

// std::seed_seq mixes the same way in every standard library: a large seed replays anywhere.
TEST(Random, SequenceForALargeSeedIsPinned) {
    // Shares its low 32 bits with the seed 42 pinned above, yet must give a different list.
    Random r((std::uint64_t{1} << 32) + 42);
    std::vector<int> ints;
    for (int i = 0; i < 8; ++i) ints.push_back(r.Range(0, 100));
    EXPECT_EQ(ints, (std::vector<int>{21, 31, 56, 39, 57, 93, 52, 62}));
}

struct IntRangeCase {
    int min, max;
    int expectLow, expectHigh;  // every value in [expectLow, expectHigh] must come out, nothing else
    friend void PrintTo(const IntRangeCase& c, std::ostream* os) { *os << "[" << c.min << ", " << c.max << ")"; }
};

// Each row gives the half-open range to ask for and the closed range of values expected back.
class RandomIntRange : public testing::TestWithParam<IntRangeCase> {};

TEST_P(RandomIntRange, StaysInsideAndCoversTheRange) {
    const IntRangeCase c = GetParam();
    Random r(7);
    std::set<int> seen;
    for (int i = 0; i < 4000; ++i) {
        const int v = r.Range(c.min, c.max);
        ASSERT_GE(v, c.expectLow);
        ASSERT_LE(v, c.expectHigh);
        seen.insert(v);
    }
    // Only narrow ranges are checked for full coverage; with at most 10 values in them, 4000 draws
    // leave practically no chance of a miss. The subtraction is widened because INT_MAX - 1 minus
    // INT_MIN is 2^32 - 2, which overflows an int.
    if (static_cast<long long>(c.expectHigh) - c.expectLow < 100) {
        EXPECT_EQ(seen.size(), static_cast<std::size_t>(c.expectHigh - c.expectLow + 1));
    }
}

INSTANTIATE_TEST_SUITE_P(Table, RandomIntRange,
                         testing::Values(IntRangeCase{0, 1, 0, 0},    // max is exclusive
                                         IntRangeCase{0, 2, 0, 1},    //
                                         IntRangeCase{-5, 5, -5, 4},  //
                                         IntRangeCase{3, 3, 3, 3},    // empty range gives min
                                         IntRangeCase{5, 2, 5, 5},    // reversed range gives min
                                         IntRangeCase{0, 7, 0, 6},    //
                                         IntRangeCase{INT_MIN, INT_MAX, INT_MIN, INT_MAX - 1}));

struct FloatRangeCase {
    float min, max;
    friend void PrintTo(const FloatRangeCase& c, std::ostream* os) { *os << "[" << c.min << ", " << c.max << "]"; }
};

class RandomFloatRange : public testing::TestWithParam<FloatRangeCase> {};

TEST_P(RandomFloatRange, StaysInsideBothEndsIncluded) {
    const FloatRangeCase c = GetParam();
    // Float bounds may come in either order: {10, -10} must cover -10 to 10, whereas a reversed
    // integer range gives only its min.
    const float lo = std::min(c.min, c.max), hi = std::max(c.min, c.max);
    Random r(99);
    // Each extreme starts at the opposite end, so the draws have to move it. For {1, 1} both ends
    // are the same and the checks still hold.
    float seenLo = hi, seenHi = lo;
    for (int i = 0; i < 4000; ++i) {
        const float v = r.Range(c.min, c.max);
        ASSERT_GE(v, lo);
        ASSERT_LE(v, hi);
        seenLo = std::min(seenLo, v);
        seenHi = std::max(seenHi, v);
    }
    // Spread over the whole range, not stuck in one part of it.
    EXPECT_LE(seenLo, lo + (hi - lo) * 0.01f);
    // For -2 to 2 the margin is 0.04, so the largest draw must reach at least 1.96.
    EXPECT_GE(seenHi, hi - (hi - lo) * 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Table, RandomFloatRange,
                         testing::Values(FloatRangeCase{0, 1}, FloatRangeCase{-2, 2}, FloatRangeCase{1, 1},
                                         FloatRangeCase{10, -10}, FloatRangeCase{0.25f, 0.5f}));

TEST(Random, ValueIsInUnitInterval) {
    Random r(3);
    double sum = 0.0;
    for (int i = 0; i < 10000; ++i) {
        const float v = r.value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        sum += v;
    }
    // The mean of 10000 uniform draws has a standard error of about 0.003, so 0.02 leaves ample
    // room while still catching a skewed mapping.
    EXPECT_NEAR(sum / 10000.0, 0.5, 0.02);
}

TEST(Random, UnitShapes) {
    Random r(11);
    glm::vec3 sphereMean(0.0f);
    for (int i = 0; i < 5000; ++i) {
        const glm::vec3 in = r.insideUnitSphere();
        ASSERT_LE(glm::length(in), 1.0f + 1e-6f);
        const glm::vec3 on = r.onUnitSphere();
        ASSERT_NEAR(glm::length(on), 1.0f, 1e-5f);
        // Evenly spread directions cancel out: the mean of 5000 unit vectors has a length near 1 /
        // sqrt(5000), about 0.014, well under the limit of 0.05.
        sphereMean += on;
        const glm::vec2 circle = r.insideUnitCircle();
        ASSERT_LE(glm::length(circle), 1.0f + 1e-6f);
    }
    // No direction is favoured.
    EXPECT_LT(glm::length(sphereMean / 5000.0f), 0.05f);
}

}  // namespace
}  // namespace engine
