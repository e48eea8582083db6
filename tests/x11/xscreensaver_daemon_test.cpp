// xscreensaver_daemon_test.cpp — the installed velkora as a display mode of a
// real XScreenSaver daemon: -activate shows the stereogram of the desktop on
// the screen, -deactivate ends the hack. XScreenSaver will not run as root,
// so a root test runs it as the user nobody, as a user's session would.
#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "background_program.h"
#include "depth_pictures.h"
#include "installed_tree.h"
#include "stereogram_check.h"
#include "needs.h"
#include "x11_run.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kWidth = 640, kHeight = 480;
constexpr uid_t kNobody = 65534;

// The settings a test needs: nothing between the hack and the screen, and
// the desktop picture handed to the hack as XScreenSaver hands it to its own.
std::string XScreenSaverSettings(const std::string& hack, bool grabDesktop) {
    return "timeout: 0:30:00\n"
           "lock: False\n"
           "fade: False\n"
           "unfade: False\n"
           "splash: False\n"
           "dpmsEnabled: False\n"
           "mode: one\n"
           "selected: 0\n"
           "captureStderr: False\n"
           "grabDesktopImages: " + std::string(grabDesktop ? "True" : "False") + "\n"
           "grabVideoFrames: False\n"
           "chooseRandomImages: False\n"
           "programs: \"Velkora\" " + hack + " --root \\n\n";
}

// The processes running program, by the file they run.
int CountRunning(const std::string& program) {
    int count = 0;
    DIR* proc = opendir("/proc");
    if (!proc) return -1;
    while (dirent* entry = readdir(proc)) {
        std::error_code ec;
        const auto exe = std::filesystem::read_symlink(std::string("/proc/") + entry->d_name + "/exe", ec);
        if (!ec && exe == program) ++count;
    }
    closedir(proc);
    return count;
}

class XScreenSaverDaemonTest : public ::testing::Test {
protected:
    void SetUp() override {
        VTEST_NEEDS_PROGRAMS("Xvfb", "xdotool", "xwd", "xscreensaver");
        ASSERT_TRUE(tree_.Ok()) << tree_.Log();
        ASSERT_TRUE(run_.Ready());
        display_ = run_.Files().env.at("DISPLAY");
        hack_ = tree_.Path("bin/velkora");
        home_ = harness::MakeTempDir();
        if (getuid() == 0) {
            ASSERT_EQ(chown(home_.c_str(), kNobody, kNobody), 0);
        }
    }

    // argv as the session's user, in the session's environment.
    std::vector<std::string> AsUser(const std::vector<std::string>& argv) const {
        std::vector<std::string> full;
        if (getuid() == 0) full = {"runuser", "-u", "nobody", "--"};
        full.insert(full.end(), {"env", "-i", "HOME=" + home_, "DISPLAY=" + Display(), "PATH=/usr/bin:/bin"});
        full.insert(full.end(), argv.begin(), argv.end());
        return full;
    }

    harness::RunResult Command(const std::string& what) const {
        std::vector<std::string> argv = AsUser({"xscreensaver-command", what});
        const std::string program = harness::FindProgram(argv.front());
        return harness::RunProgram(program, std::vector<std::string>(argv.begin() + 1, argv.end()), {}, 20);
    }

    void StartDaemon(bool grabDesktop) {
        harness::WriteFile(home_ + "/.xscreensaver", XScreenSaverSettings(hack_, grabDesktop));
        if (getuid() == 0) {
            ASSERT_EQ(chown((home_ + "/.xscreensaver").c_str(), kNobody, kNobody), 0);
        }
        std::vector<std::string> argv = AsUser({"xscreensaver", "-no-splash"});
        const std::string program = harness::FindProgram(argv.front());
        daemon_ = std::make_unique<harness::BackgroundProgram>(
            program, std::vector<std::string>(argv.begin() + 1, argv.end()), std::map<std::string, std::string>{},
            run_.Files().dir);
        for (auto deadline = Clock::now() + std::chrono::seconds(15); Clock::now() < deadline;) {
            if (Command("-time").status == 0) return;
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
        FAIL() << "the daemon did not answer";
    }

    void TearDown() override {
        if (daemon_) {
            Command("-exit");
            daemon_->Finish(10);
        }
    }

    std::string Display() const { return display_; }

    vtest::InstalledTree tree_;
    vtest::X11Run run_{kWidth, kHeight};
    std::string display_, hack_, home_;
    std::unique_ptr<harness::BackgroundProgram> daemon_;
};

TEST_F(XScreenSaverDaemonTest, ActivateShowsTheStereogramOfTheDesktopAndDeactivateEndsTheHack) {
    const plat::RgbImage desktop = vtest::ReliefPicture(kWidth, kHeight);
    run_.SetRootPicture(desktop);
    StartDaemon(true);
    harness::RunResult activated = Command("-activate");
    ASSERT_EQ(activated.status, 0) << activated.err;

    const vtest::DepthLevels depth = vtest::LevelsOf(desktop, vtest::LevelsOn256Colours());
    vtest::StereogramCheck check;
    for (auto deadline = Clock::now() + std::chrono::seconds(30); Clock::now() < deadline;) {
        check = vtest::CheckStereogram(depth, run_.ScreenShot(), kWidth);
        if (check.ok) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
    }
    EXPECT_TRUE(check.ok) << check.failure;
    if (!check.ok) run_.SaveScreenShot(run_.Files().Path("daemon-screen.png"));
    EXPECT_EQ(CountRunning(hack_), 1) << "one hack for XScreenSaver's one window";

    harness::RunResult deactivated = Command("-deactivate");
    ASSERT_EQ(deactivated.status, 0) << deactivated.err;
    for (auto deadline = Clock::now() + std::chrono::seconds(10); CountRunning(hack_) > 0 && Clock::now() < deadline;)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(CountRunning(hack_), 0) << "the hack ended";
}

// Without grabDesktopImages, xscreensaver-getimage gives the hack something
// else than the desktop, and the stereogram is of that.
TEST_F(XScreenSaverDaemonTest, WithoutGrabDesktopImagesTheDesktopIsNotTaken) {
    const plat::RgbImage desktop = vtest::ReliefPicture(kWidth, kHeight);
    run_.SetRootPicture(desktop);
    StartDaemon(false);
    ASSERT_EQ(Command("-activate").status, 0);
    // A stereogram of the desktop stays as it is once drawn: wait until the
    // screen has stopped changing.
    plat::RgbImage shown = run_.ScreenShot(), before;
    for (auto deadline = Clock::now() + std::chrono::seconds(15);
         (CountRunning(hack_) == 0 || !(shown.pixels == before.pixels)) && Clock::now() < deadline;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        before = std::move(shown);
        shown = run_.ScreenShot();
    }
    ASSERT_EQ(vtest::ConvertedRows(shown, desktop, kWidth), kHeight) << "the hack drew over the whole screen";
    const vtest::StereogramCheck check = vtest::CheckStereogram(vtest::LevelsOf(desktop, vtest::LevelsOn256Colours()), shown, kWidth);
    EXPECT_FALSE(check.ok);
    EXPECT_EQ(CountRunning(hack_), 1);
}

}  // namespace
