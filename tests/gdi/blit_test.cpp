// blit_test.cpp — BitBlt, PatBlt and StretchBlt: exact copies in every format,
// clipping by the destination DC and the source's bounds, raster operations.
#include <cstring>

#include "gdi_fixture.h"

namespace {

using vtest::FillPattern;
using vtest::PatternPixel;
using vtest::SurfaceOf;
using plat::PixelFormat;

class BlitInEveryFormat : public ::testing::TestWithParam<PixelFormat> {};

// The renderer's round trip: each screen row into a one-row bitmap, out as
// raw bits, back in, and onto the screen again, unchanged.
TEST_P(BlitInEveryFormat, ScreenRowsRoundTripThroughAOneRowBitmap) {
    const int width = 37, height = 5;  // odd: the 4-bit rows end in half a byte
    vtest::Screen screen(width, height, GetParam());
    FillPattern(screen.Pixels());
    // The loop clears and redraws the screen's rows, so the comparisons need a copy of the pixels
    // taken beforehand.
    plat::Surface original = screen.Pixels();

    HDC mem = CreateCompatibleDC(screen.hdc);
    HBITMAP row = CreateCompatibleBitmap(screen.hdc, width, 1);
    HGDIOBJ old = SelectObject(mem, row);
    // The buffer takes its size from the one-row bitmap, so the same length serves for reading,
    // comparing, clearing and writing back in each format.
    std::vector<uint8_t> bits(SurfaceOf(row).SizeBytes());
    for (int y = 0; y < height; ++y) {
        ASSERT_TRUE(BitBlt(mem, 0, 0, width, 1, screen.hdc, 0, static_cast<int16_t>(y), SRCCOPY));
        ASSERT_EQ(GetBitmapBits(row, static_cast<LONG>(bits.size()), bits.data()), static_cast<LONG>(bits.size()));
        EXPECT_EQ(std::memcmp(bits.data(), original.Row(y), bits.size()), 0) << "row " << y;
        // Clearing the screen row makes the return trip count: without it, a final BitBlt that
        // drew nothing would still leave the right pixels.
        std::memset(screen.Pixels().Row(y), 0, bits.size());
        ASSERT_EQ(SetBitmapBits(row, static_cast<DWORD>(bits.size()), bits.data()), static_cast<LONG>(bits.size()));
        ASSERT_TRUE(BitBlt(screen.hdc, 0, static_cast<int16_t>(y), width, 1, mem, 0, 0, SRCCOPY));
    }
    vtest::ExpectPixels(screen.Pixels(), [&](int x, int y) { return original.Get(x, y); });
    // The bitmap must leave the DC before DeleteObject, which refuses a selected one.
    SelectObject(mem, old);
    DeleteObject(row);
    DeleteDC(mem);
}

// Source and destination at every parity of x: nibbles move to the right place.
TEST_P(BlitInEveryFormat, CopiesAtAnyAlignment) {
    vtest::Screen screen(20, 3, GetParam());
    FillPattern(screen.Pixels());
    HDC mem = CreateCompatibleDC(screen.hdc);
    HBITMAP bmp = CreateCompatibleBitmap(screen.hdc, 20, 3);
    SelectObject(mem, bmp);
    struct Case {
        // The pairs cover even to even, odd to odd, odd to even and even to odd. At 4 bits a byte
        // holds two pixels, so in a mixed pair such as {1, 0, 7} each pixel changes its half of
        // the byte. The last case moves a single pixel.
        int16_t srcX, dstX, width;
    } cases[] = {{0, 0, 7}, {1, 1, 6}, {1, 0, 7}, {0, 1, 8}, {3, 6, 9}, {4, 3, 1}};
    for (const auto& c : cases) {
        // The bitmap is cleared for each case, so a pixel outside the copied span must read 0 and
        // nothing from the case before can hide a stray write.
        vtest::FillValue(SurfaceOf(bmp), 0);
        ASSERT_TRUE(BitBlt(mem, c.dstX, 1, c.width, 1, screen.hdc, c.srcX, 2, SRCCOPY));
        for (int x = 0; x < 20; ++x) {
            bool inside = x >= c.dstX && x < c.dstX + c.width;
            // Source row 2 lands in row 1. For {3, 6, 9} the span is x 6 to 14, and x = 8 must
            // hold source column 8 - 6 + 3 = 5.
            uint32_t want = inside ? PatternPixel(x - c.dstX + c.srcX, 2, GetParam()) : 0;
            EXPECT_EQ(SurfaceOf(bmp).Get(x, 1), want) << "src " << c.srcX << " dst " << c.dstX << " x " << x;
        }
    }
    DeleteDC(mem);
    DeleteObject(bmp);
}

INSTANTIATE_TEST_SUITE_P(Formats, BlitInEveryFormat, ::testing::ValuesIn(vtest::kAllFormats), vtest::FormatName);

TEST(BitBlt, KeepsToTheDestinationClipRectangles) {
    vtest::Screen screen(16, 12, PixelFormat::Bpp8);
    // Right and bottom edges are exclusive: the first rectangle lets through x 1 to 4 and y 1 to
    // 3. The blit covers the whole screen, so the rectangles alone decide what is drawn.
    HDC clipped = plat::CreateWindowDC(0, POINT{0, 0}, {RECT{1, 1, 5, 4}, RECT{8, 6, 12, 11}});
    HDC mem = CreateCompatibleDC(screen.hdc);
    HBITMAP bmp = CreateCompatibleBitmap(screen.hdc, 16, 12);
    vtest::FillValue(SurfaceOf(bmp), 200);
    SelectObject(mem, bmp);
    ASSERT_TRUE(BitBlt(clipped, 0, 0, 16, 12, mem, 0, 0, SRCCOPY));
    vtest::ExpectPixels(screen.Pixels(), [](int x, int y) {
        bool inside = (x >= 1 && x < 5 && y >= 1 && y < 4) || (x >= 8 && x < 12 && y >= 6 && y < 11);
        return inside ? 200u : 0u;
    });
    plat::DestroyWindowDC(clipped);
    DeleteDC(mem);
    DeleteObject(bmp);
}

// Overlapping clip rectangles are made disjoint, so an inverting blit
// inverts every pixel once.
TEST(BitBlt, OverlappingClipRectanglesActOnce) {
    vtest::Screen screen(8, 8, PixelFormat::Bpp8);
    // The two rectangles share x and y 3 to 4. Pixel (4, 4) starts at 0, so one inversion gives
    // 255 and a second would bring it back to 0; (0, 7) lies in neither rectangle and stays 0.
    HDC clipped = plat::CreateWindowDC(0, POINT{0, 0}, {RECT{0, 0, 5, 5}, RECT{3, 3, 8, 8}});
    ASSERT_TRUE(PatBlt(clipped, 0, 0, 8, 8, DSTINVERT));
    EXPECT_EQ(screen.Pixels().Get(4, 4), 255u);
    EXPECT_EQ(screen.Pixels().Get(0, 7), 0u);
    plat::DestroyWindowDC(clipped);
}

TEST(BitBlt, DrawsOnlyWhereTheSourceHasPixels) {
    vtest::Screen screen(12, 12, PixelFormat::Bpp8);
    HDC mem = CreateCompatibleDC(screen.hdc);
    HBITMAP bmp = CreateCompatibleBitmap(screen.hdc, 4, 4);
    vtest::FillValue(SurfaceOf(bmp), 9);
    SelectObject(mem, bmp);
    // With a source x of -1, destination column 2 has no source pixel. Source columns 0 to 3 land
    // on x 3 to 6 and rows 0 to 3 on y 3 to 6; the rest of the 10 by 10 area keeps its 0 although
    // the call succeeds.
    ASSERT_TRUE(BitBlt(screen.hdc, 2, 3, 10, 10, mem, -1, 0, SRCCOPY));
    vtest::ExpectPixels(screen.Pixels(), [](int x, int y) { return x >= 3 && x < 7 && y >= 3 && y < 7 ? 9u : 0u; });
    DeleteDC(mem);
    DeleteObject(bmp);
}

TEST(BitBlt, RowsPastTheScreenAreClippedAway) {
    vtest::Screen screen(8, 4, PixelFormat::Bpp8);
    FillPattern(screen.Pixels());
    plat::Surface before = screen.Pixels();
    HDC mem = CreateCompatibleDC(screen.hdc);
    HBITMAP row = CreateCompatibleBitmap(screen.hdc, 8, 1);
    SelectObject(mem, row);
    vtest::FillValue(SurfaceOf(row), 77);
    // Row 6 is below a screen of 4 rows. The call still returns TRUE but copies nothing, so the
    // row keeps its 77; the blit in the other direction likewise succeeds without changing the
    // screen.
    EXPECT_TRUE(BitBlt(mem, 0, 0, 8, 1, screen.hdc, 0, 6, SRCCOPY));
    EXPECT_EQ(SurfaceOf(row).Get(3, 0), 77u);
    EXPECT_TRUE(BitBlt(screen.hdc, 0, 6, 8, 1, mem, 0, 0, SRCCOPY));
    EXPECT_EQ(std::memcmp(before.Bits(), screen.Pixels().Bits(), before.SizeBytes()), 0);
    DeleteDC(mem);
    DeleteObject(row);
}

TEST(BitBlt, OverlappingMovesWithinTheScreenReadTheOldPixels) {
    vtest::Screen screen(10, 10, PixelFormat::Bpp4);
    FillPattern(screen.Pixels());
    plat::Surface before = screen.Pixels();
    // The target is the source moved by (1, 2), so the two overlap. A plain top-down copy would
    // overwrite row 2 before reading it as the source of row 4. The odd x shift at 4 bits also
    // moves pixels between halves of a byte.
    ASSERT_TRUE(BitBlt(screen.hdc, 1, 2, 8, 7, screen.hdc, 0, 0, SRCCOPY));
    for (int y = 2; y < 9; ++y) {
        for (int x = 1; x < 9; ++x) ASSERT_EQ(screen.Pixels().Get(x, y), before.Get(x - 1, y - 2)) << x << "," << y;
    }
}

TEST(BitBlt, WindowOriginPlacesLogicalCoordinates) {
    vtest::Screen screen(20, 20, PixelFormat::Bpp8);
    // The clip rectangle is in screen coordinates, while drawing coordinates count from the origin
    // (10, 5). Logical (0, 0) is therefore screen (10, 5), and the 2 by 1 fill reaches x 10 and 11
    // only.
    HDC window = plat::CreateWindowDC(0, POINT{10, 5}, {RECT{10, 5, 20, 15}});
    ASSERT_TRUE(PatBlt(window, 0, 0, 2, 1, WHITENESS));
    EXPECT_EQ(screen.Pixels().Get(10, 5), 255u);
    EXPECT_EQ(screen.Pixels().Get(11, 5), 255u);
    EXPECT_EQ(screen.Pixels().Get(12, 5), 0u);
    EXPECT_EQ(screen.Pixels().Get(0, 0), 0u);
    plat::DestroyWindowDC(window);
}

// 8-bit pixel values combine bit by bit; the pattern is the brush.
TEST(BitBlt, RasterOperationsCombinePixelValues) {
    struct Case {
        DWORD rop;
        uint32_t want;
    } cases[] = {
        {SRCCOPY, 0x3C},          {SRCPAINT, 0x3C | 0xA5},
        {SRCAND, 0x3C & 0xA5},    {SRCINVERT, 0x3C ^ 0xA5},
        {DSTINVERT, 0xFF ^ 0xA5}, {BLACKNESS, 0},
        {WHITENESS, 255},         {PATCOPY, 0},  // the brush's colour: see below
    };
    for (const auto& c : cases) {
        // Each operation gets a new screen, since several of them depend on the destination still
        // being 0xA5.
        vtest::Screen screen(4, 4, PixelFormat::Bpp8);
        vtest::FillValue(screen.Pixels(), 0xA5);
        HDC mem = CreateCompatibleDC(screen.hdc);
        HBITMAP bmp = CreateCompatibleBitmap(screen.hdc, 4, 4);
        vtest::FillValue(SurfaceOf(bmp), 0x3C);
        SelectObject(mem, bmp);
        HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
        SelectObject(screen.hdc, red);
        ASSERT_TRUE(BitBlt(screen.hdc, 0, 0, 4, 4, mem, 0, 0, c.rop));
        // PATCOPY ignores the source bitmap and writes the selected brush's colour, so the
        // expected value is the 8-bit pixel for red and the table's 0 is not used.
        uint32_t want = c.rop == PATCOPY ? vtest::Nearest8(RGB(255, 0, 0)) : c.want;
        EXPECT_EQ(screen.Pixels().Get(2, 2), want) << std::hex << c.rop;
        // Selecting the stock brush releases red before it is deleted.
        SelectObject(screen.hdc, GetStockObject(WHITE_BRUSH));
        DeleteObject(red);
        DeleteDC(mem);
        DeleteObject(bmp);
    }
}

TEST(BitBlt, ConvertsColoursBetweenFormats) {
    vtest::Screen screen(4, 1, PixelFormat::Bpp8);
    // The 4-bit bitmap holds palette places, and its pixel values differ in meaning from those of
    // the 8-bit screen. Value 9 must therefore arrive as the screen's nearest match for red, not
    // as the number 9. The fourth pixel is not set or checked.
    HBITMAP standard = CreateBitmap(4, 1, 1, 4, nullptr);
    SurfaceOf(standard).Set(0, 0, 9);   // FF0000
    SurfaceOf(standard).Set(1, 0, 7);   // 808080
    SurfaceOf(standard).Set(2, 0, 15);  // FFFFFF
    HDC mem = CreateCompatibleDC(screen.hdc);
    SelectObject(mem, standard);
    ASSERT_TRUE(BitBlt(screen.hdc, 0, 0, 4, 1, mem, 0, 0, SRCCOPY));
    EXPECT_EQ(screen.Pixels().Get(0, 0), vtest::Nearest8(RGB(255, 0, 0)));
    EXPECT_EQ(screen.Pixels().Get(1, 0), vtest::Nearest8(RGB(128, 128, 128)));
    EXPECT_EQ(screen.Pixels().Get(2, 0), vtest::Nearest8(RGB(255, 255, 255)));
    DeleteDC(mem);
    DeleteObject(standard);
}

TEST(BitBlt, RefusesBadHandlesAndRops) {
    vtest::Screen screen(4, 4, PixelFormat::Bpp8);
    HDC mem = CreateCompatibleDC(screen.hdc);
    HBITMAP bmp = CreateCompatibleBitmap(screen.hdc, 4, 4);
    // Both DCs are valid here, so the raster operation alone causes the refusal.
    EXPECT_FALSE(BitBlt(screen.hdc, 0, 0, 4, 4, mem, 0, 0, 0x00123456));
    EXPECT_FALSE(BitBlt(screen.hdc, 0, 0, 4, 4, bmp, 0, 0, SRCCOPY));  // a bitmap is not a DC
    // The deleted DC is then tried once as the source and once as the destination, so both handles
    // are shown to be checked.
    DeleteDC(mem);
    EXPECT_FALSE(BitBlt(screen.hdc, 0, 0, 4, 4, mem, 0, 0, SRCCOPY));
    EXPECT_FALSE(BitBlt(mem, 0, 0, 4, 4, screen.hdc, 0, 0, SRCCOPY));
    // PatBlt has no source DC to offer, so an operation that reads a source is refused.
    EXPECT_FALSE(PatBlt(screen.hdc, 0, 0, 4, 4, SRCCOPY));  // needs a source
    DeleteObject(bmp);
}

TEST(StretchBlt, MagnifiesShrinksAndMirrorsByNearestNeighbour) {
    vtest::Screen screen(8, 8, PixelFormat::Bpp8);
    HDC mem = CreateCompatibleDC(screen.hdc);
    HBITMAP bmp = CreateCompatibleBitmap(screen.hdc, 4, 4);
    FillPattern(SurfaceOf(bmp));
    SelectObject(mem, bmp);
    const plat::Surface& src = SurfaceOf(bmp);

    // Doubling gives each source pixel a 2 by 2 square, so destination x = 5 reads source column 5
    // / 2 = 2.
    ASSERT_TRUE(StretchBlt(screen.hdc, 0, 0, 8, 8, mem, 0, 0, 4, 4, SRCCOPY));
    vtest::ExpectPixels(screen.Pixels(), [&](int x, int y) { return src.Get(x / 2, y / 2); });
    // Shrinking by half samples at the middle of each destination pixel: (0 + 0.5) * 2 = 1 and (1
    // + 0.5) * 2 = 3, so source pixels 1 and 3 are taken, not 0 and 2.
    ASSERT_TRUE(StretchBlt(screen.hdc, 0, 0, 2, 2, mem, 0, 0, 4, 4, SRCCOPY));
    EXPECT_EQ(screen.Pixels().Get(0, 0), src.Get(1, 1));
    EXPECT_EQ(screen.Pixels().Get(1, 1), src.Get(3, 3));
    // A negative width extends left from x = 4 over columns 3 to 0 and mirrors the picture: column
    // 0 shows source column 3 and column 3 shows source column 0. Rows keep their order because
    // the height is positive.
    ASSERT_TRUE(StretchBlt(screen.hdc, 4, 0, -4, 4, mem, 0, 0, 4, 4, SRCCOPY));
    for (int x = 0; x < 4; ++x) EXPECT_EQ(screen.Pixels().Get(x, 2), src.Get(3 - x, 2)) << x;
    DeleteDC(mem);
    DeleteObject(bmp);
}

}  // namespace
