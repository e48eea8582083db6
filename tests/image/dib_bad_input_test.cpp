// Hostile DIBs: headers that lie about sizes are refused, data that ends early
// is drawn only as far as it goes. Every buffer is exactly sized, so the
// sanitizer build catches any read past the bytes that exist.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <random>
#include <string>

#include "dib_bytes.h"

namespace {

using vtest::DibBytes;
using vtest::HeaderOf;
using vtest::MakeDib;
using vtest::ParsedDib;
using vtest::Picture;

constexpr int64_t _ = -1;

struct RefusedCase {
    std::string name;
    std::function<void(DibBytes&)> spoil;
    UINT colourUse = DIB_RGB_COLORS;
};

void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

class RefusedHeaderTest : public testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedHeaderTest, IsRefusedWithAReason) {
    DibBytes bytes = MakeDib(4, 4, 8, BI_RGB, 256, std::vector<uint8_t>(16, 1));
    GetParam().spoil(bytes);
    ParsedDib parsed(bytes, GetParam().colourUse);
    EXPECT_FALSE(parsed.ok);
    EXPECT_FALSE(parsed.why.empty());
}

void Resize(DibBytes& b, size_t n) { b.info.resize(n); }

INSTANTIATE_TEST_SUITE_P(
    Headers, RefusedHeaderTest,
    testing::Values(
        RefusedCase{"CoreHeader", [](DibBytes& b) { HeaderOf(b).biSize = 12; }},
        RefusedCase{"SizeZero", [](DibBytes& b) { HeaderOf(b).biSize = 0; }},
        RefusedCase{"Size39", [](DibBytes& b) { HeaderOf(b).biSize = 39; }},
        RefusedCase{"SizePastTheData", [](DibBytes& b) { HeaderOf(b).biSize = 0xFFFFFFF0u; }},
        RefusedCase{"HeaderCutShort", [](DibBytes& b) { Resize(b, 39); }},
        RefusedCase{"NoHeaderAtAll", [](DibBytes& b) { Resize(b, 0); }},
        RefusedCase{"WidthZero", [](DibBytes& b) { HeaderOf(b).biWidth = 0; }},
        RefusedCase{"WidthNegative", [](DibBytes& b) { HeaderOf(b).biWidth = -4; }},
        RefusedCase{"WidthTooLarge", [](DibBytes& b) { HeaderOf(b).biWidth = plat::kMaxDibSide + 1; }},
        RefusedCase{"HeightZero", [](DibBytes& b) { HeaderOf(b).biHeight = 0; }},
        RefusedCase{"HeightTooLarge", [](DibBytes& b) { HeaderOf(b).biHeight = plat::kMaxDibSide + 1; }},
        RefusedCase{"TopDownTooTall", [](DibBytes& b) { HeaderOf(b).biHeight = -plat::kMaxDibSide - 1; }},
        RefusedCase{"HeightMostNegative", [](DibBytes& b) { HeaderOf(b).biHeight = INT32_MIN; }},
        // width x 24 bits wraps to a tiny row in 32 bits.
        RefusedCase{"RowSizeOverflows",
                    [](DibBytes& b) {
                        HeaderOf(b).biWidth = 0x40000000;
                        HeaderOf(b).biBitCount = 24;
                    }},
        RefusedCase{"AreaOverflows",
                    [](DibBytes& b) {
                        HeaderOf(b).biWidth = 0x10000;
                        HeaderOf(b).biHeight = 0x10000;
                    }},
        RefusedCase{"BitCountZero", [](DibBytes& b) { HeaderOf(b).biBitCount = 0; }},
        RefusedCase{"BitCount2", [](DibBytes& b) { HeaderOf(b).biBitCount = 2; }},
        RefusedCase{"BitCount16", [](DibBytes& b) { HeaderOf(b).biBitCount = 16; }},
        RefusedCase{"BitCount32", [](DibBytes& b) { HeaderOf(b).biBitCount = 32; }},
        RefusedCase{"BitFields", [](DibBytes& b) { HeaderOf(b).biCompression = 3; }},
        RefusedCase{"Rle4At8Bits", [](DibBytes& b) { HeaderOf(b).biCompression = BI_RLE4; }},
        RefusedCase{"Rle8At4Bits",
                    [](DibBytes& b) {
                        HeaderOf(b).biBitCount = 4;
                        HeaderOf(b).biCompression = BI_RLE8;
                    }},
        RefusedCase{"TablePastTheEnd", [](DibBytes& b) { Resize(b, 40 + 1020); }},
        RefusedCase{"UsedColoursPastTheEnd",
                    [](DibBytes& b) {
                        HeaderOf(b).biClrUsed = 200;
                        Resize(b, 40 + 4 * 199);
                    }},
        RefusedCase{"IndexTablePastTheEnd", [](DibBytes& b) { Resize(b, 40 + 511); }, DIB_PAL_COLORS},
        RefusedCase{"UnknownColourUse", [](DibBytes&) {}, 2}),
    [](const testing::TestParamInfo<RefusedCase>& info) { return info.param.name; });

