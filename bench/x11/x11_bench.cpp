// x11_bench.cpp — the X11 back end on a 1920 x 1080 Xvfb screen.
//
// Presenting one band (67 rows, the saver's band at this height) through the
// back end, server round trip included, beside the engine's PlotRow8 for the
// same band. A whole `velkora /s` run, watched from a second X client: the
// time from start to the first band on screen and to the end of the sweep,
// the CPU it uses once the sweep is done, and its peak memory.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <benchmark/benchmark.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "display_runs.h"
#include "on_platform.h"
#include "xvfb_server.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr int kBandRows = kHeight / 16;
constexpr int kRenderWidth = 1280;

harness::XvfbServer& Server() {
    static harness::XvfbServer server(kWidth, kHeight);
    if (!server.Started()) {
        std::fprintf(stderr, "Xvfb did not start\n");
        std::exit(1);
    }
    return server;
}

void BM_PresentBand(benchmark::State& state) {
    plat::StartSettings settings = bench::HeadlessSettings(kWidth, kHeight, plat::PixelFormat::Bpp8);
    settings.backend = plat::Backend::X11;
    settings.x11.displayName = Server().Display();
    bench::PresentBands(state, settings, kWidth, kHeight, kBandRows);
}

void BM_EngineBand(benchmark::State& state) { bench::EngineBands(state, kRenderWidth, kBandRows, kHeight); }

// Whether row y of the screen is no longer the black desktop.
bool RowChanged(::Display* x, int y) {
    XImage* image = XGetImage(x, DefaultRootWindow(x), 0, y, kRenderWidth, 1, AllPlanes, ZPixmap);
    bool changed = false;
    for (int i = 0; i < kRenderWidth && !changed; ++i) changed = (XGetPixel(image, i, 0) & 0xFFFFFF) != 0;
    XDestroyImage(image);
    return changed;
}

double WaitForRow(::Display* x, int y, Clock::time_point start) {
    while (!RowChanged(x, y) && Clock::now() - start < std::chrono::seconds(30))
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void BM_SaverRun(benchmark::State& state) {
    ::Display* x = XOpenDisplay(Server().Display().c_str());
    char dir[] = "/tmp/velkora-bench-x11-XXXXXX";
    const std::string windir = mkdtemp(dir);
    std::vector<std::string> env = {"VELKORA_BACKEND=x11", "DISPLAY=" + Server().Display(), "VELKORA_WINDIR=" + windir,
                                    "HOME=" + windir};
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string program = std::string(VELKORA_BIN_DIR) + "/velkora", arg = "/s";
    char* argv[] = {program.data(), arg.data(), nullptr};
    for (auto _ : state) {
        XSetWindowBackground(x, DefaultRootWindow(x), BlackPixel(x, DefaultScreen(x)));
        XClearWindow(x, DefaultRootWindow(x));
        XSync(x, False);
        const Clock::time_point start = Clock::now();
        pid_t pid;
        if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, envp.data()) != 0) std::abort();
        state.counters["first_band_ms"] = WaitForRow(x, 0, start);
        state.counters["sweep_ms"] = WaitForRow(x, kHeight - 1, start);
        const long ticks = bench::CpuTicks(pid);
        std::this_thread::sleep_for(std::chrono::seconds(2));
        state.counters["idle_cpu_pct"] = 100.0 * (bench::CpuTicks(pid) - ticks) / sysconf(_SC_CLK_TCK) / 2.0;
        state.counters["peak_MB"] = bench::PeakKb(pid) / 1024.0;
        kill(pid, SIGTERM);
        int status;
        waitpid(pid, &status, 0);
        state.SetIterationTime(state.counters["sweep_ms"] / 1000.0);
    }
    XCloseDisplay(x);
}

BENCHMARK(BM_PresentBand)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EngineBand)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaverRun)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
