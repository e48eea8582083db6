// saver_bench.cpp — the whole saver against the engine alone.
//
// The sweep: the saver's window on an in-process headless screen renders all
// its bands (IDM_NEXTBAND after a restart), platform calls included, timer
// waits left out; beside it PlotRow8 over the same rows. Whole runs are real
// processes on the headless back end (virtual clock): one that ends before
// its first paint gives the time from start to the first band, less one band;
// a 1920 x 1080 run gives the peak memory.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "BITMPLIB.h"
#include "gdi/gdi_internal.h"
#include "globals.h"
#include "on_platform.h"
#include "saver_window.h"
#include "settings.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 1024;

struct RunUsage {
    double seconds = 0;
    long maxRssKb = 0;
};

// Runs velkora /s headless with the given script; returns its resources.
RunUsage RunSaver(const std::string& screen, const std::string& script) {
    static const std::string windir = [] {
        char dir[] = "/tmp/velkora-bench-XXXXXX";
        return std::string(mkdtemp(dir));
    }();
    std::vector<std::string> env = {"VELKORA_BACKEND=headless", "VELKORA_WINDIR=" + windir,
                                    "VELKORA_SCREEN=" + screen, "VELKORA_SCRIPT=" + script,
                                    "VELKORA_COLORS=256", "HOME=" + windir};
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string program = std::string(VELKORA_BIN_DIR) + "/velkora";
    std::string arg = "/s";
    char* argv[] = {program.data(), arg.data(), nullptr};

    timespec start, end;
    clock_gettime(CLOCK_MONOTONIC, &start);
    pid_t pid;
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, envp.data()) != 0) std::abort();
    int status;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    clock_gettime(CLOCK_MONOTONIC, &end);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) std::abort();
    return {double(end.tv_sec - start.tv_sec) + (end.tv_nsec - start.tv_nsec) / 1e9, usage.ru_maxrss};
}

const std::string kScreen = std::to_string(kWidth) + "x" + std::to_string(kHeight);

// Start-up to the first message and shut-down: the key ends the run before any paint.
void BM_SaverStartAndQuit(benchmark::State& state) {
    for (auto _ : state) state.SetIterationTime(RunSaver(kScreen, "key A").seconds);
}

// The saver's window on an in-process headless screen showing the built-in
// desktop; the screen as it was before the first sweep, to sweep it again.
bench::SaverWindow& Setup() {
    static bench::SaverWindow window = bench::OpenSaverWindow(kWidth, kHeight);
    return window;
}

// The whole sweep of a 1280 x 1024 screen, 256 colours: every band, with
// all its platform calls.
void BM_SaverSweep(benchmark::State& state) {
    bench::SaverWindow& setup = Setup();
    for (auto _ : state) {
        state.PauseTiming();
        plat::Screen() = setup.desktop;
        state.ResumeTiming();
        BITMAPRESET = 1;
        for (int band = 0; band < 16; ++band) SendMessage(setup.hwnd, WM_COMMAND, IDM_NEXTBAND, 0);
    }
}

// The engine's work for the same sweep: PlotRow8 over the same rows.
void BM_EnginePlotRow8Sweep(benchmark::State& state) {
    bench::SaverWindow& setup = Setup();
    std::vector<uint8_t> row(kWidth);
    for (auto _ : state) {
        for (int16_t y = 0; y < kHeight; ++y) {
            std::memcpy(row.data(), setup.desktop.Row(y), kWidth);
            stereo::PlotRow8(row.data(), kWidth, y, USEPATTERN, stereo::NumCols);
            benchmark::DoNotOptimize(row.data());
        }
    }
}

// Peak resident memory of a whole run at 1920 x 1080.
void BM_SaverPeakMemory1920x1080(benchmark::State& state) {
    long peak = 0;
    for (auto _ : state) {
        RunUsage u = RunSaver("1920x1080", "wait 2000;key A");
        state.SetIterationTime(u.seconds);
        peak = std::max(peak, u.maxRssKb);
    }
    state.counters["peak_MB"] = peak / 1024.0;
}

BENCHMARK(BM_SaverStartAndQuit)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_SaverSweep)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EnginePlotRow8Sweep)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaverPeakMemory1920x1080)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

// The in-process benchmarks run inside a program on the platform: the built-in
// desktop on a headless screen of the sweep's size.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    return bench::RunOnPlatform(bench::HeadlessSettings(kWidth, kHeight, plat::PixelFormat::Bpp8),
                                [] { benchmark::RunSpecifiedBenchmarks(); });
}
