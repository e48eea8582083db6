// findings_test.cpp — what the fuzzers found, each as a case of its own
// beside the replayed input in findings/.
#include <gtest/gtest.h>

#include <cstring>

#include "gdi/gdi_internal.h"
#include "headless_start.h"
#include "kernel/memory_blocks.h"
#include "win16.h"

namespace {

// An RLE8 DIB whose bits start where its global block ends: the platform took
// that address for memory of its caller's own, believed biSizeImage, and read
// on past the block.
TEST(FuzzFindingTest, BitsAtTheEndOfTheirBlockAreEmpty) {
    plat::StartSettings settings;
    settings.headless.width = 16;
    settings.headless.height = 8;
    vtest::StartHeadless(settings);

    constexpr size_t kInfoSize = sizeof(BITMAPINFOHEADER) + sizeof(RGBQUAD);
    HGLOBAL block = GlobalAlloc(GMEM_FIXED, kInfoSize);
    auto* info = static_cast<BITMAPINFO*>(GlobalLock(block));
    ASSERT_NE(info, nullptr);
    std::memset(info, 0, kInfoSize);
    info->bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info->bmiHeader.biWidth = 16;
    info->bmiHeader.biHeight = 8;
    info->bmiHeader.biPlanes = 1;
    info->bmiHeader.biBitCount = 8;
    info->bmiHeader.biCompression = BI_RLE8;
    info->bmiHeader.biSizeImage = 4096;
    info->bmiHeader.biClrUsed = 1;
    info->bmiColors[0] = RGBQUAD{255, 255, 255, 0};
    const BYTE* end = reinterpret_cast<const BYTE*>(info) + kInfoSize;
    EXPECT_EQ(plat::BytesAvailableAt(end), 0u);

    const uint32_t before = plat::Screen().Get(0, 7);
    HDC hdc = GetDC(0);
    SetDIBitsToDevice(hdc, 0, 0, 16, 8, 0, 0, 0, 8, end, info, DIB_RGB_COLORS);
    StretchDIBits(hdc, 0, 0, 16, 8, 0, 0, 16, 8, end, info, DIB_RGB_COLORS, SRCCOPY);
    ReleaseDC(0, hdc);
    EXPECT_EQ(plat::Screen().Get(0, 7), before);  // no bits, nothing drawn
    GlobalUnlock(block);
    GlobalFree(block);
}

}  // namespace
