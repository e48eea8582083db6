// desktop_picture_test.cpp — the headless desktop on the screen: at the
// top-left at its own size, black around it, cut where the screen ends.
#include "gdi/desktop_picture.h"
#include "headless/desktop_picture.h"

#include <gtest/gtest.h>

#include <random>

#include "gdi/system_palette.h"

namespace plat {
namespace {

// Checks how a desktop picture is put on a screen surface and how it is loaded. The drawing tests
// build a picture in memory, call DrawDesktopPicture on a surface of their own and read the pixels
// back, in three pixel formats where the format matters. The palette test works on the
// process-wide SystemPalette and leaves it reset. The loading tests check only the size of the
// result or the error text.
constexpr Rgb kRed{0xFF, 0, 0}, kBlue{0, 0, 0xFF}, kWhite{0xFF, 0xFF, 0xFF}, kBlack{};

RgbImage Picture(int width, int height, Rgb fill) {
    RgbImage p;
    p.width = width;
    p.height = height;
    p.pixels.assign(static_cast<size_t>(width) * height, fill);
    return p;
}

class DesktopFormats : public testing::TestWithParam<PixelFormat> {};

TEST_P(DesktopFormats, SmallPictureSitsTopLeftOverBlack) {
    RgbImage picture = Picture(3, 2, kRed);
    // Pixels are stored by rows from the top, so index 1 is (1, 0) and index 5 = 1 * 3 + 2 is (2,
    // 1).
    picture.pixels[1] = kBlue;
    picture.pixels[5] = kWhite;
    Surface screen(5, 4, GetParam());
    DrawDesktopPicture(picture, screen);
    // Reading back through PixelToRgb lets one set of expectations serve palette indexes and
    // direct colours alike. It works because all four colours used exist exactly in each format.
    auto at = [&](int x, int y) { return PixelToRgb(screen.Get(x, y), GetParam()); };
    EXPECT_EQ(at(0, 0), kRed);
    EXPECT_EQ(at(1, 0), kBlue);
    EXPECT_EQ(at(2, 1), kWhite);
    // These three points lie right of the picture, in the far corner and below it.
    EXPECT_EQ(at(3, 0), kBlack);
    EXPECT_EQ(at(4, 3), kBlack);
    EXPECT_EQ(at(0, 2), kBlack);
}

// Large enough to be matched in bands on several threads: every pixel as
// matching its colour alone gives it, the odd last column and the cut rows
// included.
TEST_P(DesktopFormats, LargePictureMatchesEveryPixelAsItsColourAlone) {
    // The fixed seed gives the same picture on every run, so a failure can be repeated.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> channel(0, 255);
    RgbImage picture = Picture(701, 820, kBlack);
    for (Rgb& c : picture.pixels)
        c = Rgb{static_cast<uint8_t>(channel(random)), static_cast<uint8_t>(channel(random)),
                static_cast<uint8_t>(channel(random))};
    // The screen is 19 columns wider than the picture and 20 rows shorter, so one drawing covers
    // both the black margin and the cut.
    Surface screen(720, 800, GetParam());
    DrawDesktopPicture(picture, screen);
    const uint32_t black = RgbToPixel(kBlack, GetParam());
    int wrong = 0;
    for (int y = 0; y < screen.Height(); ++y)
        for (int x = 0; x < screen.Width(); ++x) {
            // Only x needs a check: the screen's 800 rows all lie within the picture's 820.
            const uint32_t expected =
                x < picture.width ? RgbToPixel(picture.pixels[static_cast<size_t>(y) * picture.width + x], GetParam()) : black;
            // The count goes up only on a mismatch, and reports stop after five so that a wholly
            // wrong picture does not flood the log.
            if (screen.Get(x, y) != expected && ++wrong <= 5)
                ADD_FAILURE() << "pixel " << x << "," << y << ": " << screen.Get(x, y) << ", alone " << expected;
        }
}

INSTANTIATE_TEST_SUITE_P(Formats, DesktopFormats,
                         testing::Values(PixelFormat::Bpp4, PixelFormat::Bpp8, PixelFormat::Bpp24));

TEST(DesktopPicture, LargerPictureIsCutAtTheScreenEdge) {
    RgbImage picture = Picture(9, 9, kBlue);
    Surface screen(4, 3, PixelFormat::Bpp24);
    DrawDesktopPicture(picture, screen);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 4; ++x) EXPECT_EQ(PixelToRgb(screen.Get(x, y), PixelFormat::Bpp24), kBlue);
    }
}

// A palette realized before (by an earlier run's program) must not colour
// the new desktop.
TEST(DesktopPicture, ScreenStartsWithTheResetPalette) {
    SystemPalette& palette = SystemPalette::Instance();
    palette.Realize({PALETTEENTRY{1, 2, 3, 0}}, false);
    // Kept to show further down that drawing really changed the palette; otherwise a Realize
    // without effect would let the test pass.
    const auto realized = palette.Colours();
    Surface screen(2, 2, PixelFormat::Bpp8);
    DrawDesktopPicture(Picture(2, 2, Rgb{1, 2, 3}), screen);
    const auto afterDrawing = palette.Colours();
    // The reset comes after the colours left by drawing were saved. It supplies the palette to
    // compare them with and keeps the realized entry from reaching later tests.
    palette.Reset();
    EXPECT_EQ(afterDrawing, palette.Colours());
    EXPECT_NE(afterDrawing, realized);
    // At 8 bits the pixel is a palette index, so it must be the entry nearest to the colour in the
    // reset palette.
    EXPECT_EQ(screen.Get(0, 0), palette.Nearest(Rgb{1, 2, 3}));
}

TEST(DesktopPicture, UnreadableFileIsRefusedWithTheReason) {
    RgbImage picture;
    std::string error;
    EXPECT_FALSE(LoadDesktopPicture("/nonexistent/desk.bmp", 64, 48, &picture, &error));
    // Searching backwards from position 0 can match only at the start, so this tests the prefix.
    // The reason after it is left open and printed on failure.
    EXPECT_EQ(error.rfind("cannot use /nonexistent/desk.bmp as the desktop picture: ", 0), 0u) << error;
}

TEST(DesktopPicture, BuiltInPictureHasTheScreenSize) {
    RgbImage picture;
    std::string error;
    ASSERT_TRUE(LoadDesktopPicture("", 64, 48, &picture, &error)) << error;
    EXPECT_EQ(picture.width, 64);
    EXPECT_EQ(picture.height, 48);
}

}  // namespace
}  // namespace plat
