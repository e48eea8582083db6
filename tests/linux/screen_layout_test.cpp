// screen_layout_test.cpp — where the stereograms go on a screen of given
// monitors and settings, and the dot sizes monitors of each density get.
#include "screen_layout.h"

#include <gtest/gtest.h>

namespace edition {
namespace {

// Checks the layout arithmetic directly, without starting the saver. Each layout case passes a
// screen size, monitors and settings to PlanLayout, then compares the areas one by one and the
// uncovered rectangles by their total size. A second table gives DotSizeFor a density and a
// setting and expects the pixels per dot. Positions are in pixels but area sizes are in dots, so a
// size must be multiplied by the dot before it is compared with the screen.
bool Same(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// For example, {0, 0, 960, 540, 2} covers 1920 x 1080 pixels.
struct AreaWanted {
    int16_t x, y, cx, cy, dot;
};

struct LayoutCase {
    const char* name;
    int16_t cxScreen, cyScreen;
    std::vector<MonitorInfo> monitors;
    EditionSettings settings;
    std::vector<AreaWanted> areas;
    // A total and not a list of rectangles, so the case does not depend on how PlanLayout splits
    // the uncovered part.
    long uncoveredPixels;
};

void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

// Renew stays 0, as no layout case varies it. The values follow the field order of
// EditionSettings.
EditionSettings With(int fullWidth, int monitors, int dotSize) { return EditionSettings{fullWidth, monitors, dotSize, 0}; }

const EditionSettings kDefaults;

class PlanLayoutTest : public testing::TestWithParam<LayoutCase> {};

TEST_P(PlanLayoutTest, PlacesTheAreasAndLeavesTheRestUncovered) {
    const LayoutCase& c = GetParam();
    ScreenLayout layout = PlanLayout(c.cxScreen, c.cyScreen, c.monitors, c.settings);
    // This must be fatal, because the loop below indexes layout.areas by the expected count.
    ASSERT_EQ(layout.areas.size(), c.areas.size());
    for (size_t i = 0; i < c.areas.size(); ++i) {
        const Area& a = layout.areas[i];
        const AreaWanted& w = c.areas[i];
        EXPECT_EQ(a.x, w.x) << i;
        EXPECT_EQ(a.y, w.y) << i;
        EXPECT_EQ(a.cx, w.cx) << i;
        EXPECT_EQ(a.cy, w.cy) << i;
        EXPECT_EQ(a.dot, w.dot) << i;
    }
    long uncovered = 0;
    for (const RECT& r : layout.uncovered) uncovered += long(r.right - r.left) * (r.bottom - r.top);
    EXPECT_EQ(uncovered, c.uncoveredPixels);
    long area = 0;
    for (const Area& a : layout.areas) area += long(a.cx) * a.dot * a.cy * a.dot;
    // An area overlapping another would be counted twice and push the sum above the screen's size;
    // a gap missing from uncovered would leave it below.
    EXPECT_EQ(area + uncovered, long(c.cxScreen) * c.cyScreen) << "covered and uncovered make the screen";
}

// With only the rectangle given, the density stays unknown, and automatic dots are then one pixel.
const MonitorInfo kScreen1024{{0, 0, 1024, 768}};

// Sizes round down to whole dots and the remainder is uncovered: 640 pixels in dots of 3 make 213
// dots, or 639 pixels, leaving one column of 480. With dots of 4, a monitor 3 pixels wide falls
// back to dots of 1, while its neighbour of 637 pixels takes 159 dots and leaves one column. With
// one area across both monitors, the first one's 288 dots per inch give dots of 3, so 2000 x 1000
// becomes 666 x 333 dots covering 1998 x 999 pixels.
INSTANTIATE_TEST_SUITE_P(
    Screens, PlanLayoutTest,
    testing::Values(
        LayoutCase{"ClassicScreen", 1024, 768, {kScreen1024}, kDefaults, {{0, 0, 1024, 768, 1}}, 0},
        LayoutCase{"NoMonitorsIsTheScreen", 800, 600, {}, kDefaults, {{0, 0, 800, 600, 1}}, 0},
        LayoutCase{"FullWidth", 1920, 1080, {{{0, 0, 1920, 1080}}}, kDefaults, {{0, 0, 1920, 1080, 1}}, 0},
        LayoutCase{"ClassicWidth", 1920, 1080, {{{0, 0, 1920, 1080}}}, With(0, 1, 0), {{0, 0, 1280, 1080, 1}},
                   640L * 1080},
        LayoutCase{"ClassicWidthOnANarrowScreen", 1024, 768, {kScreen1024}, With(0, 1, 0), {{0, 0, 1024, 768, 1}}, 0},
        LayoutCase{"TwoMonitors", 3200, 1200, {{{0, 0, 1920, 1080}}, {{1920, 0, 3200, 1024}}}, kDefaults,
                   {{0, 0, 1920, 1080, 1}, {1920, 0, 1280, 1024, 1}}, 1920L * 120 + 1280L * 176},
        LayoutCase{"ClassicWidthOnEachMonitor", 3200, 1200, {{{0, 0, 1920, 1080}}, {{1920, 0, 3200, 1024}}},
                   With(0, 1, 0), {{0, 0, 1280, 1080, 1}, {1920, 0, 1280, 1024, 1}}, 3200L * 1200 - 1280L * 2104},
        LayoutCase{"OneAcrossTheMonitors", 3200, 1200, {{{0, 0, 1920, 1080}}, {{1920, 0, 3200, 1024}}},
                   With(1, 0, 0), {{0, 0, 3200, 1200, 1}}, 0},
        LayoutCase{"AMirrorCountsOnce", 3200, 1200, {{{0, 0, 1600, 1200}}, {{0, 0, 1600, 1200}}, {{1600, 0, 3200, 1200}}},
                   kDefaults, {{0, 0, 1600, 1200, 1}, {1600, 0, 1600, 1200, 1}}, 0},
        LayoutCase{"AMonitorPartlyOffTheScreen", 1000, 500, {{{500, 0, 1500, 500}}}, kDefaults, {{500, 0, 500, 500, 1}},
                   500L * 500},
        LayoutCase{"AMonitorOffTheScreenIsLeftOut", 1000, 500, {{{0, 0, 1000, 500}}, {{1000, 0, 2000, 500}}},
                   kDefaults, {{0, 0, 1000, 500, 1}}, 0},
        LayoutCase{"DotsOfTwo", 1920, 1080, {{{0, 0, 1920, 1080}}}, With(1, 1, 2), {{0, 0, 960, 540, 2}}, 0},
        LayoutCase{"DotsOfThreeLeaveAnEdge", 640, 480, {{{0, 0, 640, 480}}}, With(1, 1, 3), {{0, 0, 213, 160, 3}},
                   1L * 480},
        LayoutCase{"DotsBiggerThanAMonitorAreOnePixel", 640, 480, {{{0, 0, 3, 480}}, {{3, 0, 640, 480}}},
                   With(1, 1, 4), {{0, 0, 3, 480, 1}, {3, 0, 159, 120, 4}}, 1L * 480},
        LayoutCase{"RowsAreAtMost8192Dots", 8192, 100, {{{0, 0, 8192, 100}}}, kDefaults, {{0, 0, 8192, 100, 1}}, 0},
        LayoutCase{"AutomaticDotsPerMonitor", 2000, 1000, {{{0, 0, 1000, 1000}, 192, 192}, {{1000, 0, 2000, 1000}}},
                   kDefaults, {{0, 0, 500, 500, 2}, {1000, 0, 1000, 1000, 1}}, 0},
        LayoutCase{"OneAcrossTakesTheFirstMonitorsDensity", 2000, 1000,
                   {{{0, 0, 1000, 1000}, 288, 288}, {{1000, 0, 2000, 1000}}}, With(1, 0, 0), {{0, 0, 666, 333, 3}},
                   2000L * 1000 - 1998L * 999}),
    [](const testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

// The classic width is 1280 pixels whatever the dot size, so dots of 2 give 640 columns, while the
// area's monitor keeps its full 1920 pixels.
TEST(PlanLayoutTest, TheMonitorOfAnAreaIsItsWholeMonitor) {
    ScreenLayout layout = PlanLayout(1920, 1080, {{{0, 0, 1920, 1080}}}, With(0, 1, 2));
    ASSERT_EQ(layout.areas.size(), 1u);
    EXPECT_TRUE(Same(layout.areas[0].monitor, RECT{0, 0, 1920, 1080}));
    EXPECT_EQ(layout.areas[0].cx, 640);
}

// A setting of 0 asks for the size from the density; any other value in the table is the answer
// itself.
struct DensityCase {
    UINT dpiX, dpiY;
    int setting;
    int16_t dot;
};

// The density over 96 is rounded to the nearest whole: 141 gives 1.47 and so 1, 144 gives 1.5 and
// so 2, 240 gives 2.5 and so 3. 500 would give 5 but stops at 4. Densities as low as 47 or as high
// as 3048 are not believed and give 1, and so does 192 x 96, where the two directions differ too
// much; 192 x 150 is still accepted. The last row shows a setting of 1 overruling a density that
// would give 3.
TEST(DotSizeForTest, OnePixelPer96DotsPerInchWhenTheSizeIsBelievable) {
    const DensityCase cases[] = {
        {96, 96, 0, 1},   {0, 0, 0, 1},     {141, 141, 0, 1}, {144, 144, 0, 2}, {163, 163, 0, 2},
        {192, 192, 0, 2}, {240, 240, 0, 3}, {280, 282, 0, 3}, {384, 384, 0, 4}, {500, 500, 0, 4},
        {47, 47, 0, 1},   {3048, 3048, 0, 1}, {192, 96, 0, 1},  {192, 150, 0, 2}, {96, 96, 3, 3},
        {0, 0, 4, 4},     {300, 300, 1, 1},
    };
    for (const DensityCase& c : cases) {
        MonitorInfo m{{0, 0, 100, 100}, c.dpiX, c.dpiY};
        EXPECT_EQ(DotSizeFor(m, c.setting), c.dot) << c.dpiX << "x" << c.dpiY << " setting " << c.setting;
    }
}

}  // namespace
}  // namespace edition
