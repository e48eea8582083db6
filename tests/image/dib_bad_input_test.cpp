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
using vtest::LengthenHeader;
using vtest::MakeDib;
using vtest::MakeMaskedDib;
using vtest::ParsedDib;
using vtest::Picture;

// Marks a pixel that the data never reached. The expected values are 64 bits wide and signed, so
// -1 cannot be mistaken for a palette index or for a colour such as 0x030201.
constexpr int64_t _ = -1;

// Each case changes a good bitmap in place, so that the refusal can be laid to that change. Only
// the last rows of the table also choose how the colour table is to be read.
struct RefusedCase {
    std::string name;
    std::function<void(DibBytes&)> spoil;
    UINT colourUse = DIB_RGB_COLORS;
};

// Prints the name alone; the struct holds a function, which has no useful text.
void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

class RefusedHeaderTest : public testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedHeaderTest, IsRefusedWithAReason) {
    // Good as it stands: rows of 4 bytes need no padding, 4 rows take 16 bytes, and the table has
    // all 256 entries of 8 bits per pixel.
    DibBytes bytes = MakeDib(4, 4, 8, BI_RGB, 256, std::vector<uint8_t>(16, 1));
    GetParam().spoil(bytes);
    ParsedDib parsed(bytes, GetParam().colourUse);
    EXPECT_FALSE(parsed.ok);
    EXPECT_FALSE(parsed.why.empty());
}

// Cuts the header and its table, not the pixels. Cases that also change a header field do so
// first, while the header is sure to be there.
void Resize(DibBytes& b, size_t n) { b.info.resize(n); }

// Sizes are tried just outside what is allowed. The full table needs 40 + 1024 bytes, and 40 +
// 1020 leaves it one entry short; as indices it needs 512 bytes, and 511 are left. INT32_MIN has a
// row of its own because its positive counterpart does not fit in 32 bits, so turning a top-down
// height round before checking it would overflow.
INSTANTIATE_TEST_SUITE_P(
    Headers, RefusedHeaderTest,
    testing::Values(
        RefusedCase{"Os2Version2Header", [](DibBytes& b) { HeaderOf(b).biSize = 64; }},
        RefusedCase{"HeaderOf100Bytes", [](DibBytes& b) { HeaderOf(b).biSize = 100; }},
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
                        // 0x40000000 * 24 is 6 * 2^32, of which 32 bits keep nothing. A row size
                        // worked out that way would seem to fit any buffer.
                        HeaderOf(b).biWidth = 0x40000000;
                        HeaderOf(b).biBitCount = 24;
                    }},
        RefusedCase{"AreaOverflows",
                    [](DibBytes& b) {
                        // The product is 2^32, which is 0 in 32 bits, so the area has to be judged
                        // before it can wrap.
                        HeaderOf(b).biWidth = 0x10000;
                        HeaderOf(b).biHeight = 0x10000;
                    }},
        RefusedCase{"BitCountZero", [](DibBytes& b) { HeaderOf(b).biBitCount = 0; }},
        RefusedCase{"BitCount2", [](DibBytes& b) { HeaderOf(b).biBitCount = 2; }},
        RefusedCase{"BitCount64", [](DibBytes& b) { HeaderOf(b).biBitCount = 64; }},
        RefusedCase{"BitFields", [](DibBytes& b) { HeaderOf(b).biCompression = 3; }},
        RefusedCase{"Rle4At8Bits", [](DibBytes& b) { HeaderOf(b).biCompression = BI_RLE4; }},
        RefusedCase{"Rle8At4Bits",
                    [](DibBytes& b) {
                        // Both fields must change together: BI_RLE8 at the 8 bits of the good
                        // bitmap would be a matching pair.
                        HeaderOf(b).biBitCount = 4;
                        HeaderOf(b).biCompression = BI_RLE8;
                    }},
        RefusedCase{"TablePastTheEnd", [](DibBytes& b) { Resize(b, 40 + 1020); }},
        RefusedCase{"UsedColoursPastTheEnd",
                    [](DibBytes& b) {
                        // 200 entries need 800 bytes after the header and 796 are left. The count
                        // in the header, not the 256 that 8 bits allow, decides how long this
                        // table must be.
                        HeaderOf(b).biClrUsed = 200;
                        Resize(b, 40 + 4 * 199);
                    }},
        RefusedCase{"IndexTablePastTheEnd", [](DibBytes& b) { Resize(b, 40 + 511); }, DIB_PAL_COLORS},
        RefusedCase{"UnknownColourUse", [](DibBytes&) {}, 2}),
    [](const testing::TestParamInfo<RefusedCase>& info) { return info.param.name; });

