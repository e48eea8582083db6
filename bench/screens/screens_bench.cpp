// screens_bench.cpp — the saver on today's screens.
//
// Per-monitor drawing: the saver's window on an in-process headless screen of
// two monitors, 3840 x 2160 and 1920 x 1080 side by side, sweeps each
// monitor's stereogram (every band, platform calls included, timer waits left
// out); the time per pixel of the large one is reported as a multiple of the
// small one's, measured in the same run (median of the repetitions, with
// min and max). Peak memory: a whole `velkora /s`
// process on a 3840 x 2160 headless screen (virtual clock), through its
// first sweep, started before this program holds a screen of its own: a
// child's peak counts its parent's at the start, when that is higher.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "device/screen.h"
#include "globals.h"
#include "on_platform.h"
#include "ratio_table.h"
#include "run_program.h"
#include "saver_window.h"
#include "settings.h"

namespace {

constexpr int kLargeW = 3840, kLargeH = 2160;
constexpr int kSmallW = 1920, kSmallH = 1080;
constexpr int kBands = 16;

bench::SaverWindow& Setup() {
    static bench::SaverWindow window = bench::OpenSaverWindow(kLargeW + kSmallW, kLargeH);
    return window;
}

void Bands(HWND hwnd) {
    for (int band = 0; band < kBands; ++band) SendMessage(hwnd, WM_COMMAND, IDM_NEXTBAND, 0);
}

// The sweep of one monitor: the large one first, then the small one; the
// other is swept with the timing paused.
void BM_MonitorSweep(benchmark::State& state) {
    bench::SaverWindow& setup = Setup();
    const bool large = state.range(0) == kLargeW;
    for (auto _ : state) {
        state.PauseTiming();
        plat::Screen() = setup.desktop;
        BITMAPRESET = 1;
        if (!large) Bands(setup.hwnd);
        state.ResumeTiming();
        Bands(setup.hwnd);
    }
    // Sixteen bands of height / 16 rows each: what the timed commands draw.
    const double rows = large ? kLargeH / kBands * kBands : kSmallH / kBands * kBands;
    const double pixels = (large ? kLargeW : kSmallW) * rows;
    state.counters["ns_per_pixel"] = benchmark::Counter(pixels * double(state.iterations()),
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Peak resident memory of a whole headless run at 3840 x 2160.
void BM_SaverPeakMemory3840x2160(benchmark::State& state) {
    const std::string windir = harness::MakeTempDir();
    long peak = 0;
    for (auto _ : state) {
        harness::RunResult r = harness::RunProgram(
            std::string(VELKORA_BIN_DIR) + "/velkora", {"/s"},
            {{"VELKORA_BACKEND", "headless"}, {"VELKORA_WINDIR", windir}, {"HOME", windir},
             {"VELKORA_SCREEN", "3840x2160"}, {"VELKORA_SCRIPT", "wait 2000;key A"}});
        if (r.status != 0) state.SkipWithError(r.err.c_str());
        peak = std::max(peak, r.maxRssKb);
    }
    state.counters["peak_MB"] = peak / 1024.0;
}

BENCHMARK(BM_MonitorSweep)->Arg(kSmallW)->Arg(kLargeW)->Unit(benchmark::kMillisecond)->Apply([](auto* b) {
    bench::Repeated(b, 5);
});
BENCHMARK(BM_SaverPeakMemory3840x2160)->Unit(benchmark::kMillisecond)->Iterations(3);

// The two kinds run apart, so --benchmark_filter chooses between them.
bool Wanted(const std::string& name) {
    const std::string filter = benchmark::GetBenchmarkFilter();
    return filter.empty() || filter == "all" || std::regex_search(name, std::regex(filter));
}

}  // namespace

const std::vector<bench::Ratio> kRatios = {
    {"screens: a pixel's sweep, 3840x2160", {"BM_MonitorSweep/3840", "ns_per_pixel"},
     {"BM_MonitorSweep/1920", "ns_per_pixel"}, "ns", "1920x1080 monitor", 1e9},
};

int main(int argc, char** argv) {
    const bool tableOnly = bench::TakeTableFlag(&argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    plat::StartSettings settings = bench::HeadlessSettings(kLargeW + kSmallW, kLargeH, plat::PixelFormat::Bpp8);
    settings.headless.monitors = {plat::Monitor{plat::Box{0, 0, kLargeW, kLargeH}},
                                  plat::Monitor{plat::Box{kLargeW, 0, kLargeW + kSmallW, kSmallH}}};
    bench::RatioTableReporter reporter(kRatios, {"screens: two monitors side by side on one headless screen"},
                                       tableOnly);
    if (Wanted("BM_SaverPeakMemory3840x2160")) benchmark::RunSpecifiedBenchmarks(&reporter, "BM_SaverPeakMemory");
    if (!Wanted("BM_MonitorSweep/")) return 0;
    return bench::RunOnPlatform(settings, [&] { benchmark::RunSpecifiedBenchmarks(&reporter, "BM_MonitorSweep"); });
}
