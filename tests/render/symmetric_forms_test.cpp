// What the symmetric method's options make of a picture, through the program:
// the depth file's form, textures, dot styles, guide dots, viewing and
// oversampling.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>

#include "depth_scenes.h"
#include "symmetric_files.h"

namespace {

// Each test runs the program on a small depth scene and compares the pixels or the colours of what
// it draws. Stereogram() does this for most of them: it writes EightBitDome() to a file, runs with
// seed 5 and the test's own options, and reads the picture back. Two calls therefore differ just
// in their options and file form, and since the seed is fixed their pixels can be compared
// directly. Colours() reduces a picture to its distinct colours where the arrangement does not
// matter.
constexpr int kWidth = 320;
constexpr int kHeight = 32;

// A dome whose depths are whole 8-bit greys, so that every file form holds them exactly.
sirds::DepthMap EightBitDome() {
    sirds::DepthMap depth = stest::Dome(kWidth, kHeight);
    // Rounds to the nearest of 255 steps: a z of 0.5 gives 127.5, which lround takes to 128, so
    // 128/255 is stored.
    for (float& z : depth.z) z = static_cast<float>(std::lround(z * 255) / 255.0);
    return depth;
}

// The stereogram of EightBitDome() in the form given, with args.
sirds::RgbImage Stereogram(const std::vector<std::string>& args, vtest::DepthForm form = vtest::DepthForm::Grey8Png) {
    const std::string dir = harness::MakeTempDir();
    const std::string depth = dir + (form == vtest::DepthForm::Bmp24 ? "/depth.bmp" : "/depth.png");
    vtest::WriteDepth(depth, EightBitDome(), form);
    // The default seed stands before args, so a test that passes its own --seed gives the option
    // twice and relies on the later one winning.
    std::vector<std::string> all = {"--seed", "5"};
    all.insert(all.end(), args.begin(), args.end());
    harness::RunResult run = vtest::RenderSymmetric(all, depth, dir + "/out.png");
    // A function that returns a value cannot use ASSERT, so a failed run is recorded here and the
    // reading below still goes ahead.
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    return vtest::ReadColours(dir + "/out.png");
}

auto Colours(const sirds::RgbImage& picture) {
    // Tuples bring the ordering a set needs, and the sorted result is what std::includes requires
    // in the texture test.
    std::set<std::tuple<int, int, int>> colours;
    for (sirds::Rgb c : picture.pixels) colours.insert({c.r, c.g, c.b});
    return colours;
}

TEST(SymmetricFormsTest, EveryFormOfTheSameDepthsGivesTheSamePicture) {
    const sirds::RgbImage grey8 = Stereogram({});
    EXPECT_EQ(grey8.width, kWidth);
    EXPECT_EQ(grey8.height, kHeight);
    // Grey k of 255 is exactly k * 257 of 65535 (128 becomes 32896), so the 16-bit file adds no
    // rounding of its own.
    for (vtest::DepthForm form : {vtest::DepthForm::Grey16Png, vtest::DepthForm::RgbPng, vtest::DepthForm::Bmp24})
        EXPECT_EQ(Stereogram({}, form).pixels, grey8.pixels) << static_cast<int>(form);
}

TEST(SymmetricFormsTest, SixteenBitDepthsFinerThanEightBitsChangeThePicture) {
    const std::string dir = harness::MakeTempDir();
    sirds::DepthMap depth = stest::Ramp16(kWidth, kHeight);
    vtest::WriteDepth(dir + "/fine.png", depth, vtest::DepthForm::Grey16Png);
    vtest::WriteDepth(dir + "/coarse.png", depth, vtest::DepthForm::Grey8Png);
    for (const char* name : {"fine", "coarse"}) {
        harness::RunResult run = vtest::RenderSymmetric({"--seed", "5", "--no-hidden-surface"},
                                                        dir + "/" + name + ".png", dir + "/" + name + "-out.png");
        ASSERT_EQ(run.status, 0) << run.err;
    }
    // Scene, seed and options are the same for both, so the pictures can differ only if the low
    // bits of the 16-bit depths are used.
    EXPECT_NE(vtest::ReadColours(dir + "/fine-out.png").pixels, vtest::ReadColours(dir + "/coarse-out.png").pixels);
}

TEST(SymmetricFormsTest, TextureGivesEveryColour) {
    const std::string dir = harness::MakeTempDir();
    sirds::RgbImage texture{7, 5, {}};
    const sirds::Rgb kInks[] = {{200, 10, 10}, {10, 200, 10}, {10, 10, 200}, {250, 250, 0}};
    // Neighbours in a row are 3 apart modulo 4 and neighbours in a column 2 apart, so they never
    // share an ink; the first row starts 0, 3, 2, 1.
    for (int i = 0; i < 35; ++i) texture.pixels.push_back(kInks[(i * 3 + i / 7) % 4]);
    vtest::WriteColours(dir + "/tile.png", texture);
    const auto made = Colours(Stereogram({"--texture", dir + "/tile.png"}));
    const auto inks = Colours(texture);
    // The made colours must be a subset of the inks; with the equal count below, the two sets are
    // the same, with nothing blended and nothing left out.
    EXPECT_TRUE(std::includes(inks.begin(), inks.end(), made.begin(), made.end()));
    EXPECT_EQ(made.size(), inks.size());
}

TEST(SymmetricFormsTest, DotStyles) {
    const auto bw = Colours(Stereogram({"--dots", "bw"}));
    EXPECT_EQ(bw, (std::set<std::tuple<int, int, int>>{{0, 0, 0}, {255, 255, 255}}));
    const auto grey = Colours(Stereogram({"--dots", "grey"}));
    EXPECT_GT(grey.size(), 16u);
    for (auto [r, g, b] : grey) EXPECT_TRUE(r == g && g == b);
    const auto colour = Colours(Stereogram({"--dots", "colour"}));
    EXPECT_TRUE(std::any_of(colour.begin(), colour.end(), [](auto c) { return std::get<0>(c) != std::get<1>(c); }));
    // Without --dots the colours are those of the colour style, which pins the default.
    EXPECT_EQ(Colours(Stereogram({})), colour);
}

TEST(SymmetricFormsTest, GuideDotsStandInAMarginAboveThePicture) {
    const sirds::RgbImage plain = Stereogram({});
    const sirds::RgbImage guided = Stereogram({"--guide-dots"});
    const int margin = guided.height - plain.height;
    // The margin is used below as a row number and as an image height, so the test stops here
    // unless it is positive.
    ASSERT_GT(margin, 0);
    EXPECT_EQ(guided.width, plain.width);
    EXPECT_TRUE(std::equal(plain.pixels.begin(), plain.pixels.end(), guided.Row(margin)));
    sirds::RgbImage top{guided.width, margin, std::vector<sirds::Rgb>(guided.pixels.begin(), guided.pixels.begin() + guided.width * margin)};
    EXPECT_EQ(Colours(top), (std::set<std::tuple<int, int, int>>{{0, 0, 0}, {255, 255, 255}}));
}

TEST(SymmetricFormsTest, CrossEyedViewingTurnsTheDepthAsReverseDoes) {
    const sirds::RgbImage crossEyed = Stereogram({"--cross-eyed"});
    EXPECT_EQ(crossEyed.pixels, Stereogram({"--reverse"}).pixels);
    // Without this, the test would also pass if both options were ignored.
    EXPECT_NE(crossEyed.pixels, Stereogram({}).pixels);
    EXPECT_EQ(Stereogram({"--cross-eyed", "--reverse"}).pixels, Stereogram({}).pixels);
}

TEST(SymmetricFormsTest, OversamplingKeepsTheSizeAndBlendsTheDots) {
    // Black and white dots allow two colours at most, so a third can come only from blending.
    const sirds::RgbImage fine = Stereogram({"--oversample", "4", "--dots", "bw"});
    EXPECT_EQ(fine.width, kWidth);
    EXPECT_EQ(fine.height, kHeight);
    EXPECT_GT(Colours(fine).size(), 2u);  // dots averaged down into greys
}

TEST(SymmetricFormsTest, TheSameSeedGivesTheSamePicture) {
    // The number of jobs must not affect which dots are drawn.
    EXPECT_EQ(Stereogram({"--jobs", "1"}).pixels, Stereogram({"--jobs", "3"}).pixels);
    EXPECT_NE(Stereogram({}).pixels, Stereogram({"--seed", "6"}).pixels);
}

}  // namespace
