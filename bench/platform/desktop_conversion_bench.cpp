// desktop_conversion_bench.cpp — the desktop at start: a 1920 x 1080 photo
// matched into the 256-colour screen (and the 16-colour one), against one
// memcpy of the same frame at 4 bytes a pixel, timed side by side in each
// iteration. Each conversion starts cold, as at the start of a run: the
// palette has changed since the last one, so nothing found before is kept.
// The table (row_path_bench.cpp) sets the median conversion against the
// median memcpy.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <vector>

#include "device/screen.h"
#include "gdi/desktop_picture.h"
#include "gdi/system_palette.h"
#include "on_platform.h"
#include "photo_picture.h"
#include "ratio_table.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kFrameWidth = 1920, kFrameHeight = 1080;

double MsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// So that the next conversion finds a palette it has not matched against.
void ForgetTheStartingPalette() {
    plat::SystemPalette::Instance().Realize({PALETTEENTRY{1, 2, 3, 0}}, false);
}

void DesktopConversion(benchmark::State& state, plat::PixelFormat format) {
    const plat::RgbImage photo = bench::PhotoPicture(kFrameWidth, kFrameHeight);
    std::vector<uint8_t> frame(static_cast<size_t>(kFrameWidth) * kFrameHeight * 4, 7), copy(frame.size());
    bench::RunOnPlatform(bench::HeadlessSettings(kFrameWidth, kFrameHeight, format), [&] {
        double convertMs = 0, memcpyMs = 0;
        for (auto _ : state) {
            ForgetTheStartingPalette();
            Clock::time_point start = Clock::now();
            std::memcpy(copy.data(), frame.data(), frame.size());
            benchmark::ClobberMemory();
            memcpyMs += MsSince(start);
            start = Clock::now();
            plat::DrawDesktopPicture(photo, plat::Screen());
            benchmark::ClobberMemory();
            const double ms = MsSince(start);
            convertMs += ms;
            state.SetIterationTime(ms / 1000);
        }
        const double n = static_cast<double>(state.iterations());
        state.counters["convert_ms"] = convertMs / n;
        state.counters["memcpy_ms"] = memcpyMs / n;
        state.counters["x_memcpy"] = convertMs / memcpyMs;
    });
}

}  // namespace

BENCHMARK_CAPTURE(DesktopConversion, palette256, plat::PixelFormat::Bpp8)
    ->Name("DesktopConversion/256_colours")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Apply([](auto* b) { bench::Repeated(b, 7); });
BENCHMARK_CAPTURE(DesktopConversion, colours16, plat::PixelFormat::Bpp4)
    ->Name("DesktopConversion/16_colours")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Apply([](auto* b) { bench::Repeated(b, 7); });
