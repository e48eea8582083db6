// text_out_test.cpp — TextOut: where the pixels go, in which colours, and the clip.
#include "text_screen.h"

namespace vtest {
namespace {

// Draws text with TextOut and reads the screen pixels back to see where they landed and in which
// colours. Each test sets the modes and colours it depends on, draws, and then measures the result
// with the fixture's ink boxes and pixel counts, often against GetTextExtent. The text colour is
// black and the screen white unless a test sets another, so Ink finds the glyphs. A blue
// background colour makes the filled cell stand out from both.
class TextOutTest : public TextScreen {};

TEST_F(TextOutTest, GlyphsLieInsideTheTextCell) {
    SetBkMode(hdc, TRANSPARENT);
    ASSERT_TRUE(TextOut(hdc, 20, 30, "Hello, World", 12));
    DWORD extent = GetTextExtent(hdc, "Hello, World", 12);
    InkBox ink = Ink();
    ASSERT_FALSE(ink.Empty());
    EXPECT_GE(ink.left, 20);
    EXPECT_GE(ink.top, 30);
    // The right and bottom of an InkBox lie one past the last pixel, so ink that touches the
    // cell's edge gives equality.
    EXPECT_LE(ink.right, 20 + LOWORD(extent));
    EXPECT_LE(ink.bottom, 30 + HIWORD(extent));
}

// Monochrome glyphs: no blended colours between text and background.
TEST_F(TextOutTest, OnlyTextAndBackgroundColoursAppear) {
    SetTextColor(hdc, RGB(255, 0, 0));
    SetBkColor(hdc, RGB(0, 0, 255));
    SetBkMode(hdc, OPAQUE);
    ASSERT_TRUE(TextOut(hdc, 5, 5, "Anti-aliasing? No.", 18));
    EXPECT_FALSE(InkOf(kRed).Empty());
    // White is allowed for the screen around the cell; a blended edge pixel would be none of the
    // three.
    EXPECT_EQ(PixelsOtherThan({kRed, kBlue, kWhite}), 0);
}

TEST_F(TextOutTest, OpaqueModeFillsTheCellWithTheBackgroundColour) {
    SetBkColor(hdc, RGB(0, 0, 255));
    SetBkMode(hdc, OPAQUE);
    ASSERT_TRUE(TextOut(hdc, 10, 12, "Box", 3));
    DWORD extent = GetTextExtent(hdc, "Box", 3);
    InkBox cell = InkOf(kBlue);
    // The box of blue equals the cell only if the fill reaches all four sides and stops there.
    EXPECT_EQ(cell.left, 10);
    EXPECT_EQ(cell.top, 12);
    EXPECT_EQ(cell.right, 10 + LOWORD(extent));
    EXPECT_EQ(cell.bottom, 12 + HIWORD(extent));
    EXPECT_FALSE(Ink().Empty());
}

TEST_F(TextOutTest, TransparentModeLeavesTheBackground) {
    // The blue is set although it must not show, so that a wrongly filled cell would be seen.
    SetBkColor(hdc, RGB(0, 0, 255));
    SetBkMode(hdc, TRANSPARENT);
    ASSERT_TRUE(TextOut(hdc, 10, 12, "Box", 3));
    EXPECT_TRUE(InkOf(kBlue).Empty());
    EXPECT_EQ(PixelsOtherThan({kBlack, kWhite}), 0);
}

TEST_F(TextOutTest, NothingIsDrawnOutsideTheClip) {
    const RECT clip{30, 20, 60, 30};
    // This has to precede the mode and colour calls, since it makes a new DC and their settings
    // would be lost with the old one.
    ClipTo(clip);
    SetBkMode(hdc, OPAQUE);
    SetBkColor(hdc, RGB(0, 0, 255));
    // The text starts left of and above the clip and runs past its right side. The 16-pixel cell
    // covers rows 14 to 29, so it ends exactly at the clip's bottom of 30.
    ASSERT_TRUE(TextOut(hdc, 10, 14, "MMMMMMMMMMMM", 12));
    EXPECT_FALSE(InkOf(kBlack, clip).Empty());
    InkBox blue = InkOf(kBlue);
    EXPECT_EQ(blue.left, clip.left);
    EXPECT_EQ(blue.top, clip.top);
    EXPECT_EQ(blue.right, clip.right);
    EXPECT_EQ(blue.bottom, clip.bottom);
    InkBox black = Ink();
    EXPECT_GE(black.left, clip.left);
    EXPECT_GE(black.top, clip.top);
    EXPECT_LE(black.right, clip.right);
    EXPECT_LE(black.bottom, clip.bottom);
}

TEST_F(TextOutTest, TextOffTheScreenIsClippedAway) {
    SetBkMode(hdc, OPAQUE);
    EXPECT_TRUE(TextOut(hdc, -500, -500, "far away", 8));
    EXPECT_TRUE(TextOut(hdc, 32000, 32000, "far away", 8));
    EXPECT_TRUE(TextOut(hdc, kScreenWidth - 3, kScreenHeight - 3, "edge", 4));
    // The background fill is white on white, so every changed pixel must be black text.
    EXPECT_EQ(PixelsOtherThan({kWhite}), Ink().pixels);
}

TEST_F(TextOutTest, EveryByteValueDraws) {
    char all[256];
    for (int i = 0; i < 256; ++i) all[i] = static_cast<char>(i);
    SetBkMode(hdc, TRANSPARENT);
    // Eight rows of 32 characters cover all 256 values, the zero byte included because the length
    // is explicit. Rows 14 pixels apart keep the last one on the 120-pixel screen; the cells
    // overlap slightly, which transparent mode allows without erasing the row above.
    for (int row = 0; row < 8; ++row) EXPECT_TRUE(TextOut(hdc, 0, row * 14, all + row * 32, 32));
    EXPECT_FALSE(Ink().Empty());
}

TEST_F(TextOutTest, LatinOneLettersHaveGlyphs) {
    SetBkMode(hdc, TRANSPARENT);
    ASSERT_TRUE(TextOut(hdc, 5, 5, "\xC4\xE9\xDF", 3));  // A diaeresis, e acute, sharp s
    EXPECT_GT(Ink().pixels, 20);
}

TEST_F(TextOutTest, UnderlinedFontsDrawALineUnderTheWholeText) {
    SetBkMode(hdc, TRANSPARENT);
    LOGFONT lf{};
    lf.lfHeight = 16;
    lf.lfUnderline = 1;
    HFONT underlined = CreateFontIndirect(&lf);
    SelectObject(hdc, underlined);
    ASSERT_TRUE(TextOut(hdc, 10, 10, "a b", 3));
    int width = LOWORD(GetTextExtent(hdc, "a b", 3));
    TEXTMETRIC tm = Metrics();
    EXPECT_TRUE(tm.tmUnderlined);
    // The baseline is tmAscent below the top of the cell, and the underline lies one row further
    // down.
    int row = 10 + tm.tmAscent + 1;
    // No letter of "a b" reaches below the baseline, so the ink in this row is the underline
    // alone. Its count equals the text width only if the line also runs under the space.
    EXPECT_EQ(InkOf(kBlack, RECT{0, static_cast<int16_t>(row), kScreenWidth, static_cast<int16_t>(row + 1)}).pixels,
              width);
    SelectObject(hdc, GetStockObject(SYSTEM_FONT));
    DeleteObject(underlined);
}

TEST_F(TextOutTest, DrawsIntoMemoryBitmaps) {
    HDC mem = CreateCompatibleDC(hdc);
    // The bitmap is made to match the screen DC, because a new memory DC holds a monochrome bitmap
    // and would give a monochrome one.
    HBITMAP bitmap = CreateCompatibleBitmap(hdc, 60, 20);
    HGDIOBJ old = SelectObject(mem, bitmap);
    RECT all{0, 0, 60, 20};
    // A new bitmap has no defined contents, so it is painted white before black pixels are
    // counted.
    FillRect(mem, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    SetBkMode(mem, TRANSPARENT);
    ASSERT_TRUE(TextOut(mem, 2, 2, "ink", 3));
    int inked = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 60; ++x) inked += GetPixel(mem, x, y) == RGB(0, 0, 0);
    EXPECT_GT(inked, 10);
    // The bitmap has to be out of the DC before it can be deleted.
    SelectObject(mem, old);
    DeleteObject(bitmap);
    DeleteDC(mem);
}

TEST_F(TextOutTest, BadArgumentsFailWithoutDrawing) {
    EXPECT_FALSE(TextOut(0, 0, 0, "x", 1));
    EXPECT_FALSE(TextOut(hdc, 0, 0, "x", -1));
    EXPECT_FALSE(TextOut(hdc, 0, 0, nullptr, 1));
    // A null string is accepted when the count is 0, as nothing is read from it.
    EXPECT_TRUE(TextOut(hdc, 0, 0, nullptr, 0));
    EXPECT_EQ(PixelsOtherThan({kWhite}), 0);
}

}  // namespace
}  // namespace vtest
