// random_test.cpp — the engine's random source: the generator's sequence and
// the scaling of random(n).
#include <gtest/gtest.h>

#include <vector>

#include "BITMPLIB.h"
#include "random_source.h"

namespace {

std::vector<int16_t> Draw(int n) {
    std::vector<int16_t> values;
    for (int i = 0; i < n; i++) values.push_back(stereo::rand());
    return values;
}

const std::vector<int16_t> kFromSeed1 = {346, 130, 10982, 1090, 11656, 7117, 17595, 6415, 22948, 31126};

// Each test case runs in a process of its own, so the seed is still the initial one.
TEST(RandomSource, InitialSeedIsOne) { EXPECT_EQ(Draw(10), kFromSeed1); }

TEST(RandomSource, SequenceAfterSeed1) {
    stereo::rand();
    stereo::srand(1);
    EXPECT_EQ(Draw(10), kFromSeed1);
}

TEST(RandomSource, SeedZeroStartsWithZero) {
    stereo::srand(0);
    EXPECT_EQ(Draw(3), (std::vector<int16_t>{0, 346, 130}));
}

TEST(RandomSource, ResultsStayWithin15Bits) {
    stereo::srand(0xFFFF);
    int16_t lowest = 32767, highest = 0;
    for (int16_t r : Draw(200000)) {
        lowest = std::min(lowest, r);
        highest = std::max(highest, r);
    }
    EXPECT_EQ(lowest, 0);
    EXPECT_EQ(highest, 32767);
}

// Finds the draw at which rand would give r, then asks random(n) for that draw instead.
int16_t RandomWhenRandGives(int16_t r, int16_t n) {
    stereo::srand(1);
    long k = 0;
    while (stereo::rand() != r) k++;
    stereo::srand(1);
    for (long i = 0; i < k; i++) stereo::rand();
    return stereo::random(n);
}

struct ScaleCase {
    int16_t r, n, expected;
};
std::ostream& operator<<(std::ostream& os, const ScaleCase& c) { return os << "rand " << c.r << " n=" << c.n; }

class RandomScale : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(RandomScale, TruncatesTheScaledDraw) {
    const ScaleCase& c = GetParam();
    EXPECT_EQ(RandomWhenRandGives(c.r, c.n), c.expected) << "r=" << c.r << " n=" << c.n;
}

INSTANTIATE_TEST_SUITE_P(Boundaries, RandomScale,
                         ::testing::Values(
                             // sevenths: 0 up to 4681, 6 from 28087, 32767 included
                             ScaleCase{0, 7, 0}, ScaleCase{4681, 7, 0}, ScaleCase{4682, 7, 1}, ScaleCase{28086, 7, 5},
                             ScaleCase{28087, 7, 6}, ScaleCase{32767, 7, 6},
                             // thirds, 0 for the lowest
                             ScaleCase{10922, 3, 0}, ScaleCase{10923, 3, 1}, ScaleCase{21845, 3, 1},
                             ScaleCase{21846, 3, 2}, ScaleCase{32767, 3, 2},
                             // 256 colours: r div 128; 16 colours: r div 2048
                             ScaleCase{127, 256, 0}, ScaleCase{128, 256, 1}, ScaleCase{32767, 256, 255},
                             ScaleCase{2047, 16, 0}, ScaleCase{2048, 16, 1}, ScaleCase{32767, 16, 15},
                             // random(0) and random(1) give 0
                             ScaleCase{32767, 1, 0}, ScaleCase{32767, 0, 0}, ScaleCase{1, 2, 0},
                             ScaleCase{16384, 2, 1}));

TEST(RandomSource, RandomDrawsExactlyOnce) {
    stereo::srand(7);
    stereo::random(256);
    stereo::random(3);
    int16_t third = stereo::rand();
    stereo::srand(7);
    Draw(2);
    EXPECT_EQ(stereo::rand(), third);
}

// Jumping ahead n draws lands where n draws of the plain generator land.
struct JumpCase {
    uint16_t seed;
    uint64_t n;
};
std::ostream& operator<<(std::ostream& os, const JumpCase& c) { return os << "seed " << c.seed << " n=" << c.n; }

class RandomJump : public ::testing::TestWithParam<JumpCase> {};

TEST_P(RandomJump, EqualsStepping) {
    const JumpCase& c = GetParam();
    stereo::srand(c.seed);
    for (uint64_t i = 0; i < c.n; i++) stereo::rand();
    const uint32_t stepped = stereo::RandSeed;
    EXPECT_EQ(stereo::RandSeedAfter(c.seed, c.n), stepped);

    stereo::srand(c.seed);
    stereo::SkipRand(c.n);
    EXPECT_EQ(stereo::RandSeed, stepped);
    stereo::RandSeed = stepped;
    std::vector<int16_t> afterStepping = Draw(4);
    stereo::srand(c.seed);
    stereo::SkipRand(c.n);
    EXPECT_EQ(Draw(4), afterStepping);
}

INSTANTIATE_TEST_SUITE_P(Distances, RandomJump,
                         ::testing::Values(JumpCase{1, 0}, JumpCase{1, 1}, JumpCase{0, 2}, JumpCase{77, 3},
                                           JumpCase{5, 4096}, JumpCase{0xFFFF, 4097}, JumpCase{123, 65535},
                                           JumpCase{9, 65536}, JumpCase{31337, 1000003}, JumpCase{2, 3840 * 2160}));

// The generator has the full period 2^32: jumps of it and its multiples come
// back, and jumps add up, however far they go.
TEST(RandomJump, JumpsAddUpOverTheFullPeriod) {
    const uint32_t seeds[] = {0, 1, 0xDEADBEEF, 0xFFFFFFFF};
    for (uint32_t seed : seeds) {
        EXPECT_EQ(stereo::RandSeedAfter(seed, 1ull << 32), seed);
        EXPECT_EQ(stereo::RandSeedAfter(seed, 3ull << 32), seed);
        EXPECT_EQ(stereo::RandSeedAfter(seed, (1ull << 32) + 5), stereo::RandSeedAfter(seed, 5));
        EXPECT_NE(stereo::RandSeedAfter(seed, 1ull << 31), seed);
        uint32_t half = stereo::RandSeedAfter(seed, 0x9E3779B9ull);
        EXPECT_EQ(stereo::RandSeedAfter(half, 0x12345678ull), stereo::RandSeedAfter(seed, 0x9E3779B9ull + 0x12345678ull));
    }
}

}  // namespace
