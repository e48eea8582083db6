// The open-file dialog as the saver's configuration dialog runs it: "Select
// &Bitmap" takes the chosen path into the settings that OK stores, and
// Cancel keeps the bitmap chosen before.
#include <gtest/gtest.h>

#include "saver_run.h"

namespace {

std::string StoredBitmap(const vtest::SaverRun& run) {
    std::string ini = run.ControlIniText();
    size_t at = ini.find("BitMap=");
    if (at == std::string::npos) return "<missing>";
    size_t end = ini.find('\n', at);
    return ini.substr(at + 7, end - at - 7);
}

TEST(SelectBitmapTest, ChosenFileIsStoredByOk) {
    vtest::SaverRun run;
    harness::WriteFile(run.Path("Depth.Bmp"), "BM");
    run.script = {"wait 300", "control 206", "wait 300", "type " + run.Path("depth"), "key Enter", "wait 200",
                  "control 1"};
    harness::RunResult result = run.Run({"/c"});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(StoredBitmap(run), run.Path("Depth.Bmp"));
}

TEST(SelectBitmapTest, CancelKeepsTheBitmapChosenBefore) {
    vtest::SaverRun run;
    run.ControlIni("[Screen Saver.Stereogram]\nBitMap=/pictures/old.bmp\n");
    run.script = {"wait 300", "control 206", "wait 300", "type " + run.Path("x"), "key Escape", "wait 200",
                  "control 1"};
    harness::RunResult result = run.Run({"/c"});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(StoredBitmap(run), "/pictures/old.bmp");
}

}  // namespace