// What a file is that cannot be read, said in words a user can act on.
struct NamedCase {
    std::string name;
    // A function, so that the bitmap is built when its test runs and not while the table is set
    // up.
    std::function<DibBytes()> make;
    // The middle of the message only; the test puts the fixed beginning and end round it.
    std::string reason;
};

void PrintTo(const NamedCase& c, std::ostream* os) { *os << c.name; }

class NamedRefusalTest : public testing::TestWithParam<NamedCase> {};

TEST_P(NamedRefusalTest, SaysWhatTheBitmapIs) {
    ParsedDib parsed(GetParam().make());
    EXPECT_FALSE(parsed.ok);
    // Compares the whole sentence, so the words in the table and the parser's text must change
    // together.
    EXPECT_EQ(parsed.why, "the bitmap " + GetParam().reason + ", which Velkora does not read");
}

// Up to 8 bits per pixel the bitmap gets a full colour table, such as 16 entries for 4 bits; above
// that it gets none. The 64 bytes are enough for 4x4 pixels at 32 bits, so shortage of pixel data
// is not what these cases are about.
DibBytes Compressed(uint32_t compression, int bitCount = 24) {
    DibBytes b = MakeDib(4, 4, bitCount, compression, bitCount <= 8 ? 1 << bitCount : 0, std::vector<uint8_t>(64, 1));
    return b;
}

// The 40-byte header's first fields, with the size of another form.
DibBytes WithHeaderSize(uint32_t size) {
    DibBytes b = MakeDib(4, 4, 8, BI_RGB, 256, std::vector<uint8_t>(16, 1));
    // A size above 40 goes through LengthenHeader. A smaller one changes only the size field and
    // leaves the 40 bytes in place, so a header of 16 is refused for the size it states and not
    // because data has run out.
    if (size > sizeof(BITMAPINFOHEADER))
        LengthenHeader(b, size);
    else
        HeaderOf(b).biSize = size;
    return b;
}

// The same compression can be good or bad by bit count, so the message names both, as for
// run-length at 4 bits. The mask 0xF0F0 has four clear bits between its two groups. 0x1F0000
// begins at bit 16, just past the bits 0 to 15 of a 16-bit pixel.
INSTANTIATE_TEST_SUITE_P(
    Kinds, NamedRefusalTest,
    testing::Values(
        NamedCase{"Jpeg", [] { return Compressed(BI_JPEG); }, "uses JPEG compression"},
        NamedCase{"Png", [] { return Compressed(BI_PNG); }, "uses PNG compression"},
        NamedCase{"Cmyk", [] { return Compressed(11, 32); }, "has CMYK colours"},
        NamedCase{"CmykRle8", [] { return Compressed(12, 8); }, "has CMYK colours"},
        NamedCase{"UnknownCompression", [] { return Compressed(99); }, "uses compression 99"},
        NamedCase{"Rle8At4Bits", [] { return Compressed(BI_RLE8, 4); }, "uses run-length compression at 4 bits per pixel"},
        NamedCase{"MasksAt24Bits", [] { return Compressed(BI_BITFIELDS, 24); }, "uses colour masks at 24 bits per pixel"},
        NamedCase{"TwoBitsPerPixel", [] { return Compressed(BI_RGB, 2); }, "has 2 bits per pixel"},
        NamedCase{"Os2Version2", [] { return WithHeaderSize(64); }, "has an OS/2 2.x header"},
        NamedCase{"Os2Version2Short", [] { return WithHeaderSize(16); }, "has an OS/2 2.x header"},
        NamedCase{"HeaderOf100Bytes", [] { return WithHeaderSize(100); }, "has a header of 100 bytes"},
        NamedCase{"MaskWithGaps",
                  [] { return MakeMaskedDib(1, 1, 16, 40, {0xF0F0, 0x0F00, 0x000F}, {0, 0, 0, 0}); },
                  "has colour masks with gaps"},
        NamedCase{"MaskWiderThanThePixel",
                  [] { return MakeMaskedDib(1, 1, 16, 40, {0x1F0000, 0x07E0, 0x001F}, {0, 0, 0, 0}); },
                  "has colour masks wider than its pixels"}),
    [](const testing::TestParamInfo<NamedCase>& info) { return info.param.name; });

