// x11_monitors_test.cpp — the X11 back end's monitors on a private Xvfb,
// laid out as users lay theirs out with `xrandr --setmonitor`, and the
// notification that the layout changed.
#include <gtest/gtest.h>

#include "machine.h"
#include "needs.h"
#include "run_program.h"
#include "x11/x11_device.h"
#include "xvfb_server.h"

namespace {

class X11MonitorsTest : public ::testing::Test {
protected:
    void SetUp() override {
        VTEST_NEEDS_PROGRAMS("Xvfb", "xrandr");
        ASSERT_TRUE(server_.Started());
    }

    harness::RunResult Xrandr(const std::vector<std::string>& args) {
        return harness::RunProgram(harness::FindProgram("xrandr"), args, {{"DISPLAY", server_.Display()}}, 10);
    }
    void SetMonitor(const char* name, const char* geometry, const char* output) {
        harness::RunResult r = Xrandr({"--setmonitor", name, geometry, output});
        EXPECT_EQ(r.status, 0) << r.err;
    }

    std::unique_ptr<plat::Device> Open() {
        std::string error;
        plat::X11Config config;
        config.displayName = server_.Display();
        std::unique_ptr<plat::Device> device = plat::CreateX11Device(config, &error);
        EXPECT_TRUE(device) << error;
        return device;
    }

    harness::XvfbServer server_{3200, 1200};
};

TEST_F(X11MonitorsTest, OneScreenIsOneMonitorWithItsSize) {
    std::unique_ptr<plat::Device> device = Open();
    ASSERT_TRUE(device);
    std::vector<plat::Monitor> monitors = device->Monitors();
    ASSERT_EQ(monitors.size(), 1u);
    EXPECT_EQ(monitors[0].area.right, 3200);
    EXPECT_EQ(monitors[0].area.bottom, 1200);
    EXPECT_GT(monitors[0].widthMm, 0);  // Xvfb's screen has one
}

// The first monitor takes the output, so the automatic one of the whole
// screen goes; the monitors come left to right whatever order they were made in.
TEST_F(X11MonitorsTest, MonitorsSetWithXrandrAreTheScreensMonitors) {
    SetMonitor("right", "1280/340x1024/270+1920+0", "none");
    SetMonitor("left", "1920/508x1080/286+0+0", "screen");
    std::unique_ptr<plat::Device> device = Open();
    ASSERT_TRUE(device);
    std::vector<plat::Monitor> monitors = device->Monitors();
    ASSERT_EQ(monitors.size(), 2u);
    EXPECT_EQ(monitors[0].area.left, 0);
    EXPECT_EQ(monitors[0].area.right, 1920);
    EXPECT_EQ(monitors[0].area.bottom, 1080);
    EXPECT_EQ(monitors[0].widthMm, 508);
    EXPECT_EQ(monitors[0].heightMm, 286);
    EXPECT_EQ(monitors[1].area.left, 1920);
    EXPECT_EQ(monitors[1].area.right, 3200);
    EXPECT_EQ(monitors[1].area.bottom, 1024);
    EXPECT_EQ(monitors[1].widthMm, 340);
}

// A monitor that shows what another shows (a mirror) is one monitor.
TEST_F(X11MonitorsTest, MirroredMonitorsCountOnce) {
    SetMonitor("a", "1600/400x1200/300+0+0", "screen");
    SetMonitor("b", "1600/400x1200/300+0+0", "none");
    SetMonitor("c", "1600/400x1200/300+1600+0", "none");
    std::unique_ptr<plat::Device> device = Open();
    ASSERT_TRUE(device);
    std::vector<plat::Monitor> monitors = device->Monitors();
    ASSERT_EQ(monitors.size(), 2u);
    EXPECT_EQ(monitors[1].area.left, 1600);
}

// An output switched off while the program runs: RandR says so, and the
// back end hands it on as another program taking over.
TEST_F(X11MonitorsTest, ALayoutChangeArrivesAsADeactivation) {
    std::unique_ptr<plat::Device> device = Open();
    ASSERT_TRUE(device);
    Xrandr({"--output", "screen", "--off"});  // fails to resize the screen after, but the output goes
    std::vector<plat::InputEvent> events;
    for (int i = 0; i < 50 && events.empty(); ++i) device->WaitForInput(true, device->Now() + 100, events);
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events[0].type, plat::InputEvent::Type::Deactivate);
}

}  // namespace
