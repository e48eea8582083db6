// tile_choice_test.cpp — [Velkora] Tile fixes the pattern tile: on a black
// desktop (all far plane) the screen repeats that tile, whatever the seed.
#include <gtest/gtest.h>

#include <string>

#include "depth_pictures.h"
#include "saver_run.h"
#include "tile_check.h"

namespace vtest {
namespace {

constexpr int kTile = 64;

plat::RgbImage TopLeftTile(const plat::RgbImage& shot) {
    plat::RgbImage part{kTile, kTile, {}};
    for (int y = 0; y < kTile; ++y)
        for (int x = 0; x < kTile; ++x) part.pixels.push_back(shot.pixels[static_cast<size_t>(y) * shot.width + x]);
    return part;
}

plat::RgbImage SweepWithTile(const std::string& tileKey, const std::string& clockStart) {
    SaverRun run;
    run.Screen(160, 128, 256);
    run.Desktop(plat::RgbImage{160, 128, std::vector<plat::Rgb>(160 * 128, plat::Rgb{0, 0, 0})});
    run.env["VELKORA_CLOCK_START"] = clockStart;
    std::string ini = "[Screen Saver.Stereogram]\nPattern=1\nDefault=0\n[Velkora]\n";
    run.ControlIni(ini.append(tileKey).append("\n"));
    run.script = {"wait 3000"};
    run.Screenshot("shot");
    run.script.push_back("move 2 2");
    harness::RunResult result = run.Run({"/s"});
    EXPECT_EQ(result.status, 0) << result.err;
    return TopLeftTile(run.Shot("shot"));
}

TEST(TileChoice, TheTileNamedIsDrawnWhateverTheSeed) {
    for (int tile : {1, 4, 7}) {
        const plat::RgbImage& expected = PatternTiles()[static_cast<size_t>(tile - 1)];
        for (const char* clock : {"1", "31337"}) {
            std::string key = "Tile=";
            EXPECT_TRUE(ShowsTile(SweepWithTile(key.append(std::to_string(tile)), clock), expected, false, 256))
                << "tile " << tile << ", clock " << clock;
        }
    }
}

// Without a valid tile the choice is left to chance: different seeds give
// different tiles among these starts.
TEST(TileChoice, NoneOrABadValueLeavesTheChoiceToChance) {
    for (const char* key : {"Tile=0", "Tile=8", "Tile=-1", "Tile=x"}) {
        bool differ = false;
        const plat::RgbImage first = SweepWithTile(key, "1");
        for (const char* clock : {"9000", "20000", "33333", "47000", "61000"}) differ |= !(SweepWithTile(key, clock).pixels == first.pixels);
        EXPECT_TRUE(differ) << key;
    }
}

}  // namespace
}  // namespace vtest
