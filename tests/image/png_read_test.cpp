// The PNG reader: every colour type and depth to 8-bit RGB, transparency on
// black, and clean errors for damaged or oversized files.
#include <gtest/gtest.h>
#include <png.h>

#include <random>
#include <string>

#include "image_result_check.h"
#include "image/image_io.h"
#include "png_fixture.h"

namespace {

using vtest::EncodePng;
using vtest::PngFixture;
using plat::Rgb;

// Encodes small pictures with libpng in memory and checks what the PNG reader makes of them.
// One-row images with results worked out by hand cover colour types and depths; larger generated
// ones, whose expected pixels are computed along with the samples, cover filters and interlacing.
// A recording sink shows in which form rows are handed over, and the last tests feed cut, altered,
// oversized or foreign bytes and look at the error.
struct ColourTypeCase {
    std::string name;
    PngFixture fixture;
    std::vector<Rgb> expected;
};

void PrintTo(const ColourTypeCase& c, std::ostream* os) { *os << c.name; }

// Height stays 1. The row must already be packed, width x channels x bitDepth bits rounded up to
// whole bytes; whoever adds rows must raise height too, since libpng reads that many row pointers.
PngFixture Fixture(int width, int colourType, int bitDepth, std::vector<uint8_t> row) {
    PngFixture s;
    s.width = width;
    s.colourType = colourType;
    s.bitDepth = bitDepth;
    s.rows = {std::move(row)};
    return s;
}

// Alpha goes with palette entries in order, and entries past its end are opaque. An empty alpha
// writes no tRNS chunk at all.
PngFixture WithPalette(PngFixture s, std::vector<uint8_t> palette, std::vector<uint8_t> alpha = {}) {
    s.palette = std::move(palette);
    s.paletteAlpha = std::move(alpha);
    return s;
}

Rgb Grey(uint8_t v) { return Rgb{v, v, v}; }

class PngColourTypeTest : public testing::TestWithParam<ColourTypeCase> {};

TEST_P(PngColourTypeTest, ReadsAsEightBitRgb) {
    std::vector<uint8_t> file = EncodePng(GetParam().fixture);
    plat::RgbImage image;
    std::string error;
    ASSERT_TRUE(vtest::Done(plat::ReadPngMemory(file.data(), file.size(), &image)));
    EXPECT_EQ(image.width, GetParam().fixture.width);
    EXPECT_EQ(image.height, 1);
    EXPECT_EQ(image.pixels, GetParam().expected);
}

// Low depths are stretched to the full range: 0x1B holds the 2-bit samples 0, 1, 2, 3, which times
// 85 give 0, 85, 170, 255. For 16 bits the value is divided by 257: 0xFF00 gives 254.01, so 254,
// and 0x01C0 gives 1.74, so 2, where the high bytes alone would be 255 and 1. Alpha scales the
// colour: 200 x 128 / 255 is 100.4, so 100. Palette samples are packed from the high bits: 0xB0
// holds entries 2 and 3.
INSTANTIATE_TEST_SUITE_P(
    ColourTypes, PngColourTypeTest,
    testing::Values(
        ColourTypeCase{"Grey1", Fixture(2, PNG_COLOR_TYPE_GRAY, 1, {0x40}), {Grey(0), Grey(255)}},
        ColourTypeCase{"Grey2", Fixture(4, PNG_COLOR_TYPE_GRAY, 2, {0x1B}), {Grey(0), Grey(85), Grey(170), Grey(255)}},
        ColourTypeCase{"Grey4", Fixture(2, PNG_COLOR_TYPE_GRAY, 4, {0x1F}), {Grey(17), Grey(255)}},
        ColourTypeCase{"Grey8", Fixture(1, PNG_COLOR_TYPE_GRAY, 8, {0x80}), {Grey(128)}},
        ColourTypeCase{"Grey16", Fixture(1, PNG_COLOR_TYPE_GRAY, 16, {0x80, 0x80}), {Grey(128)}},
        // 16 bits round to the nearest 8-bit value, not down.
        ColourTypeCase{"Grey16Rounded", Fixture(2, PNG_COLOR_TYPE_GRAY, 16, {0xFF, 0x00, 0x01, 0xC0}), {Grey(254), Grey(2)}},
        // Alpha is composited on black.
        ColourTypeCase{"GreyAlpha8", Fixture(2, PNG_COLOR_TYPE_GRAY_ALPHA, 8, {200, 128, 50, 255}), {Grey(100), Grey(50)}},
        ColourTypeCase{"GreyAlpha16", Fixture(1, PNG_COLOR_TYPE_GRAY_ALPHA, 16, {0xFF, 0xFF, 0x80, 0x80}), {Grey(128)}},
        ColourTypeCase{"Rgb8", Fixture(1, PNG_COLOR_TYPE_RGB, 8, {1, 2, 3}), {Rgb{1, 2, 3}}},
        ColourTypeCase{"Rgb16", Fixture(1, PNG_COLOR_TYPE_RGB, 16, {0xFF, 0xFF, 0, 0, 0x80, 0x80}), {Rgb{255, 0, 128}}},
        ColourTypeCase{"Rgba8", Fixture(2, PNG_COLOR_TYPE_RGBA, 8, {255, 0, 0, 0, 10, 20, 30, 255}),
                       {Rgb{0, 0, 0}, Rgb{10, 20, 30}}},
        ColourTypeCase{"Rgba16", Fixture(1, PNG_COLOR_TYPE_RGBA, 16, {0xFF, 0xFF, 0, 0, 0, 0, 0xFF, 0xFF}),
                       {Rgb{255, 0, 0}}},
        ColourTypeCase{"Palette1", WithPalette(Fixture(3, PNG_COLOR_TYPE_PALETTE, 1, {0x40}), {9, 8, 7, 1, 2, 3}),
                       {Rgb{9, 8, 7}, Rgb{1, 2, 3}, Rgb{9, 8, 7}}},
        ColourTypeCase{"Palette2", WithPalette(Fixture(2, PNG_COLOR_TYPE_PALETTE, 2, {0xB0}), {0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3}),
                       {Grey(2), Grey(3)}},
        ColourTypeCase{"Palette4Transparent",
                       WithPalette(Fixture(2, PNG_COLOR_TYPE_PALETTE, 4, {0x01}), {9, 8, 7, 1, 2, 3}, {255, 0}),
                       {Rgb{9, 8, 7}, Rgb{0, 0, 0}}},
        ColourTypeCase{"Palette8", WithPalette(Fixture(2, PNG_COLOR_TYPE_PALETTE, 8, {1, 0}), {9, 8, 7, 1, 2, 3}),
                       {Rgb{1, 2, 3}, Rgb{9, 8, 7}}}),
    [](const testing::TestParamInfo<ColourTypeCase>& info) { return info.param.name; });

// The samples follow the same formula as GradientPixels, so change both together. Red depends on
// x, green on y and blue on both, which makes a misplaced pixel visible.
PngFixture Gradient(int width, int height, bool interlaced) {
    PngFixture s;
    s.width = width;
    s.height = height;
    s.colourType = PNG_COLOR_TYPE_RGB;
    s.interlaced = interlaced;
    for (int y = 0; y < height; ++y) {
        std::vector<uint8_t> row;
        for (int x = 0; x < width; ++x) row.insert(row.end(), {uint8_t(x * 20), uint8_t(y * 30), uint8_t(x + y)});
        s.rows.push_back(row);
    }
    return s;
}

std::vector<Rgb> GradientPixels(int width, int height) {
    std::vector<Rgb> pixels;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) pixels.push_back(Rgb{uint8_t(x * 20), uint8_t(y * 30), uint8_t(x + y)});
    return pixels;
}

