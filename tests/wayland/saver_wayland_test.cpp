// saver_wayland_test.cpp — the saver on a headless sway: it shows the
// stereogram of the desktop on every output, ends on input, asks for the
// password with the compositor's key bindings held off, and gives way to the
// next back end where no compositor answers.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "depth_pictures.h"
#include "scrambled_form.h"
#include "stereogram_check.h"
#include "needs.h"
#include "wayland_run.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kWidth = 1280, kHeight = 720;
// A key binding of the test's sway that leaves a file behind when it runs.
constexpr const char* kBoundKey = "F9";

// In sway's home folder, the session's Dir().
const std::string kBindingConfig = std::string("bindsym ") + kBoundKey + " exec touch ~/bound";

class WaylandSaverTest : public ::testing::Test {
protected:
    void SetUp() override {
        VTEST_NEEDS_PROGRAMS(harness::SwayPrograms());
    }
};

// Starts `velkora /s` over the relief picture and waits for its stereogram.
bool SweepDesktop(vtest::WaylandRun& run, std::string* failure) {
    const plat::RgbImage desktop = vtest::ReliefPicture(kWidth, kHeight);
    if (!run.Sway().Started()) return *failure = run.Sway().Failure(), false;
    if (!run.SetDesktop(desktop)) return *failure = "swaybg did not show the desktop", false;
    run.Start({"/s"});
    return run.WaitForStereogram(desktop, failure);
}

