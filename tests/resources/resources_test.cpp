// resources_test.cpp — the files of resources/: pattern tiles, icon, help texts.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "image_result_check.h"
#include "image/bmp_file.h"

namespace {

// The resource files are read straight from the source tree and checked as raw bytes, as decoded
// pictures or as text. ReadSource() supplies the bytes, Le() and HeaderOf() pick out header fields
// independently of the BMP reader, and Decode() goes through that reader for the tests that look
// at pixels. A file that cannot be opened yields an empty string, not an error, so the size and
// width assertions must come before any indexing.
std::string ReadSource(const std::string& path) {
    std::ifstream in(std::string(VELKORA_SOURCE_DIR) + "/resources/" + path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

uint32_t Le(const std::string& bytes, size_t at, int size) {
    uint32_t v = 0;
    // Little-endian, so the last byte is taken first: 36 04 00 00 in hex gives 0x0436, or 1078.
    // The cast keeps bytes above 127 from being sign-extended. There is no bounds check here.
    for (int i = size - 1; i >= 0; --i) v = (v << 8) | static_cast<uint8_t>(bytes[at + i]);
    return v;
}

struct Header {
    int width, height, bitCount, tableEntries;
    uint32_t offBits;
};

Header HeaderOf(const std::string& bmp) {
    // A count of zero in the header stands for a full table, 1 << bits entries, which is 256 at 8
    // bits.
    uint32_t used = Le(bmp, 46, 4);
    int bits = static_cast<int>(Le(bmp, 28, 2));
    return Header{static_cast<int>(Le(bmp, 18, 4)), static_cast<int>(Le(bmp, 22, 4)), bits,
                  static_cast<int>(used ? used : 1u << bits), Le(bmp, 10, 4)};
}

plat::RgbImage Decode(const std::string& bmp) {
    plat::RgbImage image;
    // A failed read is only recorded and the image is returned all the same, so callers assert its
    // width before using pixels.
    EXPECT_TRUE(vtest::Done(plat::ReadBmpImage(reinterpret_cast<const uint8_t*>(bmp.data()), bmp.size(), &image)));
    return image;
}

// Packs a colour as 0xRRGGBB, so distinct colours get distinct, sortable keys: {255, 128, 0} is
// 0xFF8000.
uint32_t Key(plat::Rgb c) { return (uint32_t{c.r} << 16) | (uint32_t{c.g} << 8) | c.b; }

plat::Rgb At(const plat::RgbImage& im, int x, int y) { return im.pixels[static_cast<size_t>(y) * im.width + x]; }

// How many of the n pixel pairs differ, for pairs a pixel apart along a column.
int ColumnChanges(const plat::RgbImage& im, int x0, int x1) {
    // The columns need not be neighbours: 63 and 0 compare the two sides of the seam.
    int n = 0;
    for (int y = 0; y < im.height; ++y) n += !(At(im, x0, y) == At(im, x1, y));
    return n;
}

class TileTest : public ::testing::TestWithParam<int> {
protected:
    // Read anew for each test, as googletest builds a fresh fixture every time.
    std::string bytes = ReadSource("tiles/" + std::to_string(GetParam()) + ".bmp");
};

TEST_P(TileTest, Is64By64EightBitsWithAFullColourTable) {
    ASSERT_GE(bytes.size(), 54u);
    EXPECT_EQ(bytes.substr(0, 2), "BM");
    Header h = HeaderOf(bytes);
    EXPECT_EQ(h.width, 64);
    EXPECT_EQ(h.height, 64);
    EXPECT_EQ(h.bitCount, 8);
    EXPECT_EQ(h.tableEntries, 256);
    EXPECT_EQ(h.offBits, 54u + 4 * 256);
    // A row of 64 one-byte pixels is already a multiple of 4, so no padding is added: 1078 + 4096
    // = 5174 bytes.
    EXPECT_EQ(bytes.size(), h.offBits + 64u * 64u);
}

TEST_P(TileTest, IsBusyAndManyColoured) {
    plat::RgbImage im = Decode(bytes);
    ASSERT_EQ(im.width, 64);
    std::set<uint32_t> colours;
    for (plat::Rgb c : im.pixels) colours.insert(Key(c));
    EXPECT_GE(colours.size(), 5u);
}

// The tile repeats every 64 pixels, so its opposite edges meet. Across that
// seam the picture changes no more often than between neighbouring columns
// or rows inside it, and no edge is blank.
TEST_P(TileTest, EdgesAreNotBlankAndJoinSeamlessly) {
    plat::RgbImage im = Decode(bytes);
    ASSERT_EQ(im.width, 64);
    std::set<uint32_t> top, left;
    for (int i = 0; i < 64; ++i) {
        top.insert(Key(At(im, i, 0)));
        left.insert(Key(At(im, 0, i)));
    }
    EXPECT_GE(top.size(), 2u);
    EXPECT_GE(left.size(), 2u);

    int inside = 0;
    // The busiest of the 63 neighbouring pairs sets the limit for the seam.
    for (int x = 0; x < 63; ++x) inside = std::max(inside, ColumnChanges(im, x, x + 1));
    EXPECT_LE(ColumnChanges(im, 63, 0), inside);

    plat::RgbImage turned = im;  // rows as columns
    // Pixel (1, 0) moves to index 64, the start of row 1. The tile being square, the copy already
    // has the right size, and columns 63 and 0 are now the bottom and top rows.
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) turned.pixels[static_cast<size_t>(x) * 64 + y] = At(im, x, y);
    int insideRows = 0;
    for (int x = 0; x < 63; ++x) insideRows = std::max(insideRows, ColumnChanges(turned, x, x + 1));
    EXPECT_LE(ColumnChanges(turned, 63, 0), insideRows);
}

// The end of Range is excluded, so this covers tiles 791 to 797.
INSTANTIATE_TEST_SUITE_P(Tiles, TileTest, ::testing::Range(791, 798));

TEST(IconTest, Is32By32WithATransparentCorner) {
    std::string bytes = ReadSource("icon/ID_APP.bmp");
    ASSERT_GE(bytes.size(), 54u);
    Header h = HeaderOf(bytes);
    EXPECT_EQ(h.width, 32);
    EXPECT_EQ(h.height, 32);
    EXPECT_EQ(h.bitCount, 8);
    plat::RgbImage im = Decode(bytes);
    ASSERT_EQ(im.width, 32);
    int transparent = 0;
    // The first pixel's colour counts as transparent; the limits below allow 101 to 823 such
    // pixels out of 1024.
    for (plat::Rgb c : im.pixels) transparent += c == im.pixels[0];
    EXPECT_GT(transparent, 100);
    EXPECT_GT(32 * 32 - transparent, 200);
}

TEST(HelpTest, PasswordTopicComesFirst) {
    std::string help = ReadSource("help/CONTROL.HLP");
    // The file is read in binary, so a carriage return before the line feed would fail the
    // comparison.
    EXPECT_EQ(help.substr(0, help.find('\n')), "#9000 Screen Saver Password");
}

TEST(HelpTest, SaverDocumentCoversEverySetting) {
    std::string doc = ReadSource("help/velkora.wri");
    // Each label must appear in the raw bytes with this exact case and unbroken by formatting.
    for (const char* setting : {"Use Desktop", "Use Bitmap", "Use Either", "Select Bitmap", "Reverse 3D", "Magnify",
                                "Maintain Aspect", "Random", "Pattern", "Default", "Password Protected",
                                "Set Password"})
        EXPECT_NE(doc.find(setting), std::string::npos) << setting;
}

}  // namespace