// A colour count larger than the bit count allows is held to the bit count,
// not multiplied out past the table.
TEST(ColourCountTest, HugeUsedCountIsHeldToTheBitCount) {
    DibBytes bytes = MakeDib(1, 1, 4, BI_RGB, 16, {0x50, 0, 0, 0});
    HeaderOf(bytes).biClrUsed = 0x40000001;
    ParsedDib parsed(bytes);
    ASSERT_TRUE(parsed.ok) << parsed.why;
    EXPECT_EQ(parsed.dib.table.size(), 16u);
}

TEST(ColourCountTest, IndexTableNeedsTwoBytesAnEntry) {
    DibBytes bytes = MakeDib(1, 1, 8, BI_RGB, 128, {0, 0, 0, 0});
    ParsedDib pal(bytes, DIB_PAL_COLORS);
    EXPECT_TRUE(pal.ok) << pal.why;
    EXPECT_EQ(pal.dib.paletteIndex.size(), 256u);
    EXPECT_FALSE(ParsedDib(bytes, DIB_RGB_COLORS).ok);
}

// A larger header (the later Windows forms) is read for its first 40 bytes;
// its colour table follows the whole header.
TEST(HeaderSizeTest, LongerHeaderIsAcceptedAndItsTableFollowsIt) {
    DibBytes bytes = MakeDib(1, 1, 1, BI_RGB, 0, {0x80, 0, 0, 0});
    HeaderOf(bytes).biSize = 108;
    bytes.info.resize(108);
    bytes.info.insert(bytes.info.end(), {1, 2, 3, 0, 4, 5, 6, 0});
    ParsedDib parsed(bytes);
    ASSERT_TRUE(parsed.ok) << parsed.why;
    ASSERT_EQ(parsed.dib.table.size(), 2u);
    EXPECT_EQ(parsed.dib.table[1].rgbBlue, 4);
}

struct ShortDataCase {
    std::string name;
    int32_t width, height;
    int bitCount;
    uint32_t compression;
    std::vector<uint8_t> bits;
    std::vector<int64_t> expected;
};

void PrintTo(const ShortDataCase& c, std::ostream* os) { *os << c.name; }

class ShortDataTest : public testing::TestWithParam<ShortDataCase> {};

TEST_P(ShortDataTest, DrawsOnlyWhatExists) {
    const ShortDataCase& c = GetParam();
    ParsedDib parsed(MakeDib(c.width, c.height, c.bitCount, c.compression, c.bitCount <= 8 ? 1 << c.bitCount : 0, c.bits));
    ASSERT_TRUE(parsed.ok) << parsed.why;
    EXPECT_EQ(Picture(plat::DecodeDib(parsed.dib)), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ShortDataTest,
    testing::Values(
        ShortDataCase{"SecondRowCutShort", 3, 2, 8, BI_RGB, {1, 2, 3, 0, 4}, {4, _, _, 1, 2, 3}},
        ShortDataCase{"NoData", 3, 2, 8, BI_RGB, {}, {_, _, _, _, _, _}},
        ShortDataCase{"HalfAPixelOf24Bits", 2, 1, 24, BI_RGB, {1, 2, 3, 4, 5}, {0x030201, _}},
        ShortDataCase{"FourBitsCutInAByte", 4, 1, 4, BI_RGB, {0x12}, {1, 2, _, _}},
        ShortDataCase{"OneBitCutInAByte", 9, 1, 1, BI_RGB, {0xFF}, {1, 1, 1, 1, 1, 1, 1, 1, _}},
        ShortDataCase{"RunWithoutItsValue", 2, 1, 8, BI_RLE8, {2}, {_, _}},
        ShortDataCase{"DeltaWithoutItsOffsets", 2, 1, 8, BI_RLE8, {1, 5, 0, 2, 1}, {5, _}},
        ShortDataCase{"LiteralWithoutItsPadding", 3, 1, 8, BI_RLE8, {0, 3, 7, 8, 9}, {7, 8, 9}},
        ShortDataCase{"LiteralPastTheRightEdge", 2, 2, 8, BI_RLE8, {0, 5, 1, 2, 3, 4, 5, 0, 0, 0, 2, 6}, {6, 6, 1, 2}}),
    [](const testing::TestParamInfo<ShortDataCase>& info) { return info.param.name; });

// Random run-length streams, and random cuts of them, never read or write
// outside their buffers (the sanitizer build proves it) nor hang.
TEST(RleGarbageTest, RandomStreamsStayInBounds) {
    std::mt19937 random(1234);
    for (int round = 0; round < 400; ++round) {
        bool fourBit = round & 1;
        std::vector<uint8_t> bits(random() % 64);
        for (uint8_t& b : bits) b = static_cast<uint8_t>(random() % 4 == 0 ? random() % 4 : random());
        int width = 1 + static_cast<int>(random() % 9);
        int height = 1 + static_cast<int>(random() % 5);
        int32_t signedHeight = (round & 2) ? -height : height;
        ParsedDib parsed(MakeDib(width, signedHeight, fourBit ? 4 : 8, fourBit ? BI_RLE4 : BI_RLE8, fourBit ? 16 : 256, bits));
        ASSERT_TRUE(parsed.ok) << parsed.why;
        plat::DecodedDib decoded = plat::DecodeDib(parsed.dib, static_cast<int>(random() % 3), -1);
        EXPECT_EQ(decoded.pixels.size(), static_cast<size_t>(width) * height);
    }
}

}  // namespace
