// install_test.cpp — the programs as `cmake --install` leaves them: every
// file where a Linux system looks for it, and the installed programs run
// from any directory with the paths of a Linux program.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "depth_pictures.h"
#include "image/image_io.h"
#include "installed_tree.h"
#include "run_program.h"
#include "stereogram_check.h"

namespace vtest {
namespace {

// Checks the installed tree against a fixed list of files, then runs its programs as a user would
// and judges them by what they leave behind. The fixture gives a test its tree, a home and a
// starting directory; UserEnv turns the home into an environment that the test extends before
// RunProgram. Input files and settings have to be in place before the run, and the exit status is
// asserted before the pictures, the event log or the lock file are looked at.
std::vector<std::string> ExpectedFiles() {
    std::vector<std::string> files = {
        "bin/velkora",
        "bin/velkora-render",
        "share/applications/velkora.desktop",
        "share/doc/velkora/changelog.gz",
        "share/doc/velkora/copyright",
        "share/icons/hicolor/scalable/apps/velkora.svg",
        "share/man/man1/velkora-render.1.gz",
        "share/man/man6/velkora.6.gz",
        "share/metainfo/org.velkora.velkora.metainfo.xml",
        "share/velkora/CONTROL.HLP",
        "share/velkora/velkora.wri",
        "share/xscreensaver/config/velkora.xml",
    };
    // Each size names one square icon: 16 gives share/icons/hicolor/16x16/apps/velkora.png.
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        files.push_back("share/icons/hicolor/" + std::to_string(size) + "x" + std::to_string(size) + "/apps/velkora.png");
    // Both ends count, so this adds seven tiles, 791.bmp to 797.bmp.
    for (int tile = 791; tile <= 797; ++tile) files.push_back("share/velkora/tiles/" + std::to_string(tile) + ".bmp");
    // The test compares the lists element by element, so order matters; without the sort the icons
    // and tiles would stay behind the xscreensaver entry.
    std::sort(files.begin(), files.end());
    return files;
}

class InstalledTest : public testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so no test works on a tree that
    // failed to install.
    void SetUp() override { ASSERT_TRUE(tree.Ok()) << tree.Log(); }

    // A user's home and a directory to start from, neither of them the build's.
    std::map<std::string, std::string> UserEnv() const {
        // Returned by value: what one test adds to its map does not reach another. The log goes
        // into home, where the tests read it back.
        return {{"HOME", home}, {"VELKORA_BACKEND", "headless"}, {"VELKORA_LOG", home + "/events.log"}};
    }

