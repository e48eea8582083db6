// row_path_bench.cpp — the renderer's row path through the platform: one band
// of 64 rows at 1280 pixels, each row copied off the screen into a one-row
// bitmap, out to a buffer, back in and onto the screen again. Each is set
// against the least any implementation must do: two memcpy's of each row
// (off the screen into the buffer, and back), and on the true-colour screen
// the colour conversion done by hand.
//
// --table prints only the table. Every benchmark sets up its own screen, so
// repetitions may be interleaved at random.
#include <benchmark/benchmark.h>

#include <cstring>
#include <functional>
#include <vector>

#include "gdi/gdi_internal.h"
#include "gdi/system_palette.h"
#include "on_platform.h"
#include "ratio_table.h"
#include "win16.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kBand = 64;

// The renderer's set-up on the headless back end (whose presenting costs
// nothing): screen DC, memory DC with the one-row bitmap, the row buffer and
// the working 4-bit BITMAPINFO in local memory.
class RowPath {
public:
    RowPath() {
        screenDc = plat::CreateWindowDC(0, POINT{0, 0}, {RECT{0, 0, kWidth, kBand}});
        memDc = CreateCompatibleDC(screenDc);
        row = CreateCompatibleBitmap(screenDc, kWidth, 1);
        oldBitmap = SelectObject(memDc, row);
        bufferHandle = LocalAlloc(LMEM_FIXED, kWidth);
        buffer = LocalLock(bufferHandle);
        infoHandle = LocalAlloc(LMEM_FIXED, 200);
        info = reinterpret_cast<BITMAPINFO*>(LocalLock(infoHandle));
        info->bmiHeader = BITMAPINFOHEADER{sizeof(BITMAPINFOHEADER), kWidth, 1, 1, 4, BI_RGB, kWidth / 2, 0, 0, 0, 0};
    }
    ~RowPath() {
        LocalUnlock(infoHandle);
        LocalFree(infoHandle);
        LocalUnlock(bufferHandle);
        LocalFree(bufferHandle);
        SelectObject(memDc, oldBitmap);
        DeleteObject(row);
        DeleteDC(memDc);
        plat::DestroyWindowDC(screenDc);
    }

    HDC screenDc = 0, memDc = 0;
    HBITMAP row = 0;
    HGDIOBJ oldBitmap = 0;
    HLOCAL bufferHandle = 0, infoHandle = 0;
    void* buffer = nullptr;
    BITMAPINFO* info = nullptr;
};

