// draw_test.cpp — the drawing calls controls are painted with, through a DC's
// origin and clip.
#include "gdi_fixture.h"

namespace {

using plat::PixelFormat;

// An 8-bit screen of 20 x 20 and a DC whose logical (0,0) is screen (4,3),
// showing the screen rectangle (4,3)-(16,15).
class Drawing : public ::testing::Test {
protected:
    // The DC maps logical (x, y) to screen (x + 4, y + 3) and its clip is 12 x 12, so logical 0 to
    // 11 shows on both axes. The screen member is already built when this body runs, and the
    // destructor gives the DC back before that member goes.
    Drawing() : screen(20, 20, PixelFormat::Bpp8) { hdc = plat::CreateWindowDC(0, POINT{4, 3}, {RECT{4, 3, 16, 15}}); }
    ~Drawing() override { plat::DestroyWindowDC(hdc); }

    // Pixel at a logical point.
    uint32_t At(int x, int y) { return screen.Pixels().Get(x + 4, y + 3); }
    // Counts over the whole screen, not just the clip, so a pixel drawn outside the clip also
    // upsets the totals.
    int CountOf(uint32_t value) {
        int n = 0;
        for (int y = 0; y < 20; ++y) {
            for (int x = 0; x < 20; ++x) n += screen.Pixels().Get(x, y) == value;
        }
        return n;
    }

    // Must stay ahead of the colour constants: members are built in order, and building the screen
    // resets the system palette that Nearest8 searches for kWhite and kRed.
    vtest::Screen screen;
    HDC hdc = 0;
    const uint32_t kWhite = vtest::Nearest8(RGB(255, 255, 255)), kRed = vtest::Nearest8(RGB(255, 0, 0));
    static constexpr uint32_t kBlack = 0, kGrey = 7;
};

// The rectangle reaches past the clip on all four sides, so the clip alone decides which pixels
// turn grey; the value 100 marks those left untouched.
TEST_F(Drawing, FillRectCoversExactlyTheVisiblePart) {
    vtest::FillValue(screen.Pixels(), 100);
    RECT r{-10, -10, 100, 100};
    EXPECT_EQ(FillRect(hdc, &r, static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH))), 1);
    vtest::ExpectPixels(screen.Pixels(),
                          [](int x, int y) { return x >= 4 && x < 16 && y >= 3 && y < 15 ? kGrey : 100u; });
    EXPECT_EQ(FillRect(hdc, &r, static_cast<HBRUSH>(GetStockObject(BLACK_PEN))), 0);  // not a brush
}

// The right and bottom edges are exclusive, so {1, 1, 5, 4} is 4 x 3 pixels with (4, 3) as its
// last corner. Its one-pixel border has 2 * 4 + 2 * 3 - 4 = 10 pixels.
TEST_F(Drawing, FrameRectDrawsTheBorderOnly) {
    RECT r{1, 1, 5, 4};
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    FrameRect(hdc, &r, red);
    EXPECT_EQ(At(1, 1), kRed);
    EXPECT_EQ(At(4, 3), kRed);
    EXPECT_EQ(At(2, 2), kBlack);
    EXPECT_EQ(At(5, 1), kBlack);
    EXPECT_EQ(CountOf(kRed), 10);
    DeleteObject(red);
}

TEST_F(Drawing, InversionsUndoThemselves) {
    vtest::FillPattern(screen.Pixels());
    // A copy of the surface, not a reference, so it keeps the pattern while the screen changes.
    plat::Surface before = screen.Pixels();
    RECT r{0, 0, 7, 5};
    InvertRect(hdc, &r);
    // Inverting an 8-bit pixel gives 255 minus its value. Logical (2, 2) is screen (6, 5), hence
    // the different coordinates on the two sides.
    EXPECT_EQ(At(2, 2), 255 - before.Get(6, 5));
    InvertRect(hdc, &r);
    DrawFocusRect(hdc, &r);
    EXPECT_NE(At(0, 0), before.Get(4, 3));  // every other border pixel
    EXPECT_EQ(At(1, 0), before.Get(5, 3));
    EXPECT_EQ(At(3, 3), before.Get(7, 6));  // not the inside
    // The second call flips the same border pixels back, so the whole screen must match the copy
    // again.
    DrawFocusRect(hdc, &r);
    vtest::ExpectPixels(screen.Pixels(), [&](int x, int y) { return before.Get(x, y); });
}

