// The password gate as the user meets it: a key press while protection is on
// asks for the password before the saver closes.
#include <gtest/gtest.h>

#include <algorithm>

#include "saver_run.h"
#include "scrambled_form.h"

namespace {

// Logged when the dialog opens. Closing it logs a longer line, which Count does not match.
const char* const kGateDialog = "dialog DLG_ENTERPASSWORD";
const char* const kWrongPassword = "messagebox Invalid password: You have entered an incorrect password.";

// `password` is the stored, scrambled form, not what the user types, and an empty one leaves the
// key without a value. The script holds just the first wait; each test appends its own input
// before calling Run.
vtest::SaverRun ProtectedRun(const std::string& pwProtected, const std::string& password) {
    vtest::SaverRun run;
    run.Screen(640, 480, 256);
    run.ControlIni("[Screen Saver.Stereogram]\nPWProtected=" + pwProtected + "\n[ScreenSaver]\nPassword=" + password +
                   "\n");
    run.script = {"wait 2000"};
    return run;
}

// Compares whole lines, so a count of dialogs means openings only.
long Count(const std::vector<std::string>& events, const std::string& line) {
    return std::count(events.begin(), events.end(), line);
}

TEST(GateTest, WrongPasswordIsRefusedAndTheRightOneInOtherCaseCloses) {
    vtest::SaverRun run = ProtectedRun("1", vtest::ScrambledForm("secret"));
    run.script.insert(run.script.end(), {"key A", "wait 200", "type wrong", "key Enter", "wait 200"});
    run.Screenshot("refused");
    // This Enter answers the message box, not the password dialog.
    run.script.insert(run.script.end(), {"key Enter", "wait 200"});
    run.Screenshot("emptied");
    // No key clears the field first: leftovers of "wrong" would spoil the match, so the refusal
    // must have emptied it.
    run.script.insert(run.script.end(), {"type SeCrEt", "key Enter"});
    harness::RunResult result = run.Run({"/s"});
    EXPECT_EQ(result.status, 0) << result.err;
    std::vector<std::string> events = run.Events();
    // One opening for two attempts: after the refusal the same dialog stays up.
    EXPECT_EQ(Count(events, kGateDialog), 1);
    EXPECT_EQ(Count(events, kWrongPassword), 1);
}

// The script types what a keyboard can: a semicolon and a backslash too.
TEST(GateTest, PasswordWithASemicolonAndABackslashIsTypedAndCloses) {
    vtest::SaverRun run = ProtectedRun("1", vtest::ScrambledForm("a;b\\c"));
    // The script has its own escapes inside those of C++: the literal is a\;b\\c in the script,
    // which types a;b\c.
    run.script.insert(run.script.end(), {"key A", "wait 200", "type a\\;b\\\\c", "key Enter"});
    harness::RunResult result = run.Run({"/s"});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(Count(run.Events(), kGateDialog), 1);
    // A misread escape would type another password and show up here as a refusal.
    EXPECT_EQ(Count(run.Events(), kWrongPassword), 0);
}

// Cancel keeps the saver running; the next move away asks again.
TEST(GateTest, CancelKeepsRunningAndTheNextMoveAsksAgain) {
    vtest::SaverRun run = ProtectedRun("1", vtest::ScrambledForm("secret"));
    // The pointer starts at the centre, 320 240, so 10 10 is real movement and counts as input.
    run.script.insert(run.script.end(), {"key A", "wait 200", "key Escape", "wait 500", "move 10 10", "wait 200"});
    run.Screenshot("asked-again");
    run.script.insert(run.script.end(), {"type secret", "key Enter"});
    harness::RunResult result = run.Run({"/s"});
    EXPECT_EQ(result.status, 0) << result.err;
    // Once for the key and once for the move, so a cancelled request does not use up the
    // protection.
    EXPECT_EQ(Count(run.Events(), kGateDialog), 2);
}

// Moves, clicks and keys while the dialog is open start no second request.
TEST(GateTest, InputWhileTheDialogIsOpenStartsNothing) {
    vtest::SaverRun run = ProtectedRun("1", vtest::ScrambledForm("secret"));
    // The password is typed last, after the stray input, and must still reach the open dialog.
    run.script.insert(run.script.end(), {"key A", "wait 200", "move 5 5", "move 600 400", "click 1 1", "wait 200",
                                         "type secret", "key Enter"});
    harness::RunResult result = run.Run({"/s"});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(Count(run.Events(), kGateDialog), 1);
}

// `pwProtected` is written to the file as it stands, so an empty string stores the key with no
// value.
struct OpenGateCase {
    const char* name;
    std::string pwProtected;
    bool storePassword;
};

class OpenGateTest : public testing::TestWithParam<OpenGateCase> {};

// Protection off, or no password stored: the saver closes at once.
TEST_P(OpenGateTest, ClosesWithoutAskingForAPassword) {
    vtest::SaverRun run = ProtectedRun(GetParam().pwProtected, GetParam().storePassword ? vtest::ScrambledForm("secret") : "");
    run.script.push_back("key A");
    harness::RunResult result = run.Run({"/s"});
    EXPECT_EQ(result.status, 0) << result.err;
    // Ending with 0 is not enough by itself; this shows that no dialog came up on the way.
    EXPECT_EQ(Count(run.Events(), kGateDialog), 0);
}

// Each case takes away one of the two conditions and keeps the other. An empty protection value
// counts as off, even with a password stored.
INSTANTIATE_TEST_SUITE_P(Gate, OpenGateTest,
                         testing::Values(OpenGateCase{"ProtectionOff", "0", true},
                                         OpenGateCase{"NoPasswordStored", "1", false},
                                         OpenGateCase{"EmptyProtectionValue", "", true}),
                         [](const testing::TestParamInfo<OpenGateCase>& info) { return std::string(info.param.name); });

}  // namespace
