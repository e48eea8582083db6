// Surface rows out as DIB rows: the colour table, the matching of each source
// format, row order, padding and the bound on the bytes written.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "dib_bytes.h"
#include "gdi/dib_pixels.h"
#include "gdi/system_palette.h"
#include "win16/gdi.h"

namespace {

using plat::PixelFormat;
using plat::Rgb;
using plat::Surface;

// A BITMAPINFO with room for a full 256-entry table.
struct Info {
    BITMAPINFOHEADER header{};
    RGBQUAD table[256]{};
    Info(int32_t width, int32_t height, int bitCount) {
        header.biSize = sizeof header;
        header.biWidth = width;
        header.biHeight = height;
        header.biPlanes = 1;
        header.biBitCount = static_cast<WORD>(bitCount);
    }
    BITMAPINFO* get() { return reinterpret_cast<BITMAPINFO*>(this); }
};

// One row of the 16 standard colours in the given format.
Surface StandardColourRow(PixelFormat format) {
    Surface s(16, 1, format);
    for (int i = 0; i < 16; ++i) s.Set(i, 0, plat::RgbToPixel(plat::StandardColours()[i], format));
    return s;
}

class FourBitEncodeTest : public testing::TestWithParam<PixelFormat> {};

TEST_P(FourBitEncodeTest, MapsTheStandardColoursToTheirIndicesAndFillsTheTable) {
    Surface row = StandardColourRow(GetParam());
    Info info(16, 1, 4);
    uint8_t bits[8];
    ASSERT_EQ(plat::EncodeDibRows(row, 0, 1, info.get(), bits, sizeof bits), 1);
    const uint8_t expected[8] = {0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF};
    EXPECT_EQ(0, std::memcmp(bits, expected, sizeof bits));
    for (int i = 0; i < 16; ++i) {
        Rgb c = plat::StandardColours()[i];
        EXPECT_EQ(info.table[i].rgbRed, c.r) << i;
        EXPECT_EQ(info.table[i].rgbGreen, c.g) << i;
        EXPECT_EQ(info.table[i].rgbBlue, c.b) << i;
        EXPECT_EQ(info.table[i].rgbReserved, 0) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Sources, FourBitEncodeTest,
                         testing::Values(PixelFormat::Bpp4, PixelFormat::Bpp8, PixelFormat::Bpp24),
                         [](const testing::TestParamInfo<PixelFormat>& info) { return vtest::FormatName(info.param); });


struct EncodeCase {
    std::string name;
    PixelFormat format;
    int width, height;
    std::vector<uint32_t> pixels;  // row-major, top row first
    int bitCount;
    int32_t headerHeight;          // negative: top-down
    std::vector<uint8_t> expected;
};

void PrintTo(const EncodeCase& c, std::ostream* os) { *os << c.name; }

class EncodeTest : public testing::TestWithParam<EncodeCase> {};

TEST_P(EncodeTest, WritesTheGoldenBytes) {
    const EncodeCase& c = GetParam();
    Surface s(c.width, c.height, c.format);
    std::memset(s.Bits(), 0xFF, s.SizeBytes());  // rubbish past the last pixel must not leak out
    for (size_t i = 0; i < c.pixels.size(); ++i) s.Set(int(i) % c.width, int(i) / c.width, c.pixels[i]);
    Info info(c.width, c.headerHeight, c.bitCount);
    std::vector<uint8_t> bits(c.expected.size(), 0xEE);
    ASSERT_EQ(plat::EncodeDibRows(s, 0, c.height, info.get(), bits.data(), bits.size()), c.height);
    EXPECT_EQ(bits, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Conversions, EncodeTest,
    testing::Values(
        // Near white; halfway between black and dark red (the lower index wins); nearer 0000FF than 000080.
        EncodeCase{"TrueColourToFourBits", PixelFormat::Bpp24, 3, 1, {0xF0F0F0, 0x400000, 0x0000C0}, 4, 1,
                   {0xF0, 0xC0, 0, 0}},
        // Red is in the cube (190) and among the statics (249): the static wins; C0DCC1 is next to the
        // static C0DCC0.
        EncodeCase{"TrueColourToEightBits", PixelFormat::Bpp24, 2, 1, {0xFF0000, 0xC0DCC1}, 8, 1, {249, 8, 0, 0}},
        EncodeCase{"FourBitsToTrueColour", PixelFormat::Bpp4, 1, 1, {9}, 24, 1, {0x00, 0x00, 0xFF, 0x00}},
        EncodeCase{"PaletteToTrueColour", PixelFormat::Bpp8, 1, 1, {9}, 24, 1, {0xF0, 0xCA, 0xA6, 0x00}},
        EncodeCase{"TrueColourToTrueColour", PixelFormat::Bpp24, 1, 1, {0x123456}, 24, 1, {0x56, 0x34, 0x12, 0x00}},
        // Scan 0 is the bottom row of a bottom-up header, the top row of a top-down one.
        EncodeCase{"BottomUp", PixelFormat::Bpp8, 2, 3, {0, 1, 10, 11, 20, 21}, 8, 3,
                   {20, 21, 0, 0, 10, 11, 0, 0, 0, 1, 0, 0}},
        EncodeCase{"TopDown", PixelFormat::Bpp8, 1, 2, {5, 6}, 8, -2, {5, 0, 0, 0, 6, 0, 0, 0}},
        EncodeCase{"OddWidthFourBits", PixelFormat::Bpp4, 3, 1, {1, 2, 3}, 4, 1, {0x12, 0x30, 0, 0}}),
    [](const testing::TestParamInfo<EncodeCase>& info) { return info.param.name; });

TEST(EightBitEncodeTest, IsTheIdentityOnAPaletteSurfaceAndTheTableIsTheSystemPalette) {
    Surface s(256, 1, PixelFormat::Bpp8);
    for (int i = 0; i < 256; ++i) s.Set(i, 0, i);
    Info info(256, 1, 8);
    uint8_t bits[256];
    ASSERT_EQ(plat::EncodeDibRows(s, 0, 1, info.get(), bits, sizeof bits), 1);
    const auto& palette = plat::SystemPalette::Instance();
    for (int i = 0; i < 256; ++i) {
        EXPECT_EQ(bits[i], i);
        EXPECT_EQ(info.table[i].rgbRed, palette.At(i).r) << i;
        EXPECT_EQ(info.table[i].rgbBlue, palette.At(i).b) << i;
    }
}



// A band starts at its first scan; only whole rows that fit are written, and
// nothing past the bytes given.
TEST(BandEncodeTest, WritesWholeRowsOfTheBandWithinTheByteBound) {
    Surface s(2, 3, PixelFormat::Bpp8);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 2; ++x) s.Set(x, y, 10 * y + x);
    Info info(2, 3, 8);
    uint8_t bits[8];
    std::memset(bits, 0xEE, sizeof bits);
    EXPECT_EQ(plat::EncodeDibRows(s, 1, 5, info.get(), bits, 7), 1);
    const uint8_t band[8] = {10, 11, 0, 0, 0xEE, 0xEE, 0xEE, 0xEE};
    EXPECT_EQ(0, std::memcmp(bits, band, sizeof band));
}



TEST(UnsupportedEncodeTest, WritesNothing) {
    Surface s(4, 1, PixelFormat::Bpp8);
    uint8_t bits[16] = {};
    Info mono(4, 1, 1);
    EXPECT_EQ(plat::EncodeDibRows(s, 0, 1, mono.get(), bits, sizeof bits), 0);
    Info rle(4, 1, 8);
    rle.header.biCompression = BI_RLE8;
    EXPECT_EQ(plat::EncodeDibRows(s, 0, 1, rle.get(), bits, sizeof bits), 0);
    Info fine(4, 1, 8);
    EXPECT_EQ(plat::EncodeDibRows(s, 0, 1, fine.get(), bits, 3), 0);
    EXPECT_EQ(plat::EncodeDibRows(s, 1, 1, fine.get(), bits, sizeof bits), 0);
}

}  // namespace
