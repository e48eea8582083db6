// The help viewer opened by WinHelp and by "Write.exe DOC" from a dialog, as
// the saver's dialogs open it: it shows beside the dialog, which stays
// active and usable; it scrolls, and closes on Escape, its Close button,
// HELP_QUIT and the window manager's close. The program under test is
// commdlg_app.cpp: its dialog's Help button (204) asks for the help.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "saver_run.h"

namespace {

struct Frame {
    int left = 0, top = 0, right = 0, bottom = 0;
};

struct HelpRun {
    vtest::SaverRun run;
    std::vector<std::string> args;
    std::string out;

    explicit HelpRun(std::vector<std::string> a) : args(std::move(a)) {}

    // Focus on Help, a screenshot "before", then Help pressed with Space.
    void OpenThen(const std::vector<std::string>& actions) {
        run.script = {"wait 300", "key shift+Tab"};
        run.Screenshot("before");
        run.script.insert(run.script.end(), {"key Space", "wait 200"});
        run.Screenshot("open");
        run.script.insert(run.script.end(), actions.begin(), actions.end());
        harness::RunResult result = run.Run(args, "commdlg-app");
        EXPECT_EQ(result.status, 0) << result.err;
        out = result.out;
    }

    long Count(const std::string& event) const {
        std::vector<std::string> events = run.Events();
        return std::count(events.begin(), events.end(), event);
    }
    bool Printed(const std::string& line) const { return out.find(line + "\n") != std::string::npos; }
    bool Same(const std::string& a, const std::string& b) const { return run.Shot(a).pixels == run.Shot(b).pixels; }
};

// Where the viewer lies: what changed on the screen when it opened.
Frame ChangedArea(const plat::RgbImage& before, const plat::RgbImage& after) {
    Frame f{after.width, after.height, 0, 0};
    for (int y = 0; y < after.height; ++y) {
        for (int x = 0; x < after.width; ++x) {
            size_t at = static_cast<size_t>(y) * after.width + x;
            if (before.pixels[at] == after.pixels[at]) continue;
            f = Frame{std::min(f.left, x), std::min(f.top, y), std::max(f.right, x + 1), std::max(f.bottom, y + 1)};
        }
    }
    return f;
}

// A run that only opens the viewer, to learn where it shows.
Frame ViewerFrame(const std::vector<std::string>& args) {
    HelpRun probe(args);
    probe.OpenThen({"key Escape"});
    return ChangedArea(probe.run.Shot("before"), probe.run.Shot("open"));
}

std::string Click(int x, int y) { return "click " + std::to_string(x) + " " + std::to_string(y); }
// A click on the caption bar activates the viewer without scrolling it.
std::string ClickCaption(const Frame& f) { return Click((f.left + f.right) / 2, f.top + 6); }

const std::vector<std::string> kPasswordTopic = {"help", "CONTROL.HLP", "9000"};
const std::vector<std::string> kWriteDocument = {"exec", "Write.exe", "velkora.wri"};

TEST(HelpViewerTest, OpensOnTheTopicBesideTheDialogWhichStaysUsable) {
    HelpRun r(kPasswordTopic);
    r.OpenThen({"key alt+n", "type abc", "control 2"});
    EXPECT_TRUE(r.Printed("winhelp 1"));
    EXPECT_TRUE(r.Printed("field abc"));  // typed into the dialog while the viewer was open
    EXPECT_EQ(r.Count("help CONTROL.HLP 9000"), 1);
    EXPECT_EQ(r.Count("help closed"), 1);  // HELP_QUIT from Cancel closed it

    Frame f = ChangedArea(r.run.Shot("before"), r.run.Shot("open"));
    EXPECT_GT((f.right - f.left) * (f.bottom - f.top), 300 * 300);
}

TEST(HelpViewerTest, HelpIndexShowsTheFirstTopic) {
    HelpRun r({"index", "CONTROL.HLP"});
    r.OpenThen({"control 2"});
    EXPECT_TRUE(r.Printed("winhelp 1"));
    EXPECT_EQ(r.Count("help CONTROL.HLP 9000"), 1);
}

TEST(HelpViewerTest, AskingAgainShowsTheSameViewer) {
    HelpRun r(kPasswordTopic);
    r.OpenThen({"key Space", "wait 200", "control 2"});
    EXPECT_EQ(r.Count("help CONTROL.HLP 9000"), 2);
    EXPECT_EQ(r.Count("help closed"), 1);
}

// Escape in the viewer closes it, and the screen is again what it was.
TEST(HelpViewerTest, EscapeClosesItAndTheScreenComesBack) {
    Frame f = ViewerFrame(kWriteDocument);
    HelpRun r(kWriteDocument);
    r.OpenThen({ClickCaption(f), "key Escape", "wait 200", "screenshot " + r.run.Path("closed.png"), "control 1"});
    EXPECT_TRUE(r.Printed("winexec 33"));
    EXPECT_EQ(r.Count("help velkora.wri 0"), 1);
    EXPECT_EQ(r.Count("help closed"), 1);
    EXPECT_TRUE(r.Same("before", "closed"));
}

TEST(HelpViewerTest, CloseButtonClosesIt) {
    Frame f = ViewerFrame(kPasswordTopic);
    HelpRun r(kPasswordTopic);
    // With the viewer active, "control 2" is its Close button; then the dialog's Cancel.
    r.OpenThen({ClickCaption(f), "control 2", "wait 200", "control 2"});
    EXPECT_EQ(r.Count("help closed"), 1);
    EXPECT_TRUE(r.Printed("field "));
}

TEST(HelpViewerTest, ScrollsByLinesPagesAndClicks) {
    Frame f = ViewerFrame(kWriteDocument);
    int x = (f.left + f.right) / 2;
    HelpRun r(kWriteDocument);
    std::vector<std::string> steps;
    auto shot = [&](const std::string& action, const std::string& name) {
        steps.push_back(action);
        steps.push_back("wait 100");
        steps.push_back("screenshot " + r.run.Path(name + ".png"));
    };
    shot(ClickCaption(f), "active");
    shot("key Up", "up_at_top");
    shot("key Down", "down");
    shot("key Up", "up");
    shot(Click(x, f.bottom - 80), "lower_half");
    shot(Click(x, f.top + 60), "upper_half");
    shot("key End", "end");
    shot("key Down", "down_at_end");
    shot("key Home", "home");
    steps.insert(steps.end(), {"key Escape", "control 1"});
    r.OpenThen(steps);

    EXPECT_TRUE(r.Same("active", "up_at_top"));
    EXPECT_FALSE(r.Same("active", "down"));
    EXPECT_TRUE(r.Same("active", "up"));
    EXPECT_FALSE(r.Same("active", "lower_half"));
    EXPECT_FALSE(r.Same("down", "lower_half"));
    EXPECT_TRUE(r.Same("active", "upper_half"));
    EXPECT_FALSE(r.Same("lower_half", "end"));
    EXPECT_TRUE(r.Same("end", "down_at_end"));
    EXPECT_TRUE(r.Same("active", "home"));
}

// "Write.exe DOC" opens a viewer of its own: HELP_QUIT, sent as the dialog
// closes, leaves it open; the end of the program, after the dialog, closes it
// as it closes every window the program left.
TEST(HelpViewerTest, QuitLeavesTheWriteViewerOpenUntilTheProgramEnds) {
    HelpRun r(kWriteDocument);
    r.OpenThen({"control 2"});
    EXPECT_EQ(r.Count("help velkora.wri 0"), 1);
    const std::vector<std::string> events = r.run.Events();
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events.back(), "help closed");
    EXPECT_EQ(events[events.size() - 2].rfind("dialog ", 0), 0u) << events[events.size() - 2];
    EXPECT_EQ(r.Count("help closed"), 1);
}

