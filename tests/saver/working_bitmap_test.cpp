// working_bitmap_test.cpp — the one-row 4-bit BITMAPINFO of the renderer.
#include "working_bitmap.h"

#include <gtest/gtest.h>

#include <vector>

#include "globals.h"
#include "kernel/memory_blocks.h"

namespace {

// The expected biSizeImage is half the width, rounded down: 640 gives 320, 1023 gives 511 and a
// single pixel gives 0. It is not padded to the four-byte boundary of a DIB row.
struct WidthCase {
    int16_t cxClient;
    LONG width;
    DWORD sizeImage;
};
std::ostream& operator<<(std::ostream& os, const WidthCase& c) { return os << "cxClient=" << c.cxClient; }

class WorkingBitmap : public ::testing::TestWithParam<WidthCase> {
protected:
    // CreateWorkingBitmap leaves its block locked under the global hBI, so the lock is dropped
    // before the block is freed; LocalFree answers 0 when it succeeds. A zero hBI means that no
    // block was made and there is nothing to release.
    void TearDown() override {
        if (hBI) {
            LocalUnlock(hBI);
            EXPECT_EQ(LocalFree(hBI), 0);
        }
    }
};

TEST_P(WorkingBitmap, DescribesOneRowOfCxClientPixels) {
    const WidthCase& c = GetParam();
    cxClient = c.cxClient;
    BITMAPINFO* pBMI = CreateWorkingBitmap();
    ASSERT_NE(pBMI, nullptr);
    const BITMAPINFOHEADER& h = pBMI->bmiHeader;
    EXPECT_EQ(h.biSize, 40u);
    EXPECT_EQ(h.biWidth, c.width);
    EXPECT_EQ(h.biHeight, 1);
    EXPECT_EQ(h.biPlanes, 1);
    EXPECT_EQ(h.biBitCount, 4);
    EXPECT_EQ(h.biCompression, 0u);
    EXPECT_EQ(h.biSizeImage, c.sizeImage);
    EXPECT_EQ(h.biXPelsPerMeter, 0);
    EXPECT_EQ(h.biYPelsPerMeter, 0);
    EXPECT_EQ(h.biClrUsed, 0u);
    EXPECT_EQ(h.biClrImportant, 0u);
}

INSTANTIATE_TEST_SUITE_P(Widths, WorkingBitmap,
                         ::testing::Values(WidthCase{640, 640, 320}, WidthCase{1280, 1280, 640},
                                           WidthCase{1023, 1023, 511}, WidthCase{1, 1, 0}));

TEST(WorkingBitmapBlock, IsTheStartOfALocked200ByteBlock) {
    cxClient = 800;
    BITMAPINFO* pBMI = CreateWorkingBitmap();
    ASSERT_NE(pBMI, nullptr);
    EXPECT_EQ(LocalSize(hBI), 200u);
    // All 200 bytes lie ahead of the pointer, so it is the block's first byte and not a place
    // inside it.
    EXPECT_EQ(plat::BytesAvailableAt(pBMI), std::optional<size_t>(200));
    LocalUnlock(hBI);
    EXPECT_EQ(LocalFree(hBI), 0);
}

TEST(WorkingBitmapBlock, ColourTableStartsPureRed) {
    cxClient = 640;
    const uint8_t* bytes = (const uint8_t*)CreateWorkingBitmap();
    ASSERT_NE(bytes, nullptr);
    for (int i = 0; i < 16; i++) {
        // The 16 entries follow the 40-byte header, four bytes apiece, so entry 15 takes bytes 100
        // to 103 of the 200.
        const uint8_t* entry = bytes + 40 + 4 * i;
        EXPECT_EQ(entry[0], 0) << "blue " << i;
        EXPECT_EQ(entry[1], 0) << "green " << i;
        EXPECT_EQ(entry[2], 255) << "red " << i;
        EXPECT_EQ(entry[3], 0) << "reserved " << i;
    }
    LocalUnlock(hBI);
    LocalFree(hBI);
}

// With the local heap out of handles there is no structure to write into:
// NULL comes back and nothing is left allocated.
TEST(WorkingBitmapBlock, NoBlockGivesNull) {
    std::vector<HLOCAL> hogs;
    // One-byte blocks are taken until LocalAlloc returns 0, and their handles kept so that they
    // can be given back below.
    for (HLOCAL h; (h = LocalAlloc(LMEM_FIXED, 1)) != 0;) hogs.push_back(h);
    ASSERT_FALSE(hogs.empty());
    cxClient = 640;
    // A non-zero marker: the zero expected after the call must then have been stored by it.
    hBI = 0x1234;
    EXPECT_EQ(CreateWorkingBitmap(), nullptr);
    EXPECT_EQ(hBI, 0);
    for (HLOCAL h : hogs) LocalFree(h);
    EXPECT_NE(CreateWorkingBitmap(), nullptr) << "works again once memory is back";
    LocalUnlock(hBI);
    LocalFree(hBI);
}

TEST(MakeRGBQAUD, StoresBlueGreenRedReserved) {
    // The arguments are red, green, blue, and lie in memory the other way round; three different
    // values make a swap show.
    RGBQUAD rgb = MakeRGBQAUD(128, 0, 255);
    const uint8_t* bytes = (const uint8_t*)&rgb;
    EXPECT_EQ(std::vector<uint8_t>(bytes, bytes + 4), (std::vector<uint8_t>{255, 0, 128, 0}));
}

}  // namespace