TEST_F(Drawing, RectangleOutlinesWithThePenAndFillsWithTheBrush) {
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    SelectObject(hdc, red);
    EXPECT_TRUE(Rectangle(hdc, 0, 0, 5, 4));
    EXPECT_EQ(At(0, 0), kBlack);  // the stock black pen on a black screen: look at the fill
    EXPECT_EQ(At(1, 1), kRed);
    EXPECT_EQ(At(3, 2), kRed);
    EXPECT_EQ(At(4, 2), kBlack);
    // A 5 x 4 rectangle less its one-pixel outline leaves 3 x 2 = 6 pixels of fill.
    EXPECT_EQ(CountOf(kRed), 6);

    // On a ground of 100 both the outline and the pixels a null brush leaves alone can be told
    // apart. The outline has 2 * 5 + 2 * 4 - 4 = 14 pixels.
    vtest::FillValue(screen.Pixels(), 100);
    SelectObject(hdc, GetStockObject(WHITE_PEN));
    SelectObject(hdc, GetStockObject(NULL_BRUSH));
    Rectangle(hdc, 0, 0, 5, 4);
    EXPECT_EQ(CountOf(kWhite), 14);
    EXPECT_EQ(At(2, 2), 100u);

    SelectObject(hdc, GetStockObject(NULL_PEN));
    SelectObject(hdc, red);
    // From 6 to 9 and 0 to 3 would be 3 x 3 pixels; with the null pen only columns 6 and 7 and
    // rows 0 and 1 are filled.
    Rectangle(hdc, 6, 0, 9, 3);  // no outline: the fill loses its right and bottom edges
    EXPECT_EQ(At(6, 0), kRed);
    EXPECT_EQ(At(7, 1), kRed);
    EXPECT_EQ(At(8, 1), 100u);
    EXPECT_EQ(At(6, 2), 100u);
    // The stock brush takes the red one's place first, so the DC does not hold a deleted handle.
    SelectObject(hdc, GetStockObject(WHITE_BRUSH));
    DeleteObject(red);
}

// The box is 10 x 8 with exclusive edges, so its last column is 9 and its last row 7. Each pixel
// is therefore compared with those at 9 - x and 7 - y.
TEST_F(Drawing, EllipseIsFilledAndOutlinedSymmetrically) {
    SelectObject(hdc, GetStockObject(WHITE_PEN));
    SelectObject(hdc, GetStockObject(LTGRAY_BRUSH));
    EXPECT_TRUE(Ellipse(hdc, 0, 0, 10, 8));
    EXPECT_EQ(At(5, 4), kGrey);
    EXPECT_EQ(At(0, 0), kBlack);
    EXPECT_EQ(At(9, 7), kBlack);
    EXPECT_EQ(At(0, 4), kWhite);
    EXPECT_EQ(At(9, 4), kWhite);
    EXPECT_EQ(At(5, 0), kWhite);
    EXPECT_EQ(At(4, 7), kWhite);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 10; ++x) {
            EXPECT_EQ(At(x, y), At(9 - x, y)) << x << "," << y;
            EXPECT_EQ(At(x, y), At(x, 7 - y)) << x << "," << y;
        }
    }
}

// With no pen only the fill shows. The slanted edge is x + y = 8: (6, 0) lies inside it, (6, 6)
// beyond it, and the corner (8, 0) itself stays unfilled. A single point makes no polygon and the
// call fails.
TEST_F(Drawing, PolygonFillsItsInside) {
    SelectObject(hdc, GetStockObject(NULL_PEN));
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    SelectObject(hdc, red);
    const POINT triangle[] = {{0, 0}, {8, 0}, {0, 8}};
    EXPECT_TRUE(Polygon(hdc, triangle, 3));
    EXPECT_EQ(At(1, 1), kRed);
    EXPECT_EQ(At(6, 0), kRed);
    EXPECT_EQ(At(6, 6), kBlack);
    EXPECT_EQ(At(8, 0), kBlack);
    EXPECT_FALSE(Polygon(hdc, triangle, 1));
    SelectObject(hdc, GetStockObject(WHITE_BRUSH));
    DeleteObject(red);
}

TEST_F(Drawing, LinesLeaveOutTheirEndAndDotWhenAsked) {
    SelectObject(hdc, GetStockObject(WHITE_PEN));
    EXPECT_EQ(MoveTo(hdc, 0, 1), static_cast<DWORD>(MAKELONG(0, 0)));
    EXPECT_TRUE(LineTo(hdc, 5, 1));
    for (int x = 0; x < 5; ++x) EXPECT_EQ(At(x, 1), kWhite) << x;
    EXPECT_EQ(At(5, 1), kBlack);
    // MoveTo returns the previous position, x in the low word and y in the high. Getting (5, 1)
    // shows that LineTo moves the position to its end point although it leaves that pixel undrawn.
    EXPECT_EQ(MoveTo(hdc, 0, 0), static_cast<DWORD>(MAKELONG(5, 1)));
    LineTo(hdc, 3, 3);
    EXPECT_EQ(At(1, 1), kWhite);
    EXPECT_EQ(At(2, 2), kWhite);

    // The dots fall on every other pixel from the start of the line: 0, 2 and 4 are red, 1 is a
    // gap.
    HPEN dots = CreatePen(PS_DOT, 1, RGB(255, 0, 0));
    SelectObject(hdc, dots);
    SetBkColor(hdc, RGB(128, 128, 128));
    MoveTo(hdc, 0, 5);
    LineTo(hdc, 6, 5);
    EXPECT_EQ(At(0, 5), kRed);
    EXPECT_EQ(At(1, 5), vtest::Nearest8(RGB(128, 128, 128)));  // the gaps take the background colour while OPAQUE
    EXPECT_EQ(At(2, 5), kRed);
    // In TRANSPARENT mode the gaps are left as they were, here the black of the screen.
    SetBkMode(hdc, TRANSPARENT);
    MoveTo(hdc, 0, 6);
    LineTo(hdc, 6, 6);
    EXPECT_EQ(At(1, 6), kBlack);
    EXPECT_EQ(At(4, 6), kRed);

    SelectObject(hdc, GetStockObject(BLACK_PEN));
    DeleteObject(dots);
}

