// The system palette: its starting colours, nearest-colour matching and the
// realization of logical palettes.
#include <gtest/gtest.h>

#include "device/surface.h"
#include "gdi/system_palette.h"
#include "win16/gdi.h"

namespace {

using plat::PixelFormat;
using plat::Rgb;
using plat::SystemPalette;

// The value is 0xRRGGBB, red in the top byte: 0x123456 gives r 0x12, g 0x34, b 0x56.
Rgb Hex(uint32_t v) { return Rgb{uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)}; }

// Reads the value as Hex does, with the flags at 0; a test that wants PC_NOCOLLAPSE sets it
// afterwards.
PALETTEENTRY Entry(uint32_t v) { return PALETTEENTRY{uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v), 0}; }

// The colours no realization may move, in order of their index. The first ten sit at the bottom of
// the system palette and the last ten at the top.
const uint32_t kStatics[20] = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080,
                               0xC0C0C0, 0xC0DCC0, 0xA6CAF0, 0xFFFBF0, 0xA0A0A4, 0x808080, 0xFF0000,
                               0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};

// Turns a position in kStatics into a system index: 0 to 9 stay, 10 becomes 246 and 19 becomes
// 255. The entries between, 10 to 245, are the 236 free ones.
int StaticIndex(int i) { return i < 10 ? i : 236 + i; }

void ExpectStaticsInPlace() {
    for (int i = 0; i < 20; ++i) EXPECT_EQ(SystemPalette::Instance().At(StaticIndex(i)), Hex(kStatics[i])) << i;
}

TEST(StandardColoursTest, AreTheSixteenInTableOrder) {
    // Not the order of the statics: here 7 is the dark grey 0x808080 and 8 the light grey
    // 0xC0C0C0, while static entry 7 is the light grey.
    const uint32_t expected[16] = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0x808080,
                                   0xC0C0C0, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(plat::StandardColours()[i], Hex(expected[i])) << i;
        EXPECT_EQ(plat::NearestStandardColour(Hex(expected[i])), i);
    }
}

TEST(StandardColoursTest, TiesGoToTheLowerIndex) {
    EXPECT_EQ(plat::NearestStandardColour(Hex(0x400000)), 0);  // black and dark red alike
    EXPECT_EQ(plat::NearestStandardColour(Hex(0xA0A0A0)), 7);  // 808080 and C0C0C0 alike
}

// The palette is one per process; each case starts from the starting colours.
class SystemPaletteTest : public testing::Test {
protected:
    // Without this, colours realized by an earlier test would still be in the free entries.
    void SetUp() override { SystemPalette::Instance().Reset(); }
};

TEST_F(SystemPaletteTest, StartsWithTheStaticsACubeAndAGreyRamp) {
    ExpectStaticsInPlace();
    const auto& p = SystemPalette::Instance();
    EXPECT_EQ(p.At(10), Hex(0x000000));
    EXPECT_EQ(p.At(11), Hex(0x000033));
    // The cube has six levels per channel, 0x33 apart, at 10 + 36 * red + 6 * green + blue. Levels
    // 5, 2 and 1 give entry 203 and 0xFF6633; the last cube entry is 10 + 215 = 225.
    EXPECT_EQ(p.At(10 + 36 * 5 + 6 * 2 + 1), Hex(0xFF6633));
    EXPECT_EQ(p.At(225), Hex(0xFFFFFF));
    for (int i = 226; i <= 245; ++i) {
        EXPECT_EQ(p.At(i).r, p.At(i).g);
        EXPECT_EQ(p.At(i).g, p.At(i).b);
        EXPECT_GT(p.At(i).r, 0);
        EXPECT_LT(p.At(i).r, 255);
        // The entry before 226 is the cube's white, so the rising order starts to hold with the
        // second grey.
        if (i > 226) {
            EXPECT_GT(p.At(i).r, p.At(i - 1).r);
        }
    }
}

TEST_F(SystemPaletteTest, NearestFindsExactColoursAtTheStaticEntryFirst) {
    const auto& p = SystemPalette::Instance();
    EXPECT_EQ(p.Nearest(Hex(0x000000)), 0);
    EXPECT_EQ(p.Nearest(Hex(0xC0DCC0)), 8);
    EXPECT_EQ(p.Nearest(Hex(0xFFFFFF)), 255);  // the static white, not the cube's at 225
    EXPECT_EQ(p.Nearest(Hex(0xFFFF00)), 251);  // the static yellow, not the cube's at 220
    // No static has this colour, so the cube entry at levels 1, 2, 3 is the exact match: 10 + 36 +
    // 12 + 3 = 61.
    EXPECT_EQ(p.Nearest(Hex(0x336699)), 10 + 36 * 1 + 6 * 2 + 3);
}

