// velkora-render's picture is the saver's screen: the same depth picture,
// settings, screen size and seed give the same pixels as `velkora /s`.
#include <gtest/gtest.h>

#include "depth_pictures.h"
#include "image/bmp_write.h"
#include "render_run.h"
#include "stereogram_check.h"
#include "tile_check.h"

namespace {

constexpr unsigned kSeed = 4321;

struct EqualityCase {
    const char* name;
    int colours;
    std::vector<std::string> args;  // beyond --colors and --seed
    std::string flags;              // the same settings in CONTROL.INI
    int width = 160, height = 100;  // the screen
};

// A .BMP of its own colours, given to both programs as it is: to the saver as
// its bitmap, to velkora-render as its depth picture.
std::string ColourBitmap(int width, int height) {
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) pixels[static_cast<size_t>(y) * width + x] = uint8_t((x / 20 + y / 25) % 4);
    }
    return plat::Bmp8(width, height, {{0, 0, 0}, {255, 0, 0}, {200, 200, 200}, {0, 0, 255}}, pixels);
}

void PrintTo(const EqualityCase& c, std::ostream* os) { *os << c.name; }

class RenderEqualityTest : public testing::TestWithParam<EqualityCase> {};

// The depth picture in a directory of its own, and the saver set up with it.
struct Prepared {
    std::string dir, depth;
    vtest::SaverSetup saver;
};

Prepared Prepare(const EqualityCase& c) {
    Prepared p;
    p.dir = harness::MakeTempDir();
    p.depth = p.dir + "/depth.bmp";
    harness::WriteFile(p.depth, ColourBitmap(160, 100));
    p.saver = vtest::SaverSetup{.width = c.width, .height = c.height, .colours = c.colours, .bitmapPath = p.depth,
                                .flags = c.flags, .seed = kSeed};
    return p;
}

// velkora-render of the case to out, its rows made by `jobs` processes.
void Render(const EqualityCase& c, const Prepared& p, const std::string& out, const char* jobs) {
    std::vector<std::string> args = c.args;
    args.insert(args.end(), {"--colors", std::to_string(c.colours), "--seed", std::to_string(kSeed), "--jobs", jobs,
                             p.depth, out});
    harness::RunResult result = vtest::Render(args);
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "");
}

TEST_P(RenderEqualityTest, PictureEqualsTheSaversScreen) {
    const EqualityCase& c = GetParam();
    const Prepared p = Prepare(c);
    ASSERT_NO_FATAL_FAILURE(Render(c, p, p.dir + "/out.png", "1"));
    plat::RgbImage rendered = vtest::ReadImage(p.dir + "/out.png");
    plat::RgbImage screen = vtest::SaverScreen(p.saver);
    ASSERT_EQ(rendered.width, c.width);
    ASSERT_EQ(rendered.height, c.height);
    EXPECT_TRUE(rendered.pixels == screen.pixels);
}

// Rows made side by side, each from its own place in the random sequence:
// the .bmp is the saver's screen written as a 24-bit file, byte for byte.
TEST_P(RenderEqualityTest, BmpIsTheSaversScreenByteForByteWhateverTheProcesses) {
    const EqualityCase& c = GetParam();
    const Prepared p = Prepare(c);
    const std::string screen = plat::Bmp24(vtest::SaverScreen(p.saver));
    for (const char* jobs : {"1", "3", "7"}) {
        ASSERT_NO_FATAL_FAILURE(Render(c, p, p.dir + "/out.bmp", jobs));
        EXPECT_TRUE(harness::ReadFile(p.dir + "/out.bmp") == screen) << jobs << " processes";
    }
}

const std::string kRandom = "Random=1\nPattern=0\nDefault=0\n";
const std::string kPattern = "Random=0\nPattern=1\nDefault=0\n";