// Windows 3.x lets a program delete a selected pen; the DC falls back to
// the stock pen instead of following a stale handle.
TEST_F(Drawing, ADeletedSelectedPenGivesWayToTheStockPen) {
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
    SelectObject(hdc, pen);
    EXPECT_TRUE(DeleteObject(pen));
    // The ground must not be black, or the stock black pen's line could not be told from no line
    // at all.
    vtest::FillValue(screen.Pixels(), 100);
    MoveTo(hdc, 0, 0);
    LineTo(hdc, 3, 0);
    EXPECT_EQ(At(1, 0), kBlack);
}

TEST_F(Drawing, PixelsComeBackAsTheColoursTheyGot) {
    // SetPixel returns the colour really stored, which on this screen is the nearest palette
    // entry, not the one asked for.
    EXPECT_EQ(SetPixel(hdc, 2, 2, RGB(250, 5, 5)), RGB(255, 0, 0));
    EXPECT_EQ(At(2, 2), kRed);
    EXPECT_EQ(GetPixel(hdc, 2, 2), RGB(255, 0, 0));
    // Logical x = 12 is screen column 16, the first one past the clip. The last line checks that
    // very pixel, screen (16, 5), for a stray write.
    EXPECT_EQ(SetPixel(hdc, 12, 2, RGB(255, 0, 0)), 0xFFFFFFFFu);  // outside the clip
    EXPECT_EQ(GetPixel(hdc, -1, 0), 0xFFFFFFFFu);
    EXPECT_EQ(screen.Pixels().Get(16, 5), kBlack);
}

// Shapes far larger than the screen cost what shows of them, not their size.
TEST_F(Drawing, HugeShapesDrawOnlyTheirVisiblePart) {
    SelectObject(hdc, GetStockObject(WHITE_PEN));
    SelectObject(hdc, GetStockObject(LTGRAY_BRUSH));
    EXPECT_TRUE(Ellipse(hdc, -30000, -30000, 30000, 30000));
    EXPECT_EQ(At(0, 0), kGrey);
    // The points stay within 16 bits, but an edge from -32000 to 32000 spans 64000, which a 16-bit
    // difference cannot hold.
    const POINT star[] = {{-32000, -32000}, {32000, 0}, {-32000, 32000}, {0, -32000}, {0, 32000}};
    EXPECT_TRUE(Polygon(hdc, star, 5));
    // Centred on y = 5, a pen this wide covers the whole clip, so any visible pixel must turn red.
    HPEN wide = CreatePen(PS_SOLID, 30000, RGB(255, 0, 0));
    SelectObject(hdc, wide);
    MoveTo(hdc, -32000, 5);
    LineTo(hdc, 32000, 5);
    EXPECT_EQ(At(0, 0), kRed);
    SelectObject(hdc, GetStockObject(BLACK_PEN));
    DeleteObject(wide);
}

// A pen 3 wide along y = 5 covers rows 4 to 6 and leaves row 7 alone. A 24-bit screen keeps RGB(1,
// 2, 3) exactly, as 0x010203.
TEST(Drawing24, WideSolidPensAreSquareTipped) {
    vtest::Screen screen(10, 10, PixelFormat::Bpp24);
    HPEN wide = CreatePen(PS_SOLID, 3, RGB(1, 2, 3));
    SelectObject(screen.hdc, wide);
    MoveTo(screen.hdc, 2, 5);
    LineTo(screen.hdc, 7, 5);
    EXPECT_EQ(screen.Pixels().Get(2, 4), 0x010203u);
    EXPECT_EQ(screen.Pixels().Get(7, 6), 0x010203u);  // the last tip reaches past the end point's column
    EXPECT_EQ(screen.Pixels().Get(4, 7), 0u);
    SelectObject(screen.hdc, GetStockObject(BLACK_PEN));
    DeleteObject(wide);
}

}  // namespace