// A desktop matched before a picture's palette takes every free entry keeps
// its white: the pixels lie on the static entry, which no realization moves.
TEST_F(SystemPaletteTest, AFullPicturePaletteLeavesStaticallyMatchedPixelsAlone) {
    auto& p = SystemPalette::Instance();
    const uint8_t white = p.Nearest(Hex(0xFFFFFF));
    std::vector<PALETTEENTRY> picture;
    // 236 different reds from 0x010101 to 0xEC0101, none of them a static colour, so each one
    // needs a free entry and none is left over.
    for (int i = 0; i < 236; ++i) picture.push_back(Entry(0x010000 * (i + 1) + 0x000101));
    p.Realize(picture, false);
    EXPECT_EQ(p.At(white), Hex(0xFFFFFF));
}

// Two free entries equally far from a colour and nothing nearer: the lower wins.
TEST_F(SystemPaletteTest, NearestTiesGoToTheLowerIndex) {
    auto& p = SystemPalette::Instance();
    // 0x23 is 35, five away from both 0x1E (30) and 0x28 (40), while the static black is 35 away.
    p.Realize({Entry(0x00001E), Entry(0x000028)}, false);
    EXPECT_EQ(p.Nearest(Hex(0x000023)), 10);
    // The same two colours the other way round: still index 10, so the index settles the tie and
    // not the colour.
    p.Realize({Entry(0x000028), Entry(0x00001E)}, false);
    EXPECT_EQ(p.Nearest(Hex(0x000023)), 10);
}

TEST_F(SystemPaletteTest, ForegroundTakesFreeEntriesKeepsStaticsAndSharesRepeats) {
    auto& p = SystemPalette::Instance();
    // The version is compared only for being different or the same; by how much it moves is not
    // part of the rule.
    uint32_t before = p.Version();
    // In order: a new colour takes the first free entry 10, red is already static 249, the next
    // new colour takes 11, the repeat shares 10, and black is static 0. Shared colours use up no
    // free entry.
    std::vector<uint8_t> map =
        p.Realize({Entry(0x123456), Entry(0xFF0000), Entry(0x654321), Entry(0x123456), Entry(0x000000)}, false);
    EXPECT_EQ(map, (std::vector<uint8_t>{10, 249, 11, 10, 0}));
    EXPECT_EQ(p.At(10), Hex(0x123456));
    EXPECT_EQ(p.At(11), Hex(0x654321));
    EXPECT_EQ(p.At(12), Hex(0x000066));  // the cube goes on behind them
    EXPECT_NE(p.Version(), before);
    ExpectStaticsInPlace();
    EXPECT_EQ(p.Nearest(Hex(0x123456)), 10);  // matching sees the new colours at once
}

// PC_NOCOLLAPSE: the entry takes a free entry of its own even when its colour
// is a static one or already there, so that a palette can put colours back
// at the indices they had.
TEST_F(SystemPaletteTest, NoCollapseEntriesTakeAFreeEntryWhateverTheirColour) {
    auto& p = SystemPalette::Instance();
    PALETTEENTRY black = Entry(0x000000), again = Entry(0x123456);
    black.peFlags = PC_NOCOLLAPSE;
    again.peFlags = PC_NOCOLLAPSE;
    // The flagged black takes 11 although static 0 is black, and the flagged repeat takes 12
    // although 10 holds its colour. White carries no flag and goes to static 255 as usual.
    std::vector<uint8_t> map = p.Realize({Entry(0x123456), black, again, Entry(0xFFFFFF)}, false);
    EXPECT_EQ(map, (std::vector<uint8_t>{10, 11, 12, 255}));
    EXPECT_EQ(p.At(11), Hex(0x000000));
    EXPECT_EQ(p.At(12), Hex(0x123456));
    ExpectStaticsInPlace();
}

TEST_F(SystemPaletteTest, RealizingTheSameColoursAgainChangesNothing) {
    auto& p = SystemPalette::Instance();
    std::vector<PALETTEENTRY> colours = {Entry(0x010203), Entry(0x040506)};
    std::vector<uint8_t> first = p.Realize(colours, false);
    uint32_t version = p.Version();
    EXPECT_EQ(p.Realize(colours, false), first);
    // An unchanged version tells that the colours are still the same, so a realization that alters
    // nothing must not move it.
    EXPECT_EQ(p.Version(), version);
}

// A 256-entry palette holding the 20 statics and 236 other colours fills the
// free entries exactly.
TEST_F(SystemPaletteTest, FullPaletteMapsIntoTheFreeEntries) {
    std::vector<PALETTEENTRY> colours;
    for (int i = 0; i < 236; ++i) colours.push_back(Entry(0x010000 * (i + 1) + 0x000101));
    // The statics come last, when the free entries are already used up. They must still map
    // exactly, since they need none.
    for (uint32_t s : kStatics) colours.push_back(Entry(s));
    std::vector<uint8_t> map = SystemPalette::Instance().Realize(colours, false);
    for (int i = 0; i < 236; ++i) {
        EXPECT_EQ(map[i], 10 + i);
        EXPECT_EQ(SystemPalette::Instance().At(10 + i), Hex(0x010000 * (i + 1) + 0x000101));
    }
    for (int i = 0; i < 20; ++i) EXPECT_EQ(map[236 + i], StaticIndex(i));
    ExpectStaticsInPlace();
}