    InstalledTree tree;
    // Kept apart from elsewhere, so that a file's place shows whether the program went by HOME or
    // by the directory it was started in.
    std::string home = harness::MakeTempDir();
    std::string elsewhere = harness::MakeTempDir();
};

TEST_F(InstalledTest, EveryFileIsWhereALinuxSystemLooksForIt) {
    // Equality works both ways: a file too many fails just as a missing one does.
    EXPECT_EQ(tree.Files(), ExpectedFiles());
    for (const char* program : {"bin/velkora", "bin/velkora-render"}) {
        struct stat st;
        // Fatal, because st holds nothing usable when stat fails.
        ASSERT_EQ(stat(tree.Path(program).c_str(), &st), 0);
        // The mask drops the file type bits and leaves the nine permission bits to compare.
        EXPECT_EQ(st.st_mode & 0777, 0755u) << program;
    }
}

TEST_F(InstalledTest, TheSaverRunsFromAnotherDirectoryAndWritesItsPicture) {
    const plat::RgbImage desktop = ReliefPicture(640, 400);
    ASSERT_TRUE(plat::WritePngFile(home + "/desktop.png", desktop));
    auto env = UserEnv();
    env["VELKORA_SCREEN"] = "640x400";
    env["VELKORA_DESKTOP"] = home + "/desktop.png";
    harness::RunResult r = harness::RunProgram(tree.Path("bin/velkora"), {"/s"}, env, 60, elsewhere);
    ASSERT_EQ(r.status, 0) << r.err;
    // The path may be reported on either stream, so both are searched as one text.
    EXPECT_NE((r.out + r.err).find(elsewhere + "/velkora-screen.png"), std::string::npos) << r.out << r.err;
    plat::RgbImage shot;
    ASSERT_TRUE(plat::ReadImageFile(elsewhere + "/velkora-screen.png", &shot));
    StereogramCheck check = CheckStereogram(LevelsOf(desktop, LevelsOn256Colours()), shot, 640);
    EXPECT_TRUE(check.ok) << check.failure;
    // UserEnv sets no XDG_CONFIG_HOME, so the directory is expected under .config in HOME.
    EXPECT_TRUE(std::filesystem::is_directory(home + "/.config/velkora")) << "the settings' default place";
}

TEST_F(InstalledTest, TheHelpDocumentOpensFromTheConfigurationDialog) {
    auto env = UserEnv();
    // The viewer opens beside the dialog, which stays active: Escape ends it.
    env["VELKORA_SCRIPT"] = "wait 500; control 214; wait 500; key Escape";
    harness::RunResult r = harness::RunProgram(tree.Path("bin/velkora"), {}, env, 60, elsewhere);
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string log = harness::ReadFile(home + "/events.log");
    // The newlines on both sides make this match a whole line of the log, not part of a longer
    // one.
    EXPECT_NE(log.find("\nhelp velkora.wri 0\n"), std::string::npos) << log;
    EXPECT_EQ(log.find("messagebox"), std::string::npos) << log;
}

TEST_F(InstalledTest, SettingsComeFromXdgConfigHomeAndTheLockGoesToXdgRuntimeDir) {
    const std::string config = harness::MakeTempDir(), runtime = harness::MakeTempDir();
    std::filesystem::create_directory(config + "/velkora");
    // The 1 written here is what the log must show again as "check 202 1".
    harness::WriteFile(config + "/velkora/CONTROL.INI", "[Screen Saver.Stereogram]\nPWProtected=1\n");
    auto env = UserEnv();
    env["XDG_CONFIG_HOME"] = config;
    env["XDG_RUNTIME_DIR"] = runtime;
    env["VELKORA_SCRIPT"] = "wait 500; key Escape";
    harness::RunResult r = harness::RunProgram(tree.Path("bin/velkora"), {"/c"}, env, 60, elsewhere);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(harness::ReadFile(home + "/events.log").find("check 202 1"), std::string::npos)
        << "the dialog shows the setting of $XDG_CONFIG_HOME/velkora/CONTROL.INI";
    EXPECT_TRUE(std::filesystem::exists(runtime + "/velkora.lock"));
    // With config and runtime in separate directories, a lock put beside the settings would be
    // noticed.
    EXPECT_FALSE(std::filesystem::exists(config + "/velkora/velkora.lock"));
}

TEST_F(InstalledTest, VelkoraRenderRunsFromAnotherDirectoryWithRelativePaths) {
    // Written by its full path but passed below as a bare name, so the program finds it only by
    // resolving names against its starting directory.
    ASSERT_TRUE(plat::WritePngFile(elsewhere + "/depth.png", ReliefPicture(200, 120)));
    harness::RunResult r = harness::RunProgram(tree.Path("bin/velkora-render"),
                                               {"--seed", "7", "depth.png", "out.png"}, {{"HOME", home}}, 60, elsewhere);
    ASSERT_EQ(r.status, 0) << r.err;
    plat::RgbImage out;
    ASSERT_TRUE(plat::ReadImageFile(elsewhere + "/out.png", &out));
    // No --size is given, so the output has the depth picture's 200 by 120 pixels.
    EXPECT_EQ(out.width, 200);
    EXPECT_EQ(out.height, 120);
}

}  // namespace
}  // namespace vtest
