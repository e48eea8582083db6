// pattern_test.cpp — the pattern matrix: random fill and 16-colour tile unpacking.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

#include "BITMPLIB.h"
#include "engine_test_util.h"

namespace {

// The matrix has 64 * 64 = 4096 bytes. For 256 colours random scales a draw by 256 / 32768, which
// is the division by 128 below.
TEST(InitRMat, FullMatrixDrawsOncePerByteInMemoryOrder) {
    stereo::srand(5);
    stereo::InitRMat(stereo::RMat, 256, 64);
    EXPECT_EQ(vtest::DrawsSince(5), 4096);
    stereo::srand(5);
    for (int i = 0; i < 4096; i++) ASSERT_EQ(stereo::RMat[i], stereo::rand() / 128) << "byte " << i;
}

TEST(InitRMat, SixteenColoursStayBelow16) {
    stereo::srand(3);
    stereo::InitRMat(stereo::RMat, 16, 64);
    std::array<int, 256> counts{};
    for (uint8_t b : stereo::RMat) counts[b]++;
    for (int v = 0; v < 16; v++) EXPECT_GT(counts[v], 0) << v;
    for (int v = 16; v < 256; v++) EXPECT_EQ(counts[v], 0) << v;
}

// Monochrome: 15 when random(3) yields 0, so for the lowest third of the draws.
TEST(InitRMat, MonochromeWritesFifteenForTheLowestThird) {
    stereo::srand(11);
    stereo::InitRMat(stereo::RMat, 2, 64);
    stereo::srand(11);
    int fifteens = 0;
    for (int i = 0; i < 4096; i++) {
        int16_t r = stereo::rand();
        // random(3) is r * 3 / 32768: 10922 * 3 = 32766 still gives 0, while 10923 * 3 = 32769
        // gives 1. Plotx's two-colour dots differ: there the highest third becomes 15.
        ASSERT_EQ(stereo::RMat[i], r < 10923 ? 15 : 0) << "byte " << i;
        fifteens += stereo::RMat[i] == 15;
    }
    EXPECT_NEAR(fifteens, 4096 / 3, 150);
}

// A block of 8 takes 8 * 8 = 64 bytes, packed at the front of the matrix rather than spread over
// rows of 64.
TEST(InitRMat, SmallBlockFillsOnlyItsBytes) {
    std::fill(std::begin(stereo::RMat), std::end(stereo::RMat), 0xEE);
    stereo::srand(2);
    stereo::InitRMat(stereo::RMat, 256, 8);
    EXPECT_EQ(vtest::DrawsSince(2), 64);
    for (int i = 64; i < 4096; i++) ASSERT_EQ(stereo::RMat[i], 0xEE) << "byte " << i;
}

// The state a program starts with, so looked at in a process of its own:
// the other tests of this binary change it.
TEST(InitRMatDeathTest, MatrixIsZeroBeforeTheFirstFill) {
    // The threadsafe style starts the test binary afresh for the child. A plain fork would inherit
    // the matrix as earlier tests left it.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child reports through its exit code: 0 when the matrix is zero and NumCols starts at 16,
    // else 1.
    EXPECT_EXIT(
        {
            const bool zero =
                std::all_of(std::begin(stereo::RMat), std::end(stereo::RMat), [](uint8_t b) { return b == 0; });
            std::exit(zero && stereo::NumCols == 16 ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

struct UnpackCase {
    int tileRow, tileByte;
    uint8_t value;
    // A tile row has 32 bytes for 64 pixels, so left is tileRow * 64 + tileByte * 2 and right is
    // the byte after it.
    int left, right;  // RMat bytes that receive the high and the low nibble
};
std::ostream& operator<<(std::ostream& os, const UnpackCase& c) {
    return os << "tile row " << c.tileRow << " byte " << c.tileByte;
}

class UnpackRMat : public ::testing::TestWithParam<UnpackCase> {};

TEST_P(UnpackRMat, HighNibbleIsTheLeftPixel) {
    const UnpackCase& c = GetParam();
    std::vector<uint8_t> tile(2048, 0x00);
    tile[c.tileRow * 32 + c.tileByte] = c.value;
    // 0xEE is no nibble value, so a byte that UnpackRMat skipped fails the comparison instead of
    // passing as 0.
    std::fill(std::begin(stereo::RMat), std::end(stereo::RMat), 0xEE);
    stereo::UnpackRMat(tile.data(), stereo::RMat);
    for (int i = 0; i < 4096; i++) {
        int expected = i == c.left ? c.value >> 4 : i == c.right ? c.value & 15 : 0;
        ASSERT_EQ(stereo::RMat[i], expected) << "byte " << i;
    }
}

// The cases cover both ends of a row, the step to the next row and the last byte of the tile. In
// the first, 0x5A puts 5 in byte 0 and 10 in byte 1.
INSTANTIATE_TEST_SUITE_P(Places, UnpackRMat,
                         ::testing::Values(UnpackCase{0, 0, 0x5A, 0, 1}, UnpackCase{0, 31, 0xF1, 62, 63},
                                           UnpackCase{1, 0, 0x3C, 64, 65}, UnpackCase{63, 31, 0x9E, 4094, 4095},
                                           UnpackCase{17, 5, 0x0F, 17 * 64 + 10, 17 * 64 + 11}));

}  // namespace
