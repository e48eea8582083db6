// line_test.cpp — the line generator: which pixels are fresh, where their
// colours come from, what repeats, and the state each step function keeps.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "BITMPLIB.h"
#include "engine_test_util.h"

namespace {

using vtest::Runs;

// Both ends are included: Range(20, 34) holds 15 values. last may be no lower than first - 1,
// which gives an empty list.
std::vector<int> Range(int first, int last) {
    std::vector<int> v(last - first + 1);
    std::iota(v.begin(), v.end(), first);
    return v;
}

// The slope stops short of to, which the tail then supplies: Ramp(15, 0, 48) is 15 down to 1 and
// 48 zeros, 63 levels, which still fits the one block that vtest::FreshPixels accepts.
std::vector<int16_t> Ramp(int from, int to, int tail) {
    std::vector<int16_t> levels;
    for (int l = from; l != to; l += (to > from ? 1 : -1)) levels.push_back((int16_t)l);
    levels.insert(levels.end(), tail, (int16_t)to);
    return levels;
}

std::vector<int> Concat(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct FreshCase {
    std::string name;
    std::vector<int16_t> levels;
    std::vector<int> fresh;
};
std::ostream& operator<<(std::ostream& os, const FreshCase& c) { return os << c.name; }

class FreshPixels : public ::testing::TestWithParam<FreshCase> {};

// When the input falls, the effective level sinks by one per pixel and each such pixel is fresh. A
// drop from 15 to 0 at pixel 20 passes levels 14 to 0 at pixels 20 to 34, so 15 pixels are fresh.
TEST_P(FreshPixels, OneFreshPixelPerLevelOfDrop) {
    const FreshCase& c = GetParam();
    // FreshPixels does not seed the source itself, so this seed has to be the one DrawsSince is
    // given below.
    stereo::srand(4);
    EXPECT_EQ(vtest::FreshPixels(c.levels), c.fresh);
    EXPECT_EQ(vtest::DrawsSince(4), (int)c.fresh.size()) << "one draw per fresh pixel";
}

// Rises are taken at once and cost nothing. In RiseEndsTheDescent pixels 10 and 11 sink to 9 and
// 8, then the input of 12 ends the descent. Rows that have fresh pixels are laid out so that no
// later pixel copies one, which would be counted as fresh too.
INSTANTIATE_TEST_SUITE_P(
    Profiles, FreshPixels,
    ::testing::Values(FreshCase{"FlatFarPlane", Runs({{0, 64}}), {}},
                      FreshCase{"Drop15To0AtPixel20", Runs({{15, 20}, {0, 44}}), Range(20, 34)},
                      FreshCase{"ClimbTakenAtOnce", Ramp(0, 15, 48), {}},
                      FreshCase{"DescentFrom15", Ramp(15, 0, 48), Range(1, 15)},
                      FreshCase{"DropOfThree", Runs({{5, 10}, {2, 20}}), Range(10, 12)},
                      FreshCase{"RiseEndsTheDescent", Runs({{10, 10}, {0, 2}, {12, 20}}), {10, 11}},
                      // the effective level falls by one per pixel whatever the input, until
                      // the input reaches it again
                      FreshCase{"DescentMeetsTheInput", Runs({{15, 5}, {10, 8}, {0, 20}}),
                                Concat(Range(5, 9), Range(13, 22))},
                      FreshCase{"SingleDeepPixel", Runs({{0, 5}, {15, 1}, {0, 20}}), Range(6, 20)}),
    [](const auto& info) { return info.param.name; });

// Every row begins at OldLevel 0, whatever the previous row ended with.
TEST(LineGenerator, PixelZeroCopiesThePatternAtItsOwnLevel) {
    for (vtest::StepFunction step : {stereo::Plotx, stereo::PatPlotx}) {
        vtest::FillDistinctPattern();
        // Leaves the step's OldLevel at 15. Without the reset at x = 0, level 3 in the next row
        // would count as a descent and pixel 0 would be fresh.
        vtest::RunRow(step, Runs({{15, 64}}));
        stereo::srand(6);
        std::vector<uint8_t> colours = vtest::RunRow(step, {3, 3}, 5);
        // At level 3, pixel 0 reads Line[3], which InitLine filled from matrix row 5.
        EXPECT_EQ(colours[0], stereo::RMat[5 * 64 + 3]);
        EXPECT_EQ(colours[1], stereo::RMat[5 * 64 + 4]);
        EXPECT_EQ(vtest::DrawsSince(6), 0);
    }
}

struct ConstantCase {
    const char* step;
    int16_t Blockx, level;
};
std::ostream& operator<<(std::ostream& os, const ConstantCase& c) {
    return os << c.step << " Blockx=" << c.Blockx << " level=" << c.level;
}

class ConstantRow : public ::testing::TestWithParam<ConstantCase> {};

TEST_P(ConstantRow, RepeatsThePatternWithPeriodBlockLessLevel) {
    const ConstantCase& c = GetParam();
    // Any name other than "Plotx" selects PatPlotx, so a misspelt case would still run.
    vtest::StepFunction step = std::string(c.step) == "Plotx" ? stereo::Plotx : stereo::PatPlotx;
    const int width = c.Blockx == 64 ? 1280 : 200;
    // Pixel x reads Line[x + level], and the output of pixel x is stored at Line[Blockx + x]. With
    // Blockx 64 and level 15 the period is 49: pixel 49 reads Line[64], the output of pixel 0. The
    // level must stay below Blockx, or a pixel would read a place not yet written in this row.
    const int period = c.Blockx - c.level;
    vtest::FillDistinctPattern();
    // Matrix rows are packed at Blockx bytes, not at 64: for Blockx 8, row 2 starts at byte 16.
    const uint8_t* pattern = stereo::RMat + (2 % c.Blockx) * c.Blockx;  // matrix row for screen row 2
    stereo::srand(9);
    std::vector<uint8_t> colours = vtest::RunRow(step, std::vector<int16_t>(width, c.level), 2, c.Blockx);
    for (int x = 0; x < width; x++) {
        if (x + c.level < c.Blockx)
            ASSERT_EQ(colours[x], pattern[x + c.level]) << "x=" << x;
        else
            ASSERT_EQ(colours[x], colours[x - period]) << "x=" << x;
        // The stored output is what later pixels copy, so the repetition depends on it.
        ASSERT_EQ(stereo::Line[c.Blockx + x], colours[x]) << "x=" << x;
    }
    // Pixel 0 starts from OldLevel 0 and the level then stays put, so there is no descent and no
    // draw.
    EXPECT_EQ(vtest::DrawsSince(9), 0);
}

// Blockx 8 with level 7 and Blockx 1 with level 0 both give period 1, a row of a single colour.
INSTANTIATE_TEST_SUITE_P(Levels, ConstantRow,
                         ::testing::Values(ConstantCase{"Plotx", 64, 0}, ConstantCase{"Plotx", 64, 1},
                                           ConstantCase{"Plotx", 64, 15}, ConstantCase{"PatPlotx", 64, 0},
                                           ConstantCase{"PatPlotx", 64, 7}, ConstantCase{"PatPlotx", 64, 15},
                                           ConstantCase{"Plotx", 8, 0}, ConstantCase{"Plotx", 8, 3},
                                           ConstantCase{"PatPlotx", 8, 7}, ConstantCase{"Plotx", 1, 0}));

// A fresh pixel x of PatPlotx takes Line[(x mod 64) + 33]: the pattern row
// below 64, the row's own output from there on.
struct PatternSourceCase {
    int freshAt;
    bool fromOutput;  // else from the pattern row
    // This is (freshAt mod 64) + 33, less 64 when it points into the output. For 30 it is 63, the
    // last pattern byte; for 31 it is 64, which is output pixel 0.
    int index;
};
std::ostream& operator<<(std::ostream& os, const PatternSourceCase& c) { return os << "fresh at " << c.freshAt; }

class PatPlotxFresh : public ::testing::TestWithParam<PatternSourceCase> {};

TEST_P(PatPlotxFresh, TakesTheByte33OnInItsBlock) {
    const PatternSourceCase& c = GetParam();
    vtest::FillDistinctPattern();
    // A drop of a single level on the last pixel makes that pixel the one fresh pixel of the row.
    std::vector<int16_t> levels = Runs({{1, c.freshAt}, {0, 1}});
    std::vector<uint8_t> colours = vtest::RunRow(stereo::PatPlotx, levels);
    uint8_t expected = c.fromOutput ? colours[c.index] : stereo::RMat[c.index];
    EXPECT_EQ(colours[c.freshAt], expected);
    // a copy at level 0 would have given Line[freshAt]
    EXPECT_NE(colours[c.freshAt], stereo::Line[c.freshAt]);
}

INSTANTIATE_TEST_SUITE_P(Offsets, PatPlotxFresh,
                         ::testing::Values(PatternSourceCase{1, false, 34}, PatternSourceCase{30, false, 63},
                                           PatternSourceCase{31, true, 0}, PatternSourceCase{32, true, 1},
                                           PatternSourceCase{63, true, 32}, PatternSourceCase{64, false, 33},
                                           PatternSourceCase{95, true, 0}, PatternSourceCase{127, true, 32}));

TEST(LineGenerator, PatPlotxDrawsNothing) {
    stereo::srand(8);
    std::vector<int16_t> levels;
    // Each odd pixel falls from 15 to an effective 14 and is fresh, so the row has 320 fresh
    // pixels that must not touch the random source.
    for (int i = 0; i < 640; i++) levels.push_back(i % 2 ? 0 : 15);
    vtest::RunRow(stereo::PatPlotx, levels);
    EXPECT_EQ(vtest::DrawsSince(8), 0);
}

// Fresh Plotx colours are random(NumCols), or 0 and 15 for two colours, one
// draw each, in pixel order.
class PlotxFresh : public ::testing::TestWithParam<int16_t> {};

TEST_P(PlotxFresh, DrawsOneColourPerFreshPixel) {
    const int16_t NumCols = GetParam();
    std::vector<int16_t> levels;  // every odd pixel drops from 15 and is fresh
    for (int i = 0; i < 1280; i++) levels.push_back(i % 2 ? 0 : 15);
    std::vector<uint8_t> fresh;
    // Seeded once for all four rows: the draws run on from row to row, 4 * 640 = 2560 in total.
    stereo::srand(21);
    for (int16_t y = 0; y < 4; y++) {
        std::vector<uint8_t> colours = vtest::RunRow(stereo::Plotx, levels, y, 64, NumCols);
        for (size_t x = 1; x < colours.size(); x += 2) fresh.push_back(colours[x]);
    }
    EXPECT_EQ(vtest::DrawsSince(21), (int)fresh.size());
    // Reseeding replays the same numbers, so each fresh colour can be worked out from its own
    // draw.
    stereo::srand(21);
    std::vector<bool> seen(256);
    for (size_t i = 0; i < fresh.size(); i++) {
        int32_t r = stereo::rand();
        // For two colours random(3) is halved, so the highest third gives 15: r = 21845 scales to
        // 1 and gives 0, r = 21846 scales to 2 and gives 15. Otherwise the draw is scaled and
        // truncated: for 7 colours, 4681 gives 0 and 4682 gives 1.
        int expected = NumCols == 2 ? (r * 3 / 32768) / 2 * 15 : r * NumCols / 32768;
        ASSERT_EQ(fresh[i], expected) << "fresh pixel " << i;
        seen[fresh[i]] = true;
    }
    int distinct = (int)std::count(seen.begin(), seen.end(), true);
    EXPECT_EQ(distinct, NumCols) << "every colour turns up (0 and 15 for two)";
}

INSTANTIATE_TEST_SUITE_P(Colours, PlotxFresh, ::testing::Values(2, 7, 16, 256));

// Plotx's OldLevel and PatPlotx's are separate.
TEST(LineGenerator, PlotxRowLeavesPatPlotxLevelAlone) {
    vtest::FillDistinctPattern();
    vtest::RunRow(stereo::PatPlotx, {0});
    // Ends with Plotx's level at 15 while the first 64 bytes of Line still hold the pattern row,
    // so the direct call below can read Line[1].
    vtest::RunRow(stereo::Plotx, Runs({{15, 64}}));
    // a shared level of 15 would make this pixel fresh: Line[34]
    EXPECT_EQ(stereo::PatPlotx(1, 0, 0, 64, 256, stereo::Line), stereo::RMat[1]);
}

TEST(LineGenerator, PatPlotxRowStartResetsOnlyItsOwnLevel) {
    vtest::FillDistinctPattern();
    vtest::RunRow(stereo::Plotx, Runs({{15, 64}}));
    // The x = 0 call resets PatPlotx's level. If it reset Plotx's as well, the Plotx call below
    // would go from 0 to 0 and draw nothing.
    stereo::PatPlotx(0, 0, 0, 64, 256, stereo::Line);
    stereo::srand(13);
    stereo::Plotx(1, 0, 0, 64, 256, stereo::Line);
    EXPECT_EQ(vtest::DrawsSince(13), 1) << "Plotx still descends from 15";
}

struct InitLineCase {
    int16_t y, Blockx, matrixRow;
};
std::ostream& operator<<(std::ostream& os, const InitLineCase& c) {
    return os << "y=" << c.y << " Blockx=" << c.Blockx;
}

class InitLine : public ::testing::TestWithParam<InitLineCase> {};

TEST_P(InitLine, CopiesMatrixRowYModBlock) {
    const InitLineCase& c = GetParam();
    vtest::FillDistinctPattern();
    // The pattern's values end at 127, so 0xEE marks the bytes that InitLine has not written.
    std::fill(std::begin(stereo::Line), std::end(stereo::Line), 0xEE);
    stereo::InitLine(stereo::Line, stereo::RMat, c.y, c.Blockx);
    for (int i = 0; i < c.Blockx; i++) ASSERT_EQ(stereo::Line[i], stereo::RMat[c.matrixRow * c.Blockx + i]) << i;
    for (int i = c.Blockx; i < stereo::LINESIZE; i++) ASSERT_EQ(stereo::Line[i], 0xEE) << i;
}

// The rows wrap at the block size: 767 = 11 * 64 + 63 gives row 63, and y = 9 with Blockx 8 gives
// row 1, which starts at byte 8.
INSTANTIATE_TEST_SUITE_P(Rows, InitLine,
                         ::testing::Values(InitLineCase{0, 64, 0}, InitLineCase{63, 64, 63}, InitLineCase{64, 64, 0},
                                           InitLineCase{65, 64, 1}, InitLineCase{767, 64, 63}, InitLineCase{9, 8, 1},
                                           InitLineCase{5, 1, 0}));

}  // namespace
