// wayland_bench.cpp — the Wayland back end on a 1920 x 1080 headless sway.
//
// Presenting one band (67 rows, the saver's band at this height) through the
// back end, beside the engine's PlotRow8 for the same band. A whole
// `velkora /s` run, watched with grim: the time from start to the first band
// on screen and to the end of the sweep, the CPU it uses once the sweep is
// done, and its peak memory; the first band is set against the same run's
// whole sweep.
//
// --table prints only the table. Every benchmark sets up what it uses, so
// repetitions may be interleaved at random.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "display_runs.h"
#include "on_platform.h"
#include "ratio_table.h"
#include "run_program.h"
#include "sway_session.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr int kBandRows = kHeight / 16;
constexpr int kRenderWidth = 1280;

harness::SwaySession& Sway() {
    static harness::SwaySession sway(kWidth, kHeight);
    if (!sway.Started()) {
        std::fprintf(stderr, "headless sway did not start: %s\n", sway.Failure().c_str());
        std::exit(1);
    }
    return sway;
}

std::string SocketPath() {
    const auto& env = Sway().ClientEnv();
    return env.at("XDG_RUNTIME_DIR") + "/" + env.at("WAYLAND_DISPLAY");
}

void BM_PresentBand(benchmark::State& state) {
    plat::StartSettings settings = bench::HeadlessSettings(kWidth, kHeight, plat::PixelFormat::Bpp8);
    settings.backend = plat::Backend::Wayland;
    settings.wayland.displayName = Sway().ClientEnv().at("WAYLAND_DISPLAY");
    settings.wayland.socketPath = SocketPath();
    bench::PresentBands(state, settings, kWidth, kHeight, kBandRows);
}

void BM_EngineBand(benchmark::State& state) { bench::EngineBands(state, kRenderWidth, kBandRows, kHeight); }

// Whether row y of the output is no longer black, in grim's binary PPM.
bool RowChanged(int y) {
    const std::string ppm = Sway().Screenshot("HEADLESS-1");
    std::istringstream in(ppm);
    std::string magic;
    int width = 0, height = 0, max = 0;
    in >> magic >> width >> height >> max;
    in.get();
    const size_t start = static_cast<size_t>(in.tellg()) + static_cast<size_t>(y) * width * 3;
    if (magic != "P6" || ppm.size() < start + 3 * kRenderWidth) return false;
    for (size_t i = start; i < start + 3 * kRenderWidth; ++i) {
        if (ppm[i] != 0) return true;
    }
    return false;
}

double WaitForRow(int y, Clock::time_point start) {
    while (!RowChanged(y) && Clock::now() - start < std::chrono::seconds(30)) {
    }
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void BM_SaverRun(benchmark::State& state) {
    const std::string windir = harness::MakeTempDir();
    std::vector<std::string> env = {"VELKORA_BACKEND=wayland", "VELKORA_WINDIR=" + windir, "HOME=" + windir};
    for (const auto& [name, value] : Sway().ClientEnv()) env.push_back(name + "=" + value);
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string program = harness::ProgramPath("velkora"), arg = "/s";
    char* argv[] = {program.data(), arg.data(), nullptr};
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        pid_t pid;
        if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, envp.data()) != 0) std::abort();
        state.counters["first_band_ms"] = WaitForRow(0, start);
        state.counters["sweep_ms"] = WaitForRow(kHeight - 1, start);
        bench::EndSweptRun(state, pid);
    }
}

constexpr int kRepetitions = 5;

void RegisterAll() {
    bench::Repeated(benchmark::RegisterBenchmark("wayland/present-band", BM_PresentBand)->Unit(benchmark::kMicrosecond),
                    kRepetitions);
    bench::Repeated(benchmark::RegisterBenchmark("engine/band", BM_EngineBand)->Unit(benchmark::kMicrosecond),
                    kRepetitions);
    bench::Repeated(benchmark::RegisterBenchmark("wayland/saver-run", BM_SaverRun)
                        ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1),
                    kRepetitions);
}

const std::vector<bench::Ratio> kRatios = {
    {"wayland present a band, 1920x67", {"wayland/present-band", ""}, {"engine/band", ""}, "us",
     "PlotRow8 of the band"},
    {"wayland saver run: first band on screen", {"wayland/saver-run", "first_band_ms"},
     {"wayland/saver-run", "sweep_ms"}, "ms", "whole sweep"},
};

}  // namespace

int main(int argc, char** argv) {
    RegisterAll();
    return bench::RunWithTable(argc, argv, kRatios, {"wayland: headless sway 1920x1080, watched with grim"});
}