struct UnavailableCase {
    const char* label;
    std::vector<std::string> args;
    std::string printed;
    std::string message;  // "" for none
};

void PrintTo(const UnavailableCase& c, std::ostream* os) { *os << c.label; }

class UnavailableHelpTest : public testing::TestWithParam<UnavailableCase> {};

TEST_P(UnavailableHelpTest, OpensNothing) {
    const UnavailableCase& c = GetParam();
    HelpRun r(c.args);
    r.OpenThen({"wait 200", "key Enter", "wait 200", "control 2"});
    EXPECT_TRUE(r.Printed(c.printed)) << r.out;
    std::vector<std::string> events = r.run.Events();
    EXPECT_EQ(std::count_if(events.begin(), events.end(), [](const std::string& e) { return e.rfind("help ", 0) == 0; }),
              0);
    if (!c.message.empty()) {
        EXPECT_EQ(r.Count("messagebox " + c.message), 1);
    }
    EXPECT_TRUE(r.Same("before", "open") || !c.message.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnavailableHelpTest,
    testing::Values(
        UnavailableCase{"UnknownHelpFile", {"help", "NOPE.HLP", "9000"}, "winhelp 0",
                        "Help: The help file NOPE.HLP is not available."},
        UnavailableCase{"UnknownTopic", {"help", "CONTROL.HLP", "1234"}, "winhelp 0",
                        "Help: Help topic 1234 of CONTROL.HLP is not available."},
        UnavailableCase{"OtherProgram", {"exec", "notepad.exe", "velkora.wri"}, "winexec 2", ""},
        UnavailableCase{"ShellCommand", {"exec", "sh", "-c", "Write.exe velkora.wri"}, "winexec 2", ""},
        UnavailableCase{"WriteWithoutDocument", {"exec", "Write.exe"}, "winexec 2", ""},
        UnavailableCase{"UnknownDocument", {"exec", "write", "nothing.wri"}, "winexec 2",
                        "Write: Cannot find the document nothing.wri."},
        UnavailableCase{"DocumentAsAPath", {"exec", "Write.exe", "../help/velkora.wri"}, "winexec 2",
                        "Write: Cannot find the document ../help/velkora.wri."}),
    [](const testing::TestParamInfo<UnavailableCase>& info) { return info.param.label; });

TEST(HelpViewerTest, WriteIsFoundWithoutRegardToCaseAndExtension) {
    for (const char* program : {"WRITE", "write.EXE"}) {
        HelpRun r({"exec", program, "VELKORA.WRI"});
        r.OpenThen({"control 2"});
        EXPECT_TRUE(r.Printed("winexec 33")) << program;
        EXPECT_EQ(r.Count("help velkora.wri 0"), 1) << program;
    }
}

TEST(HelpViewerTest, Screenshots) {
    HelpRun r(kPasswordTopic);
    std::string shots = std::string(VELKORA_SHOT_DIR);
    std::filesystem::create_directories(shots);
    r.OpenThen({"screenshot " + shots + "/help_viewer.png", "control 2"});
    // What the run showed with the viewer open, the viewer a large new part of it.
    plat::RgbImage shot;
    ASSERT_TRUE(plat::ReadImageFile(shots + "/help_viewer.png", &shot));
    EXPECT_EQ(shot.pixels, r.run.Shot("open").pixels);
    Frame f = ChangedArea(r.run.Shot("before"), shot);
    EXPECT_GT((f.right - f.left) * (f.bottom - f.top), 300 * 300);
}

}  // namespace
