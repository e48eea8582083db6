// dc_test.cpp — device contexts: capabilities per screen format, memory DCs
// and what they start with, selection rules, attributes, stale handles.
#include "gdi_fixture.h"
#include "kernel/live_handles.h"

namespace {

using vtest::SurfaceOf;
using plat::PixelFormat;

// Each format is checked through the window DC and through a memory DC made from it: the memory DC
// has to report the screen's 640 x 480 and depth, not the size of the small bitmap it holds.
TEST(GetDeviceCaps, DescribesEachScreenFormat) {
    struct Case {
        PixelFormat format;
        // The colour count is not two to the power of bits: the 8-bit screen reports 20 beside a
        // palette of 256, and the 24-bit screen reports 16.
        int16_t bits, colours, paletteSize, rasterCaps;
    } cases[] = {
        {PixelFormat::Bpp4, 4, 16, 0, 0},
        {PixelFormat::Bpp8, 8, 20, 256, RC_PALETTE},
        {PixelFormat::Bpp24, 24, 16, 0, 0},
    };
    for (const auto& c : cases) {
        vtest::Screen screen(640, 480, c.format);
        HDC mem = CreateCompatibleDC(screen.hdc);
        for (HDC hdc : {screen.hdc, mem}) {
            EXPECT_EQ(GetDeviceCaps(hdc, BITSPIXEL), c.bits);
            EXPECT_EQ(GetDeviceCaps(hdc, PLANES), 1);
            EXPECT_EQ(GetDeviceCaps(hdc, NUMCOLORS), c.colours);
            EXPECT_EQ(GetDeviceCaps(hdc, SIZEPALETTE), c.paletteSize);
            EXPECT_EQ(GetDeviceCaps(hdc, NUMRESERVED), 20);
            EXPECT_EQ(GetDeviceCaps(hdc, RASTERCAPS), c.rasterCaps);
            EXPECT_EQ(GetDeviceCaps(hdc, HORZRES), 640);
            EXPECT_EQ(GetDeviceCaps(hdc, VERTRES), 480);
        }
        DeleteDC(mem);
        // The handle is stale by now, so the query has to give 0 and not the depth it gave before.
        EXPECT_EQ(GetDeviceCaps(mem, BITSPIXEL), 0);
    }
}

TEST(CreateCompatibleDC, StartsWithAOnePixelBitmapOfTheScreenFormat) {
    vtest::Screen screen(8, 8, PixelFormat::Bpp24);
    HDC mem = CreateCompatibleDC(screen.hdc);
    ASSERT_NE(mem, 0);
    // Made from the memory DC while its initial bitmap is still selected, so 24 bits here means
    // the DC starts out in the screen's format and not in monochrome.
    HBITMAP bmp = CreateCompatibleBitmap(mem, 3, 2);
    EXPECT_EQ(SurfaceOf(bmp).Format(), PixelFormat::Bpp24);
    HGDIOBJ first = SelectObject(mem, bmp);
    ASSERT_NE(first, 0);
    BITMAP bm{};
    GetObject(first, sizeof bm, &bm);
    EXPECT_EQ(bm.bmWidth, 1);
    EXPECT_EQ(bm.bmHeight, 1);
    EXPECT_EQ(bm.bmBitsPixel, 24);
    EXPECT_EQ(SelectObject(mem, first), bmp);

    HDC second = CreateCompatibleDC(0);         // 0: the screen
    // At this point first is also selected in mem, which makes this the shared case.
    EXPECT_NE(SelectObject(second, first), 0);  // the stock bitmap may be in any number of DCs
    DeleteDC(second);
    DeleteDC(mem);
    DeleteObject(bmp);
    // A deleted handle is refused, while 0 is accepted above as the screen.
    EXPECT_EQ(CreateCompatibleDC(mem), 0);
}

TEST(SelectObject, ABitmapLivesInOneMemoryDcOnly) {
    vtest::Screen screen(8, 8, PixelFormat::Bpp8);
    HDC a = CreateCompatibleDC(screen.hdc), b = CreateCompatibleDC(screen.hdc);
    HBITMAP bmp = CreateCompatibleBitmap(screen.hdc, 2, 2);
    HGDIOBJ oldA = SelectObject(a, bmp);
    EXPECT_EQ(SelectObject(b, bmp), 0);
    // Selecting a bitmap again into the DC that already holds it is no conflict; the previous
    // object is then the bitmap itself.
    EXPECT_EQ(SelectObject(a, bmp), bmp);
    EXPECT_EQ(SelectObject(screen.hdc, bmp), 0);  // not into a window DC
    // Putting the old bitmap back releases bmp; without this step b would refuse it again on the
    // next line.
    SelectObject(a, oldA);
    EXPECT_NE(SelectObject(b, bmp), 0);
    DeleteDC(a);
    DeleteDC(b);
    DeleteObject(bmp);
}

TEST(SelectObject, ReturnsTheStockDefaultsFirst) {
    vtest::Screen screen(8, 8, PixelFormat::Bpp8);
    HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
    HPEN pen = CreatePen(PS_SOLID, 1, 0);
    EXPECT_EQ(SelectObject(screen.hdc, brush), GetStockObject(WHITE_BRUSH));
    // Pen and brush are held separately, so this returns the default pen and not the brush
    // selected just before.
    EXPECT_EQ(SelectObject(screen.hdc, pen), GetStockObject(BLACK_PEN));
    EXPECT_EQ(SelectObject(screen.hdc, GetStockObject(ANSI_VAR_FONT)), GetStockObject(SYSTEM_FONT));
    EXPECT_EQ(SelectObject(screen.hdc, GetStockObject(WHITE_BRUSH)), brush);
    EXPECT_EQ(SelectObject(screen.hdc, GetStockObject(DEFAULT_PALETTE)), 0);  // palettes: SelectPalette
    EXPECT_EQ(SelectObject(screen.hdc, screen.hdc), 0);
    DeleteObject(brush);
    DeleteObject(pen);
}

TEST(StockObjects, DescribeTheirFonts) {
    LOGFONT lf{};
    // GetObject returns the number of bytes it copied, so the full size means every field read
    // below was filled in.
    ASSERT_EQ(GetObject(GetStockObject(SYSTEM_FONT), sizeof lf, &lf), static_cast<int16_t>(sizeof lf));
    EXPECT_STREQ(lf.lfFaceName, "System");
    EXPECT_EQ(lf.lfWeight, FW_BOLD);
    ASSERT_EQ(GetObject(GetStockObject(ANSI_VAR_FONT), sizeof lf, &lf), static_cast<int16_t>(sizeof lf));
    EXPECT_STREQ(lf.lfFaceName, "MS Sans Serif");
    // A negative height gives the character height without internal leading.
    EXPECT_EQ(lf.lfHeight, -11);
    EXPECT_EQ(GetStockObject(9), 0);
    EXPECT_EQ(GetStockObject(-1), 0);
}

TEST(DeviceContexts, WindowAndMemoryDcsGoTheirOwnWays) {
    vtest::Screen screen(8, 8, PixelFormat::Bpp8);
    HDC mem = CreateCompatibleDC(screen.hdc);
    EXPECT_FALSE(DeleteDC(screen.hdc));
    EXPECT_FALSE(plat::DestroyWindowDC(mem));
    // The two DCs are the screen's own and mem: neither refused call above may have released
    // anything.
    EXPECT_NE(plat::LiveHandleReport().find("dcs=2"), std::string::npos) << plat::LiveHandleReport();
    EXPECT_TRUE(DeleteDC(mem));
    EXPECT_FALSE(DeleteDC(mem));
    EXPECT_NE(plat::LiveHandleReport().find("dcs=1"), std::string::npos);
}

TEST(DcAttributes, ReturnThePreviousValue) {
    vtest::Screen screen(8, 8, PixelFormat::Bpp8);
    EXPECT_EQ(SetTextColor(screen.hdc, RGB(1, 2, 3)), RGB(0, 0, 0));
    EXPECT_EQ(SetTextColor(screen.hdc, 0), RGB(1, 2, 3));
    EXPECT_EQ(SetBkColor(screen.hdc, 0), RGB(255, 255, 255));
    EXPECT_EQ(SetBkMode(screen.hdc, TRANSPARENT), OPAQUE);
    EXPECT_EQ(SetBkMode(screen.hdc, 7), 0);
    EXPECT_EQ(SetStretchBltMode(screen.hdc, COLORONCOLOR), BLACKONWHITE);
    EXPECT_EQ(SetTextColor(0, 0), 0u);
}

// Drawing stays inside the rectangle, given in logical coordinates, and
// inside what the clip was before.
TEST(IntersectClipRect, KeepsDrawingToTheRectangle) {
    // The origin shifts logical x by 1, so the rectangle 2,1..5,5 covers device 3,1..6,5. It
    // crosses the seam between the two clip rectangles at y = 3, which leaves two pieces and hence
    // COMPLEXREGION.
    vtest::Screen screen(8, 6, PixelFormat::Bpp8);
    HDC hdc = plat::CreateWindowDC(0, POINT{1, 0}, {RECT{0, 0, 8, 3}, RECT{0, 3, 8, 6}});
    EXPECT_EQ(IntersectClipRect(hdc, 2, 1, 5, 5), COMPLEXREGION);
    HBRUSH brush = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    RECT all{-10, -10, 20, 20};
    FillRect(hdc, &all, brush);
    const uint32_t white = screen.Pixels().Get(3, 1);
    // The background is 0, so a white of 0 would let the pixel check pass with nothing drawn.
    EXPECT_NE(white, 0u);
    vtest::ExpectPixels(screen.Pixels(), [&](int x, int y) { return x >= 3 && x < 6 && y >= 1 && y < 5 ? white : 0u; });
    // Device 1,0..9,3 cut with the earlier clip leaves 3,1..6,3, a single rectangle. The next call
    // starts at device x = 7, beyond that clip's right edge at 6, so nothing remains.
    EXPECT_EQ(IntersectClipRect(hdc, 0, 0, 8, 3), SIMPLEREGION);
    EXPECT_EQ(IntersectClipRect(hdc, 6, 0, 8, 3), NULLREGION);
    EXPECT_EQ(IntersectClipRect(0, 0, 0, 1, 1), ERROR);
    plat::DestroyWindowDC(hdc);
}

TEST(PixelForColour, MatchesInTheTargetFormat) {
    struct Case {
        PixelFormat format;
        COLORREF colour;
        // An index on the 4-bit and 8-bit screens, a packed value with red in the high byte at 24
        // bits. PALETTEINDEX(13) gives 249 because the default palette's last ten entries sit at
        // 246..255: 246 + (13 - 10).
        uint32_t pixel;
    } cases[] = {
        {PixelFormat::Bpp8, RGB(0xA6, 0xCA, 0xF0), 9}, {PixelFormat::Bpp8, RGB(192, 220, 192), 8},
        {PixelFormat::Bpp4, RGB(250, 10, 10), 9},      {PixelFormat::Bpp4, RGB(128, 128, 128), 7},
        {PixelFormat::Bpp24, RGB(1, 2, 3), 0x010203},  {PixelFormat::Bpp8, PALETTEINDEX(13), 249},  // default palette
    };
    for (const auto& c : cases) {
        vtest::Screen screen(2, 2, c.format);
        EXPECT_EQ(plat::PixelForColour(*plat::GetDeviceContext(screen.hdc), c.colour), c.pixel) << std::hex << c.colour;
    }
}

}  // namespace
