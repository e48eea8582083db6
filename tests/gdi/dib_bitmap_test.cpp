// dib_bitmap_test.cpp — GetDIBits and SetDIBits: the renderer's 4-bit row
// path, scan order, colour tables and the bounds of the caller's memory.
#include <cstring>

#include "gdi/system_palette.h"
#include "gdi_fixture.h"

namespace {

using vtest::SurfaceOf;
using plat::PixelFormat;

// A BITMAPINFO with room for a full 256-entry table.
struct Info {
    BITMAPINFOHEADER header{};
    RGBQUAD colours[256]{};
    BITMAPINFO* get() { return reinterpret_cast<BITMAPINFO*>(this); }
};

Info Header(int width, int height, int bits) {
    Info info;
    info.header.biSize = sizeof(BITMAPINFOHEADER);
    info.header.biWidth = width;
    info.header.biHeight = height;
    info.header.biPlanes = 1;
    info.header.biBitCount = static_cast<WORD>(bits);
    return info;
}

uint8_t NibbleAt(const uint8_t* row, int x) { return (x & 1) ? row[x / 2] & 0x0F : row[x / 2] >> 4; }

class DibBitsInEveryFormat : public ::testing::TestWithParam<PixelFormat> {};

// Each pixel shows standard colour i; the 4-bit DIB gives back index i and
// the 16 standard colours as its table, whatever the screen's format.
TEST_P(DibBitsInEveryFormat, FourBitRowsNameTheStandardColours) {
    vtest::Screen screen(16, 1, GetParam());
    HDC mem = CreateCompatibleDC(screen.hdc);
    HBITMAP row = CreateCompatibleBitmap(screen.hdc, 16, 1);
    const auto& standard = plat::StandardColours();
    for (int i = 0; i < 16; ++i) SurfaceOf(row).Set(i, 0, plat::RgbToPixel(standard[i], GetParam()));
    SelectObject(mem, row);  // the renderer reads the row while it is selected

    Info info = Header(16, 1, 4);
    uint8_t bits[8] = {};
    ASSERT_EQ(GetDIBits(mem, row, 0, 1, bits, info.get(), DIB_RGB_COLORS), 1);
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(NibbleAt(bits, i), i);
        EXPECT_EQ(info.colours[i].rgbRed, standard[i].r);
        EXPECT_EQ(info.colours[i].rgbGreen, standard[i].g);
        EXPECT_EQ(info.colours[i].rgbBlue, standard[i].b);
    }

    vtest::FillValue(SurfaceOf(row), 0);
    ASSERT_EQ(SetDIBits(mem, row, 0, 1, bits, info.get(), DIB_RGB_COLORS), 1);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(SurfaceOf(row).Get(i, 0), plat::RgbToPixel(standard[i], GetParam())) << i;
    DeleteDC(mem);
    DeleteObject(row);
}

// Scan s is bitmap row height-1-s, and bands start where they say.
TEST_P(DibBitsInEveryFormat, ScansCountFromTheBottomRow) {
    vtest::Screen screen(4, 4, GetParam());
    HBITMAP bmp = CreateCompatibleBitmap(screen.hdc, 4, 4);
    const auto& standard = plat::StandardColours();
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) SurfaceOf(bmp).Set(x, y, plat::RgbToPixel(standard[y * 4 + x], GetParam()));
    }
    Info info = Header(4, 4, 4);
    uint8_t bits[8] = {};
    ASSERT_EQ(GetDIBits(screen.hdc, bmp, 1, 2, bits, info.get(), DIB_RGB_COLORS), 2);
    EXPECT_EQ(bits[0], 0x89);                                                          // scan 1 = row 2: colours 8..11
    EXPECT_EQ(bits[4], 0x45);                                                          // scan 2 = row 1: colours 4..7
    EXPECT_EQ(GetDIBits(screen.hdc, bmp, 3, 5, bits, info.get(), DIB_RGB_COLORS), 1);  // one scan left
    EXPECT_EQ(GetDIBits(screen.hdc, bmp, 4, 1, bits, info.get(), DIB_RGB_COLORS), 0);

    const uint8_t band[8] = {0xFF, 0xFF, 0, 0, 0x00, 0x00, 0, 0};  // scan 2 white, scan 3 black
    ASSERT_EQ(SetDIBits(screen.hdc, bmp, 2, 2, band, info.get(), DIB_RGB_COLORS), 2);
    EXPECT_EQ(SurfaceOf(bmp).Get(3, 1), plat::RgbToPixel(standard[15], GetParam()));
    EXPECT_EQ(SurfaceOf(bmp).Get(3, 0), plat::RgbToPixel(standard[0], GetParam()));
    EXPECT_EQ(SurfaceOf(bmp).Get(3, 2), plat::RgbToPixel(standard[11], GetParam()));
    DeleteObject(bmp);
}

INSTANTIATE_TEST_SUITE_P(Formats, DibBitsInEveryFormat, ::testing::ValuesIn(vtest::kAllFormats), vtest::FormatName);

// The tile path of the 256-colour screen: 8-bit DIB rows are the bitmap's
// own indices and the table is the system palette.
TEST(GetDIBits, EightBitsOnThePaletteScreenAreTheIndices) {
    vtest::Screen screen(4, 2, PixelFormat::Bpp8);
    HBITMAP bmp = CreateCompatibleBitmap(screen.hdc, 4, 2);
    vtest::FillPattern(SurfaceOf(bmp));
    Info info = Header(4, 2, 8);
    uint8_t bits[8] = {};
    ASSERT_EQ(GetDIBits(screen.hdc, bmp, 0, 2, bits, info.get(), DIB_RGB_COLORS), 2);
    for (int x = 0; x < 4; ++x) EXPECT_EQ(bits[x], SurfaceOf(bmp).Get(x, 1));
    EXPECT_EQ(info.colours[249].rgbRed, 255);
    EXPECT_EQ(info.colours[249].rgbBlue, 0);
    DeleteObject(bmp);
}

