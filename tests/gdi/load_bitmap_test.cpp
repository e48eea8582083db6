// LoadBitmap: a .BMP resource becomes a bitmap in the screen's own format,
// each colour matched as drawing would match it.
#include <gtest/gtest.h>

#include "dib_bytes.h"
#include "gdi/gdi_internal.h"
#include "gdi/system_palette.h"
#include "test_resources.h"
#include "win16/gdi.h"

namespace {

using plat::PixelFormat;
using plat::Rgb;

// The parameter is the screen's pixel format, so each TEST_P below runs once for each format
// listed in the instantiation.
class LoadBitmapTest : public testing::TestWithParam<PixelFormat> {
protected:
    void SetUp() override {
        vtest::RegisterTestResources();
        // The screen has to exist before a bitmap is loaded, since the bitmap takes its format
        // from it.
        plat::CreateScreen(8, 8, GetParam());
    }

    // Gives null for a handle that is not a bitmap. The pointer leads into the bitmap object
    // itself, so it must not be used after DeleteObject.
    const plat::Surface* SurfaceOf(HBITMAP h) {
        auto* bitmap = plat::GetGdiObjectAs<plat::BitmapObject>(h, plat::GdiKind::Bitmap);
        return bitmap ? &bitmap->surface : nullptr;
    }
};

TEST_P(LoadBitmapTest, MatchesEachColourInTheScreensFormat) {
    HBITMAP h = LoadBitmap(0, MAKEINTRESOURCE(901));
    const plat::Surface* s = SurfaceOf(h);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->Format(), GetParam());
    ASSERT_EQ(s->Width(), 2);
    ASSERT_EQ(s->Height(), 2);
    // Top row first, left to right: i = 2 is pixel (0, 1). The second colour is one step of blue
    // away from the static 0xC0DCC0, so a palette screen has to match it to a near entry rather
    // than find it exactly.
    const Rgb colours[4] = {{0xFF, 0, 0}, {0xC0, 0xDC, 0xC1}, {0x12, 0x34, 0x56}, {0xFF, 0xFF, 0xFF}};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(s->Get(i % 2, i / 2), plat::RgbToPixel(colours[i], GetParam())) << i;
    EXPECT_TRUE(DeleteObject(h));
}

TEST_P(LoadBitmapTest, NamesWithAHashFindNumberedBitmaps) {
    // The text form of a numbered resource: it must find the same bitmap as MAKEINTRESOURCE(901).
    HBITMAP h = LoadBitmap(0, "#901");
    EXPECT_NE(SurfaceOf(h), nullptr);
    DeleteObject(h);
}

TEST_P(LoadBitmapTest, RunLengthGapsAreBlack) {
    HBITMAP h = LoadBitmap(0, MAKEINTRESOURCE(903));
    const plat::Surface* s = SurfaceOf(h);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->Get(0, 0), plat::RgbToPixel(Rgb{7, 7, 7}, GetParam()));
    // The run-length data sets no value for this pixel, so black has to come from the loader,
    // matched into the screen's format like any other colour.
    EXPECT_EQ(s->Get(1, 0), plat::RgbToPixel(Rgb{0, 0, 0}, GetParam()));
    DeleteObject(h);
}

TEST_P(LoadBitmapTest, MissingOrDamagedResourcesGiveNoBitmap) {
    EXPECT_EQ(LoadBitmap(0, MAKEINTRESOURCE(900)), 0);
    EXPECT_EQ(LoadBitmap(0, MAKEINTRESOURCE(904)), 0);
    EXPECT_EQ(LoadBitmap(0, "ID_TEST"), 0);  // an icon, not a bitmap
    EXPECT_EQ(LoadBitmap(0, nullptr), 0);
}

INSTANTIATE_TEST_SUITE_P(Screens, LoadBitmapTest,
                         testing::Values(PixelFormat::Bpp4, PixelFormat::Bpp8, PixelFormat::Bpp24),
                         [](const testing::TestParamInfo<PixelFormat>& info) { return vtest::FormatName(info.param); });

// The renderer copies a tile's 4096 bytes straight into its pattern matrix:
// top row first, one system palette index per pixel.
TEST(LoadBitmapTileTest, BitmapBitsOfATileAreItsNearestPaletteIndices) {
    vtest::RegisterTestResources();
    plat::CreateScreen(8, 8, PixelFormat::Bpp8);
    HBITMAP h = LoadBitmap(0, MAKEINTRESOURCE(902));
    ASSERT_NE(h, 0);
    std::vector<uint8_t> bits(4096);
    // 64 rows of 64 one-byte pixels make 4096 bytes. A row of 64 bytes is already word-aligned, so
    // there is no padding and pixel (x, y) lies at 64 * y + x.
    ASSERT_EQ(GetBitmapBits(h, 4096, bits.data()), 4096);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            ASSERT_EQ(bits[64 * y + x], plat::SystemPalette::Instance().Nearest(vtest::TileColour(x, y)))
                << x << "," << y;
    DeleteObject(h);
}

TEST(LoadBitmapTileTest, NoScreenNoBitmap) {
    vtest::RegisterTestResources();
    // Without a screen there is no format to convert to. The test needs a process that holds no
    // screen at this point, and stops here if one exists.
    ASSERT_FALSE(plat::HasScreen());
    EXPECT_EQ(LoadBitmap(0, MAKEINTRESOURCE(901)), 0);
}

}  // namespace