// filters and idatBytes are passed on to the fixture, where 0 bytes keeps libpng's own chunk size.
// Width and height stand last so that a case may leave them out.
struct FilterCase {
    std::string name;
    int colourType;
    int filters;
    size_t idatBytes;
    int width = 41, height = 23;  // greys go in blocks of rows: 23 ends in a part block
};

void PrintTo(const FilterCase& c, std::ostream* os) { *os << c.name; }

class PngFilterTest : public testing::TestWithParam<FilterCase> {};

// Rows that every filter has work on, each filter alone, the image data in
// one chunk or many.
TEST_P(PngFilterTest, RowsAreUnfilteredToTheirColours) {
    const FilterCase& c = GetParam();
    PngFixture s;
    s.width = c.width;
    s.height = c.height;
    s.colourType = c.colourType;
    s.filters = c.filters;
    s.idatBytes = c.idatBytes;
    // Only 8-bit RGB and grey are handled here; another colour type would be given one byte a
    // pixel and no longer match its row length.
    const int channels = c.colourType == PNG_COLOR_TYPE_RGB ? 3 : 1;
    // A fixed seed gives the same noise on every run, so a failure can be repeated.
    std::mt19937 noise(7);
    std::vector<Rgb> expected;
    for (int y = 0; y < s.height; ++y) {
        std::vector<uint8_t> row;
        for (int x = 0; x < s.width; ++x) {
            // Smooth runs and noise: every branch of every filter is taken.
            uint8_t v[3] = {uint8_t(x * 9 + y * 5), uint8_t(noise()), uint8_t((x / 4 + y / 3) % 2 ? 17 : noise() % 4)};
            // A grey row takes v[0] alone, the smooth ramp; the noisy second and third values
            // reach only RGB rows.
            row.insert(row.end(), v, v + channels);
            expected.push_back(channels == 3 ? Rgb{v[0], v[1], v[2]} : Grey(v[0]));
        }
        s.rows.push_back(row);
    }
    std::vector<uint8_t> file = EncodePng(s);
    plat::RgbImage image;
    ASSERT_TRUE(vtest::Done(plat::ReadPngMemory(file.data(), file.size(), &image)));
    EXPECT_EQ(image.pixels, expected);
}