TEST(SetDIBits, TakesTheWidthFromTheHeader) {
    vtest::Screen screen(8, 1, PixelFormat::Bpp8);
    HBITMAP bmp = CreateCompatibleBitmap(screen.hdc, 8, 1);
    Info info = Header(3, 1, 8);
    info.colours[1] = RGBQUAD{0, 0, 255, 0};  // red
    const uint8_t bits[4] = {1, 1, 1, 1};
    ASSERT_EQ(SetDIBits(screen.hdc, bmp, 0, 1, bits, info.get(), DIB_RGB_COLORS), 1);
    EXPECT_EQ(SurfaceOf(bmp).Get(2, 0), vtest::Nearest8(RGB(255, 0, 0)));
    EXPECT_EQ(SurfaceOf(bmp).Get(3, 0), 0u);
    DeleteObject(bmp);
}

// Rows from a block that ends early: the rows that exist are set, no more is read.
TEST(SetDIBits, ReadsNoFurtherThanTheBlockHoldingTheBits) {
    vtest::Screen screen(8, 4, PixelFormat::Bpp8);
    HBITMAP bmp = CreateCompatibleBitmap(screen.hdc, 8, 4);
    vtest::FillValue(SurfaceOf(bmp), 5);
    Info info = Header(8, 4, 8);
    info.colours[1] = RGBQUAD{255, 255, 255, 0};
    HGLOBAL block = GlobalAlloc(GMEM_FIXED, 8 + 3);  // one whole row and three pixels
    auto* p = static_cast<uint8_t*>(GlobalLock(block));
    std::memset(p, 1, 11);
    EXPECT_EQ(SetDIBits(screen.hdc, bmp, 0, 4, p, info.get(), DIB_RGB_COLORS), 4);
    uint32_t white = vtest::Nearest8(RGB(255, 255, 255));
    EXPECT_EQ(SurfaceOf(bmp).Get(7, 3), white);
    EXPECT_EQ(SurfaceOf(bmp).Get(2, 2), white);
    EXPECT_EQ(SurfaceOf(bmp).Get(3, 2), 5u);
    EXPECT_EQ(SurfaceOf(bmp).Get(0, 1), 5u);
    GlobalUnlock(block);
    GlobalFree(block);
    DeleteObject(bmp);
}

TEST(GetDIBits, WritesNoFurtherThanTheCallersBlocks) {
    vtest::Screen screen(16, 4, PixelFormat::Bpp8);
    HBITMAP bmp = CreateCompatibleBitmap(screen.hdc, 16, 4);
    HGLOBAL bitsBlock = GlobalAlloc(GMEM_FIXED, 20);  // two of the four 8-byte rows
    auto* bits = static_cast<uint8_t*>(GlobalLock(bitsBlock));
    Info info = Header(16, 4, 4);
    EXPECT_EQ(GetDIBits(screen.hdc, bmp, 0, 4, bits, info.get(), DIB_RGB_COLORS), 2);

    HGLOBAL infoBlock = GlobalAlloc(GMEM_FIXED, sizeof(BITMAPINFOHEADER) + 16 * sizeof(RGBQUAD));
    auto* small = static_cast<BITMAPINFO*>(GlobalLock(infoBlock));
    std::memcpy(small, info.get(), sizeof(BITMAPINFOHEADER));
    small->bmiHeader.biBitCount = 8;  // its 256-entry table would not fit
    EXPECT_EQ(GetDIBits(screen.hdc, bmp, 0, 1, bits, small, DIB_RGB_COLORS), 0);
    small->bmiHeader.biBitCount = 4;
    EXPECT_EQ(GetDIBits(screen.hdc, bmp, 0, 1, bits, small, DIB_RGB_COLORS), 1);
    GlobalUnlock(infoBlock);
    GlobalFree(infoBlock);
    GlobalUnlock(bitsBlock);
    GlobalFree(bitsBlock);
    DeleteObject(bmp);
}

TEST(DibBits, RefuseWrongHandlesAndHeaders) {
    vtest::Screen screen(4, 4, PixelFormat::Bpp8);
    HBITMAP bmp = CreateCompatibleBitmap(screen.hdc, 4, 4);
    Info info = Header(4, 4, 4);
    uint8_t bits[16] = {};
    EXPECT_EQ(GetDIBits(screen.hdc, screen.hdc, 0, 1, bits, info.get(), DIB_RGB_COLORS), 0);  // a DC as bitmap
    EXPECT_EQ(GetDIBits(bmp, bmp, 0, 1, bits, info.get(), DIB_RGB_COLORS), 0);                // a bitmap as DC
    EXPECT_EQ(GetDIBits(screen.hdc, bmp, 0, 1, bits, info.get(), DIB_PAL_COLORS), 0);
    Info one = Header(4, 4, 1);
    EXPECT_EQ(GetDIBits(screen.hdc, bmp, 0, 1, bits, one.get(), DIB_RGB_COLORS), 0);
    Info rle = Header(4, 4, 8);
    rle.header.biCompression = BI_RLE8;
    EXPECT_EQ(GetDIBits(screen.hdc, bmp, 0, 1, bits, rle.get(), DIB_RGB_COLORS), 0);
    DeleteObject(bmp);
    EXPECT_EQ(GetDIBits(screen.hdc, bmp, 0, 1, bits, info.get(), DIB_RGB_COLORS), 0);
    EXPECT_EQ(SetDIBits(screen.hdc, bmp, 0, 1, bits, info.get(), DIB_RGB_COLORS), 0);
}

}  // namespace
