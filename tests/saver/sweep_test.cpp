// The sweep as a user sees it: the screen turns into the stereogram of the
// desktop band by band, one band per timer tick.
#include <gtest/gtest.h>

#include <set>

#include "image_result_check.h"
#include "BITMPLIB.h"
#include "depth_pictures.h"
#include "gdi/system_palette.h"
#include "image/bmp_write.h"
#include "pictures.h"
#include "saver_run.h"
#include "stereogram_check.h"

namespace {

struct SweepCase {
    int width, height;
    int bandRows;     // cyClient div 16
    int renderWidth;  // at most 1280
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

    plat::RgbImage shown = vtest::AsShownOn256Colours(desktop);
    std::set<int> prefixes;
    int last = 0;
    for (int i = 0; i < shots; ++i) {
        int rows = vtest::ConvertedRows(run.Shot("shot" + std::to_string(i)), shown, c.renderWidth);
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
        vtest::CheckStereogram(vtest::LevelsOn256Colours(desktop, false), final, c.renderWidth);
    EXPECT_TRUE(check.ok) << check.failure;
    EXPECT_GT(check.copiesChecked, long(c.height) * (c.renderWidth - 64) / 2);
    for (int y = 0; y < c.height && c.renderWidth < c.width; ++y) {
        for (int x = c.renderWidth; x < c.width; ++x) {
            size_t i = static_cast<size_t>(y) * c.width + x;
            ASSERT_EQ(final.pixels[i], shown.pixels[i]) << "column " << x << " row " << y << " was rendered";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, SweepTest,
                         testing::Values(SweepCase{1024, 768, 48, 1024}, SweepCase{800, 600, 37, 800},
                                         SweepCase{1600, 160, 10, 1280}),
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
    run.script = {"wait 3000"};
    run.Screenshot("done");
    run.script.push_back("move 0 0");
    harness::RunResult result = run.Run({"/s"});
    EXPECT_EQ(result.status, 0) << result.err;
    return run.Shot("done");
}

// A screen of fewer than 16 rows still finishes: a band is at least one row.
TEST(SweepTest, ShortScreenFinishesItsSweep) {
    plat::RgbImage desktop = vtest::ReliefPicture(320, 16);
    EXPECT_EQ(vtest::ConvertedRows(SweptScreen(320, 16, 256, desktop), vtest::AsShownOn256Colours(desktop), 320), 16);
}

// Displays without a 256-entry palette render through 4-bit rows: only the
// 16 standard colours appear, and the levels are the colours' indices.
TEST(SweepTest, SixteenAndTrueColourDisplaysTakeTheFourBitPath) {
    for (int colours : {16, 24}) {
        plat::RgbImage desktop = vtest::ReliefPicture(640, 128);
        plat::RgbImage shot = SweptScreen(640, 128, colours, desktop);
        for (const plat::Rgb& p : shot.pixels) {
            ASSERT_EQ(plat::StandardColours()[plat::NearestStandardColour(p)], p) << colours << " colours";
        }
        vtest::StereogramCheck check = vtest::CheckStereogram(vtest::LevelsOn16Colours(desktop, false), shot, 640);
        EXPECT_TRUE(check.ok) << colours << " colours: " << check.failure;
    }
}

// Which tile a run picks is the random source's; the test accepts any of the
// seven and checks that the rows come from it the right way up.
plat::RgbImage Tile(int number) {
    plat::RgbImage tile;
    std::string error;
    std::string path = VELKORA_SOURCE_DIR "/resources/tiles/";
    path += std::to_string(number);
    path += ".bmp";
    EXPECT_TRUE(vtest::Done(plat::ReadImageFile(path, &tile)));
    return tile;
}

// On a black desktop (level 0 everywhere) each row is its pattern row
// repeated: tile row y mod 64 on the 256-colour path, counted from the
// bottom on the 4-bit path, since that path reads the tile as a DIB.
bool ShowsTile(const plat::RgbImage& shot, const plat::RgbImage& tile, bool upsideDown, bool paletted) {
    plat::SystemPalette& palette = plat::SystemPalette::Instance();
    palette.Reset();
    for (int y = 0; y < shot.height; ++y) {
        int ty = upsideDown ? 63 - y % 64 : y % 64;
        for (int x = 0; x < shot.width; ++x) {
            plat::Rgb c = tile.pixels[static_cast<size_t>(ty) * 64 + x % 64];
            plat::Rgb expected = paletted ? palette.At(palette.Nearest(c))
                                          : plat::StandardColours()[plat::NearestStandardColour(c)];
            if (!(shot.pixels[static_cast<size_t>(y) * shot.width + x] == expected)) return false;
        }
    }
    return true;
}

TEST(SweepTest, PatternTileIsUpsideDownOnTheFourBitPath) {
    for (int colours : {256, 16}) {
        plat::RgbImage shot = SweptScreen(256, 128, colours, vtest::SolidImage(256, 128, {0, 0, 0}),
                                          "[Screen Saver.Stereogram]\nRandom=0\nPattern=1\nDefault=0\n");
        bool paletted = colours == 256;
        // The run seeds the random source with the virtual clock's first reading, 0.
        stereo::srand(0);
        plat::RgbImage tile = Tile(791 + stereo::random(7));
        EXPECT_TRUE(ShowsTile(shot, tile, !paletted, paletted)) << colours << " colours";
        EXPECT_FALSE(ShowsTile(shot, tile, paletted, paletted)) << colours << " colours";
    }
}

}  // namespace
