// config_wayland_test.cpp — the configuration dialog as a window of the
// compositor: grim shows it where sway put it, clicks and typed keys reach
// its controls.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "config_run.h"
#include "needs.h"
#include "wayland_run.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kWidth = 1280, kHeight = 720;

struct Placed {
    int x = 0, y = 0, width = 0, height = 0;
};

// Scans the text without parsing the JSON, and takes the first match after from, so from must lie
// just ahead of the wanted object. The 4 skips two quotes, the colon and the space: for "x" the
// number starts 5 characters after the match. A missing field gives 0.
int Field(const std::string& json, size_t from, const std::string& name) {
    const size_t at = json.find("\"" + name + "\": ", from);
    return at == std::string::npos ? 0 : std::stoi(json.substr(at + name.size() + 4));
}

// Where sway shows our window: the "rect" of the node whose app_id is ours.
bool FindOurWindow(const harness::SwaySession& sway, Placed* placed) {
    for (auto deadline = Clock::now() + std::chrono::seconds(10); Clock::now() < deadline;) {
        const std::string tree = sway.Tool({"swaymsg", "-t", "get_tree"}).out;
        const size_t ours = tree.find("\"app_id\": \"velkora\"");
        // The node's rect stands ahead of its app_id, so the search runs backwards to the nearest
        // one. The opening quote in the pattern keeps out names that merely end in rect.
        const size_t rect = ours == std::string::npos ? std::string::npos : tree.rfind("\"rect\": {", ours);
        if (rect != std::string::npos) {
            *placed = Placed{Field(tree, rect, "x"), Field(tree, rect, "y"), Field(tree, rect, "width"),
                             Field(tree, rect, "height")};
            // A width of 0 means missing or not laid out yet, so polling goes on.
            if (placed->width > 0) return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

TEST(WaylandConfigTest, TheDialogIsAWindowOfItsOwnAndClickingRandomAndOkWritesTheSettings) {
    VTEST_NEEDS_PROGRAMS(harness::SwayPrograms());
    vtest::WaylandRun run(kWidth, kHeight);
    ASSERT_TRUE(run.Sway().Started()) << run.Sway().Failure();
    // With one flat colour, a pixel that differs can't belong to the desktop.
    const plat::RgbImage desktop{kWidth, kHeight, std::vector<plat::Rgb>(kWidth * kHeight, plat::Rgb{0x30, 0x60, 0x90})};
    ASSERT_TRUE(run.SetDesktop(desktop));
    run.Start({});
    ASSERT_TRUE(run.WaitForEvent("dialog DLG_SCRNSAVECONFIGURE"));
    Placed dialog;
    ASSERT_TRUE(FindOurWindow(run.Sway(), &dialog));

    // grim shows the dialog there, drawn by us: none of it is the desktop.
    plat::RgbImage shot;
    long covered = 0;
    // The window can be in the tree before it is drawn, so shots repeat until some pixel differs.
    for (auto deadline = Clock::now() + std::chrono::seconds(10); Clock::now() < deadline && covered == 0;) {
        shot = run.Shot();
        covered = 0;
        for (int y = dialog.y; y < dialog.y + dialog.height; ++y) {
            for (int x = dialog.x; x < dialog.x + dialog.width; ++x)
                covered += shot.pixels[static_cast<size_t>(y) * kWidth + x] != desktop.pixels[0];
        }
    }
    // The count must equal the full area, so a single desktop pixel showing through fails.
    EXPECT_EQ(covered, static_cast<long>(dialog.width) * dialog.height);

    const POINT random = vtest::ConfigControlCentre(POINT{static_cast<int16_t>(dialog.x), static_cast<int16_t>(dialog.y)},
                                                    vtest::kRandomBox);
    run.Cursor({"set", std::to_string(random.x), std::to_string(random.y)});
    run.Cursor({"press", "button1"});
    run.Cursor({"release", "button1"});
    // Waiting for the check event makes sure the click has been handled before OK closes the
    // dialog.
    ASSERT_TRUE(run.WaitForEvent("check 210 1"));
    run.Sway().Tool({"wtype", "-M", "alt", "o", "-m", "alt"});  // "&OK"
    // The program has to end before its settings file is read.
    harness::RunResult result = run.Finish();
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(vtest::Section(run.Files().ControlIniText(), "Screen Saver.Stereogram")["Random"], "1");
}

}  // namespace
