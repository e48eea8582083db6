// Setting and changing the screen-saver password through "&Set Password...",
// and the gate of the saver accepting what was set.
#include <gtest/gtest.h>

#include <algorithm>

#include "config_run.h"
#include "scrambled_form.h"

namespace {

std::string StoredPassword(const vtest::SaverRun& run) {
    auto keys = vtest::Section(run.ControlIniText(), "ScreenSaver");
    auto it = keys.find("Password");
    return it == keys.end() ? "<missing>" : it->second;
}

long Count(const std::vector<std::string>& events, const std::string& line) {
    return std::count(events.begin(), events.end(), line);
}

// Opens the change-password dialog from the configuration dialog (switching
// "&Password Protected" on first unless it is stored on), runs the given
// actions in it, then closes the configuration dialog with Cancel (the
// password is stored by the change-password dialog itself).
harness::RunResult ChangePassword(vtest::SaverRun& run, const std::vector<std::string>& actions,
                                bool protectionStored = false) {
    run.script = {"wait 300"};
    if (!protectionStored) run.script.push_back("control 202");
    run.script.insert(run.script.end(), {"control 201", "wait 200"});
    run.script.insert(run.script.end(), actions.begin(), actions.end());
    run.script.insert(run.script.end(), {"wait 200", "control 2"});
    return run.Run({"/c"});
}

TEST(ChangePasswordTest, WithoutAStoredPasswordTheNewOneTwiceIsStored) {
    vtest::SaverRun run;
    harness::RunResult result = ChangePassword(run, {"type secret", "key Tab", "type secret", "key Enter"});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(StoredPassword(run), vtest::ScrambledForm("secret"));
    // The old-password field and its label were made disabled and stayed so.
    std::vector<std::string> events = run.Events();
    EXPECT_EQ(Count(events, "enable 201 1"), 1);  // only "&Set Password..." of the configuration dialog
}

TEST(ChangePasswordTest, OldPasswordIsCheckedInAnyLetterCase) {
    vtest::SaverRun run;
    run.ControlIni("[ScreenSaver]\nPassword=" + vtest::ScrambledForm("old") + "\n");
    harness::RunResult result = ChangePassword(run, {"type wrong", "key Tab", "type new", "key Tab", "type new",
                                                   "key Enter", "wait 200", "key Enter", "wait 200",
                                                   "key shift+Tab", "key shift+Tab", "type OLD", "key Enter"});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(Count(run.Events(), "messagebox Invalid password: You have entered an incorrect old password."), 1);
    EXPECT_EQ(StoredPassword(run), vtest::ScrambledForm("new"));
}

TEST(ChangePasswordTest, MismatchEmptiesBothNewFields) {
    vtest::SaverRun run;
    harness::RunResult result = ChangePassword(run, {"type one", "key Tab", "type two", "key Enter", "wait 200",
                                                   "key Enter", "wait 200", "control 202", "type same", "key Tab",
                                                   "type same", "key Enter"});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(Count(run.Events(), "messagebox Invalid password: You have entered an incorrect new password."), 1);
    // Had the fields kept "one" and "two", "same" would have been appended to them.
    EXPECT_EQ(StoredPassword(run), vtest::ScrambledForm("same"));
}

TEST(ChangePasswordTest, BothEmptyStoresAnEmptyValueAndTheGateLetsTheSaverClose) {
    vtest::SaverRun run;
    run.ControlIni("[Screen Saver.Stereogram]\nPWProtected=1\n[ScreenSaver]\nPassword=" + vtest::ScrambledForm("old") + "\n");
    ASSERT_EQ(ChangePassword(run, {"type old", "key Enter"}, true).status, 0);
    EXPECT_EQ(StoredPassword(run), "");

    run.script = {"wait 2000", "key A"};
    harness::RunResult saver = run.Run({"/s"});
    EXPECT_EQ(saver.status, 0) << saver.err;
    EXPECT_EQ(Count(run.Events(), "dialog DLG_ENTERPASSWORD"), 0);
}

TEST(ChangePasswordTest, OneCharacterPasswordIsStoredAsTypedAndTheGateAcceptsIt) {
    vtest::SaverRun run;
    ASSERT_EQ(ChangePassword(run, {"type q", "key Tab", "type q", "key Enter"}).status, 0);
    EXPECT_EQ(StoredPassword(run), "q");

    run.ControlIni(run.ControlIniText() + "[Screen Saver.Stereogram]\nPWProtected=1\n");
    run.script = {"wait 2000", "key A", "wait 200", "type Q", "key Enter"};
    harness::RunResult saver = run.Run({"/s"});
    EXPECT_EQ(saver.status, 0) << saver.err;
    EXPECT_EQ(Count(run.Events(), "dialog DLG_ENTERPASSWORD"), 1);
}

TEST(ChangePasswordTest, SetPasswordThenTheSaversGateAcceptsIt) {
    vtest::SaverRun run;
    run.script = {"wait 300", "control 202", "control 201", "wait 200", "type Tango", "key Tab", "type tango",
                  "key Enter", "wait 200", "control 1"};
    ASSERT_EQ(run.Run({"/c"}).status, 0);
    run.script = {"wait 2000", "key A", "wait 200", "type TANGO", "key Enter"};
    harness::RunResult saver = run.Run({"/s"});
    EXPECT_EQ(saver.status, 0) << saver.err;
    // The gate asked and took the password (its dialog ended with 1); no refusal.
    std::vector<std::string> events = run.Events();
    EXPECT_EQ(Count(events, "dialog DLG_ENTERPASSWORD"), 1);
    EXPECT_EQ(Count(events, "dialog DLG_ENTERPASSWORD closed 1"), 1);
    EXPECT_EQ(Count(events, "messagebox Invalid password: You have entered an incorrect password."), 0);
}

TEST(ChangePasswordTest, CancelStoresNothingAndHelpOpensThePasswordTopic) {
    vtest::SaverRun run;
    harness::RunResult result = ChangePassword(run, {"type abc", "control 204", "wait 200", "control 2"});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(StoredPassword(run), "<missing>");
    std::vector<std::string> events = run.Events();
    EXPECT_EQ(Count(events, "help CONTROL.HLP 9000"), 1);
    EXPECT_EQ(Count(events, "help closed"), 1);
}

}  // namespace
