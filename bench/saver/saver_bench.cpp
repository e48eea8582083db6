// saver_bench.cpp — the saver beside baselines measured with it.
//
// Start to first band: `velkora /s` on a 1920 x 1080 headless screen (virtual
// clock) whose desktop is a photograph-like picture (generated, every pixel
// its own colour), set against the same with a flat desktop of four colours;
// the script lets the first band be drawn and ends the run, so each figure
// is a whole process, start to end. Their peak memory likewise. The sweep:
// the saver's window on an in-process headless screen renders all its bands,
// platform calls included, beside PlotRow8 over the same rows.
//
// --table prints only the table. Every benchmark makes what it uses itself,
// so repetitions may be interleaved at random.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "BITMPLIB.h"
#include "device/screen.h"
#include "globals.h"
#include "image/bmp_write.h"
#include "on_platform.h"
#include "photo_picture.h"
#include "ratio_table.h"
#include "run_program.h"
#include "work_dir.h"
#include "saver_window.h"
#include "settings.h"

namespace {

constexpr int kRepetitions = 7;
constexpr int kSweepWidth = 1280, kSweepHeight = 1024;
constexpr int kDesktopWidth = 1920, kDesktopHeight = 1080;

// Four colours in four blocks, as a plain desktop shows.
plat::RgbImage FlatColours(int width, int height) {
    const plat::Rgb colours[4] = {{0, 0, 128}, {0, 128, 128}, {192, 192, 192}, {255, 255, 255}};
    plat::RgbImage image{width, height, std::vector<plat::Rgb>(static_cast<size_t>(width) * height)};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image.pixels[static_cast<size_t>(y) * width + x] = colours[(x * 2 / width) + 2 * (y * 2 / height)];
    return image;
}

// The desktop as a 24-bit .BMP, which takes no decoding to speak of: what
// the two runs differ in is the picture's colours.
const std::string& DesktopFile(bool photo) {
    static std::string paths[2];
    std::string& path = paths[photo];
    if (path.empty()) {
        path = bench::WorkDir() + (photo ? "/photo.bmp" : "/flat.bmp");
        harness::WriteFile(path, plat::Bmp24(photo ? bench::PhotoPicture(kDesktopWidth, kDesktopHeight)
                                                   : FlatColours(kDesktopWidth, kDesktopHeight)));
    }
    return path;
}

struct RunUsage {
    double seconds = 0;
    long maxRssKb = 0;
};

// velkora /s, headless, as a user starts it; its time and peak memory.
RunUsage RunSaver(const std::string& desktop, const std::string& script) {
    const std::string windir = bench::WorkDir();
    std::vector<std::string> env = {"VELKORA_BACKEND=headless", "VELKORA_WINDIR=" + windir,
                                    "VELKORA_SCREEN=" + std::to_string(kDesktopWidth) + "x" + std::to_string(kDesktopHeight),
                                    "VELKORA_DESKTOP=" + desktop, "VELKORA_SCRIPT=" + script, "VELKORA_COLORS=256",
                                    "HOME=" + windir};
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string program = harness::ProgramPath("velkora");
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

// The first band is drawn at the first paint, at the virtual clock's start;
// the key a millisecond on ends the run.
void BM_StartToFirstBand(benchmark::State& state, bool photo) {
    const std::string& desktop = DesktopFile(photo);
    long peak = 0;
    for (auto _ : state) {
        RunUsage u = RunSaver(desktop, "wait 1;key A");
        state.SetIterationTime(u.seconds);
        peak = std::max(peak, u.maxRssKb);
    }
    state.counters["peak_MB"] = peak / 1024.0;
}

// The saver's window on the in-process headless screen showing the built-in
// desktop; the screen as it was before the first sweep, to sweep it again.
bench::SaverWindow& Setup() {
    static bench::SaverWindow window = bench::OpenSaverWindow(kSweepWidth, kSweepHeight);
    return window;
}

// The whole sweep of a 1280 x 1024 screen, 256 colours: every band, with all
// its platform calls.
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
void BM_EngineSweep(benchmark::State& state) {
    bench::SaverWindow& setup = Setup();
    std::vector<uint8_t> row(kSweepWidth);
    for (auto _ : state) {
        for (int16_t y = 0; y < kSweepHeight; ++y) {
            std::memcpy(row.data(), setup.desktop.Row(y), kSweepWidth);
            stereo::PlotRow8(row.data(), kSweepWidth, y, USEPATTERN, stereo::NumCols);
            benchmark::DoNotOptimize(row.data());
        }
    }
}

void RegisterAll() {
    for (bool photo : {true, false}) {
        const std::string name = std::string("saver/first-band/") + (photo ? "photo" : "flat");
        bench::Repeated(benchmark::RegisterBenchmark(name.c_str(), BM_StartToFirstBand, photo)
                            ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3),
                        kRepetitions);
    }
    bench::Repeated(benchmark::RegisterBenchmark("saver/sweep", BM_SaverSweep)->Unit(benchmark::kMillisecond), kRepetitions);
    bench::Repeated(benchmark::RegisterBenchmark("engine/sweep", BM_EngineSweep)->Unit(benchmark::kMillisecond), kRepetitions);
}

const std::vector<bench::Ratio> kRatios = {
    {"saver start to first band, photo desktop", {"saver/first-band/photo", ""}, {"saver/first-band/flat", ""}, "ms",
     "flat desktop"},
    {"saver peak memory, photo desktop", {"saver/first-band/photo", "peak_MB"}, {"saver/first-band/flat", "peak_MB"},
     "MB", "flat desktop"},
    {"saver sweep 1280x1024", {"saver/sweep", ""}, {"engine/sweep", ""}, "ms", "PlotRow8 alone"},
};

}  // namespace

// The in-process benchmarks run inside a program on the platform: the built-in
// desktop on a headless screen of the sweep's size.
int main(int argc, char** argv) {
    RegisterAll();
    return bench::RunWithTable(argc, argv, kRatios,
                               {"saver: first band = whole headless runs at 1920x1080, desktops as 24-bit BMP, the photo "
                                "one generated"},
                               [](benchmark::BenchmarkReporter* reporter) {
                                   bench::RunOnPlatform(
                                       bench::HeadlessSettings(kSweepWidth, kSweepHeight, plat::PixelFormat::Bpp8),
                                       [&] { benchmark::RunSpecifiedBenchmarks(reporter); });
                               });
}
