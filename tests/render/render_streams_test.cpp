// Standard input and output, .bmp output, the clock's seed, and the columns
// past the saver's 1280.
#include <gtest/gtest.h>

#include <filesystem>

#include "render_run.h"

namespace {

// Checks that velkora-render gives the same pixels whichever way its files are passed or stored,
// and that its output is right beyond column 1280. Three tests render a small relief twice with
// one seed and compare the decoded pictures, since the files themselves may differ in their bytes.
// The last renders a flat picture and compares it with itself, shifted by one repeat.
std::string DepthPng(const std::string& dir, int width, int height) {
    vtest::WritePng(dir + "/depth.png", vtest::GreyRelief(width, height));
    return dir + "/depth.png";
}

// The two dashes stand for standard input and output. After -c and its script, sh takes the next
// words as $0, $1 and $2, so the paths reach it as arguments and need no quoting inside the
// script.
TEST(RenderStreamsTest, StandardInputToStandardOutputIsTheSamePicture) {
    std::string dir = harness::MakeTempDir();
    std::string depth = DepthPng(dir, 120, 80);
    ASSERT_EQ(vtest::Render({"--seed", "9", depth, dir + "/file.png"}).status, 0);
    // The shell only connects the files; the names are the test's own.
    harness::RunResult piped = harness::RunProgram(
        "/bin/sh", {"-c", "exec \"$0\" --seed 9 - - <\"$1\" >\"$2\"", harness::ProgramPath("velkora-render"), depth,
                    dir + "/piped.png"},
        {});
    ASSERT_EQ(piped.status, 0) << piped.err;
    EXPECT_TRUE(vtest::ReadImage(dir + "/piped.png").pixels == vtest::ReadImage(dir + "/file.png").pixels);
}

TEST(RenderStreamsTest, BmpOutputHoldsTheSamePixels) {
    std::string dir = harness::MakeTempDir();
    std::string depth = DepthPng(dir, 120, 80);
    ASSERT_EQ(vtest::Render({"--seed", "9", depth, dir + "/out.png"}).status, 0);
    // The upper-case ending also checks that the output format is chosen without regard to case.
    harness::RunResult result = vtest::Render({"--seed", "9", depth, dir + "/out.BMP"});
    ASSERT_EQ(result.status, 0) << result.err;
    // These two letters open a BMP file, so a PNG written under this name would fail here.
    EXPECT_EQ(harness::ReadFile(dir + "/out.BMP").substr(0, 2), "BM");
    plat::RgbImage bmp = vtest::ReadImage(dir + "/out.BMP");
    EXPECT_EQ(bmp.width, 120);
    EXPECT_TRUE(bmp.pixels == vtest::ReadImage(dir + "/out.png").pixels);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 3);  // no temporary left
}

TEST(RenderStreamsTest, SeedFromTheClockIsPrintedAndMakesThePictureAgain) {
    std::string dir = harness::MakeTempDir();
    std::string depth = DepthPng(dir, 120, 80);
    harness::RunResult first = vtest::Render({"--background", "random", depth, dir + "/first.png"});
    ASSERT_EQ(first.status, 0) << first.err;
    // Starts above the largest seed, so only a number really read from the program's line can pass
    // the range check.
    unsigned seed = 70000;
    ASSERT_EQ(std::sscanf(first.err.c_str(), "velkora-render: seed %u\n", &seed), 1) << first.err;
    ASSERT_LE(seed, 65535u);
    harness::RunResult again =
        vtest::Render({"--background", "random", "--seed", std::to_string(seed), depth, dir + "/again.png"});
    ASSERT_EQ(again.status, 0) << again.err;
    EXPECT_TRUE(vtest::ReadImage(dir + "/first.png").pixels == vtest::ReadImage(dir + "/again.png").pixels);
}

// The saver renders every column: a flat picture at level 15 repeats every
// 49 pixels right across, past the classic 1280 columns too.
TEST(RenderStreamsTest, ColumnsPast1280AreStereogramToo) {
    std::string dir = harness::MakeTempDir();
    plat::RgbImage flat{1300, 16, std::vector<plat::Rgb>(1300 * 16, plat::Rgb{255, 255, 255})};
    vtest::WritePng(dir + "/depth.png", flat);
    ASSERT_EQ(vtest::Render({"--seed", "3", dir + "/depth.png", dir + "/out.png"}).status, 0);
    plat::RgbImage out = vtest::ReadImage(dir + "/out.png");
    const plat::Rgb levelFifteen{248, 248, 248};
    int grey = 0;
    for (int y = 0; y < 16; ++y) {
        const plat::Rgb* row = &out.pixels[static_cast<size_t>(y) * 1300];
        for (int x = 1280; x < 1300; ++x) {
            // The first column checked, 1280, is compared with column 1231, so the repeat must
            // carry on across the old limit.
            ASSERT_EQ(row[x], row[x - 49]) << "x=" << x << " y=" << y;
            grey += row[x] == levelFifteen;
        }
    }
    // A depth picture copied straight through would be one flat colour and pass the repeat check
    // as well. Of the 20 * 16 = 320 pixels looked at, fewer than 160 may therefore have that
    // colour.
    EXPECT_LT(grey, 20 * 16 / 2);
}

}  // namespace
