// The sweep as a user sees it: the screen turns into the stereogram of the
// desktop band by band, one band per timer tick.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "depth_pictures.h"
#include "pictures.h"
#include "saver_run.h"
#include "stereogram_check.h"
#include "tile_check.h"

namespace {

struct SweepCase {
    int width, height;
    int bandRows;     // cyClient div 16
    int renderWidth;  // the screen's width: the Linux edition's FullWidth is on by default
};

class SweepTest : public testing::TestWithParam<SweepCase> {};

// Screenshots after every tick show a growing prefix of converted rows, a band
// at a time, and the finished screen is the desktop's stereogram.
TEST_P(SweepTest, ConvertsTheScreenBandByBandIntoTheDesktopsStereogram) {
    const SweepCase c = GetParam();
    vtest::SaverRun run;
    run.Screen(c.width, c.height, 256);
    plat::RgbImage desktop = vtest::ReliefPicture(c.width, c.height);
    run.Desktop(desktop);
    const int shots = 20;
    for (int i = 0; i < shots; ++i) {
        run.Screenshot("shot" + std::to_string(i));
        run.script.push_back("wait 55");
    }
    run.script.push_back("move 0 0");
    harness::RunResult result = run.Run({"/s"});
    ASSERT_EQ(result.status, 0) << result.err;

    std::set<int> prefixes;
    int last = 0;
    for (int i = 0; i < shots; ++i) {
        int rows = vtest::ConvertedRows(run.Shot("shot" + std::to_string(i)), desktop, c.renderWidth);
        ASSERT_GE(rows, last) << "shot " << i;
        ASSERT_TRUE(rows == c.height || rows % c.bandRows == 0) << "shot " << i << ": " << rows << " rows";
        ASSERT_LE(rows - last, 2 * c.bandRows) << "more than one band in a tick at shot " << i;
        prefixes.insert(rows);
        last = rows;
    }
    EXPECT_EQ(last, c.height);
    // Every band but those of the first paint is seen on its own.
    int firstSeen = *prefixes.upper_bound(0);
    for (int rows = firstSeen; rows < c.height; rows += c.bandRows) EXPECT_TRUE(prefixes.count(rows)) << rows;

    plat::RgbImage final = run.Shot("shot" + std::to_string(shots - 1));
    vtest::StereogramCheck check =
        vtest::CheckStereogram(vtest::LevelsOf(desktop, vtest::LevelsOn256Colours()), final, c.renderWidth);
    EXPECT_TRUE(check.ok) << check.failure;
    EXPECT_GT(check.copiesChecked, long(c.height) * (c.renderWidth - 64) / 2);
    for (int y = 0; y < c.height && c.renderWidth < c.width; ++y) {
        for (int x = c.renderWidth; x < c.width; ++x) {
            size_t i = static_cast<size_t>(y) * c.width + x;
            ASSERT_EQ(final.pixels[i], desktop.pixels[i]) << "column " << x << " row " << y << " was rendered";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, SweepTest,
                         testing::Values(SweepCase{1024, 768, 48, 1024}, SweepCase{800, 600, 37, 800},
                                         SweepCase{1600, 160, 10, 1600}),
                         [](const testing::TestParamInfo<SweepCase>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

// The screen once the first sweep is done: the saver run on the given screen
// and desktop (and settings, when given) until then, then dismissed.
plat::RgbImage SweptScreen(int width, int height, int colours, const plat::RgbImage& desktop,
                           const std::string& controlIni = "") {
    vtest::SaverRun run;
    run.Screen(width, height, colours);
    run.Desktop(desktop);
    if (!controlIni.empty()) run.ControlIni(controlIni);
    return vtest::SweptScreen(run);
}

// A screen of fewer than 16 rows still finishes: a band is at least one row.
TEST(SweepTest, ShortScreenFinishesItsSweep) {
    plat::RgbImage desktop = vtest::ReliefPicture(320, 16);
    EXPECT_EQ(vtest::ConvertedRows(SweptScreen(320, 16, 256, desktop), desktop, 320), 16);
}

// The 16 standard colours, in their order.
const std::vector<plat::Rgb> kStandardColours = {
    {0, 0, 0},       {128, 0, 0},     {0, 128, 0}, {128, 128, 0}, {0, 0, 128}, {128, 0, 128},
    {0, 128, 128},   {128, 128, 128}, {192, 192, 192}, {255, 0, 0}, {0, 255, 0}, {255, 255, 0},
    {0, 0, 255},     {255, 0, 255},   {0, 255, 255}, {255, 255, 255}};

// Displays without a 256-entry palette render through 4-bit rows: only the
// 16 standard colours appear, and the levels are the colours' places.
TEST(SweepTest, SixteenAndTrueColourDisplaysTakeTheFourBitPath) {
    for (int colours : {16, 24}) {
        plat::RgbImage desktop = vtest::ReliefPicture(640, 128);
        plat::RgbImage shot = SweptScreen(640, 128, colours, desktop);
        for (const plat::Rgb& p : shot.pixels) {
            ASSERT_NE(std::find(kStandardColours.begin(), kStandardColours.end(), p), kStandardColours.end())
                << colours << " colours";
        }
        vtest::StereogramCheck check =
            vtest::CheckStereogram(vtest::LevelsOf(desktop, vtest::LevelsOn16Colours()), shot, 640);
        EXPECT_TRUE(check.ok) << colours << " colours: " << check.failure;
        // The 16-colour levels are not the brightness: the 256-colour table must not fit.
        EXPECT_FALSE(vtest::CheckStereogram(vtest::LevelsOf(desktop, vtest::LevelsOn256Colours()), shot, 640).ok);
    }
}

// On a black desktop (level 0 everywhere) each row is its pattern row
// repeated: a tile the right way up on the 256-colour path, upside down on
// the 4-bit path, since that path reads the tile as a bottom-up DIB. Which
// tile a run picks is the random source's; any of the seven will do.
TEST(SweepTest, PatternTileIsUpsideDownOnTheFourBitPath) {
    for (int colours : {256, 16}) {
        plat::RgbImage shot = SweptScreen(256, 128, colours, vtest::SolidImage(256, 128, {0, 0, 0}),
                                          "[Screen Saver.Stereogram]\nRandom=0\nPattern=1\nDefault=0\n");
        const bool upsideDown = colours == 16;
        long rightWay = 0, wrongWay = 0;
        for (const plat::RgbImage& tile : vtest::PatternTiles()) {
            rightWay += vtest::ShowsTile(shot, tile, upsideDown, colours);
            wrongWay += vtest::ShowsTile(shot, tile, !upsideDown, colours);
        }
        EXPECT_EQ(rightWay, 1) << colours << " colours";
        EXPECT_EQ(wrongWay, 0) << colours << " colours";
    }
}

}  // namespace
