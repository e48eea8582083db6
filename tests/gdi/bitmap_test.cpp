// bitmap_test.cpp — device-dependent bitmaps: creation, raw bits, GetObject,
// deletion rules and stale handles.
#include <cstring>

#include "gdi_fixture.h"
#include "kernel/live_handles.h"

namespace {

using vtest::SurfaceOf;
using plat::PixelFormat;

TEST(CreateBitmap, MakesTheFormatsTheScreenHasAndRefusesOthers) {
    struct Case {
        UINT planes, bits;
        bool made;
        // Five pixels need 20 bits, 5 bytes or 15 bytes at 4, 8 and 24 bits; rounded up to whole
        // 16-bit words that gives 4, 6 and 16. The refused cases hold 0 here, which is not
        // compared.
        int16_t widthBytes;
    } cases[] = {
        {1, 4, true, 4},   {1, 8, true, 6},   {1, 24, true, 16}, {1, 1, false, 0},
        {1, 16, false, 0}, {1, 32, false, 0}, {2, 8, false, 0},
    };
    for (const auto& c : cases) {
        HBITMAP h = CreateBitmap(5, 3, c.planes, c.bits, nullptr);
        EXPECT_EQ(h != 0, c.made) << c.planes << " planes, " << c.bits << " bits";
        if (!h) continue;
        BITMAP bm{};
        EXPECT_EQ(GetObject(h, sizeof bm, &bm), static_cast<int16_t>(sizeof bm));
        EXPECT_EQ(bm.bmWidth, 5);
        EXPECT_EQ(bm.bmHeight, 3);
        EXPECT_EQ(bm.bmWidthBytes, c.widthBytes);  // rows word-aligned
        EXPECT_EQ(bm.bmPlanes, 1);
        EXPECT_EQ(bm.bmBitsPixel, c.bits);
        EXPECT_TRUE(DeleteObject(h));
    }
    EXPECT_EQ(CreateBitmap(0, 3, 1, 8, nullptr), 0);
    // At 24 bits a row would take 98302 bytes, and 32767 such rows come to about 3.2 GB.
    EXPECT_EQ(CreateBitmap(32767, 32767, 1, 24, nullptr), 0);  // refused, not allocated
}

TEST(BitmapBits, RowsAreTopDownAndWordAligned) {
    // Each row is three pixels and one padding byte, so the second row starts at index 4 and pixel
    // (2, 1) is the 6 at index 6.
    const uint8_t rows[] = {1, 2, 3, 0, 4, 5, 6, 0};
    HBITMAP h = CreateBitmap(3, 2, 1, 8, rows);
    EXPECT_EQ(SurfaceOf(h).Get(0, 0), 1u);
    EXPECT_EQ(SurfaceOf(h).Get(2, 1), 6u);
    uint8_t out[16];
    // The filler shows how far the call writes: out[8] must still be 0xEE after a request for 16
    // bytes from a bitmap of 8.
    std::memset(out, 0xEE, sizeof out);
    EXPECT_EQ(GetBitmapBits(h, sizeof out, out), 8);  // at most the bitmap's size
    EXPECT_EQ(std::memcmp(out, rows, 8), 0);
    EXPECT_EQ(out[8], 0xEE);
    // A count below the bitmap's size is kept exactly, even when it ends inside a row: 5 bytes are
    // the first row and one byte of the second. The count of 100 below is cut to 8, which is also
    // all that rows holds.
    EXPECT_EQ(GetBitmapBits(h, 5, out), 5);
    EXPECT_EQ(SetBitmapBits(h, 100, rows), 8);
    EXPECT_EQ(GetBitmapBits(h, 0, out), 0);
    DeleteObject(h);
}

// A buffer from the global heap bounds the copy, whatever the count says.
TEST(BitmapBits, KeepWithinTheCallersMemoryBlock) {
    // The bitmap has 64 * 4 = 256 bytes, as many as the calls ask for, so only the 100-byte block
    // can bring the result down to 100.
    HBITMAP h = CreateBitmap(64, 4, 1, 8, nullptr);
    HGLOBAL block = GlobalAlloc(GMEM_FIXED, 100);
    auto* p = static_cast<uint8_t*>(GlobalLock(block));
    EXPECT_EQ(GetBitmapBits(h, 256, p), 100);
    EXPECT_EQ(SetBitmapBits(h, 256, p), 100);
    GlobalUnlock(block);
    GlobalFree(block);
    DeleteObject(h);
}

TEST(DeleteObject, RefusesWhatIsSelectedAndWhatIsGone) {
    vtest::Screen screen(4, 4, PixelFormat::Bpp8);
    HDC mem = CreateCompatibleDC(screen.hdc);
    HBITMAP bmp = CreateCompatibleBitmap(screen.hdc, 2, 2);
    // The DC's previous bitmap is kept because selecting it again is what releases bmp; the same
    // deletion fails before that step and succeeds after it.
    HGDIOBJ old = SelectObject(mem, bmp);
    EXPECT_FALSE(DeleteObject(bmp));
    SelectObject(mem, old);
    EXPECT_TRUE(DeleteObject(bmp));
    EXPECT_FALSE(DeleteObject(bmp));
    // The deleted handle is stale from here on: reading its bits gives 0 bytes and selecting it
    // gives 0.
    EXPECT_EQ(GetBitmapBits(bmp, 4, &old), 0);
    EXPECT_EQ(SelectObject(mem, bmp), 0);

    EXPECT_TRUE(DeleteObject(GetStockObject(BLACK_BRUSH)));  // stock: nothing happens
    BITMAP bm{};
    EXPECT_EQ(GetObject(GetStockObject(BLACK_BRUSH), sizeof bm, &bm), 0);  // not a bitmap, still there
    EXPECT_FALSE(DeleteObject(mem));                                       // a DC is not a GDI object
    EXPECT_FALSE(DeleteObject(0));
    DeleteDC(mem);
}

TEST(DeleteObject, ABitmapOfADeletedDcCanGo) {
    vtest::Screen screen(4, 4, PixelFormat::Bpp8);
    HDC mem = CreateCompatibleDC(screen.hdc);
    HBITMAP bmp = CreateCompatibleBitmap(screen.hdc, 2, 2);
    SelectObject(mem, bmp);
    // Deleting the DC ends its selection, so bmp can go without the old bitmap being selected back
    // first. Other tests rely on this by deleting the DC before the bitmap.
    DeleteDC(mem);
    EXPECT_TRUE(DeleteObject(bmp));
}

TEST(GdiObjects, AreCountedLiveWithoutTheStockOnes) {
    vtest::Screen screen(4, 4, PixelFormat::Bpp8);
    // The stock brush is fetched before the first report, so the expected 0 shows that it is not
    // counted; the brush and pen made afterwards raise the count to 2.
    GetStockObject(WHITE_BRUSH);
    std::string before = plat::LiveHandleReport();
    EXPECT_NE(before.find("gdi objects=0"), std::string::npos) << before;
    HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
    HPEN pen = CreatePen(PS_DOT, 1, RGB(1, 2, 3));
    EXPECT_NE(plat::LiveHandleReport().find("gdi objects=2"), std::string::npos);
    DeleteObject(brush);
    DeleteObject(pen);
    EXPECT_NE(plat::LiveHandleReport().find("gdi objects=0"), std::string::npos);
}

TEST(CreatePen, TakesTheStylesItDraws) {
    EXPECT_EQ(CreatePen(1, 1, 0), 0);  // dashes are not drawn here
    EXPECT_EQ(CreatePen(PS_SOLID, -1, 0), 0);
    // Width 0 is accepted and stored as 1, while the negative width above is refused. The width is
    // read from the pen object itself, since the handle alone does not show it.
    HPEN pen = CreatePen(PS_SOLID, 0, 0);
    ASSERT_NE(pen, 0);
    EXPECT_EQ(plat::GetGdiObjectAs<plat::PenObject>(pen, plat::GdiKind::Pen)->width, 1);
    DeleteObject(pen);
}

}  // namespace
