// x11_bench.cpp — the X11 back end on a 1920 x 1080 Xvfb screen.
//
// Presenting one band (67 rows, the saver's band at this height) through the
// back end, server round trip included, beside the engine's PlotRow8 for the
// same band. A whole `velkora /s` run over a photo desktop, watched from a
// second X client: the time from start to the first band on screen and to
// the end of the sweep, the CPU it uses once the sweep is done, and its peak
// memory; the first band is set against the same run's whole sweep.
//
// --table prints only the table. Every benchmark sets up what it uses, so
// repetitions may be interleaved at random.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "display_runs.h"
#include "gdi/system_palette.h"
#include "on_platform.h"
#include "photo_picture.h"
#include "ratio_table.h"
#include "run_program.h"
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

struct Desktop {
    plat::RgbImage photo;    // on the root window
    plat::RgbImage matched;  // as the saver shows it before its first band
};

Desktop PhotoDesktop() {
    Desktop d{bench::PhotoPicture(kWidth, kHeight), {}};
    d.matched = d.photo;
    plat::SystemPalette& palette = plat::SystemPalette::Instance();
    palette.Reset();
    for (plat::Rgb& c : d.matched.pixels) c = palette.At(palette.Nearest(c));
    return d;
}

void SetRootPicture(::Display* x, const plat::RgbImage& picture) {
    const int screen = DefaultScreen(x);
    XImage* image = XCreateImage(x, DefaultVisual(x, screen), static_cast<unsigned>(DefaultDepth(x, screen)), ZPixmap,
                                 0, nullptr, kWidth, kHeight, 32, 0);
    image->data = static_cast<char*>(std::calloc(static_cast<size_t>(image->bytes_per_line), kHeight));
    for (int y = 0; y < kHeight; ++y)
        for (int i = 0; i < kWidth; ++i) {
            const plat::Rgb& c = picture.pixels[static_cast<size_t>(y) * kWidth + i];
            XPutPixel(image, i, y, (static_cast<unsigned long>(c.r) << 16) | (c.g << 8) | c.b);
        }
    Pixmap pixmap = XCreatePixmap(x, DefaultRootWindow(x), kWidth, kHeight, DefaultDepth(x, screen));
    GC gc = XCreateGC(x, pixmap, 0, nullptr);
    XPutImage(x, pixmap, gc, image, 0, 0, 0, 0, kWidth, kHeight);
    XSetWindowBackgroundPixmap(x, DefaultRootWindow(x), pixmap);
    XClearWindow(x, DefaultRootWindow(x));
    XFreeGC(x, gc);
    XFreePixmap(x, pixmap);
    XDestroyImage(image);
    XSync(x, False);
}

// Whether row y of the screen shows neither the photo nor the saver's
// matched copy of it: the stereogram has come. Its dots may meet the
// picture's colour here and there, but not in a tenth of the row.
bool RowRendered(::Display* x, const Desktop& desktop, int y) {
    XImage* image = XGetImage(x, DefaultRootWindow(x), 0, y, kRenderWidth, 1, AllPlanes, ZPixmap);
    int same = 0;
    for (int i = 0; i < kRenderWidth; ++i) {
        const unsigned long pixel = XGetPixel(image, i, 0);
        const plat::Rgb shown{static_cast<uint8_t>(pixel >> 16), static_cast<uint8_t>(pixel >> 8),
                              static_cast<uint8_t>(pixel)};
        const size_t at = static_cast<size_t>(y) * kWidth + i;
        same += shown == desktop.photo.pixels[at] || shown == desktop.matched.pixels[at];
    }
    XDestroyImage(image);
    return same < kRenderWidth / 10;
}

double WaitForRow(::Display* x, const Desktop& desktop, int y, Clock::time_point start) {
    while (!RowRendered(x, desktop, y) && Clock::now() - start < std::chrono::seconds(30))
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void BM_SaverRun(benchmark::State& state) {
    ::Display* x = XOpenDisplay(Server().Display().c_str());
    const std::string windir = harness::MakeTempDir();
    std::vector<std::string> env = {"VELKORA_BACKEND=x11", "DISPLAY=" + Server().Display(), "VELKORA_WINDIR=" + windir,
                                    "HOME=" + windir};
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string program = std::string(VELKORA_BIN_DIR) + "/velkora", arg = "/s";
    char* argv[] = {program.data(), arg.data(), nullptr};
    const Desktop desktop = PhotoDesktop();
    for (auto _ : state) {
        SetRootPicture(x, desktop.photo);
        const Clock::time_point start = Clock::now();
        pid_t pid;
        if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, envp.data()) != 0) std::abort();
        state.counters["first_band_ms"] = WaitForRow(x, desktop, 0, start);
        state.counters["sweep_ms"] = WaitForRow(x, desktop, kHeight - 1, start);
        bench::EndSweptRun(state, pid);
    }
    XCloseDisplay(x);
}

constexpr int kRepetitions = 5;

void RegisterAll() {
    bench::Repeated(benchmark::RegisterBenchmark("x11/present-band", BM_PresentBand)->Unit(benchmark::kMicrosecond),
                    kRepetitions);
    bench::Repeated(benchmark::RegisterBenchmark("engine/band", BM_EngineBand)->Unit(benchmark::kMicrosecond),
                    kRepetitions);
    bench::Repeated(benchmark::RegisterBenchmark("x11/saver-run", BM_SaverRun)
                        ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1),
                    kRepetitions);
}

const std::vector<bench::Ratio> kRatios = {
    {"x11 present a band, 1920x67", {"x11/present-band", ""}, {"engine/band", ""}, "us", "PlotRow8 of the band"},
    {"x11 saver run: first band on screen", {"x11/saver-run", "first_band_ms"}, {"x11/saver-run", "sweep_ms"}, "ms",
     "whole sweep"},
};

}  // namespace

int main(int argc, char** argv) {
    RegisterAll();
    return bench::RunWithTable(argc, argv, kRatios, {"x11: Xvfb 1920x1080, MIT-SHM when the server offers it"});
}
