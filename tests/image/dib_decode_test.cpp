// Golden pixels of the DIB decoder: every bit count, both row orders, and the
// run-length encodings with their escapes.
#include <gtest/gtest.h>

#include <string>

#include "dib_bytes.h"

namespace {

using vtest::MakeDib;
using vtest::ParsedDib;
using vtest::Picture;

constexpr int64_t _ = -1;  // a pixel the data never reached

struct DecodeCase {
    std::string name;
    int32_t width, height;
    int bitCount;
    uint32_t compression;
    std::vector<uint8_t> bits;
    std::vector<int64_t> expected;  // top row first
};

void PrintTo(const DecodeCase& c, std::ostream* os) { *os << c.name; }

class DecodeTest : public testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeTest, GivesTheGoldenPixels) {
    const DecodeCase& c = GetParam();
    int entries = c.bitCount <= 8 ? 1 << c.bitCount : 0;
    ParsedDib parsed(MakeDib(c.width, c.height, c.bitCount, c.compression, entries, c.bits));
    ASSERT_TRUE(parsed.ok) << parsed.why;
    plat::DecodedDib decoded = plat::DecodeDib(parsed.dib);
    EXPECT_EQ(decoded.width, c.width);
    EXPECT_EQ(decoded.height, c.height < 0 ? -c.height : c.height);
    EXPECT_EQ(decoded.indexed, c.bitCount <= 8);
    EXPECT_EQ(Picture(decoded), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Formats, DecodeTest,
    testing::Values(
        // Bottom-up: the first row stored is the bottom row.
        DecodeCase{"Bpp1", 3, 2, 1, BI_RGB, {0xA0, 0, 0, 0, 0x60, 0, 0, 0}, {0, 1, 1, 1, 0, 1}},
        DecodeCase{"Bpp4", 3, 2, 4, BI_RGB, {0x12, 0x30, 0, 0, 0xAB, 0xC0, 0, 0}, {10, 11, 12, 1, 2, 3}},
        DecodeCase{"Bpp8", 5, 1, 8, BI_RGB, {9, 8, 7, 6, 5, 0, 0, 0}, {9, 8, 7, 6, 5}},
        DecodeCase{"Bpp24", 2, 1, 24, BI_RGB, {0x01, 0x02, 0x03, 0x0A, 0x0B, 0x0C, 0, 0}, {0x030201, 0x0C0B0A}},
        DecodeCase{"Bpp8TopDown", 2, -2, 8, BI_RGB, {5, 6, 0, 0, 7, 8, 0, 0}, {5, 6, 7, 8}},
        DecodeCase{"Bpp4TopDown", 3, -2, 4, BI_RGB, {0x12, 0x30, 0, 0, 0xAB, 0xC0, 0, 0}, {1, 2, 3, 10, 11, 12}},
        // Run, end of line, delta (1, 1) from the start of scan 1, run, end of bitmap.
        DecodeCase{"Rle8RunsAndDelta", 4, 3, 8, BI_RLE8,
                   {3, 5, 0, 0, 0, 2, 1, 1, 2, 9, 0, 1},
                   {_, 9, 9, _, _, _, _, _, 5, 5, 5, _}},
        // A literal run of three (odd) is padded to a word before the next code.
        DecodeCase{"Rle8OddLiteral", 4, 1, 8, BI_RLE8, {0, 3, 1, 2, 3, 0, 1, 4, 0, 1}, {1, 2, 3, 4}},
        DecodeCase{"Rle8EvenLiteral", 5, 1, 8, BI_RLE8, {0, 4, 1, 2, 3, 4, 1, 5, 0, 1}, {1, 2, 3, 4, 5}},
        // The data ends inside a literal: what exists is drawn, nothing after.
        DecodeCase{"Rle8EndsEarly", 8, 1, 8, BI_RLE8, {4, 7, 0, 5, 1, 2}, {7, 7, 7, 7, 1, 2, _, _}},
        DecodeCase{"Rle8RunPastTheRightEdge", 3, 2, 8, BI_RLE8,
                   {5, 4, 0, 0, 1, 2, 0, 1}, {2, _, _, 4, 4, 4}},
        DecodeCase{"Rle8DeltaPastTheRightEdge", 3, 2, 8, BI_RLE8,
                   {0, 2, 255, 0, 1, 5, 0, 0, 1, 6, 0, 1}, {6, _, _, _, _, _}},
        DecodeCase{"Rle8DeltaPastTheTop", 2, 2, 8, BI_RLE8, {1, 3, 0, 2, 0, 9, 1, 4, 0, 1}, {_, _, 3, _}},
        DecodeCase{"Rle8NoEndOfBitmap", 2, 2, 8, BI_RLE8, {2, 3}, {_, _, 3, 3}},
        DecodeCase{"Rle8TopDown", 2, -2, 8, BI_RLE8, {2, 3, 0, 0, 1, 4, 0, 1}, {3, 3, 4, _}},
        // Runs alternate the two nibbles of their byte.
        DecodeCase{"Rle4Run", 5, 1, 4, BI_RLE4, {5, 0x12, 0, 1}, {1, 2, 1, 2, 1}},
        // Three pixels take two bytes (a word): no padding; five take three, padded to four.
        DecodeCase{"Rle4OddLiterals", 8, 1, 4, BI_RLE4,
                   {0, 3, 0xAB, 0xC0, 0, 5, 0x12, 0x34, 0x50, 0, 0, 1},
                   {10, 11, 12, 1, 2, 3, 4, 5}},
        DecodeCase{"Rle4Delta", 3, 2, 4, BI_RLE4, {0, 2, 2, 1, 1, 0xF0, 0, 1}, {_, _, 15, _, _, _}},
        DecodeCase{"Rle4EndsEarly", 6, 1, 4, BI_RLE4, {0, 6, 0x12}, {1, 2, _, _, _, _}},
        DecodeCase{"Rle4RunPastTheRightEdge", 3, 1, 4, BI_RLE4, {7, 0x9A, 0, 1}, {9, 10, 9}}),
    [](const testing::TestParamInfo<DecodeCase>& info) { return info.param.name; });

// 16 and 32 bits: plain (5-5-5 and 8-8-8 in the low bytes) and with masks,
// after a 40-byte header or in the fields of the later forms, as current
// programs write them. Channels narrower than 8 bits are spread over 0..255.
struct MaskedCase {
    std::string name;
    int bitCount;
    uint32_t headerSize;  // 0: BI_RGB, no masks
    uint32_t masks[3];
    std::vector<uint8_t> bits;
    std::vector<int64_t> expected;
};

void PrintTo(const MaskedCase& c, std::ostream* os) { *os << c.name; }

class MaskedDecodeTest : public testing::TestWithParam<MaskedCase> {};

TEST_P(MaskedDecodeTest, GivesTheGoldenColours) {
    const MaskedCase& c = GetParam();
    const int32_t width = static_cast<int32_t>(c.expected.size());
    vtest::DibBytes bytes = c.headerSize ? vtest::MakeMaskedDib(width, 1, c.bitCount, c.headerSize, c.masks, c.bits)
                                         : MakeDib(width, 1, c.bitCount, BI_RGB, 0, c.bits);
    ParsedDib parsed(bytes);
    ASSERT_TRUE(parsed.ok) << parsed.why;
    plat::DecodedDib decoded = plat::DecodeDib(parsed.dib);
    EXPECT_FALSE(decoded.indexed);
    EXPECT_EQ(Picture(decoded), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Formats, MaskedDecodeTest,
    testing::Values(
        MaskedCase{"Rgb16", 16, 0, {}, {0x00, 0x7C, 0xE0, 0x03, 0x1F, 0x00, 0x10, 0x42},
                   {0xFF0000, 0x00FF00, 0x0000FF, 0x848484}},
        MaskedCase{"Rgb32", 32, 0, {}, {0x01, 0x02, 0x03, 0xFF, 0x0A, 0x0B, 0x0C, 0x00}, {0x030201, 0x0C0B0A}},
        MaskedCase{"Masks565", 16, 40, {0xF800, 0x07E0, 0x001F}, {0xE0, 0x07, 0x20, 0x00, 0x00, 0xF8, 0x00, 0x00},
                   {0x00FF00, 0x000400, 0xFF0000, 0x000000}},
        MaskedCase{"Masks555InV4Header", 16, 108, {0x7C00, 0x03E0, 0x001F}, {0xFF, 0x7F, 0x00, 0x00},
                   {0xFFFFFF, 0x000000}},
        MaskedCase{"MasksBgrOrder32", 32, 40, {0x000000FF, 0x0000FF00, 0x00FF0000},
                   {0x11, 0x22, 0x33, 0x44}, {0x112233}},
        MaskedCase{"MasksWithAlphaInV5Header", 32, 124, {0x00FF0000, 0x0000FF00, 0x000000FF},
                   {0x10, 0x20, 0x30, 0x80}, {0x302010}},
        MaskedCase{"TenBitChannels", 32, 40, {0x3FF00000, 0x000FFC00, 0x000003FF},
                   {0xFF, 0x03, 0x00, 0x3F}, {0xFC00FF}},
        MaskedCase{"ChannelWithoutBits", 16, 40, {0x7C00, 0x03E0, 0}, {0xFF, 0x7F}, {0xFFFF00}}),
    [](const testing::TestParamInfo<MaskedCase>& info) { return info.param.name; });

// The OS/2 1.x form: WORD sizes, always bottom-up, three bytes a colour.
TEST(CoreHeaderTest, ReadsItsSizeAndItsThreeByteTable) {
    vtest::DibBytes bytes = vtest::MakeCoreDib(3, 2, 8, 256, {1, 2, 3, 0, 4, 5, 6, 0});
    bytes.info[12 + 3 * 5 + 2] = 99;  // red of colour 5
    ParsedDib parsed(bytes);
    ASSERT_TRUE(parsed.ok) << parsed.why;
    ASSERT_EQ(parsed.dib.table.size(), 256u);
    EXPECT_EQ(parsed.dib.table[5].rgbRed, 99);
    EXPECT_EQ(parsed.dib.table[5].rgbBlue, 5);
    EXPECT_EQ(parsed.dib.table[5].rgbReserved, 0);
    EXPECT_EQ(Picture(plat::DecodeDib(parsed.dib)), (std::vector<int64_t>{4, 5, 6, 1, 2, 3}));
    ParsedDib trueColour(vtest::MakeCoreDib(1, 1, 24, 0, {1, 2, 3, 0}));
    ASSERT_TRUE(trueColour.ok) << trueColour.why;
    EXPECT_EQ(Picture(plat::DecodeDib(trueColour.dib)), (std::vector<int64_t>{0x030201}));
}

// A band's data begins with its first scan; the rest of the picture is absent.
TEST(DecodeBandTest, PutsTheBandsScansInPlace) {
    ParsedDib parsed(MakeDib(1, 4, 8, BI_RGB, 256, {7, 0, 0, 0, 8, 0, 0, 0}));
    ASSERT_TRUE(parsed.ok) << parsed.why;
    EXPECT_EQ(Picture(plat::DecodeDib(parsed.dib, 1, 2)), (std::vector<int64_t>{_, 8, 7, _}));
    EXPECT_EQ(Picture(plat::DecodeDib(parsed.dib, 3, 5)), (std::vector<int64_t>{7, _, _, _}));
    EXPECT_EQ(Picture(plat::DecodeDib(parsed.dib, 4, 1)), (std::vector<int64_t>{_, _, _, _}));
}

TEST(DecodeTableTest, ReadsTheEntriesThatExist) {
    vtest::DibBytes bytes = MakeDib(1, 1, 8, BI_RGB, 3, {0, 0, 0, 0});
    vtest::HeaderOf(bytes).biClrUsed = 3;
    ParsedDib rgb(bytes);
    ASSERT_TRUE(rgb.ok) << rgb.why;
    ASSERT_EQ(rgb.dib.table.size(), 3u);
    EXPECT_EQ(rgb.dib.table[2].rgbRed, 2);
    ParsedDib pal(bytes, DIB_PAL_COLORS);
    ASSERT_TRUE(pal.ok) << pal.why;
    // Three two-byte indices in the first six bytes: 00 00, 00 00, 01 01.
    EXPECT_EQ(pal.dib.paletteIndex, (std::vector<uint16_t>{0x0000, 0x0000, 0x0101}));
}

}  // namespace
