// A saver left running in bitmap mode, a repaint every 5001 ticks: the
// number of live handles and the memory it holds stay flat however long it
// runs. The count of repaints is VELKORA_LOAD_REPAINTS, by default what a CI
// run affords: 1000 (about 3 s), 200 under the sanitizers (about 15 s).
// 10000, some 32 virtual days, take about 15 s in a plain build.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <cstdlib>

#include "handle_report.h"
#include "image/bmp_write.h"
#include "pictures.h"
#include "saver_run.h"

// g++ says it builds with AddressSanitizer one way, clang++ another.
#if defined(__SANITIZE_ADDRESS__)
#define VELKORA_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VELKORA_UNDER_ASAN 1
#endif
#endif

namespace {

#if defined(VELKORA_UNDER_ASAN)
constexpr long kDefaultRepaints = 200;
#else
constexpr long kDefaultRepaints = 1000;
#endif
constexpr uint64_t kRepaintMs = 5001ull * 55;  // the repaint comes on the tick after the 5000th
constexpr uint64_t kDayMs = 24ull * 60 * 60 * 1000;  // the longest wait a script line may ask for

long Repaints() {
    const char* asked = std::getenv("VELKORA_LOAD_REPAINTS");
    long n = asked ? std::atol(asked) : kDefaultRepaints;
    return n >= 10 ? n : kDefaultRepaints;
}

// Waits until just after the given repaint.
void WaitThroughRepaint(std::vector<std::string>& script, uint64_t& now, long repaint) {
    uint64_t until = static_cast<uint64_t>(repaint) * kRepaintMs + 1000;
    for (; now + kDayMs < until; now += kDayMs) script.push_back("wait " + std::to_string(kDayMs));
    script.push_back("wait " + std::to_string(until - now));
    now = until;
}

struct LongRun {
    harness::RunResult result;
    long peakKb;  // the largest child so far, this one included
};

// Screenshots just after the next-to-last and the last repaint.
LongRun RunFor(long repaints) {
    vtest::SaverRun run;
    run.Screen(320, 200, 256);
    harness::WriteFile(run.Path("picture.bmp"), plat::Bmp24(vtest::SolidImage(64, 64, {255, 255, 255})));
    run.ControlIni("[Screen Saver.Stereogram]\nUseBitmap=1\nBitMap=" + run.Path("picture.bmp") + "\n");
    run.env["VELKORA_HANDLE_REPORT"] = "1";
#if defined(VELKORA_UNDER_ASAN)
    // Freed blocks parked for use-after-free checks would look like growth.
    const char* options = std::getenv("ASAN_OPTIONS");
    run.env["ASAN_OPTIONS"] = std::string(options ? options : "") + ":quarantine_size_mb=0";
#endif
    uint64_t now = 0;
    WaitThroughRepaint(run.script, now, repaints - 1);
    run.Screenshot("before-last");
    WaitThroughRepaint(run.script, now, repaints);
    run.Screenshot("last");
    run.script.push_back("key A");
    LongRun r{run.Run({"/s"}), 0};
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    r.peakKb = usage.ru_maxrss;
    if (r.result.status == 0) {
        EXPECT_NE(run.Shot("before-last").pixels, run.Shot("last").pixels) << "the last repaint did not come";
    }
    return r;
}

TEST(LongRunTest, HandlesAndMemoryStayFlat) {
    const long repaints = Repaints();
    LongRun shortRun = RunFor(repaints / 10);
    ASSERT_EQ(shortRun.result.status, 0) << shortRun.result.err;
    LongRun longRun = RunFor(repaints);
    ASSERT_EQ(longRun.result.status, 0) << longRun.result.err;
    EXPECT_TRUE(vtest::IsCleanReport(vtest::HandleReport(shortRun.result.err))) << shortRun.result.err;
    EXPECT_EQ(vtest::HandleReport(longRun.result.err), vtest::HandleReport(shortRun.result.err));
    EXPECT_LE(longRun.peakKb - shortRun.peakKb, 2048) << repaints / 10 << " repaints peaked at " << shortRun.peakKb
                                                      << " KB, " << repaints << " at " << longRun.peakKb << " KB";
    RecordProperty("peak_kb_short", std::to_string(shortRun.peakKb));
    RecordProperty("peak_kb_long", std::to_string(longRun.peakKb));
}

}  // namespace
