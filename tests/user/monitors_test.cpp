// monitors_test.cpp — EnumDisplayMonitors, GetMonitorInfo and
// GetDpiForMonitor over the monitors the back end tells of.
#include "user_fixture.h"

namespace {

// Gives the fixture's back end two monitors and checks what the three calls report about them.
// Record() is the enumeration callback and gathers handles and rectangles in a Seen passed through
// the LPARAM. Handles come from the enumeration, so the tests for info and DPI enumerate first.
class MonitorsTest : public vtest::UserTest {
protected:
    void SetUp() override {
        vtest::UserTest::SetUp();
        // The first monitor has a physical size of 254 by 127 mm, the second is given none; the
        // DPI test rests on that difference.
        Device().monitors = {plat::Monitor{plat::Box{0, 0, 40, 48}, 254, 127}, plat::Monitor{plat::Box{40, 8, 64, 32}}};
    }
};

struct Seen {
    std::vector<HMONITOR> monitors;
    std::vector<RECT> rects;
    // Larger than the number of monitors, so an enumeration runs to its end unless a test lowers
    // it.
    size_t stopAfter = 99;
};

BOOL Record(HMONITOR h, HDC, RECT* r, LPARAM data) {
    Seen* seen = reinterpret_cast<Seen*>(data);
    seen->monitors.push_back(h);
    seen->rects.push_back(*r);
    // FALSE ends the enumeration. With stopAfter at 1 the first call already gives 1 < 1, so a
    // second monitor is not visited.
    return seen->monitors.size() < seen->stopAfter;
}

bool Same(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

TEST_F(MonitorsTest, EnumeratesEachMonitorLeftToRight) {
    Seen seen;
    EXPECT_TRUE(EnumDisplayMonitors(0, nullptr, Record, reinterpret_cast<LPARAM>(&seen)));
    ASSERT_EQ(seen.monitors.size(), 2u);
    EXPECT_TRUE(Same(seen.rects[0], RECT{0, 0, 40, 48}));
    EXPECT_TRUE(Same(seen.rects[1], RECT{40, 8, 64, 32}));
    EXPECT_NE(seen.monitors[0], 0);
    EXPECT_NE(seen.monitors[0], seen.monitors[1]);
}

TEST_F(MonitorsTest, TheClipCutsTheRectanglesAndLeavesOutMonitorsOutsideIt) {
    Seen seen;
    // The clip lies wholly inside the first monitor, so it comes back unchanged; the second starts
    // at x = 40, beyond the clip's right edge of 38.
    RECT clip{30, 0, 38, 10};
    EnumDisplayMonitors(0, &clip, Record, reinterpret_cast<LPARAM>(&seen));
    ASSERT_EQ(seen.monitors.size(), 1u);
    EXPECT_TRUE(Same(seen.rects[0], RECT{30, 0, 38, 10}));
}

TEST_F(MonitorsTest, TheCallbackStopsTheEnumeration) {
    Seen seen;
    seen.stopAfter = 1;
    EnumDisplayMonitors(0, nullptr, Record, reinterpret_cast<LPARAM>(&seen));
    EXPECT_EQ(seen.monitors.size(), 1u);
    EXPECT_FALSE(EnumDisplayMonitors(0, nullptr, nullptr, 0));
}

TEST_F(MonitorsTest, InfoGivesTheRectangleAndThePrimaryAtTheOrigin) {
    Seen seen;
    EnumDisplayMonitors(0, nullptr, Record, reinterpret_cast<LPARAM>(&seen));
    // The call checks cbSize, so it has to be filled in beforehand.
    MONITORINFO info{sizeof info, {}, {}, 0};
    ASSERT_TRUE(GetMonitorInfo(seen.monitors[1], &info));
    EXPECT_TRUE(Same(info.rcMonitor, RECT{40, 8, 64, 32}));
    EXPECT_TRUE(Same(info.rcWork, info.rcMonitor));
    EXPECT_EQ(info.dwFlags, 0u);
    ASSERT_TRUE(GetMonitorInfo(seen.monitors[0], &info));
    EXPECT_EQ(info.dwFlags, MONITORINFOF_PRIMARY);
    // One above the last handle belongs to no monitor.
    EXPECT_FALSE(GetMonitorInfo(static_cast<HMONITOR>(seen.monitors[1] + 1), &info));
    EXPECT_FALSE(GetMonitorInfo(0, &info));
    // The handle is valid here, so the failure comes from the size alone.
    info.cbSize = 4;
    EXPECT_FALSE(GetMonitorInfo(seen.monitors[0], &info));
}

// 40 pixels across 254 mm are 4 dots per inch, 48 down 127 mm 9.6.
TEST_F(MonitorsTest, RawDpiComesFromThePhysicalSizeWhenThereIsOne) {
    Seen seen;
    EnumDisplayMonitors(0, nullptr, Record, reinterpret_cast<LPARAM>(&seen));
    UINT x = 0, y = 0;
    EXPECT_EQ(GetDpiForMonitor(seen.monitors[0], MDT_RAW_DPI, &x, &y), S_OK);
    EXPECT_EQ(x, 4u);
    // 48 pixels * 25.4 / 127 mm = 9.6, rounded to the nearest whole number and not cut off to 9.
    EXPECT_EQ(y, 10u);
    EXPECT_EQ(GetDpiForMonitor(seen.monitors[1], MDT_RAW_DPI, &x, &y), E_INVALIDARG);
    // This monitor has a physical size, so it is the DPI type that is refused.
    EXPECT_EQ(GetDpiForMonitor(seen.monitors[0], 0, &x, &y), E_INVALIDARG);
    EXPECT_EQ(GetDpiForMonitor(0, MDT_RAW_DPI, &x, &y), E_INVALIDARG);
}

}  // namespace
