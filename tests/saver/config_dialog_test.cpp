// The configuration dialog as the user meets it: boxes clicked with the
// mouse, the states they show, and the settings OK writes.
#include <gtest/gtest.h>

#include <algorithm>

#include "config_run.h"

namespace {

using Settings = std::map<std::string, std::string>;
using States = std::map<int, int>;

// Seeds the stored settings and reads them back after OK, so both steps address the same section.
const char* const kSection = "Screen Saver.Stereogram";

// An empty `written` does not skip the check: the section must then equal the defaults exactly.
// `shown` lists just the boxes that matter to the case, and the others go unchecked.
struct CommandCase {
    const char* name;
    std::string stored;       // the section's lines before the dialog opens
    std::vector<int> clicks;  // controls clicked, in order
    Settings written;         // keys that differ from the defaults after OK
    States shown;             // check states the boxes show at the end
};

class CommandTest : public testing::TestWithParam<CommandCase> {};

TEST_P(CommandTest, ClicksChangeTheSettingsAndTheBoxes) {
    const CommandCase& c = GetParam();
    vtest::SaverRun run;
    run.Screen(640, 480, 256);
    // The section header goes in only together with stored lines. With `stored` empty the test
    // writes no settings, and the dialog has to supply its own defaults.
    if (!c.stored.empty()) run.ControlIni(std::string("[") + kSection + "]\n" + c.stored);
    run.script = {"wait 300"};
    for (int id : c.clicks) run.script.push_back("control " + std::to_string(id));
    // Control 1 is OK. It has to come after the clicks, because it closes the dialog and stores
    // what they changed.
    run.script.push_back("control 1");
    harness::RunResult result = run.Run({"/c"});
    ASSERT_EQ(result.status, 0) << result.err;

    // The expectation is the whole section, not just the changed keys. Clicking 210 puts Random=1
    // and Default=0 over the defaults, so a lost key or one changed by accident fails the
    // comparison too.
    Settings expected = vtest::DefaultSettings();
    for (const auto& [k, v] : c.written) expected[k] = v;
    EXPECT_EQ(vtest::Section(run.ControlIniText(), kSection), expected);
    States states = vtest::BoxStates(run);
    // States are 0 for clear, 1 for checked and 2 for the third state. A box with no recorded
    // state compares as 0, since indexing the map creates it with that value.
    for (const auto& [id, state] : c.shown) EXPECT_EQ(states[id], state) << "box " << id;
}

// Ends in a newline because it is pasted in as a line of the section. The test creates no picture
// at this path: these cases need a stored name, not a readable file.
const std::string kBitmap = "BitMap=/pictures/relief.bmp\n";

// Without a bitmap, 204 and 205 rest in state 2. A click on 204 is refused and leaves it at 0,
// until a click on 207 refreshes the boxes and it shows 2 again. Boxes 216 and 209 are tied in one
// direction each: 216 on switches 209 on, and 209 off switches 216 off, while 216 off or 209 on
// leaves the other alone. A click on 202 flips the lowest bit of PWProtected and keeps the rest: 2
// becomes 3, then 2 again.
INSTANTIATE_TEST_SUITE_P(
    Commands, CommandTest,
    testing::Values(
        CommandCase{"OkWritesAllElevenKeys", "", {}, {},
                    {{203, 1}, {204, 2}, {205, 2}, {207, 0}, {209, 0}, {216, 0}, {210, 0}, {211, 0}, {212, 1}, {202, 0}}},
        CommandCase{"RandomIsTheOnlyBackground", "", {210}, {{"Random", "1"}, {"Default", "0"}},
                    {{210, 1}, {211, 0}, {212, 0}}},
        CommandCase{"PatternThenDefault", "", {211, 212}, {}, {{210, 0}, {211, 0}, {212, 1}}},
        CommandCase{"ClickingTheCheckedBoxKeepsIt", "", {212}, {}, {{212, 1}}},
        CommandCase{"UseBitmapRefusedWithoutBitmap", "", {204}, {}, {{203, 1}, {204, 0}, {205, 2}}},
        CommandCase{"UseEitherRefusedWithoutBitmap", "", {205}, {}, {{203, 1}, {204, 2}, {205, 0}}},
        CommandCase{"RefusedBoxShowsTheThirdStateAtTheNextRefresh", "", {204, 207}, {{"Reverse", "1"}},
                    {{204, 2}, {207, 1}}},
        CommandCase{"StoredSourceFlagsKeptWithoutBitmap", "UseDeskTop=0\nUseBitmap=1\n", {},
                    {{"UseDeskTop", "0"}, {"UseBitMap", "1"}}, {{203, 1}, {204, 2}, {205, 2}}},
        CommandCase{"UseBitmapWithABitmap", kBitmap, {204},
                    {{"BitMap", "/pictures/relief.bmp"}, {"UseDeskTop", "0"}, {"UseBitMap", "1"}},
                    {{203, 0}, {204, 1}, {205, 0}}},
        CommandCase{"UseEitherWithABitmap", kBitmap, {205},
                    {{"BitMap", "/pictures/relief.bmp"}, {"UseDeskTop", "0"}, {"UseBoth", "1"}},
                    {{203, 0}, {204, 0}, {205, 1}}},
        CommandCase{"BitmapChosenShowsTheStoredSource", kBitmap, {}, {{"BitMap", "/pictures/relief.bmp"}},
                    {{203, 1}, {204, 0}, {205, 0}}},
        CommandCase{"ReverseToggles", "", {207, 207, 207}, {{"Reverse", "1"}}, {{207, 1}}},
        CommandCase{"MaintainAspectSwitchesYesOn", "", {216}, {{"Aspect", "1"}, {"Magnify", "1"}},
                    {{209, 1}, {216, 1}}},
        CommandCase{"YesOffSwitchesAspectOff", "", {216, 209}, {}, {{209, 0}, {216, 0}}},
        CommandCase{"AspectOffLeavesYesOn", "", {216, 216}, {{"Magnify", "1"}}, {{209, 1}, {216, 0}}},
        CommandCase{"YesOnAloneLeavesAspectOff", "", {209}, {{"Magnify", "1"}}, {{209, 1}, {216, 0}}},
        CommandCase{"PasswordProtectedSwitchesOn", "", {202}, {{"PWProtected", "1"}}, {{202, 1}}},
        // A two-state box shows 2 and 3 as checked.
        CommandCase{"PasswordProtectedFlipsOnlyTheLowBit", "PWProtected=2\n", {202}, {{"PWProtected", "3"}},
                    {{202, 1}}},
        CommandCase{"PasswordProtectedTwiceIsBackToTwo", "PWProtected=2\n", {202, 202}, {{"PWProtected", "2"}},
                    {{202, 1}}}),
    [](const testing::TestParamInfo<CommandCase>& info) { return std::string(info.param.name); });

// "&Set Password..." is usable only while the password box is on.
TEST(ConfigDialogTest, PasswordBoxEnablesSetPassword) {
    vtest::SaverRun run;
    run.script = {"wait 300", "control 202", "control 202", "control 1"};
    ASSERT_EQ(run.Run({"/c"}).status, 0);
    std::vector<std::string> enables;
    for (const std::string& e : run.Events()) {
        // The blank after 201 ends the number, so a longer control number starting with 201 does
        // not match.
        if (e.rfind("enable 201 ", 0) == 0) enables.push_back(e);
    }
    // The first 0 comes from opening the dialog with protection off, then each click on 202 adds
    // one event.
    EXPECT_EQ(enables, (std::vector<std::string>{"enable 201 0", "enable 201 1", "enable 201 0"}));
}

// Cancel, Escape and the window's Close store nothing.
TEST(ConfigDialogTest, CancelAndEscapeWriteNothing) {
    // Each way of closing gets a run of its own, so nothing stored by one can hide in the next.
    for (std::string closing : {"control 2", "key Escape", "key alt+F4"}) {
        vtest::SaverRun run;
        // The comment line and the lone key make a rewrite visible: OK would store the full set of
        // keys.
        run.ControlIni("[Screen Saver.Stereogram]\nReverse=0\n; kept as it is\n");
        std::string before = run.ControlIniText();
        // Two settings are changed first, so that there is something to discard.
        run.script = {"wait 300", "control 207", "control 210", closing};
        harness::RunResult result = run.Run({""});
        EXPECT_EQ(result.status, 0) << closing << ": " << result.err;
        EXPECT_EQ(run.ControlIniText(), before) << closing;
    }
}

// Every command line but the saver's switch opens the dialog, which then
// ends the run with 0.
TEST(ConfigDialogTest, OtherCommandLinesConfigure) {
    // " /s" configures because the blank comes before the switch.
    for (std::string tail : {"", "/", "-", " /s", "/c", "c", "x"}) {
        vtest::SaverRun run;
        run.script = {"wait 300", "control 1"};
        harness::RunResult result = run.Run({tail});
        EXPECT_EQ(result.status, 0) << "'" << tail << "': " << result.err;
        // Nothing was stored beforehand, so finding the defaults shows that the dialog opened and
        // took the OK.
        EXPECT_EQ(vtest::Section(run.ControlIniText(), kSection), vtest::DefaultSettings()) << "'" << tail << "'";
    }
}

// "?" opens the help document in the viewer and leaves the dialog open: OK
// still stores the settings afterwards.
TEST(ConfigDialogTest, QuestionMarkOpensTheHelpDocument) {
    vtest::SaverRun run;
    run.script = {"wait 300", "control 214", "wait 300", "control 1"};
    harness::RunResult result = run.Run({"/c"});
    ASSERT_EQ(result.status, 0) << result.err;
    std::vector<std::string> events = run.Events();
    auto opened = std::find(events.begin(), events.end(), "help velkora.wri 0");
    ASSERT_NE(opened, events.end()) << testing::PrintToString(events);
    // The search starts at the help event, so the dialog must have closed after it, and with 1,
    // the result of OK.
    EXPECT_NE(std::find(opened, events.end(), "dialog DLG_SCRNSAVECONFIGURE closed 1"), events.end());
    EXPECT_EQ(vtest::Section(run.ControlIniText(), kSection), vtest::DefaultSettings());
}

}  // namespace