INSTANTIATE_TEST_SUITE_P(
    Cases, RenderEqualityTest,
    testing::Values(EqualityCase{"Colours256Random", 256, {"--background", "random"}, kRandom},
                    EqualityCase{"Colours256Pattern", 256, {"--background", "pattern"}, kPattern},
                    EqualityCase{"Colours16Random", 16, {"--background", "random"}, kRandom},
                    EqualityCase{"Colours16Pattern", 16, {"--background", "pattern"}, kPattern},
                    EqualityCase{"Colours256DefaultReversed", 256, {"--reverse"}, "Reverse=1\n"},
                    EqualityCase{"Colours16RandomMagnifiedWithAspect", 16,
                                 {"--background=random", "--magnify", "--aspect", "--size", "240x120"},
                                 kRandom + "Magnify=1\nAspect=1\n", 240, 120},
                    // An odd width leaves the last pixel of a 4-bit row as it was read.
                    EqualityCase{"Colours16RandomOddWidth", 16, {"--background", "random", "--size", "161x100"},
                                 kRandom, 161, 100},
                    // The sweep stops at 1280 columns; the rest keeps the picture.
                    EqualityCase{"Colours256RandomWiderThanTheSweep", 256,
                                 {"--background", "random", "--magnify", "--size", "1300x60"},
                                 kRandom + "Magnify=1\n", 1300, 60},
                    EqualityCase{"Colours16PatternWiderThanTheSweep", 16,
                                 {"--background", "pattern", "--magnify", "--size", "1301x40"},
                                 kPattern + "Magnify=1\n", 1301, 40}),
    [](const testing::TestParamInfo<EqualityCase>& info) { return std::string(info.param.name); });

// A PNG is read as the brightness of its colours, (r + g + b) div 48, on
// either screen: the picture is the stereogram of those levels.
TEST(RenderPngTest, PngIsReadAsTheBrightnessOfItsColours) {
    const plat::RgbImage relief = vtest::ReliefPicture(200, 120);
    for (int colours : {256, 16}) {
        std::string dir = harness::MakeTempDir();
        vtest::WritePng(dir + "/depth.png", relief);
        harness::RunResult result = vtest::Render(
            {"--colors", std::to_string(colours), "--seed", "7", dir + "/depth.png", dir + "/out.png"});
        ASSERT_EQ(result.status, 0) << result.err;
        vtest::StereogramCheck check = vtest::CheckStereogram(
            vtest::LevelsOf(relief, vtest::BrightnessLevels(relief)), vtest::ReadImage(dir + "/out.png"), 200);
        EXPECT_TRUE(check.ok) << colours << " colours: " << check.failure;
    }
}

// --tile takes the first seed from the one given whose tile draw is that
// tile, says which, and the saver seeded with it makes the same picture. On
// a black depth picture (level 0) the picture is that tile repeated.
TEST(RenderTileTest, TileIsTheSaversWithTheSeedItNames) {
    std::string dir = harness::MakeTempDir();
    harness::WriteFile(dir + "/black.bmp", plat::Bmp8(160, 100, {{0, 0, 0}}, std::vector<uint8_t>(160 * 100, 0)));
    for (int tile = 1; tile <= 7; ++tile) {
        harness::RunResult result = vtest::Render(
            {"--tile", std::to_string(tile), "--seed", "100", dir + "/black.bmp", dir + "/out.png"});
        ASSERT_EQ(result.status, 0) << result.err;
        unsigned seed = 100;
        if (!result.err.empty()) {
            ASSERT_EQ(std::sscanf(result.err.c_str(), "velkora-render: seed %u", &seed), 1) << result.err;
        }
        plat::RgbImage rendered = vtest::ReadImage(dir + "/out.png");
        EXPECT_TRUE(vtest::ShowsTile(rendered, vtest::PatternTiles()[static_cast<size_t>(tile - 1)], false, 256))
            << "tile " << tile;
        vtest::SaverSetup saver{.width = 160, .height = 100, .bitmapPath = dir + "/black.bmp", .flags = kPattern,
                                .seed = seed};
        EXPECT_TRUE(rendered.pixels == vtest::SaverScreen(saver).pixels) << "tile " << tile;
    }
}

}  // namespace
