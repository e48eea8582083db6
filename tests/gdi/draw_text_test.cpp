// draw_text_test.cpp — DrawText: wrapping, alignment, measuring, mnemonics, clipping.
#include <cstring>
#include <ostream>

#include "text_screen.h"

namespace vtest {
namespace {

// Long enough to need at least four lines in a rectangle 100 pixels wide.
constexpr char kLong[] = "The quick brown fox jumps over the lazy dog, again and again and again.";

class DrawTextTest : public TextScreen {
protected:
    void SetUp() override {
        TextScreen::SetUp();
        // Without a background fill only the strokes of the letters mark the screen, so the ink
        // boxes measure the letters themselves.
        SetBkMode(hdc, TRANSPARENT);
        SelectObject(hdc, GetStockObject(ANSI_VAR_FONT));
        // Read after the font is selected, because the metrics describe the DC's current font. The
        // tests use it as the height of one line.
        height = Metrics().tmHeight;
    }
    // GetTextExtent packs the width in the low word and the height in the high. It gives an
    // ampersand no special meaning, so "&Cancel" measures wider here than "Cancel".
    int Width(const char* text) { return LOWORD(GetTextExtent(hdc, text, static_cast<int16_t>(std::strlen(text)))); }
    int height = 0;
};

TEST_F(DrawTextTest, WordBreakWrapsALongLineWithinTheWidth) {
    RECT r{10, 5, 110, 115};
    int drawn = DrawText(hdc, kLong, -1, &r, DT_WORDBREAK);
    EXPECT_GE(drawn, 4 * height);
    // The return value is the height of the text, a whole number of lines. The ink may reach no
    // lower than the rectangle's top, 5, plus that height.
    EXPECT_EQ(drawn % height, 0);
    InkBox ink = Ink();
    EXPECT_GE(ink.left, 10);
    EXPECT_LE(ink.right, 110);
    // Compared with three lines rather than four, since letters need not touch the top and bottom
    // of their lines.
    EXPECT_GT(ink.bottom - ink.top, 3 * height);
    EXPECT_LE(ink.bottom, 5 + drawn);
}

TEST_F(DrawTextTest, CalcRectMeasuresOneLineWithoutDrawing) {
    // The rectangle starts at 1 x 1 pixel, so the right and bottom found afterwards can only come
    // from the measurement.
    RECT r{7, 9, 8, 10};
    int drawn = DrawText(hdc, "Measure me", -1, &r, DT_CALCRECT | DT_SINGLELINE);
    EXPECT_EQ(drawn, height);
    EXPECT_EQ(r.left, 7);
    EXPECT_EQ(r.top, 9);
    EXPECT_EQ(r.right, 7 + Width("Measure me"));
    EXPECT_EQ(r.bottom, 9 + height);
    EXPECT_TRUE(Drawn().Empty());
}

TEST_F(DrawTextTest, CalcRectWithWordBreakKeepsTheWidthAndGivesTheHeight) {
    RECT measured{0, 0, 100, 0};
    int calc = DrawText(hdc, kLong, -1, &measured, DT_CALCRECT | DT_WORDBREAK);
    // The right edge may shrink to the widest line but never grows past the 100 given, as each
    // word here fits. With top at 0, the bottom equals the returned height.
    EXPECT_LE(measured.right, 100);
    EXPECT_GT(measured.right, 50);
    EXPECT_EQ(measured.bottom, calc);
    RECT r{0, 0, 100, 120};
    EXPECT_EQ(DrawText(hdc, kLong, -1, &r, DT_WORDBREAK), calc);
}

// No two of the three words fit together in 30 pixels, so each takes a line. The long one is not
// split; it widens the rectangle instead, and with left at 0 the right edge is its width.
TEST_F(DrawTextTest, AWordWiderThanTheRectangleStandsAlone) {
    RECT r{0, 0, 30, 0};
    EXPECT_EQ(DrawText(hdc, "a Supercalifragilistic b", -1, &r, DT_CALCRECT | DT_WORDBREAK), 3 * height);
    EXPECT_EQ(r.right, Width("Supercalifragilistic"));
}

// The negative values stand for positions that depend on the font's measurements, which are known
// only once the test has a DC.
struct Placement {
    UINT format;
    int left;  // -1: centred, -2: against the right edge
    int top;   // -1: centred, -2: against the bottom
};

// googletest finds this by argument type and prints the format flags in hex when a case fails.
void PrintTo(const Placement& p, std::ostream* os) { *os << "format 0x" << std::hex << p.format; }

class DrawTextPlacementTest : public DrawTextTest, public ::testing::WithParamInterface<Placement> {};

TEST_P(DrawTextPlacementTest, PlacesTheCellInTheRectangle) {
    const Placement& p = GetParam();
    // An opaque background paints the whole text cell, blank margins included, so the box found is
    // the cell and not just the ink.
    SetBkMode(hdc, OPAQUE);
    SetBkColor(hdc, RGB(0, 0, 255));
    RECT r{20, 20, 220, 100};
    DrawText(hdc, "Wide", -1, &r, p.format);
    int w = Width("Wide");
    // The rectangle is 200 wide and 80 high. For text 30 pixels wide, centring gives 20 + 170 / 2
    // = 105 and right alignment 220 - 30 = 190.
    int left = p.left == -1 ? 20 + (200 - w) / 2 : p.left == -2 ? 220 - w : p.left;
    int top = p.top == -1 ? 20 + (80 - height) / 2 : p.top == -2 ? 100 - height : p.top;
    InkBox cell = Drawn();
    EXPECT_EQ(cell.left, left);
    EXPECT_EQ(cell.top, top);
    EXPECT_EQ(cell.right - cell.left, w);
    EXPECT_EQ(cell.bottom - cell.top, height);
}

INSTANTIATE_TEST_SUITE_P(
    Formats, DrawTextPlacementTest,
    ::testing::Values(Placement{DT_LEFT | DT_SINGLELINE, 20, 20}, Placement{DT_CENTER | DT_SINGLELINE, -1, 20},
                      Placement{DT_RIGHT | DT_SINGLELINE, -2, 20}, Placement{DT_VCENTER | DT_SINGLELINE, 20, -1},
                      Placement{DT_BOTTOM | DT_SINGLELINE, 20, -2},
                      Placement{DT_CENTER | DT_VCENTER | DT_SINGLELINE, -1, -1},
                      // Vertical placement needs a single line.
                      Placement{DT_VCENTER, 20, 20}, Placement{DT_CENTER | DT_WORDBREAK, -1, 20}));

TEST_F(DrawTextTest, TextIsClippedToTheRectangleUnlessNoClip) {
    // RECT holds 16-bit fields, and braces refuse a narrowing int, hence the cast. The width of 30
    // pixels is far less than the sixteen letters need.
    RECT r{10, 10, 40, static_cast<int16_t>(10 + height)};
    DrawText(hdc, "WWWWWWWWWWWWWWWW", -1, &r, DT_SINGLELINE);
    InkBox clipped = Ink();
    EXPECT_FALSE(clipped.Empty());
    EXPECT_LE(clipped.right, 40);
    Clear();
    DrawText(hdc, "WWWWWWWWWWWWWWWW", -1, &r, DT_SINGLELINE | DT_NOCLIP);
    EXPECT_GT(Ink().right, 40);
}

TEST_F(DrawTextTest, MnemonicIsUnderlinedAndItsAmpersandDropped) {
    RECT r{10, 10, 200, 40};
    DrawText(hdc, "File", -1, &r, DT_SINGLELINE);
    std::string plain = Snapshot();
    InkBox plainInk = Ink();
    Clear();
    DrawText(hdc, "&File", -1, &r, DT_SINGLELINE);
    // The text starts at row 10 and its ascent fills tmAscent rows, so the underline is the second
    // row below the baseline.
    int underlineRow = 10 + Metrics().tmAscent + 1;
    InkBox row = InkOf(kBlack, RECT{0, static_cast<int16_t>(underlineRow), kScreenWidth,
                                    static_cast<int16_t>(underlineRow + 1)});
    // The box is as wide as the F and holds just as many pixels, which makes the line solid and
    // confined to that letter.
    EXPECT_EQ(row.left, 10);
    EXPECT_EQ(row.right, 10 + Width("F"));
    EXPECT_EQ(row.pixels, Width("F"));
    // Apart from that row, the same picture as the text without the prefix.
    EXPECT_EQ(Ink().pixels, plainInk.pixels + row.pixels);
    Clear();
    // With DT_NOPREFIX the ampersand is drawn as a character, so the picture must differ.
    DrawText(hdc, "&File", -1, &r, DT_SINGLELINE | DT_NOPREFIX);
    EXPECT_NE(Snapshot(), plain);
}

// Comparing whole pictures also shows that the doubled ampersand underlines nothing.
TEST_F(DrawTextTest, DoubleAmpersandIsALiteralAmpersand) {
    RECT r{10, 10, 200, 40};
    DrawText(hdc, "A&B", -1, &r, DT_SINGLELINE | DT_NOPREFIX);
    std::string literal = Snapshot();
    Clear();
    DrawText(hdc, "A&&B", -1, &r, DT_SINGLELINE);
    EXPECT_EQ(Snapshot(), literal);
}

TEST_F(DrawTextTest, PrefixesChangeTheMeasuredWidth) {
    RECT withPrefix{0, 0, 0, 0}, noPrefix{0, 0, 0, 0};
    DrawText(hdc, "&Cancel", -1, &withPrefix, DT_CALCRECT | DT_SINGLELINE);
    DrawText(hdc, "&Cancel", -1, &noPrefix, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    EXPECT_EQ(withPrefix.right, Width("Cancel"));
    EXPECT_EQ(noPrefix.right, Width("&Cancel"));
}

TEST_F(DrawTextTest, LineBreaksStartNewLines) {
    RECT r{0, 0, 200, 100};
    // The pair \r\n counts as one break, giving three lines and not four. The right edge shrinks
    // from 200 to the widest line.
    EXPECT_EQ(DrawText(hdc, "one\ntwo\r\nthree", -1, &r, DT_CALCRECT), 3 * height);
    EXPECT_EQ(r.right, Width("three"));
    RECT single{0, 0, 200, 100};
    // DT_SINGLELINE keeps the newline from starting a second line.
    EXPECT_EQ(DrawText(hdc, "one\ntwo", -1, &single, DT_CALCRECT | DT_SINGLELINE), height);
}

// A count of -1 reads up to the terminating zero; 3 stops after "abc" although more text follows.
TEST_F(DrawTextTest, CountLimitsTheText) {
    RECT all{0, 0, 0, 0}, part{0, 0, 0, 0};
    DrawText(hdc, "abcdef", -1, &all, DT_CALCRECT | DT_SINGLELINE);
    DrawText(hdc, "abcdef", 3, &part, DT_CALCRECT | DT_SINGLELINE);
    EXPECT_EQ(all.right, Width("abcdef"));
    EXPECT_EQ(part.right, Width("abc"));
}

TEST_F(DrawTextTest, ExpandTabsMovesToEightCharacterStops) {
    RECT r{0, 0, 0, 0};
    DrawText(hdc, "a\tb", -1, &r, DT_CALCRECT | DT_SINGLELINE | DT_EXPANDTABS);
    // The "a" ends before the first tab stop, at eight average character widths, so the "b" starts
    // exactly there.
    EXPECT_EQ(r.right, 8 * Metrics().tmAveCharWidth + Width("b"));
}

// Measuring nothing pulls the right and bottom edges back to left and top, both 5 here.
TEST_F(DrawTextTest, EmptyTextDrawsNothing) {
    RECT r{5, 5, 50, 50};
    EXPECT_EQ(DrawText(hdc, "", -1, &r, DT_CALCRECT), 0);
    EXPECT_EQ(r.right, 5);
    EXPECT_EQ(r.bottom, 5);
}

// A null DC, text or rectangle makes the call return 0 and leaves the screen untouched.
TEST_F(DrawTextTest, BadArgumentsReturnZero) {
    RECT r{0, 0, 100, 100};
    EXPECT_EQ(DrawText(0, "x", -1, &r, 0), 0);
    EXPECT_EQ(DrawText(hdc, nullptr, -1, &r, 0), 0);
    EXPECT_EQ(DrawText(hdc, "x", -1, nullptr, 0), 0);
    EXPECT_TRUE(Drawn().Empty());
}

}  // namespace
}  // namespace vtest
