// An interrupted velkora-render leaves nothing behind: neither its own
// directory of the saver's run nor a part-written OUT, wherever in the run
// the signal comes.
#include <gtest/gtest.h>

#include <signal.h>

#include <algorithm>
#include <filesystem>

#include "render_run.h"

namespace {

std::vector<std::string> Names(const std::string& dir) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

// A picture large enough that the signals below fall all through the run:
// reading it, the saver's run, the rows and the writing of OUT.
TEST(RenderInterruptTest, LeavesNoTemporaryFileOrFolder) {
    const std::string dir = harness::MakeTempDir();
    const std::string tmp = dir + "/tmp";
    std::filesystem::create_directory(tmp);
    vtest::WritePng(dir + "/depth.png", vtest::GreyRelief(1800, 1200));
    int interrupted = 0;
    for (int afterMs = 0; afterMs <= 120; afterMs += 6) {
        for (const char* out : {"out.png", "out.bmp"}) {
            const int sig = afterMs % 12 == 0 ? SIGINT : SIGTERM;
            harness::RunResult r = harness::RunProgramInterrupted(
                harness::ProgramPath("velkora-render"),
                {"--seed", "1", "--background", "random", "--jobs", "4", dir + "/depth.png", dir + "/" + out},
                {{"TMPDIR", tmp}}, sig, afterMs);
            ASSERT_TRUE(r.status == 0 || r.status == 128 + sig) << afterMs << " ms: " << r.status << " " << r.err;
            interrupted += r.status != 0;
            EXPECT_TRUE(Names(tmp).empty()) << afterMs << " ms";
            for (const std::string& name : Names(dir)) {
                EXPECT_TRUE(name == "tmp" || name == "depth.png" || name == "out.png" || name == "out.bmp")
                    << name << " after " << afterMs << " ms";
            }
            if (r.status == 0) {
                EXPECT_EQ(vtest::ReadImage(dir + "/" + out).width, 1800);
            }
        }
    }
    EXPECT_GT(interrupted, 0);
}

}  // namespace
