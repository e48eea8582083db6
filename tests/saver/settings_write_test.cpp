// Settings that cannot be written: a Windows directory the user may not
// write, and a full disk. OK in the configuration dialog then says so, names
// the file and the reason, and leaves the dialog open; nothing changes on
// disk, the previous CONTROL.INI stays whole, and both the dialog and the
// saver go on with what they read.
#include <gtest/gtest.h>

#include "needs.h"
#include "restricted_run.h"

namespace {

// Longer than one 512-byte block, so that no rewrite of it fits under a
// one-block file size limit.
std::string StoredSettings() {
    std::string text = "; kept as the user wrote it\n[Screen Saver.Stereogram]\nReverse=1\nMagnify=1\n";
    text += "[Filler]\n";
    for (int i = 0; i < 40; ++i) text += "Line" + std::to_string(i) + "=some text that takes room\n";
    return text;
}

vtest::SaverRun ConfiguredRun() {
    vtest::SaverRun run;
    run.Screen(640, 480, 256);
    run.ControlIni(StoredSettings());
    return run;
}

const char* const kUnguarded = "another run will not be noticed";

// Reverse off, then OK; the box that says it failed is closed, and the
// dialog, still open, cancelled.
const std::vector<std::string> kOkThatFails = {"wait 300", "control 207", "control 1",
                                               "wait 200", "key Enter",   "wait 200", "key Escape"};

std::string NotSaved(const vtest::SaverRun& run, const std::string& reason) {
    return "messagebox Settings not saved: The settings were not saved. " + run.Path("CONTROL.INI") +
           " cannot be written: " + reason + ".";
}

TEST(SettingsWriteTest, OkInAReadOnlyWindowsDirectorySaysSoAndLeavesTheFileAsItWas) {
    vtest::SaverRun run = ConfiguredRun();
    run.script = kOkThatFails;
    bool possible = false;
    harness::RunResult result = vtest::RunWithReadOnlyWindowsDirectory(run, {"/c"}, &possible);
    VTEST_NEEDS(possible, "a way to take write permission away (root without setpriv)");
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_NE(result.err.find(kUnguarded), std::string::npos) << result.err;
    EXPECT_EQ(run.ControlIniText(), StoredSettings());
    EXPECT_EQ(vtest::DirectoryNames(run.dir), (std::vector<std::string>{"CONTROL.INI", "script.txt"}));
    const std::string log = harness::ReadFile(run.env["VELKORA_LOG"]);
    EXPECT_NE(log.find("dialog DLG_SCRNSAVECONFIGURE"), std::string::npos);
    EXPECT_NE(log.find(NotSaved(run, "Permission denied")), std::string::npos) << log;
    EXPECT_NE(log.find("dialog DLG_SCRNSAVECONFIGURE closed 0"), std::string::npos) << "cancelled, not ended as saved\n" << log;
}

// A new password that cannot be stored must not pass for one: the
// change-password dialog says so and stays.
TEST(SettingsWriteTest, ANewPasswordInAReadOnlyWindowsDirectoryIsNotTakenForStored) {
    vtest::SaverRun run = ConfiguredRun();
    run.script = {"wait 300",  "control 202", "control 201", "wait 200",  "type secret", "key Tab",
                  "type secret", "key Enter", "wait 200",    "key Enter", "wait 200",    "key Escape",
                  "wait 200",  "key Escape"};
    bool possible = false;
    harness::RunResult result = vtest::RunWithReadOnlyWindowsDirectory(run, {"/c"}, &possible);
    if (!possible) GTEST_SKIP() << "cannot take write permission away (root without setpriv)";
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(run.ControlIniText(), StoredSettings());
    const std::string log = harness::ReadFile(run.env["VELKORA_LOG"]);
    EXPECT_NE(log.find("messagebox Settings not saved: The new password was not saved. " + run.Path("CONTROL.INI") +
                       " cannot be written: Permission denied."),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("dialog DLG_CHANGEPASSWORD closed 0"), std::string::npos) << log;
}

// A lock file that an earlier run made is locked all the same; without one
// the saver runs and says that it cannot tell a second run.
TEST(SettingsWriteTest, SaverRunsInAReadOnlyWindowsDirectory) {
    for (bool earlierLock : {false, true}) {
        vtest::SaverRun run = ConfiguredRun();
        if (earlierLock) harness::WriteFile(run.Path("velkora.lock"), "");
        run.script = {"wait 2000", "key A"};
        bool possible = false;
        harness::RunResult result = vtest::RunWithReadOnlyWindowsDirectory(run, {"/s"}, &possible);
        VTEST_NEEDS(possible, "a way to take write permission away (root without setpriv)");
        EXPECT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(result.err.find(kUnguarded) == std::string::npos, earlierLock) << result.err;
        // The reason is the make's, not that of the read-only open tried after it.
        if (!earlierLock) {
            EXPECT_NE(result.err.find("velkora.lock: Permission denied;"), std::string::npos) << result.err;
        }
        EXPECT_EQ(run.ControlIniText(), StoredSettings());
    }
}

TEST(SettingsWriteTest, OkOnAFullDiskSaysSoAndLeavesTheFileWholeAndNoTemporaryBehind) {
    vtest::SaverRun run = ConfiguredRun();
    run.script = kOkThatFails;
    harness::RunResult result = vtest::RunWithFileSizeLimit(run, 512, {"/c"});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(run.ControlIniText(), StoredSettings());
    for (const std::string& name : vtest::DirectoryNames(run.dir)) {
        EXPECT_TRUE(name == "CONTROL.INI" || name == "script.txt" || name == "events.log" || name == "velkora.lock")
            << name;
    }
    // The dialog showed what was read: Reverse on until clicked.
    std::vector<std::string> events = run.Events();
    EXPECT_NE(std::find(events.begin(), events.end(), "dialog DLG_SCRNSAVECONFIGURE"), events.end())
        << testing::PrintToString(events);
    EXPECT_NE(std::find(events.begin(), events.end(), NotSaved(run, "File too large")), events.end())
        << testing::PrintToString(events);
}

}  // namespace
