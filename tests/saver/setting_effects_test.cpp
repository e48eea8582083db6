// What each setting of the configuration dialog does to the picture, as a
// user sees it: the saver run on desktops and bitmaps of known colours, its
// screen judged by the stereogram checker and the tile check, never by the
// saver's own code.
#include <gtest/gtest.h>

#include <set>

#include "depth_pictures.h"
#include "image/bmp_write.h"
#include "pictures.h"
#include "saver_run.h"
#include "stereogram_check.h"
#include "tile_check.h"

namespace {

using namespace vtest::colour;

constexpr int kWidth = 320, kHeight = 160;
const std::string kSection = "[Screen Saver.Stereogram]\n";

bool IsStereogramOf(const plat::RgbImage& screen, const vtest::DepthLevels& depth) {
    return vtest::CheckStereogram(depth, screen, screen.width).ok;
}

// "Reverse 3D": on a desktop of known levels the copy distances follow
// 15 - level, on both render paths; without it they follow the level.
TEST(SettingEffectsTest, ReverseTurnsTheDepthRound) {
    const plat::RgbImage desktop = vtest::ReliefPicture(kWidth, kHeight);
    for (int colours : {256, 16}) {
        const vtest::DepthLevels depth = vtest::LevelsOf(desktop, vtest::LevelsOnScreenOf(colours));
        for (bool reverse : {false, true}) {
            vtest::SaverRun run;
            run.Screen(kWidth, kHeight, colours);
            run.Desktop(desktop);
            run.ControlIni(kSection + "Reverse=" + (reverse ? "1" : "0") + "\n");
            plat::RgbImage shot = vtest::SweptScreen(run);
            vtest::StereogramCheck check = vtest::CheckStereogram(reverse ? vtest::Reversed(depth) : depth, shot, kWidth);
            EXPECT_TRUE(check.ok) << colours << " colours, reverse " << reverse << ": " << check.failure;
            EXPECT_FALSE(IsStereogramOf(shot, reverse ? depth : vtest::Reversed(depth)))
                << colours << " colours, reverse " << reverse;
        }
    }
}

// A bitmap of known colours, unlike the desktop where it lands: checks of
// 20 pixels, black and white.
constexpr int kPictureWidth = 100, kPictureHeight = 80;
constexpr int kPictureLeft = (kWidth - kPictureWidth) / 2, kPictureTop = (kHeight - kPictureHeight) / 2;

std::string CheckedBitmap() {
    std::vector<uint8_t> pixels(static_cast<size_t>(kPictureWidth) * kPictureHeight);
    for (int y = 0; y < kPictureHeight; ++y) {
        for (int x = 0; x < kPictureWidth; ++x) pixels[static_cast<size_t>(y) * kPictureWidth + x] = (x / 20 + y / 20) % 2;
    }
    return plat::Bmp8(kPictureWidth, kPictureHeight, {kBlack, kWhite}, pixels);
}

// The desktop with the bitmap drawn over it at its own size, centred.
plat::RgbImage WithTheBitmap(plat::RgbImage desktop) {
    for (int y = 0; y < kPictureHeight; ++y) {
        for (int x = 0; x < kPictureWidth; ++x) {
            desktop.pixels[static_cast<size_t>(kPictureTop + y) * kWidth + kPictureLeft + x] =
                (x / 20 + y / 20) % 2 ? kWhite : kBlack;
        }
    }
    return desktop;
}

enum class Source { Desktop, Bitmap };

// The source the saver turned into a stereogram, or nothing when the screen
// is the stereogram of neither.
std::optional<Source> SourceShown(const plat::RgbImage& shot, const plat::RgbImage& desktop) {
    const bool ofDesktop = IsStereogramOf(shot, vtest::LevelsOf(desktop, vtest::LevelsOn256Colours()));
    const bool ofBitmap = IsStereogramOf(shot, vtest::LevelsOf(WithTheBitmap(desktop), vtest::LevelsOn256Colours()));
    if (ofDesktop == ofBitmap) return std::nullopt;
    return ofDesktop ? Source::Desktop : Source::Bitmap;
}

plat::RgbImage SourceRun(const std::string& sourceFlags, unsigned seed) {
    vtest::SaverRun run;
    run.Screen(kWidth, kHeight, 256);
    run.Desktop(vtest::ReliefPicture(kWidth, kHeight));
    harness::WriteFile(run.Path("picture.bmp"), CheckedBitmap());
    run.ControlIni(kSection + sourceFlags + "BitMap=" + run.Path("picture.bmp") + "\n");
    run.env["VELKORA_CLOCK_START"] = std::to_string(seed);
    return vtest::SweptScreen(run);
}

// "Use Desktop" and "Use Bitmap": the stereogram is of the desktop, or of the
// bitmap drawn over it.
TEST(SettingEffectsTest, UseDesktopAndUseBitmapChooseTheDepthSource) {
    const plat::RgbImage desktop = vtest::ReliefPicture(kWidth, kHeight);
    EXPECT_EQ(SourceShown(SourceRun("UseDeskTop=1\nUseBitMap=0\nUseBoth=0\n", 0), desktop), Source::Desktop);
    EXPECT_EQ(SourceShown(SourceRun("UseDeskTop=0\nUseBitMap=1\nUseBoth=0\n", 0), desktop), Source::Bitmap);
}

// "Use Either": each run, its seed fixed by the clock's first reading, takes
// one of the two; over sixteen seeds both come up.
TEST(SettingEffectsTest, UseEitherTakesBothSourcesOverManyRuns) {
    const plat::RgbImage desktop = vtest::ReliefPicture(kWidth, kHeight);
    std::set<Source> seen;
    for (unsigned seed = 0; seed < 16; ++seed) {
        std::optional<Source> shown = SourceShown(SourceRun("UseDeskTop=0\nUseBitMap=0\nUseBoth=1\n", seed * 7919), desktop);
        ASSERT_TRUE(shown.has_value()) << "seed " << seed * 7919;
        seen.insert(*shown);
    }
    EXPECT_EQ(seen.size(), 2u);
}

struct BackgroundCase {
    const char* name;
    Source source;
    const char* flags;  // Random, Pattern, Default
    bool tile;          // a pattern tile shows, else random dots
};

void PrintTo(const BackgroundCase& c, std::ostream* os) { *os << c.name; }

class BackgroundTest : public testing::TestWithParam<BackgroundCase> {};

// On a depth source of level 0 everywhere every row is its pattern row
// repeated, so the screen shows the pattern itself: a tile, or random dots.
// A black desktop, or a black bitmap magnified over the whole screen.
TEST_P(BackgroundTest, ShowsTheBackgroundTheSettingsChoose) {
    const BackgroundCase& c = GetParam();
    vtest::SaverRun run;
    run.Screen(256, 128, 256);
    run.Desktop(vtest::SolidImage(256, 128, kBlack));
    harness::WriteFile(run.Path("black.bmp"), plat::Bmp8(64, 64, {kBlack}, std::vector<uint8_t>(64 * 64, 0)));
    const bool bitmap = c.source == Source::Bitmap;
    run.ControlIni(kSection + "UseDeskTop=" + (bitmap ? "0" : "1") + "\nUseBitMap=" + (bitmap ? "1" : "0") +
                   "\nMagnify=1\nBitMap=" + run.Path("black.bmp") + "\n" + c.flags);
    plat::RgbImage shot = vtest::SweptScreen(run);
    ASSERT_TRUE(IsStereogramOf(shot, vtest::LevelsOf(vtest::SolidImage(256, 128, kBlack), vtest::LevelsOn256Colours())));
    EXPECT_EQ(vtest::ShowsAnyTile(shot, 256), c.tile);
    if (!c.tile) {
        std::set<uint32_t> colours;
        for (const plat::Rgb& p : shot.pixels) colours.insert((uint32_t(p.r) << 16) | (uint32_t(p.g) << 8) | p.b);
        EXPECT_GT(colours.size(), 200u) << "random dots take any of the 256 colours";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Backgrounds, BackgroundTest,
    testing::Values(BackgroundCase{"RandomOnTheDesktop", Source::Desktop, "Random=1\nPattern=0\nDefault=0\n", false},
                    BackgroundCase{"RandomOnABitmap", Source::Bitmap, "Random=1\nPattern=0\nDefault=0\n", false},
                    BackgroundCase{"PatternOnTheDesktop", Source::Desktop, "Random=0\nPattern=1\nDefault=0\n", true},
                    BackgroundCase{"PatternOnABitmap", Source::Bitmap, "Random=0\nPattern=1\nDefault=0\n", true},
                    // "Default": random dots for the desktop, a tile for a bitmap.
                    BackgroundCase{"DefaultOnTheDesktopIsRandom", Source::Desktop, "Random=0\nPattern=0\nDefault=1\n",
                                   false},
                    BackgroundCase{"DefaultOnABitmapIsATile", Source::Bitmap, "Random=0\nPattern=0\nDefault=1\n", true}),
    [](const testing::TestParamInfo<BackgroundCase>& info) { return std::string(info.param.name); });

}  // namespace
