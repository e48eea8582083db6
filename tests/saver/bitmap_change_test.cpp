// The bitmap file changing under a running saver: deleted or cut short
// between the first paint and the timer repaint. The repaint says what is
// wrong once, "Problem!", and the run ends cleanly.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>

#include "image/bmp_write.h"
#include "saver_run.h"

namespace {

struct ChangeCase {
    const char* name;
    long keptBytes;  // what is left of the file; -1: the file is deleted
    const char* message;
};

class BitmapChangeTest : public testing::TestWithParam<ChangeCase> {};

TEST_P(BitmapChangeTest, TheRepaintSaysSoOnceAndTheRunEnds) {
    const ChangeCase& c = GetParam();
    vtest::SaverRun run;
    run.Screen(320, 200, 256);
    const std::string picture = run.Path("picture.bmp");
    harness::WriteFile(picture, plat::Bmp8(64, 64, {{255, 0, 0}}, std::vector<uint8_t>(64 * 64, 0)));
    run.ControlIni("[Screen Saver.Stereogram]\nUseBitmap=1\nBitMap=" + picture + "\n");
    // The hand-over: the screenshot, taken once the first paint has read the
    // file, tells the test to change it; the run waits until the test says it
    // has. Then past the 5001st tick of 55 ms: the repaint, and the answer to
    // its message.
    run.script = {"wait 1"};
    run.Screenshot("drawn");
    run.script.insert(run.script.end(), {"await " + run.Path("changed"), "wait 280000", "key Enter"});

    std::thread changer([&] {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (access(run.Path("drawn.png").c_str(), F_OK) != 0 && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        if (c.keptBytes < 0) {
            std::filesystem::remove(picture);
        } else {
            std::filesystem::resize_file(picture, static_cast<uintmax_t>(c.keptBytes));
        }
        harness::WriteFile(run.Path("changed"), "");
    });
    harness::RunResult result = run.Run({"/s"});
    changer.join();
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(run.Events(), (std::vector<std::string>{"cursor hidden", std::string("messagebox Problem!: ") + c.message}));
}

INSTANTIATE_TEST_SUITE_P(Changes, BitmapChangeTest,
                         testing::Values(ChangeCase{"Deleted", -1, "Cannot Open Bitmap"},
                                         ChangeCase{"CutToItsHeaders", 40,
                                                    "This bitmap file is cut short: it ends inside its headers"},
                                         ChangeCase{"CutInItsRows", 54 + 4 + 1000, "File Read Error"},
                                         ChangeCase{"Emptied", 0, "Unknown File Type"}),
                         [](const testing::TestParamInfo<ChangeCase>& info) { return std::string(info.param.name); });

}  // namespace
