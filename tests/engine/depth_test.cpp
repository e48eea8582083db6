// depth_test.cpp — depth levels from palette colours, and whole rows through
// the line generator in the 8-bit and 4-bit formats.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "BITMPLIB.h"
#include "engine_test_util.h"

namespace {

// A palette colour with its expected level, plain and reversed.
struct BrightCase {
    uint8_t red, green, blue;
    int16_t level, reversed;
};
// The unary plus turns the bytes into ints; without it they would print as characters.
std::ostream& operator<<(std::ostream& os, const BrightCase& c) {
    return os << "rgb(" << +c.red << "," << +c.green << "," << +c.blue << ")";
}

class MakeBright : public ::testing::TestWithParam<BrightCase> {};

// The level is (red + green + blue) / 48, rounded down, and the reversed one is 15 minus that.
// White gives 765 / 48 = 15, reversed 0.
TEST_P(MakeBright, SumDiv48AndItsInverse) {
    const BrightCase& c = GetParam();
    std::vector<stereo::PalEntry> palette(256, stereo::PalEntry{0, 0, 0, 0});
    // Entry 7 alone has the colour, so a result read from a wrong entry shows as black.
    palette[7] = stereo::PalEntry{c.red, c.green, c.blue, 0};
    stereo::MakeBright(palette.data(), 256, 0);
    EXPECT_EQ(stereo::Bright[7], c.level);
    stereo::MakeBright(palette.data(), 256, 1);
    EXPECT_EQ(stereo::Bright[7], c.reversed);
}

// The last two colours sit on either side of a step: 719 / 48 rounds down to 14, 720 / 48 is
// exactly 15. A single channel at 47 likewise stays at level 0.
INSTANTIATE_TEST_SUITE_P(Colours, MakeBright,
                         ::testing::Values(BrightCase{0, 0, 0, 0, 15}, BrightCase{255, 255, 255, 15, 0},
                                           BrightCase{128, 128, 128, 8, 7}, BrightCase{192, 192, 192, 12, 3},
                                           BrightCase{255, 0, 0, 5, 10}, BrightCase{0, 0, 255, 5, 10},
                                           BrightCase{47, 0, 0, 0, 15}, BrightCase{16, 16, 16, 1, 14},
                                           BrightCase{240, 240, 239, 14, 1}, BrightCase{240, 240, 240, 15, 0}));

// The 9 planted at entry 200 shows that entries past the count are not cleared either. Bright is
// shared by the tests, so this one also expects the remaining entries above 15 to be 0 when it
// starts.
TEST(MakeBrightCount, FillsOnlyTheEntriesCounted) {
    std::vector<stereo::PalEntry> white(16, stereo::PalEntry{255, 255, 255, 0});
    stereo::Bright[200] = 9;
    stereo::MakeBright(white.data(), 16, 0);
    for (int i = 0; i < 16; i++) EXPECT_EQ(stereo::Bright[i], 15) << i;
    for (int i = 16; i < 256; i++) EXPECT_EQ(stereo::Bright[i], i == 200 ? 9 : 0) << i;
}

// The table has 256 entries; a larger count must neither read nor write past them.
TEST(MakeBrightCount, CountBeyondTheTableStopsAt256) {
    // The palette has just 256 entries, so trusting the count of 1000 would read beyond the vector
    // too.
    std::vector<stereo::PalEntry> white(256, stereo::PalEntry{255, 255, 255, 0});
    stereo::MakeBright(white.data(), 1000, 0);
    EXPECT_EQ(stereo::Bright[255], 15);
    // A negative count must write nothing: white reversed would give 0, so the 15 from the call
    // before has to survive.
    stereo::MakeBright(white.data(), -1, 1);
    EXPECT_EQ(stereo::Bright[0], 15);
}

// Steps, ramps, noise and drops, as a desktop or a picture gives them.
std::vector<int16_t> MixedLevels(int width, unsigned seed) {
    // The fixed seed gives the same levels in each run, so a failure can be repeated.
    std::mt19937 gen(seed);
    std::uniform_int_distribution<int> level(0, 15), length(3, 90), kind(0, 2);
    std::vector<int16_t> levels;
    while ((int)levels.size() < width) {
        int n = length(gen);
        switch (kind(gen)) {
            case 0:
                levels.insert(levels.end(), n, (int16_t)level(gen));
                break;
            case 1:
                // The ramp stops short of its target: from 2 to 10 in 4 steps it gives 2, 4, 6, 8.
                for (int i = 0, from = level(gen), to = level(gen); i < n; i++)
                    levels.push_back((int16_t)(from + (to - from) * i / n));
                break;
            default:
                for (int i = 0; i < n; i++) levels.push_back((int16_t)level(gen));
        }
    }
    // The last run of 3 to 90 levels usually overshoots the width and is cut here. Width 0 skips
    // the loop and returns an empty row.
    levels.resize(width);
    return levels;
}

// Bright[i] = i mod 16, so many palette indices share a level.
void UseModuloBrightness() {
    for (int i = 0; i < 256; i++) stereo::Bright[i] = (int16_t)(i % 16);
}

// Fills 64 rows of 64 values below 16, as a 4-bit pixel needs. The i / 64 term shifts each row by
// one against the row above, so a wrong y shows up: entry 0 is 0, entry 64 is 1.
void FillNibblePattern() {
    for (int i = 0; i < 4096; i++) stereo::RMat[i] = (uint8_t)((i * 7 + i / 64) & 15);
}

// Shared by the 8-bit and 4-bit row tests; the 8-bit test ignores reverse.
struct RowCase {
    int16_t usePattern, NumCols, width, y, reverse;
};
std::ostream& operator<<(std::ostream& os, const RowCase& c) {
    return os << (c.usePattern ? "pattern" : "random") << " colours=" << c.NumCols << " width=" << c.width
              << " y=" << c.y << (c.reverse ? " reversed" : "");
}

// Test names may hold only letters, digits and underscores. y is not part of the name, so two
// cases that differ in y alone would clash.
std::string RowCaseName(const ::testing::TestParamInfo<RowCase>& info) {
    const RowCase& c = info.param;
    return std::string(c.usePattern ? "Pattern" : "Random") + std::to_string(c.NumCols) + "Colours" + "Width" +
           std::to_string(c.width) + (c.reverse ? "Reversed" : "");
}

class PlotRow8 : public ::testing::TestWithParam<RowCase> {};

// The row function must give exactly what the step function gives pixel by
// pixel: the same colours, the same line, the same draws.
TEST_P(PlotRow8, EqualsTheStepFunctionPixelByPixel) {
    const RowCase& c = GetParam();
    vtest::FillDistinctPattern();
    UseModuloBrightness();
    std::vector<int16_t> levels = MixedLevels(c.width, 31);
    std::mt19937 gen(5);
    std::vector<uint8_t> row;
    // Hides the level in a random palette index with the same remainder: level 5 with draw 3 gives
    // 53, and 53 mod 16 is 5 again. The largest, 15 + 240, still fits a byte.
    for (int16_t l : levels) row.push_back((uint8_t)(l + 16 * (gen() % 16)));

    vtest::StepFunction step = c.usePattern ? stereo::PatPlotx : stereo::Plotx;
    // Both passes start from the same seed, or their random colours could not be compared.
    stereo::srand(77);
    stereo::InitLine(stereo::Line, stereo::RMat, c.y, 64);
    std::vector<uint8_t> expected(row.size());
    for (int16_t x = 0; x < c.width; x++)
        expected[x] = step(x, c.y, stereo::Bright[row[x]], 64, c.NumCols, stereo::Line);
    // The line and the draw count are saved now, because the second pass overwrites the one and
    // reseeds the other.
    std::vector<uint8_t> expectedLine(std::begin(stereo::Line), std::end(stereo::Line));
    int expectedDraws = vtest::DrawsSince(77);

    stereo::srand(77);
    // No InitLine comes before this call although the line still holds the first pass, so the row
    // function must set it up itself. It replaces the indexes in row with colours.
    stereo::PlotRow8(row.data(), c.width, c.y, c.usePattern, c.NumCols);
    EXPECT_EQ(row, expected);
    EXPECT_EQ(std::vector<uint8_t>(std::begin(stereo::Line), std::end(stereo::Line)), expectedLine);
    EXPECT_EQ(vtest::DrawsSince(77), expectedDraws);
}

// Besides wide rows, these cover a single pixel and an empty row, where even the line and the draw
// count must match.
INSTANTIATE_TEST_SUITE_P(Rows, PlotRow8,
                         ::testing::Values(RowCase{0, 256, 1280, 0, 0}, RowCase{1, 256, 1280, 77, 0},
                                           RowCase{0, 16, 1023, 5, 0}, RowCase{0, 2, 640, 3, 0},
                                           RowCase{1, 16, 1, 0, 0}, RowCase{0, 256, 0, 0, 0}),
                         RowCaseName);

class PlotRow4 : public ::testing::TestWithParam<RowCase> {};

TEST_P(PlotRow4, EqualsTheStepFunctionLeftThenRight) {
    const RowCase& c = GetParam();
    FillNibblePattern();
    std::vector<int16_t> levels = MixedLevels(c.width, 47);
    // Rounded up, so an odd width has a byte for its last pixel.
    std::vector<uint8_t> row((c.width + 1) / 2);
    // Even x goes to the high nibble, odd x to the low one: levels 3 and 12 make 0x3C.
    for (int x = 0; x < c.width; x++) row[x / 2] |= (uint8_t)(levels[x] << (x % 2 ? 0 : 4));

    vtest::StepFunction step = c.usePattern ? stereo::PatPlotx : stereo::Plotx;
    stereo::srand(78);
    stereo::InitLine(stereo::Line, stereo::RMat, c.y, 64);
    // Starting from the input keeps the last byte of an odd width as it was, since the loop below
    // covers whole pairs.
    std::vector<uint8_t> expected = row;
    for (int16_t k = 0; k < c.width / 2; k++) {
        int16_t left = c.reverse ? 15 - levels[2 * k] : levels[2 * k];
        int16_t right = c.reverse ? 15 - levels[2 * k + 1] : levels[2 * k + 1];
        // Left before right: a step builds on the line and the level that the step before it left
        // behind.
        uint8_t l = step((int16_t)(2 * k), c.y, left, 64, c.NumCols, stereo::Line);
        uint8_t r = step((int16_t)(2 * k + 1), c.y, right, 64, c.NumCols, stereo::Line);
        expected[k] = (uint8_t)(l * 16 + r);
    }
    int expectedDraws = vtest::DrawsSince(78);

    stereo::srand(78);
    stereo::PlotRow4(row.data(), c.width, c.y, c.reverse, c.usePattern, c.NumCols);
    EXPECT_EQ(row, expected);
    EXPECT_EQ(vtest::DrawsSince(78), expectedDraws);
}

INSTANTIATE_TEST_SUITE_P(Rows, PlotRow4,
                         ::testing::Values(RowCase{0, 16, 1280, 0, 0}, RowCase{0, 16, 1280, 9, 1},
                                           RowCase{1, 16, 1280, 70, 0}, RowCase{1, 16, 1023, 3, 1},
                                           RowCase{0, 16, 1, 0, 0}),
                         RowCaseName);

// One byte, two pixels: the high nibble is the left pixel; REVERSE inverts both.
struct NibbleCase {
    uint8_t byte;
    int16_t reverse, left, right;
};
std::ostream& operator<<(std::ostream& os, const NibbleCase& c) {
    return os << "byte=" << +c.byte << (c.reverse ? " reversed" : "");
}

class PlotRow4Nibbles : public ::testing::TestWithParam<NibbleCase> {};

// The expected byte comes from stepping the two levels by hand. The line is set up afresh before
// the second try because the steps write to it.
TEST_P(PlotRow4Nibbles, HighNibbleIsTheLeftLevel) {
    const NibbleCase& c = GetParam();
    FillNibblePattern();
    stereo::InitLine(stereo::Line, stereo::RMat, 0, 64);
    uint8_t l = stereo::PatPlotx(0, 0, c.left, 64, 16, stereo::Line);
    uint8_t r = stereo::PatPlotx(1, 0, c.right, 64, 16, stereo::Line);
    stereo::InitLine(stereo::Line, stereo::RMat, 0, 64);
    uint8_t swapped = (uint8_t)(stereo::PatPlotx(0, 0, c.right, 64, 16, stereo::Line) * 16 +
                                stereo::PatPlotx(1, 0, c.left, 64, 16, stereo::Line));
    ASSERT_NE(swapped, l * 16 + r) << "the pattern must tell the two orders apart";

    // The width is two pixels, so the second byte is a guard that must stay untouched.
    uint8_t buffer[2] = {c.byte, 0xA5};
    stereo::PlotRow4(buffer, 2, 0, c.reverse, 1, 16);
    EXPECT_EQ(buffer[0], l * 16 + r);
    EXPECT_EQ(buffer[1], 0xA5);
}

// Reversing is done per nibble and does not swap them: 0x5A holds 5 and 10, which become 15 - 5 =
// 10 and 15 - 10 = 5.
INSTANTIATE_TEST_SUITE_P(Bytes, PlotRow4Nibbles,
                         ::testing::Values(NibbleCase{0x0F, 0, 0, 15}, NibbleCase{0x0F, 1, 15, 0},
                                           NibbleCase{0xF0, 0, 15, 0}, NibbleCase{0x5A, 0, 5, 10},
                                           NibbleCase{0x5A, 1, 10, 5}));

// Width 1 has no whole pair and changes nothing. Width 5 generates bytes 0 and 1; byte 2, which
// holds pixel 4, stays 0x56.
TEST(PlotRow4Width, OddWidthLeavesTheLastPixelAsRead) {
    FillNibblePattern();
    for (int16_t width : {1, 5}) {
        std::vector<uint8_t> row = {0x12, 0x34, 0x56, 0x78};
        std::vector<uint8_t> before = row;
        stereo::PlotRow4(row.data(), width, 0, 0, 1, 16);
        for (int k = width / 2; k < 4; k++) EXPECT_EQ(row[k], before[k]) << "width " << width << " byte " << k;
    }
}

// Rows wider than the line buffer are generated as far as it goes, never past it.
TEST(RowWidth, RowsBeyondTheLineBufferStopAtItsEnd) {
    vtest::FillDistinctPattern();
    UseModuloBrightness();
    std::vector<uint8_t> row(32767, 0x0F);
    stereo::PlotRow8(row.data(), 32767, 0, 0, 256);
    // The last pixel inside the buffer did change, so the row is not cut short either.
    EXPECT_NE(row[stereo::MAXROW - 1], 0x0F);
    EXPECT_TRUE(std::all_of(row.begin() + stereo::MAXROW, row.end(), [](uint8_t b) { return b == 0x0F; }));

    FillNibblePattern();
    std::vector<uint8_t> row4(32767, 0x33);
    stereo::PlotRow4(row4.data(), 32767, 0, 0, 1, 16);
    // Two pixels share a byte, so the line buffer's end falls at byte MAXROW / 2.
    EXPECT_TRUE(std::all_of(row4.begin() + stereo::MAXROW / 2, row4.end(), [](uint8_t b) { return b == 0x33; }));
}

struct ConstantRowCase {
    int bits;
    int16_t usePattern, level;
};
std::ostream& operator<<(std::ostream& os, const ConstantRowCase& c) {
    return os << c.bits << "-bit " << (c.usePattern ? "pattern" : "random") << " level=" << c.level;
}

class ConstantPictureRow : public ::testing::TestWithParam<ConstantRowCase> {};

// One colour across the row: the pattern row from the level on, repeated
// with period 64 - level.
TEST_P(ConstantPictureRow, RepeatsWithPeriod64LessLevel) {
    // At level 5 the period is 59: pixels 0 to 58 are pattern entries 5 to 63, and pixel 59
    // repeats pixel 0. Both modes must give this, as a constant level leaves no gap to fill with
    // fresh pixels.
    const ConstantRowCase& c = GetParam();
    const int width = 1280, period = 64 - c.level;
    const int16_t y = 3;
    std::vector<uint8_t> pixels;
    if (c.bits == 8) {
        vtest::FillDistinctPattern();
        stereo::Bright[200] = c.level;
        std::vector<uint8_t> row(width, 200);
        stereo::PlotRow8(row.data(), width, y, c.usePattern, 256);
        pixels = row;
    } else {
        FillNibblePattern();
        // Times 17 puts the level in both nibbles: 9 * 17 = 153 = 0x99.
        std::vector<uint8_t> row(width / 2, (uint8_t)(c.level * 17));
        stereo::PlotRow4(row.data(), width, y, 0, c.usePattern, 16);
        for (uint8_t b : row) pixels.insert(pixels.end(), {(uint8_t)(b >> 4), (uint8_t)(b & 15)});
    }
    const uint8_t* pattern = stereo::RMat + y * 64;
    for (int x = 0; x < width; x++) {
        uint8_t expected = x + c.level < 64 ? pattern[x + c.level] : pixels[x - period];
        ASSERT_EQ(pixels[x], expected) << "x=" << x;
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, ConstantPictureRow,
                         ::testing::Values(ConstantRowCase{8, 0, 0}, ConstantRowCase{8, 1, 5},
                                           ConstantRowCase{8, 0, 15}, ConstantRowCase{4, 0, 0},
                                           ConstantRowCase{4, 1, 9}, ConstantRowCase{4, 0, 15}));

// After a row the step function's own OldLevel holds the row's last level,
// as if the step had been called for every pixel: a following pixel at level
// 0 is fresh.
TEST(RowState, RowLeavesItsLastLevelInTheStepFunction) {
    vtest::FillDistinctPattern();
    stereo::Bright[1] = 15;
    std::vector<uint8_t> row(100, 1);
    stereo::PlotRow8(row.data(), 100, 0, 0, 256);
    // Going from level 15 to 0 uncovers a fresh pixel, which costs the random step one draw. Had
    // the row left 0 as the last level, there would be no draw.
    stereo::srand(3);
    stereo::Plotx(100, 0, 0, 64, 256, stereo::Line);
    EXPECT_EQ(vtest::DrawsSince(3), 1);

    // The row now holds the generated colours, so the palette index has to be put back before it
    // is used again.
    std::fill(row.begin(), row.end(), 1);
    stereo::PlotRow8(row.data(), 100, 0, 1, 256);
    // In pattern mode the fresh pixel comes from Line[36 + 33] = Line[69], where a plain copy
    // would take Line[100]. Both are read before the step can write to the line, and they must
    // differ for the check to mean anything.
    uint8_t fresh = stereo::Line[(100 % 64) + 33], copy = stereo::Line[100];
    ASSERT_NE(fresh, copy);
    EXPECT_EQ(stereo::PatPlotx(100, 0, 0, 64, 256, stereo::Line), fresh);
}

}  // namespace
