// windows_directory_test.cpp — the Windows directory is the user's alone:
// the saver refuses one that others may write, follows no symbolic link in
// it (the settings file or the lock), and keeps a file that holds the
// password for its owner's eyes only. Every refusal is a message and a
// clean end; nothing the links point to is touched.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "restricted_run.h"
#include "scrambled_form.h"

namespace {

namespace fs = std::filesystem;

const std::string kElsewhere = "[Screen Saver.Stereogram]\nReverse=1\n[ScreenSaver]\nPassword=ABC\n";

mode_t ModeOf(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0;
}

TEST(WindowsDirectoryRunTest, ADirectoryOthersMayWriteIsRefused) {
    vtest::SaverRun run;
    run.script = {"wait 100", "key Escape"};
    chmod(run.dir.c_str(), 0770);
    harness::RunResult result = run.Run({"/s"});
    EXPECT_EQ(result.status, 1) << result.err;
    EXPECT_NE(result.err.find("velkora: the Windows directory " + run.dir + " may be written by other users"),
              std::string::npos)
        << result.err;
    EXPECT_EQ(vtest::DirectoryNames(run.dir), std::vector<std::string>{"script.txt"});
}

// A link in place of CONTROL.INI is not read (the run says so and goes on
// with the defaults) and not written (OK says why, and the dialog stays).
TEST(WindowsDirectoryRunTest, ASymbolicLinkForTheSettingsIsNeitherReadNorWritten) {
    vtest::SaverRun run;
    const std::string target = harness::MakeTempDir() + "/settings.ini";
    harness::WriteFile(target, kElsewhere);
    fs::create_symlink(target, run.Path("CONTROL.INI"));
    run.script = {"wait 300", "control 1", "wait 200", "key Enter", "wait 200", "key Escape"};
    harness::RunResult result = run.Run({"/c"});
    EXPECT_EQ(result.status, 0) << result.err;
    const std::string why = run.Path("CONTROL.INI") + ": it is a symbolic link, which is not followed there";
    EXPECT_NE(result.err.find("velkora: cannot read " + why + "; its settings are not used"), std::string::npos)
        << result.err;
    const std::vector<std::string> events = run.Events();
    EXPECT_NE(std::find(events.begin(), events.end(),
                        "messagebox Settings not saved: The settings were not saved. " + run.Path("CONTROL.INI") +
                            " cannot be written: it is a symbolic link, which is not followed there."),
              events.end())
        << testing::PrintToString(events);
    EXPECT_EQ(harness::ReadFile(target), kElsewhere);
    EXPECT_TRUE(fs::is_symlink(run.Path("CONTROL.INI")));
}

TEST(WindowsDirectoryRunTest, ASymbolicLinkForTheLockIsRefusedAndNothingMadeWhereItPoints) {
    vtest::SaverRun run;
    const std::string target = harness::MakeTempDir() + "/made-by-the-lock";
    fs::create_symlink(target, run.Path("velkora.lock"));
    run.script = {"wait 100", "key Escape"};
    harness::RunResult result = run.Run({"/s"});
    EXPECT_EQ(result.status, 1) << result.err;
    EXPECT_NE(result.err.find("velkora: cannot open the instance lock " + run.Path("velkora.lock") +
                              ": it is a symbolic link, which is not followed there"),
              std::string::npos)
        << result.err;
    EXPECT_FALSE(fs::exists(target));
}

// A settings file others could read becomes the owner's alone once a
// password is stored in it.
TEST(WindowsDirectoryRunTest, SettingsReadableByOthersAreTheOwnersAloneOnceAPasswordIsSaved) {
    vtest::SaverRun run;
    run.ControlIni("[Screen Saver.Stereogram]\nReverse=1\n");
    chmod(run.Path("CONTROL.INI").c_str(), 0644);
    run.script = {"wait 300",    "control 202", "control 201", "wait 200", "type secret",
                  "key Tab",     "type secret", "key Enter",   "wait 200", "control 1"};
    harness::RunResult result = run.Run({"/c"});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_NE(run.ControlIniText().find("Password=" + vtest::ScrambledForm("secret")), std::string::npos)
        << run.ControlIniText();
    EXPECT_EQ(ModeOf(run.Path("CONTROL.INI")), 0600u);
}

}  // namespace
