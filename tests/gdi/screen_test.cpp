// screen_test.cpp — changed rectangles on their way to the display, and the
// save-under of pop-up windows.
#include "gdi_fixture.h"

namespace {

using vtest::SameRect;
using plat::PixelFormat;

TEST(ScreenChanges, NeighbouringRowsMergeAndDistantPartsStayApart) {
    vtest::Screen screen(100, 100, PixelFormat::Bpp8);
    // Thirty strips, each one row high, that together make up {0, 10, 64, 40}. The cast is needed
    // because y + 1 is an int and braces do not allow it to narrow.
    for (int16_t y = 10; y < 40; ++y) plat::ScreenChanged(RECT{0, y, 64, static_cast<int16_t>(y + 1)});
    plat::ScreenChanged(RECT{80, 80, 90, 90});
    std::vector<RECT> presented = screen.Flush();
    ASSERT_EQ(presented.size(), 2u);
    // The order of presentation is left open, so either position is accepted. With exactly two
    // rectangles, finding both means that nothing else was presented.
    bool rows = SameRect(presented[0], RECT{0, 10, 64, 40}) || SameRect(presented[1], RECT{0, 10, 64, 40});
    bool square = SameRect(presented[0], RECT{80, 80, 90, 90}) || SameRect(presented[1], RECT{80, 80, 90, 90});
    EXPECT_TRUE(rows && square);
    EXPECT_TRUE(screen.Flush().empty());  // presented once
}

TEST(ScreenChanges, AreClippedToTheScreen) {
    vtest::Screen screen(10, 10, PixelFormat::Bpp8);
    // Cut to the 10 by 10 screen this becomes {0, 8, 3, 10}. The next one lies wholly outside and
    // the third has no width, so neither adds a rectangle.
    plat::ScreenChanged(RECT{-5, 8, 3, 20});
    plat::ScreenChanged(RECT{20, 20, 30, 30});
    plat::ScreenChanged(RECT{4, 4, 4, 9});
    std::vector<RECT> presented = screen.Flush();
    ASSERT_EQ(presented.size(), 1u);
    EXPECT_TRUE(SameRect(presented[0], RECT{0, 8, 3, 10}));
}

// However scattered the changes, every changed pixel is presented.
TEST(ScreenChanges, ScatteredPixelsAreAllPresented) {
    vtest::Screen screen(64, 64, PixelFormat::Bpp8);
    std::vector<POINT> changed;
    // Both coordinates repeat after 64 steps, so the 200 changes hit 64 different pixels, one in
    // each column, and many are reported more than once.
    for (int i = 0; i < 200; ++i)
        changed.push_back(POINT{static_cast<int16_t>(i * 37 % 64), static_cast<int16_t>(i * 11 % 64)});
    for (const POINT& p : changed)
        plat::ScreenChanged(RECT{p.x, p.y, static_cast<int16_t>(p.x + 1), static_cast<int16_t>(p.y + 1)});
    std::vector<RECT> presented = screen.Flush();
    for (const POINT& p : changed) {
        bool shown = false;
        // Rectangles may cover more than was changed, since merging can take in pixels between;
        // only a changed pixel that lies in none of them is an error.
        for (const RECT& r : presented) shown |= PtInRect(&r, p) != FALSE;
        EXPECT_TRUE(shown) << p.x << "," << p.y;
    }
}

TEST(ScreenChanges, NeedNoDisplayToBeForgotten) {
    vtest::Screen screen(10, 10, PixelFormat::Bpp8);
    plat::SetDevice(nullptr);
    plat::ScreenChanged(RECT{0, 0, 5, 5});
    // With no device set, a flush must still empty the list. Otherwise the device set next would
    // be handed this old change.
    plat::FlushScreenChanges();
    plat::SetDevice(std::make_unique<vtest::RecordingDevice>(&screen.presented));
    EXPECT_TRUE(screen.Flush().empty());
}

TEST(SaveScreenRect, PutsBackWhatWasThere) {
    for (PixelFormat format : vtest::kAllFormats) {
        vtest::Screen screen(12, 10, format);
        vtest::FillPattern(screen.Pixels());
        // Held by value, so that blacking out the screen below leaves the expected pixels as they
        // were.
        plat::Surface before = screen.Pixels();
        // On a 12 by 10 screen columns 7 to 11 and rows 0 to 4 remain, so the saved surface is 5
        // by 5 and starts at screen (7, 0).
        RECT r{7, -2, 15, 5};  // partly off the screen
        plat::Surface saved = plat::SaveScreenRect(r);
        EXPECT_EQ(saved.Width(), 5);
        EXPECT_EQ(saved.Height(), 5);
        PatBlt(screen.hdc, 0, 0, 12, 10, BLACKNESS);
        // Takes the blackout's own changes out of the list, so that the last flush shows just what
        // the restore reported.
        screen.Flush();
        // Takes the same unclipped rectangle as the save, so both have to clip it alike for the
        // saved pixels to land where they came from.
        plat::RestoreScreenRect(r, saved);
        // Outside the saved part the blackout remains; black is pixel value 0 in each of the
        // formats.
        vtest::ExpectPixels(screen.Pixels(), [&](int x, int y) { return x >= 7 && y < 5 ? before.Get(x, y) : 0u; });
        std::vector<RECT> presented = screen.Flush();
        ASSERT_EQ(presented.size(), 1u);
        EXPECT_TRUE(SameRect(presented[0], RECT{7, 0, 12, 5}));
    }
}

}  // namespace