void Report(benchmark::State& state) {
    state.SetItemsProcessed(state.iterations() * kBand);
    state.counters["ns_per_row"] = benchmark::Counter(
        static_cast<double>(kBand), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Runs the band loop on a headless screen of the format.
void OnScreen(plat::PixelFormat format, const std::function<void(RowPath&)>& loop) {
    bench::RunOnPlatform(bench::HeadlessSettings(kWidth, kBand, format), [&] {
        RowPath path;
        loop(path);
    });
}

void Band8Platform(benchmark::State& state) {
    OnScreen(plat::PixelFormat::Bpp8, [&](RowPath& path) {
        for (auto _ : state) {
            for (int16_t y = 0; y < kBand; ++y) {
                BitBlt(path.memDc, 0, 0, kWidth, 1, path.screenDc, 0, y, SRCCOPY);
                GetBitmapBits(path.row, kWidth, path.buffer);
                SetBitmapBits(path.row, kWidth, path.buffer);
                BitBlt(path.screenDc, 0, y, kWidth, 1, path.memDc, 0, 0, SRCCOPY);
            }
            plat::FlushScreenChanges();
            benchmark::ClobberMemory();
        }
    });
    Report(state);
}

// Screen row -> buffer -> screen row, rowBytes each.
void CopyBand(benchmark::State& state, size_t rowBytes) {
    std::vector<uint8_t> screen(rowBytes * kBand, 7), buffer(rowBytes);
    for (auto _ : state) {
        for (int y = 0; y < kBand; ++y) {
            std::memcpy(buffer.data(), screen.data() + y * rowBytes, rowBytes);
            benchmark::ClobberMemory();
            std::memcpy(screen.data() + y * rowBytes, buffer.data(), rowBytes);
            benchmark::ClobberMemory();
        }
    }
    Report(state);
}

void Band8Memcpy(benchmark::State& state) { CopyBand(state, kWidth); }
void Band4Memcpy(benchmark::State& state) { CopyBand(state, kWidth / 2); }

void Band4Platform(benchmark::State& state, plat::PixelFormat format) {
    OnScreen(format, [&](RowPath& path) {
        for (auto _ : state) {
            for (int16_t y = 0; y < kBand; ++y) {
                BitBlt(path.memDc, 0, 0, kWidth, 1, path.screenDc, 0, y, SRCCOPY);
                GetDIBits(path.memDc, path.row, 0, 1, path.buffer, path.info, DIB_RGB_COLORS);
                SetDIBits(path.memDc, path.row, 0, 1, path.buffer, path.info, DIB_RGB_COLORS);
                BitBlt(path.screenDc, 0, y, kWidth, 1, path.memDc, 0, 0, SRCCOPY);
            }
            plat::FlushScreenChanges();
            benchmark::ClobberMemory();
        }
    });
    Report(state);
}

// On the true-colour screen each pixel is matched to the nearest standard
// colour on the way out and becomes that colour again on the way in.
void Band4TrueColourByHand(benchmark::State& state) {
    const size_t rowBytes = 3 * kWidth;
    std::vector<uint8_t> screen(rowBytes * kBand), bitmap(rowBytes), buffer(kWidth / 2);
    for (size_t i = 0; i < screen.size(); ++i) screen[i] = static_cast<uint8_t>(i * 7);
    const auto& standard = plat::StandardColours();
    for (auto _ : state) {
        for (int y = 0; y < kBand; ++y) {
            std::memcpy(bitmap.data(), screen.data() + y * rowBytes, rowBytes);
            for (int x = 0; x < kWidth; ++x) {
                const uint8_t* p = bitmap.data() + 3 * x;
                uint8_t index = plat::NearestStandardColour(plat::Rgb{p[2], p[1], p[0]});
                buffer[x / 2] = static_cast<uint8_t>((x & 1) ? (buffer[x / 2] & 0xF0) | index : index << 4);
            }
            for (int x = 0; x < kWidth; ++x) {
                const plat::Rgb& c = standard[(x & 1) ? buffer[x / 2] & 0x0F : buffer[x / 2] >> 4];
                uint8_t* p = bitmap.data() + 3 * x;
                p[0] = c.b;
                p[1] = c.g;
                p[2] = c.r;
            }
            std::memcpy(screen.data() + y * rowBytes, bitmap.data(), rowBytes);
            benchmark::ClobberMemory();
        }
    }
    Report(state);
}

constexpr int kRepetitions = 7;

void RegisterAll() {
    auto add = [](const char* name, auto function) {
        bench::Repeated(benchmark::RegisterBenchmark(name, function), kRepetitions);
    };
    add("Band8/memcpy", Band8Memcpy);
    add("Band8/platform", Band8Platform);
    add("Band4/memcpy", Band4Memcpy);
    add("Band4/platform", [](benchmark::State& state) { Band4Platform(state, plat::PixelFormat::Bpp4); });
    add("Band4TrueColour/by_hand", Band4TrueColourByHand);
    add("Band4TrueColour/platform", [](benchmark::State& state) { Band4Platform(state, plat::PixelFormat::Bpp24); });
}

// Times are of a band of 64 rows.
const std::vector<bench::Ratio> kRatios = {
    {"row path 8-bit, 64 rows of 1280", {"Band8/platform", ""}, {"Band8/memcpy", ""}, "us", "2 memcpy a row"},
    {"row path 4-bit, 64 rows of 1280", {"Band4/platform", ""}, {"Band4/memcpy", ""}, "us", "2 memcpy a row"},
    {"row path 4-bit on true colour", {"Band4TrueColour/platform", ""}, {"Band4TrueColour/by_hand", ""}, "us",
     "by hand"},
    {"desktop photo 1920x1080 into 256 colours", {"DesktopConversion/256_colours", "convert_ms"},
     {"DesktopConversion/256_colours", "memcpy_ms"}, "ms", "memcpy of the frame"},
    {"desktop photo 1920x1080 into 16 colours", {"DesktopConversion/16_colours", "convert_ms"},
     {"DesktopConversion/16_colours", "memcpy_ms"}, "ms", "memcpy of the frame"},
};

}  // namespace

int main(int argc, char** argv) {
    RegisterAll();
    return bench::RunWithTable(argc, argv, kRatios);
}