TEST_F(SystemPaletteTest, ColoursBeyondTheFreeEntriesTakeTheNearest) {
    std::vector<PALETTEENTRY> colours;
    // 240 different colours (1, i, 1), none of them static, for 236 free entries: i = 0 to 235
    // fill entries 10 to 245 and four are left over.
    for (int i = 0; i < 240; ++i) colours.push_back(Entry(0x000100 * i + 0x010001));
    std::vector<uint8_t> map = SystemPalette::Instance().Realize(colours, false);
    EXPECT_EQ(map[235], 245);
    // The nearest is sought in the palette as it is after the realization. For i = 236 that is
    // entry 245, which now holds (1, 235, 1), one step of green away.
    for (int i = 236; i < 240; ++i) EXPECT_EQ(map[i], SystemPalette::Instance().Nearest(Hex(0x000100 * i + 0x010001)));
    ExpectStaticsInPlace();
}

TEST_F(SystemPaletteTest, BackgroundOnlyMatches) {
    auto& p = SystemPalette::Instance();
    uint32_t version = p.Version();
    // True asks for a background realization: each colour is matched to what is there, and neither
    // the free entries nor the version change.
    std::vector<uint8_t> map = p.Realize({Entry(0x123456), Entry(0xFFFFFF)}, true);
    EXPECT_EQ(p.Version(), version);
    EXPECT_EQ(p.At(10), Hex(0x000000));
    EXPECT_EQ(map, (std::vector<uint8_t>{p.Nearest(Hex(0x123456)), 255}));
}

TEST_F(SystemPaletteTest, ResetBringsTheStartingColoursBack) {
    auto& p = SystemPalette::Instance();
    p.Realize({Entry(0x123456)}, false);
    uint32_t version = p.Version();
    p.Reset();
    EXPECT_EQ(p.At(10), Hex(0x000000));
    // Reset changes colours too, so the version has to move for it as it does for a realization.
    EXPECT_NE(p.Version(), version);
}

TEST(PixelColourTest, ConvertsBetweenEachFormatAndColours) {
    EXPECT_EQ(plat::PixelToRgb(9, PixelFormat::Bpp4), Hex(0xFF0000));
    EXPECT_EQ(plat::RgbToPixel(Hex(0xFF0000), PixelFormat::Bpp4), 9u);
    // The same pixel value 9 is red on a 4-bit screen and a pale blue here, so a value means
    // nothing without its format. Entry 9 is static, so the test holds whatever was realized
    // before it.
    EXPECT_EQ(plat::PixelToRgb(9, PixelFormat::Bpp8), Hex(0xA6CAF0));
    EXPECT_EQ(plat::RgbToPixel(Hex(0xA6CAF0), PixelFormat::Bpp8), 9u);
    EXPECT_EQ(plat::PixelToRgb(0x123456, PixelFormat::Bpp24), Hex(0x123456));
    EXPECT_EQ(plat::RgbToPixel(Hex(0x123456), PixelFormat::Bpp24), 0x123456u);
}

TEST(SurfaceTest, RowsAreWordAlignedAndPixelsPackAsDocumented) {
    // A row's bytes are rounded up to an even number: one 4-bit pixel needs 1 byte and gets 2,
    // five need 3 and get 4, and five 24-bit pixels need 15 and get 16.
    EXPECT_EQ(plat::Surface::StrideFor(1, PixelFormat::Bpp4), 2);
    EXPECT_EQ(plat::Surface::StrideFor(5, PixelFormat::Bpp4), 4);
    EXPECT_EQ(plat::Surface::StrideFor(3, PixelFormat::Bpp8), 4);
    EXPECT_EQ(plat::Surface::StrideFor(5, PixelFormat::Bpp24), 16);
    plat::Surface four(3, 2, PixelFormat::Bpp4);
    four.Set(0, 1, 0xA);
    four.Set(1, 1, 0xB);
    // Two pixels share a byte, the left one in the high half.
    EXPECT_EQ(four.Row(1)[0], 0xAB);
    EXPECT_EQ(four.Get(1, 1), 0xBu);
    plat::Surface rgb(2, 1, PixelFormat::Bpp24);
    rgb.Set(1, 0, 0x123456);
    // Pixel 1 starts at byte 3 and is stored as 0x56, 0x34, 0x12, although Get and Set take the
    // value as 0xRRGGBB.
    EXPECT_EQ(rgb.Row(0)[3], 0x56);  // blue first
    EXPECT_EQ(rgb.Row(0)[5], 0x12);
    EXPECT_EQ(rgb.Get(1, 0), 0x123456u);
    // Two pixels of 3 bytes are already an even number, so the single row has no padding.
    EXPECT_EQ(rgb.SizeBytes(), 6u);
}

}  // namespace