// A single flag leaves libpng no other filter to use; a combination lets it choose row by row. An
// RGB row of 41 pixels is 123 bytes plus its filter byte, so chunks of 64 bytes of compressed data
// can split in the middle of a row.
INSTANTIATE_TEST_SUITE_P(
    Filters, PngFilterTest,
    testing::Values(FilterCase{"GreyNone", PNG_COLOR_TYPE_GRAY, PNG_FILTER_NONE, 0},
                    FilterCase{"GreySub", PNG_COLOR_TYPE_GRAY, PNG_FILTER_SUB, 0},
                    FilterCase{"GreyUp", PNG_COLOR_TYPE_GRAY, PNG_FILTER_UP, 0},
                    FilterCase{"GreyAverage", PNG_COLOR_TYPE_GRAY, PNG_FILTER_AVG, 0},
                    FilterCase{"GreyPaeth", PNG_COLOR_TYPE_GRAY, PNG_FILTER_PAETH, 0},
                    FilterCase{"RgbSub", PNG_COLOR_TYPE_RGB, PNG_FILTER_SUB, 0},
                    FilterCase{"RgbAverage", PNG_COLOR_TYPE_RGB, PNG_FILTER_AVG, 0},
                    FilterCase{"RgbPaeth", PNG_COLOR_TYPE_RGB, PNG_FILTER_PAETH, 0},
                    FilterCase{"RgbAllInSmallChunks", PNG_COLOR_TYPE_RGB, PNG_ALL_FILTERS, 64},
                    FilterCase{"GreyPaethLarge", PNG_COLOR_TYPE_GRAY, PNG_FILTER_PAETH, 0, 1501, 1400},
                    // Each row's filter its own: blocks of rows mix them.
                    FilterCase{"GreyAll", PNG_COLOR_TYPE_GRAY, PNG_ALL_FILTERS, 0},
                    FilterCase{"GreyNoneAndUp", PNG_COLOR_TYPE_GRAY, PNG_FILTER_NONE | PNG_FILTER_UP, 0},
                    FilterCase{"GreyAllLarge", PNG_COLOR_TYPE_GRAY, PNG_ALL_FILTERS, 0, 1001, 700},
                    FilterCase{"RgbAllLarge", PNG_COLOR_TYPE_RGB, PNG_ALL_FILTERS, 0, 1001, 700}),
    [](const testing::TestParamInfo<FilterCase>& info) { return info.param.name; });

// What a sink that takes rows as stored receives, and in which form.
struct SinkRows {
    std::vector<std::vector<uint16_t>> greys16;
    std::vector<std::vector<uint8_t>> greys8;
    std::vector<std::vector<Rgb>> colours;
};

SinkRows ReadThroughSink(const PngFixture& fixture) {
    SinkRows got;
    int width = 0;
    // start must run before any row, because the row callbacks get a bare pointer and rely on the
    // width saved here. Each row is copied, so its buffer may be reused. Row numbers are ignored:
    // rows are kept in the order they arrive.
    plat::PngSink sink{
        .start = [&](int w, int) { width = w; return plat::ImageResult{}; },
        .row = [&](int, const Rgb* c) { got.colours.emplace_back(c, c + width); },
        .greyRow = [&](int, const uint8_t* g) { got.greys8.emplace_back(g, g + width); },
        .grey16Row = [&](int, const uint16_t* g) { got.greys16.emplace_back(g, g + width); }};
    std::vector<uint8_t> file = EncodePng(fixture);
    // An ASSERT would not compile here, as it returns without a value; after a failure the caller
    // still gets the rows received so far.
    EXPECT_TRUE(vtest::Done(plat::ReadPngRows(file.data(), file.size(), sink)));
    return got;
}

