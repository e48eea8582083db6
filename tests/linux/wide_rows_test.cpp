// wide_rows_test.cpp — rows wider than the engine's line buffer: the same
// pixels as the engine's row functions as far as those go, the generator's
// copy rule beyond, and the engine's own functions up to their width.
#include "wide_rows.h"

#include <gtest/gtest.h>

#include <vector>

#include "BITMPLIB.h"

namespace edition {
namespace {

constexpr int16_t kWide = 3000;

// A row of palette indices whose levels (Bright) climb and fall in steps.
std::vector<uint8_t> Row8(int16_t width) {
    std::vector<uint8_t> row(width);
    for (int16_t x = 0; x < width; ++x) row[x] = static_cast<uint8_t>((x / 37) % 16);
    return row;
}

void Prepare() {
    for (int i = 0; i < 256; ++i) stereo::Bright[i] = static_cast<int16_t>(i % 16);
    stereo::srand(7);
    stereo::InitRMat(stereo::RMat, 256, stereo::BLOCKX);
    stereo::srand(11);
}

struct WideCase {
    const char* name;
    int16_t usePattern;
};

class WideRow8Test : public testing::TestWithParam<WideCase> {};

TEST_P(WideRow8Test, BeginsAsTheEnginesRowAndCopiesByTheRuleBeyondIt) {
    const int16_t pattern = GetParam().usePattern;
    Prepare();
    std::vector<uint8_t> engine = Row8(stereo::MAXROW);
    stereo::PlotRow8(engine.data(), stereo::MAXROW, 5, pattern, 256);
    Prepare();
    std::vector<uint8_t> wide = Row8(kWide);
    PlotWideRow8(wide.data(), kWide, 5, pattern, 256);
    EXPECT_TRUE(std::equal(engine.begin(), engine.end(), wide.begin()));

    const std::vector<uint8_t> levels = Row8(kWide);
    int oldLevel = 0, copies = 0;
    for (int x = 0; x < kWide; ++x) {
        const int level = levels[x];
        if (level < oldLevel) {
            --oldLevel;
            continue;
        }
        oldLevel = level;
        const int source = x - (stereo::BLOCKX - level);
        if (source < stereo::MAXROW) continue;
        ASSERT_EQ(wide[x], wide[source]) << "x=" << x;
        ++copies;
    }
    EXPECT_GT(copies, 1500);
}

TEST_P(WideRow8Test, UpToTheEnginesWidthIsTheEnginesRow) {
    const int16_t pattern = GetParam().usePattern;
    for (int16_t width : {int16_t(1), int16_t(1024), stereo::MAXROW}) {
        Prepare();
        std::vector<uint8_t> engine = Row8(width);
        stereo::PlotRow8(engine.data(), width, 3, pattern, 256);
        Prepare();
        std::vector<uint8_t> wide = Row8(width);
        PlotWideRow8(wide.data(), width, 3, pattern, 256);
        EXPECT_EQ(wide, engine) << width;
    }
}

INSTANTIATE_TEST_SUITE_P(Dots, WideRow8Test, testing::Values(WideCase{"Random", 0}, WideCase{"Pattern", 1}),
                         [](const testing::TestParamInfo<WideCase>& info) { return std::string(info.param.name); });

// Two pixels a byte: the engine's nibbles as far as its line goes; an odd
// width leaves the last pixel as it was.
TEST(WideRow4Test, BeginsAsTheEnginesRowAndLeavesAnOddLastPixel) {
    auto row4 = [](int16_t width) {
        std::vector<uint8_t> row((width + 1) / 2);
        for (size_t k = 0; k < row.size(); ++k) row[k] = static_cast<uint8_t>(((k / 20) % 16) * 17);
        return row;
    };
    Prepare();
    std::vector<uint8_t> engine = row4(stereo::MAXROW);
    stereo::PlotRow4(engine.data(), stereo::MAXROW, 9, 1, 0, 16);
    Prepare();
    std::vector<uint8_t> wide = row4(kWide + 1);
    const uint8_t last = wide.back();
    PlotWideRow4(wide.data(), kWide + 1, 9, 1, 0, 16);
    EXPECT_TRUE(std::equal(engine.begin(), engine.end(), wide.begin()));
    EXPECT_EQ(wide.back(), last);
}

}  // namespace
}  // namespace edition