// The masks that follow a 40-byte header, and the OS/2 table of three bytes
// an entry, must fit the data like a colour table.
TEST(HeaderSizeTest, MasksAndCoreTablesPastTheEndAreRefused) {
    DibBytes masked = MakeMaskedDib(1, 1, 32, 40, {0xFF0000, 0xFF00, 0xFF}, {0, 0, 0, 0});
    // Three masks of 4 bytes need 12 after the header; with 11 the last mask is one byte short.
    masked.info.resize(40 + 11);
    EXPECT_FALSE(ParsedDib(masked).ok);
    DibBytes core = vtest::MakeCoreDib(1, 1, 8, 256, {0, 0, 0, 0});
    // 256 entries of 3 bytes after the 12-byte header, less one byte, so only the last entry is
    // incomplete.
    core.info.resize(12 + 3 * 256 - 1);
    EXPECT_FALSE(ParsedDib(core).ok);
    // This is shorter than the table refused above, yet it is complete for indices: how long the
    // table must be depends on the colour use.
    core.info.resize(12 + 2 * 256);  // as indices, two bytes an entry
    EXPECT_TRUE(ParsedDib(core, DIB_PAL_COLORS).ok);
}

// A colour count larger than the bit count allows is held to the bit count,
// not multiplied out past the table.
TEST(ColourCountTest, HugeUsedCountIsHeldToTheBitCount) {
    DibBytes bytes = MakeDib(1, 1, 4, BI_RGB, 16, {0x50, 0, 0, 0});
    // Times 4 bytes an entry this is 0x100000004, which 32 bits cut to 4, so the huge table would
    // look tiny. At 4 bits per pixel the count is held to 16 instead, just what the buffer has.
    HeaderOf(bytes).biClrUsed = 0x40000001;
    ParsedDib parsed(bytes);
    ASSERT_TRUE(parsed.ok) << parsed.why;
    EXPECT_EQ(parsed.dib.table.size(), 16u);
}

TEST(ColourCountTest, IndexTableNeedsTwoBytesAnEntry) {
    // 128 colours of 4 bytes are 512 bytes, exactly 256 indices of 2 bytes. The same buffer is
    // therefore whole in one use and half a table in the other.
    DibBytes bytes = MakeDib(1, 1, 8, BI_RGB, 128, {0, 0, 0, 0});
    ParsedDib pal(bytes, DIB_PAL_COLORS);
    EXPECT_TRUE(pal.ok) << pal.why;
    EXPECT_EQ(pal.dib.paletteIndex.size(), 256u);
    EXPECT_FALSE(ParsedDib(bytes, DIB_RGB_COLORS).ok);
}

