// LoadIcon and DrawIcon: shared icon handles, and drawing through a DC's
// origin and clip with the top-left colour left transparent.
#include <gtest/gtest.h>

#include "gdi/gdi_internal.h"
#include "test_resources.h"
#include "win16/gdi.h"
#include "win16/user.h"

namespace {

// Matches none of the icon colours expected below, so a pixel that DrawIcon left alone can be told
// from a painted one.
constexpr uint32_t kBackground = 0x111111;

class IconTest : public testing::Test {
protected:
    void SetUp() override {
        // The icons come from these resources, so they are registered before a test calls
        // LoadIcon.
        vtest::RegisterTestResources();
        plat::CreateScreen(6, 4, plat::PixelFormat::Bpp24);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 6; ++x) plat::Screen().Set(x, y, kBackground);
    }

    // A screen DC whose logical (0, 0) lies at screen (1, 0).
    HDC ScreenDc(RECT clip) { return plat::CreateWindowDC(0, POINT{1, 0}, {clip}); }
};

TEST_F(IconTest, LoadingTheSameIconAgainGivesTheSameHandle) {
    HICON icon = LoadIcon(0, "ID_TEST");
    EXPECT_NE(icon, 0);
    // The name differs only in case, so the lookup must ignore case and hand back the handle
    // already given out.
    EXPECT_EQ(LoadIcon(0, "id_test"), icon);
}

TEST_F(IconTest, MissingOrDamagedIconsGiveNoHandle) {
    EXPECT_EQ(LoadIcon(0, "ID_NONE"), 0);
    EXPECT_EQ(LoadIcon(0, "ID_BROKEN"), 0);
    EXPECT_EQ(LoadIcon(0, MAKEINTRESOURCE(901)), 0);  // a bitmap, not an icon
}

TEST_F(IconTest, DrawsAllButTheTopLeftColour) {
    HDC hdc = ScreenDc(RECT{0, 0, 6, 4});
    // Logical (1, 1) plus the DC's origin (1, 0) puts the icon's top-left pixel at screen (2, 1).
    // That pixel stays background in the table below, because its own colour is the transparent
    // one; (3, 1), (2, 2) and (3, 2) are painted.
    ASSERT_TRUE(DrawIcon(hdc, 1, 1, LoadIcon(0, "ID_TEST")));
    const uint32_t expected[4][6] = {
        {kBackground, kBackground, kBackground, kBackground, kBackground, kBackground},
        {kBackground, kBackground, kBackground, 0xFF0000, kBackground, kBackground},
        {kBackground, kBackground, 0x00FF00, 0x0000FF, kBackground, kBackground},
        {kBackground, kBackground, kBackground, kBackground, kBackground, kBackground},
    };
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x) EXPECT_EQ(plat::Screen().Get(x, y), expected[y][x]) << x << "," << y;
    plat::DestroyWindowDC(hdc);
}

TEST_F(IconTest, DrawingKeepsToTheClip) {
    // The clip is in screen coordinates, not logical ones: its right edge 3 admits column 2 and
    // shuts out column 3. Taken as logical it would reach screen column 3 and the icon's right
    // half would show.
    HDC hdc = ScreenDc(RECT{0, 0, 3, 4});
    ASSERT_TRUE(DrawIcon(hdc, 1, 1, LoadIcon(0, "ID_TEST")));
    EXPECT_EQ(plat::Screen().Get(2, 2), 0x00FF00u);
    EXPECT_EQ(plat::Screen().Get(3, 1), kBackground);
    EXPECT_EQ(plat::Screen().Get(3, 2), kBackground);
    plat::DestroyWindowDC(hdc);
}

TEST_F(IconTest, WrongHandlesAreRefused) {
    HDC hdc = ScreenDc(RECT{0, 0, 6, 4});
    HICON icon = LoadIcon(0, "ID_TEST");
    HBITMAP bitmap = CreateBitmap(1, 1, 1, 24, nullptr);
    EXPECT_FALSE(DrawIcon(hdc, 0, 0, 0));
    // A live handle of the wrong kind must fail just as 0 does: here a bitmap stands in the icon's
    // place, and in the next call an icon stands in the DC's.
    EXPECT_FALSE(DrawIcon(hdc, 0, 0, bitmap));
    EXPECT_FALSE(DrawIcon(icon, 0, 0, icon));
    EXPECT_FALSE(DrawIcon(0, 0, 0, icon));
    DeleteObject(bitmap);
    plat::DestroyWindowDC(hdc);
}

}  // namespace
