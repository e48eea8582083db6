// The screen as colours in each format, and screenshots of it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "image_result_check.h"
#include "device/screen.h"
#include "dib_bytes.h"
#include "gdi/gdi_internal.h"
#include "image/image_io.h"

namespace {

using plat::PixelFormat;
using plat::Rgb;

// Raw pixel values and, at the same position, the colour each must show.
struct ScreenCase {
    PixelFormat format;
    std::vector<uint32_t> values;
    std::vector<Rgb> colours;
};

void PrintTo(const ScreenCase& c, std::ostream* os) { *os << vtest::FormatName(c.format); }

class ScreenImageTest : public testing::TestWithParam<ScreenCase> {};

// One row, as wide as the list of values, is checked twice: straight from the screen and again
// after a trip through a PNG file. The second comparison catches a writer that swaps channels or
// loses precision.
TEST_P(ScreenImageTest, ShowsEachPixelsColourAndWritesItAsPng) {
    const ScreenCase& c = GetParam();
    plat::CreateScreen(static_cast<int>(c.values.size()), 1, c.format);
    for (size_t x = 0; x < c.values.size(); ++x) plat::Screen().Set(static_cast<int>(x), 0, c.values[x]);
    plat::RgbImage image = plat::ScreenToImage();
    EXPECT_EQ(image.width, static_cast<int>(c.values.size()));
    EXPECT_EQ(image.height, 1);
    EXPECT_EQ(image.pixels, c.colours);

    // The process id keeps parallel test processes from overwriting each other's file.
    std::string path = (std::filesystem::temp_directory_path() / ("velkora-shot-" + std::to_string(getpid()) + ".png")).string();
    std::string error;
    ASSERT_TRUE(vtest::Done(plat::WriteScreenPng(path)));
    plat::RgbImage back;
    ASSERT_TRUE(vtest::Done(plat::ReadImageFile(path, &back)));
    std::filesystem::remove(path);
    EXPECT_EQ(back.pixels, c.colours);
}

// The same value means different colours by format: 9 is red in 4 bits but light blue in 8, where
// red is 249. In 24 bits the value is the colour itself, red in the high byte, so 0x123456 gives
// 12, 34, 56.
INSTANTIATE_TEST_SUITE_P(
    Formats, ScreenImageTest,
    testing::Values(ScreenCase{PixelFormat::Bpp4, {9, 7, 15}, {{0xFF, 0, 0}, {0x80, 0x80, 0x80}, {0xFF, 0xFF, 0xFF}}},
                    ScreenCase{PixelFormat::Bpp8, {9, 249, 10}, {{0xA6, 0xCA, 0xF0}, {0xFF, 0, 0}, {0, 0, 0}}},
                    ScreenCase{PixelFormat::Bpp24, {0x123456, 0xFEDCBA}, {{0x12, 0x34, 0x56}, {0xFE, 0xDC, 0xBA}}}),
    [](const testing::TestParamInfo<ScreenCase>& info) { return vtest::FormatName(info.param.format); });

// This needs a process in which no screen exists yet, hence the assertion first. The refusal must
// carry a message and leave no file behind, and the image is empty instead of an error.
TEST(ScreenShotTest, WithoutAScreenThereIsNothingToWrite) {
    ASSERT_FALSE(plat::HasScreen());
    std::string error;
    error = vtest::Refusal(plat::WriteScreenPng("never-written.png"));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(std::filesystem::exists("never-written.png"));
    EXPECT_EQ(plat::ScreenToImage().pixels.size(), 0u);
}

}  // namespace