// 16-bit greys reach a sink that takes them whole, every bit of every
// sample, interlaced or not; with transparency they come as colours.
TEST(PngReadTest, SixteenBitGreysGoWholeToASinkThatTakesThem) {
    for (bool interlaced : {false, true}) {
        // Samples are big-endian, so 0x80, 0x7F is 0x807F. The low bytes matter: rounding to 8
        // bits or swapping the bytes would turn 0x0001 into something else.
        PngFixture s = Fixture(3, PNG_COLOR_TYPE_GRAY, 16, {0x00, 0x01, 0x80, 0x7F, 0xFF, 0xFF});
        s.height = 2;
        s.rows.push_back({0x12, 0x34, 0xFE, 0xDC, 0x00, 0x00});
        s.interlaced = interlaced;
        SinkRows got = ReadThroughSink(s);
        EXPECT_EQ(got.greys16, (std::vector<std::vector<uint16_t>>{{0x0001, 0x807F, 0xFFFF}, {0x1234, 0xFEDC, 0}}))
            << interlaced;
        EXPECT_TRUE(got.colours.empty());
        EXPECT_TRUE(got.greys8.empty());
    }
    // White at full alpha: compositing leaves it at 255, and the row must arrive as colours
    // although the sink also takes 16-bit greys.
    PngFixture withAlpha = Fixture(1, PNG_COLOR_TYPE_GRAY_ALPHA, 16, {0xFF, 0xFF, 0xFF, 0xFF});
    SinkRows got = ReadThroughSink(withAlpha);
    EXPECT_TRUE(got.greys16.empty());
    EXPECT_EQ(got.colours, (std::vector<std::vector<Rgb>>{{Grey(255)}}));
}

TEST(PngReadTest, EightBitGreysGoAsStoredToASinkThatTakesThem) {
    SinkRows got = ReadThroughSink(Fixture(2, PNG_COLOR_TYPE_GRAY, 8, {7, 200}));
    EXPECT_EQ(got.greys8, (std::vector<std::vector<uint8_t>>{{7, 200}}));
    EXPECT_TRUE(got.greys16.empty());
}

TEST(PngReadTest, InterlacedImagesAreReadWhole) {
    // At 9 x 7 each of the seven interlace passes has pixels, and the ninth column reaches past
    // the first 8 x 8 block of the pattern.
    std::vector<uint8_t> file = EncodePng(Gradient(9, 7, true));
    plat::RgbImage image;
    std::string error;
    ASSERT_TRUE(vtest::Done(plat::ReadPngMemory(file.data(), file.size(), &image)));
    EXPECT_EQ(image.pixels, GradientPixels(9, 7));
}

// Every cut of a file, anywhere before its last byte, is an error.
TEST(PngReadTest, EveryTruncationIsAnError) {
    std::vector<uint8_t> file = EncodePng(Gradient(6, 5, true));
    // The cuts run from an empty buffer to a file lacking one byte. The late ones fall inside
    // IEND, after all the picture data, so having every pixel is not enough for success.
    for (size_t n = 0; n < file.size(); ++n) {
        std::vector<uint8_t> cut(file.begin(), file.begin() + n);
        plat::RgbImage image;
        std::string error;
        error = vtest::Refusal(plat::ReadPngMemory(cut.data(), cut.size(), &image));
        EXPECT_FALSE(error.empty()) << n;
    }
}

TEST(PngReadTest, DamagedDataIsAnError) {
    std::vector<uint8_t> file = EncodePng(Gradient(6, 5, false));
    // Byte 20 begins the height in IHDR. IEND takes the last 12 bytes, so the byte 14 from the end
    // is in the checksum of the chunk before it.
    for (size_t at : {size_t{20}, file.size() / 2, file.size() - 14}) {
        std::vector<uint8_t> damaged = file;
        // XOR with a nonzero value always changes the byte, so no copy is left intact by chance.
        damaged[at] ^= 0x5A;
        plat::RgbImage image;
        std::string error;
        error = vtest::Refusal(plat::ReadPngMemory(damaged.data(), damaged.size(), &image));
        EXPECT_NE(error.find("PNG"), std::string::npos) << error;
    }
}

TEST(PngReadTest, OversizedImagesAreRefusedBeforeAllocating) {
    // One pixel over the limit. At 1 bit a pixel the row stays small: for a limit of 16384, 16385
    // bits round up to (16384 + 8) / 8 = 2049 bytes.
    PngFixture wide = Fixture(plat::kMaxImageSide + 1, PNG_COLOR_TYPE_GRAY, 1,
                        std::vector<uint8_t>((plat::kMaxImageSide + 8) / 8, 0));
    std::vector<uint8_t> file = EncodePng(wide);
    plat::RgbImage image;
    std::string error;
    error = vtest::Refusal(plat::ReadPngMemory(file.data(), file.size(), &image));
    EXPECT_NE(error.find("16384"), std::string::npos) << error;
}

TEST(PngReadTest, OtherBytesAreNotAPng) {
    const uint8_t text[] = "hello, world";
    plat::RgbImage image;
    std::string error;
    // sizeof counts the closing zero, so 13 bytes are passed, more than the 8 of a PNG signature:
    // the content is at fault, not the length.
    error = vtest::Refusal(plat::ReadPngMemory(text, sizeof text, &image));
    EXPECT_EQ(error, "not a PNG image");
}

}  // namespace