bool WaitForFile(const std::string& path, std::chrono::milliseconds limit) {
    for (auto deadline = Clock::now() + limit; Clock::now() < deadline;) {
        if (std::filesystem::exists(path)) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return std::filesystem::exists(path);
}

bool WaitForChange(vtest::WaylandRun& run, const plat::RgbImage& before, std::chrono::milliseconds limit) {
    for (auto deadline = Clock::now() + limit; Clock::now() < deadline;) {
        if (run.Shot().pixels != before.pixels) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

TEST_F(WaylandSaverTest, ShowsTheStereogramOfTheDesktopAndACursorMoveEndsIt) {
    vtest::WaylandRun run(kWidth, kHeight);
    std::string failure;
    ASSERT_TRUE(SweepDesktop(run, &failure)) << failure;
    run.Cursor({"move", "10", "10"});
    harness::RunResult result = run.Finish();
    EXPECT_EQ(result.status, 0) << result.err;
}

TEST_F(WaylandSaverTest, ATypedKeyEndsIt) {
    vtest::WaylandRun run(kWidth, kHeight);
    std::string failure;
    ASSERT_TRUE(SweepDesktop(run, &failure)) << failure;
    run.Type("a");
    harness::RunResult result = run.Finish();
    EXPECT_EQ(result.status, 0) << result.err;
}

// sway's own key bindings run over the saver's surface, which only takes the
// keyboard; while the password is asked they must not.
TEST_F(WaylandSaverTest, AWrongPasswordIsRefusedTheRightOneClosesAndNoKeyBindingRunsMeanwhile) {
    vtest::WaylandRun run(kWidth, kHeight, kBindingConfig);
    run.Files().ControlIni("[Screen Saver.Stereogram]\nPWProtected=1\n[ScreenSaver]\nPassword=" +
                           vtest::ScrambledForm("stereo") + "\n");
    std::string failure;
    ASSERT_TRUE(SweepDesktop(run, &failure)) << failure;
    const std::string bound = run.Sway().Dir() + "/bound";
    run.Key(kBoundKey);
    ASSERT_TRUE(WaitForFile(bound, std::chrono::seconds(5))) << "the test's key binding does not run at all";
    std::filesystem::remove(bound);

    const plat::RgbImage stereogram = run.Shot();
    run.Cursor({"move", "10", "10"});
    ASSERT_TRUE(run.WaitForEvent("dialog DLG_ENTERPASSWORD"));
    // The box is up once the screen shows it; the saver asked for the
    // inhibitor before it drew the box, on the same connection.
    ASSERT_TRUE(WaitForChange(run, stereogram, std::chrono::seconds(5))) << "the password box never showed";
    run.Key(kBoundKey);
    EXPECT_FALSE(WaitForFile(bound, std::chrono::milliseconds(500))) << "a key binding ran while the password was asked";
    run.Type("wrong");
    run.Key("Return");
    ASSERT_TRUE(run.WaitForEvent("messagebox Invalid password: You have entered an incorrect password."));
    run.Key("Return");
    run.Type("stereo");
    run.Key("Return");
    harness::RunResult result = run.Finish();
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_FALSE(std::filesystem::exists(bound));
}

// Each output has a saver surface of its own, showing a stereogram of its own
// part of the desktop, even after the output's background changes beneath.
TEST_F(WaylandSaverTest, CoversEveryOutputWithItsPartOfTheScreen) {
    vtest::WaylandRun run(kWidth, kHeight);
    ASSERT_TRUE(run.Sway().Started()) << run.Sway().Failure();
    ASSERT_TRUE(run.Sway().CreateOutput(kWidth, kHeight));
    const plat::RgbImage desktop = vtest::ReliefPicture(kWidth, kHeight);
    ASSERT_TRUE(run.SetDesktop(desktop));
    for (auto deadline = Clock::now() + std::chrono::seconds(10);
         run.Shot("HEADLESS-2").pixels != desktop.pixels && Clock::now() < deadline;)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_EQ(run.Shot("HEADLESS-2").pixels, desktop.pixels) << "swaybg did not draw HEADLESS-2";
    run.Start({"/s"});
    std::string failure;
    EXPECT_TRUE(run.WaitForStereogram(desktop, &failure, "HEADLESS-1")) << failure;
    EXPECT_TRUE(run.WaitForStereogram(desktop, &failure, "HEADLESS-2")) << failure;
    const plat::RgbImage beside = run.Shot("HEADLESS-2");
    const std::string other = run.Sway().Dir() + "/other.png";
    ASSERT_TRUE(plat::WritePngFile(other, vtest::ReliefPicture(kWidth / 2, kHeight / 2)));
    ASSERT_TRUE(run.Sway().SetBackground(other));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(run.Shot("HEADLESS-2").pixels, beside.pixels) << "the saver does not cover HEADLESS-2";
    run.Cursor({"move", "10", "10"});
    harness::RunResult result = run.Finish();
    EXPECT_EQ(result.status, 0) << result.err;
}

// Wayland chosen because $WAYLAND_DISPLAY is set gives way to the next back
// end (headless here); asked for by name, it ends the run.
// The saver never runs on without its screen: the compositor crashed, it
// says so and ends with status 1. (A compositor that exits in order closes
// the saver's surfaces first, and the saver ends with 0.)
TEST_F(WaylandSaverTest, TheSaverEndsWhenTheCompositorGoes) {
    vtest::WaylandRun run(kWidth, kHeight);
    std::string failure;
    ASSERT_TRUE(SweepDesktop(run, &failure)) << failure;
    run.Sway().Kill();
    harness::RunResult result = run.Finish();
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find("velkora: the Wayland compositor went away"), std::string::npos) << result.err;
}

TEST(WaylandStartTest, NoCompositorAtTheDisplayIsReportedAndTheNextBackEndRuns) {
    vtest::SaverRun files;
    files.env["XDG_RUNTIME_DIR"] = files.dir;
    files.env["WAYLAND_DISPLAY"] = "wayland-none";
    files.env["VELKORA_SCREENSHOT"] = files.Path("shot.png");
    files.env["VELKORA_BACKEND"] = "wayland";
    harness::RunResult named = harness::RunProgram(harness::ProgramPath("velkora"), {"/s"}, files.env, 10);
    EXPECT_EQ(named.status, 1);
    EXPECT_NE(named.err.find("no Wayland compositor answers at \"wayland-none\""), std::string::npos) << named.err;

    files.env.erase("VELKORA_BACKEND");
    harness::RunResult chosen = harness::RunProgram(harness::ProgramPath("velkora"), {"/s"}, files.env, 60);
    EXPECT_EQ(chosen.status, 0) << chosen.err;
    EXPECT_NE(chosen.err.find("no Wayland compositor answers at \"wayland-none\""), std::string::npos) << chosen.err;
    EXPECT_NE(chosen.err.find("trying headless instead"), std::string::npos) << chosen.err;
    EXPECT_TRUE(std::filesystem::exists(files.Path("shot.png")));
}

}  // namespace