// A larger header (the later Windows forms) is read for its first 40 bytes;
// its colour table follows the whole header.
TEST(HeaderSizeTest, LongerHeaderIsAcceptedAndItsTableFollowsIt) {
    // Made without a colour table, so that the header can grow first and the table be added behind
    // it. In the other order the larger size would swallow the table.
    DibBytes bytes = MakeDib(1, 1, 1, BI_RGB, 0, {0x80, 0, 0, 0});
    HeaderOf(bytes).biSize = 108;
    bytes.info.resize(108);
    bytes.info.insert(bytes.info.end(), {1, 2, 3, 0, 4, 5, 6, 0});
    ParsedDib parsed(bytes);
    ASSERT_TRUE(parsed.ok) << parsed.why;
    ASSERT_EQ(parsed.dib.table.size(), 2u);
    // Entry 1 is 4, 5, 6, 0 with blue first. Had the table been read right after the first 40
    // bytes, it would show the zeros that fill up the header.
    EXPECT_EQ(parsed.dib.table[1].rgbBlue, 4);
}

struct ShortDataCase {
    std::string name;
    int32_t width, height;
    int bitCount;
    uint32_t compression;
    std::vector<uint8_t> bits;
    // Rows from the top down, although a positive height stores them from the bottom up.
    std::vector<int64_t> expected;
};

void PrintTo(const ShortDataCase& c, std::ostream* os) { *os << c.name; }

class ShortDataTest : public testing::TestWithParam<ShortDataCase> {};

// Pixel data that ends early is no reason to refuse a bitmap, unlike a header or table that does:
// the parse must succeed, and the pixels that were not reached stay marked.
TEST_P(ShortDataTest, DrawsOnlyWhatExists) {
    const ShortDataCase& c = GetParam();
    ParsedDib parsed(MakeDib(c.width, c.height, c.bitCount, c.compression, c.bitCount <= 8 ? 1 << c.bitCount : 0, c.bits));
    ASSERT_TRUE(parsed.ok) << parsed.why;
    EXPECT_EQ(Picture(plat::DecodeDib(parsed.dib)), c.expected);
}

// Rows are padded to 4 bytes, so in the first case 1 2 3 0 is the bottom row and 4 starts the top
// one. A pixel cut in the middle is not drawn: 4, 5 lack their third byte. In the last case the
// literal has 5 pixels for a width of 2; 1 and 2 are drawn, the others dropped but still read,
// with their padding byte. Then 0 0 ends the line and the run 2 6 fills the row above.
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
    // The fixed seed gives the same streams on every run, so a failure can be repeated.
    std::mt19937 random(1234);
    for (int round = 0; round < 400; ++round) {
        // The two lowest bits of the round choose the pixel depth and the row order, so every four
        // rounds go through all four pairs.
        bool fourBit = round & 1;
        std::vector<uint8_t> bits(random() % 64);
        // About a quarter of the bytes are forced into 0 to 3. Zero opens an escape and 0, 1 and 2
        // after it mean end of line, end of bitmap and delta; evenly spread bytes would seldom
        // form these.
        for (uint8_t& b : bits) b = static_cast<uint8_t>(random() % 4 == 0 ? random() % 4 : random());
        int width = 1 + static_cast<int>(random() % 9);
        int height = 1 + static_cast<int>(random() % 5);
        int32_t signedHeight = (round & 2) ? -height : height;
        ParsedDib parsed(MakeDib(width, signedHeight, fourBit ? 4 : 8, fourBit ? BI_RLE4 : BI_RLE8, fourBit ? 16 : 256, bits));
        ASSERT_TRUE(parsed.ok) << parsed.why;
        plat::DecodedDib decoded = plat::DecodeDib(parsed.dib, static_cast<int>(random() % 3), -1);
        // The picture has its full size however little the stream drew, and for top-down bitmaps
        // too, which is why the unsigned height is used.
        EXPECT_EQ(decoded.pixels.size(), static_cast<size_t>(width) * height);
    }
}

}  // namespace
