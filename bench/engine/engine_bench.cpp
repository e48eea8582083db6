// engine_bench.cpp — the row functions of the stereogram engine over
// 1280-pixel rows of a depth picture, against a memcpy of the same rows.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "BITMPLIB.h"
#include "depth_scene.h"
#include "memcpy_ratio_reporter.h"

namespace {

using ebench::kRows;
using ebench::kWidth;

// The rows as the renderer reads them from the screen: palette indices of a
// grey ramp (8 bits) or colour indices packed two to a byte (4 bits).
struct ScreenRows {
    int rowBytes;
    std::vector<uint8_t> pristine, work;
    uint8_t* Row(int y) { return work.data() + y * rowBytes; }
};

ScreenRows Rows8() {
    ScreenRows rows{kWidth, {}, {}};
    for (const std::vector<int16_t>& depth : ebench::DepthScene())
        for (int x = 0; x < kWidth; x++) rows.pristine.push_back((uint8_t)(depth[x] * 16 + x % 16));
    rows.work = rows.pristine;
    return rows;
}

ScreenRows Rows4() {
    ScreenRows rows{kWidth / 2, {}, {}};
    for (const std::vector<int16_t>& depth : ebench::DepthScene())
        for (int x = 0; x < kWidth; x += 2) rows.pristine.push_back((uint8_t)(depth[x] * 16 + depth[x + 1]));
    rows.work = rows.pristine;
    return rows;
}

void SetUpEngine(int16_t NumCols) {
    for (int i = 0; i < 256; i++) stereo::pe[i] = stereo::PalEntry{(uint8_t)i, (uint8_t)i, (uint8_t)i, 0};
    stereo::MakeBright(stereo::pe, 256, 0);  // level = index / 16
    stereo::srand(1);
    stereo::InitRMat(stereo::RMat, NumCols, stereo::BLOCKX);
}

void CountPixels(benchmark::State& state) {
    state.SetItemsProcessed(state.iterations() * kWidth);
    state.counters["ns_per_pixel"] =
        benchmark::Counter(kWidth, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// One row per iteration, in place; the picture is restored, untimed, after each sweep.
template <typename Plot>
void SweepRows(benchmark::State& state, ScreenRows rows, Plot plot) {
    int y = 0;
    for (auto _ : state) {
        plot(rows.Row(y), (int16_t)y);
        benchmark::ClobberMemory();
        if (++y == kRows) {
            state.PauseTiming();
            rows.work = rows.pristine;
            y = 0;
            state.ResumeTiming();
        }
    }
    CountPixels(state);
}

void CopyRows(benchmark::State& state, ScreenRows rows) {
    std::vector<uint8_t> row(rows.rowBytes);
    int y = 0;
    for (auto _ : state) {
        std::memcpy(row.data(), rows.pristine.data() + y * rows.rowBytes, rows.rowBytes);
        benchmark::ClobberMemory();
        if (++y == kRows) y = 0;
    }
    CountPixels(state);
}

void Row8Memcpy(benchmark::State& state) { CopyRows(state, Rows8()); }

void Row8RandomDots(benchmark::State& state) {
    SetUpEngine(256);
    SweepRows(state, Rows8(), [](uint8_t* row, int16_t y) { stereo::PlotRow8(row, kWidth, y, 0, 256); });
}

void Row8PatternDots(benchmark::State& state) {
    SetUpEngine(256);
    SweepRows(state, Rows8(), [](uint8_t* row, int16_t y) { stereo::PlotRow8(row, kWidth, y, 1, 256); });
}

void Row4Memcpy(benchmark::State& state) { CopyRows(state, Rows4()); }

void Row4RandomDots(benchmark::State& state) {
    SetUpEngine(16);
    SweepRows(state, Rows4(), [](uint8_t* row, int16_t y) { stereo::PlotRow4(row, kWidth, y, 0, 0, 16); });
}

void Row4PatternDots(benchmark::State& state) {
    SetUpEngine(16);
    SweepRows(state, Rows4(), [](uint8_t* row, int16_t y) { stereo::PlotRow4(row, kWidth, y, 0, 1, 16); });
}

BENCHMARK(Row8Memcpy)->Name("PlotRow8/memcpy");
BENCHMARK(Row8RandomDots)->Name("PlotRow8/Plotx_256_colours");
BENCHMARK(Row8PatternDots)->Name("PlotRow8/PatPlotx");
BENCHMARK(Row4Memcpy)->Name("PlotRow4/memcpy");
BENCHMARK(Row4RandomDots)->Name("PlotRow4/Plotx_16_colours");
BENCHMARK(Row4PatternDots)->Name("PlotRow4/PatPlotx");

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    ebench::MemcpyRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
