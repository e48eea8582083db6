// engine_bench.cpp — the row functions of the stereogram engine over the rows
// of four pictures, 1280 pixels wide, against a memcpy of the same bytes out
// of cache; the per-pixel reference loops run beside them for comparison.
//
// --table prints only the table of ratios. Every benchmark runs seven times
// unless --benchmark_repetitions says otherwise (median, min, max), and sets
// up everything it uses, so repetitions may be interleaved at random.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "BITMPLIB.h"
#include "depth_scene.h"
#include "memcpy_ratio_reporter.h"
#include "out_of_cache_copy.h"
#include "row_reference.h"

namespace {

using ebench::kRows;
using ebench::kWidth;
using bench::Scene;


// The rows as the renderer reads them from the screen: palette indices of a
// grey palette (8 bits), or colour indices packed two to a byte (4 bits).
std::vector<uint8_t> Rows8(Scene scene) { return ebench::SceneBrightness(scene); }

std::vector<uint8_t> Rows4(Scene scene) {
    const std::vector<uint8_t>& brightness = ebench::SceneBrightness(scene);
    std::vector<uint8_t> rows;
    for (size_t i = 0; i < brightness.size(); i += 2) rows.push_back((uint8_t)((brightness[i] & 0xF0) | brightness[i + 1] >> 4));
    return rows;
}

void SetUpEngine(int16_t NumCols) {
    for (int i = 0; i < 256; i++) stereo::pe[i] = stereo::PalEntry{(uint8_t)i, (uint8_t)i, (uint8_t)i, 0};
    stereo::MakeBright(stereo::pe, 256, 0);  // level = index / 16
    stereo::srand(1);
    stereo::InitRMat(stereo::RMat, NumCols, stereo::BLOCKX);
}

using RowFunction = std::function<void(uint8_t* row, int16_t y)>;

// One row per iteration, in place; the picture is restored, untimed, after each sweep.
void SweepRows(benchmark::State& state, const std::vector<uint8_t>& pristine, int16_t NumCols, const RowFunction& plot) {
    SetUpEngine(NumCols);
    const int rowBytes = (int)(pristine.size() / kRows);
    std::vector<uint8_t> work = pristine;
    int y = 0;
    for (auto _ : state) {
        plot(work.data() + y * rowBytes, (int16_t)y);
        benchmark::ClobberMemory();
        if (++y == kRows) {
            state.PauseTiming();
            work = pristine;
            y = 0;
            state.ResumeTiming();
        }
    }
    state.counters["row_bytes"] = rowBytes;
}

void CopyOutOfCache(benchmark::State& state, int rowBytes) {
    ebench::OutOfCacheCopy copy(rowBytes);
    for (auto _ : state) {
        copy.Next();
        benchmark::ClobberMemory();
    }
    state.counters["row_bytes"] = rowBytes;
}

double Min(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }
double Max(const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); }

void WithMinAndMax(benchmark::internal::Benchmark* b) {
    b->ComputeStatistics("min", Min)->ComputeStatistics("max", Max);
}

struct RowKind {
    std::string name;
    int16_t NumCols;
    bool fourBits;
    RowFunction plot;
};

std::vector<RowKind> RowKinds() {
    using namespace stereo;
    return {
        {"PlotRow8/random", 256, false, [](uint8_t* r, int16_t y) { PlotRow8(r, kWidth, y, 0, 256); }},
        {"PlotRow8/pattern", 256, false, [](uint8_t* r, int16_t y) { PlotRow8(r, kWidth, y, 1, 256); }},
        {"PlotRow4/random", 16, true, [](uint8_t* r, int16_t y) { PlotRow4(r, kWidth, y, 0, 0, 16); }},
        {"PlotRow4/pattern", 16, true, [](uint8_t* r, int16_t y) { PlotRow4(r, kWidth, y, 0, 1, 16); }},
        {"PlotRow8Reference/random", 256, false, [](uint8_t* r, int16_t y) { PlotRow8Reference(r, kWidth, y, 0, 256); }},
        {"PlotRow4Reference/random", 16, true, [](uint8_t* r, int16_t y) { PlotRow4Reference(r, kWidth, y, 0, 0, 16); }},
    };
}

void RegisterBenchmarks() {
    for (int rowBytes : {kWidth, kWidth / 2})
        WithMinAndMax(benchmark::RegisterBenchmark(("memcpy/" + std::to_string(rowBytes)).c_str(), CopyOutOfCache, rowBytes));
    for (const RowKind& kind : RowKinds()) {
        for (Scene scene : bench::AllScenes()) {
            std::string name = kind.name + "/" + bench::SceneName(scene);
            WithMinAndMax(benchmark::RegisterBenchmark(name.c_str(), [kind, scene](benchmark::State& state) {
                SweepRows(state, kind.fourBits ? Rows4(scene) : Rows8(scene), kind.NumCols, kind.plot);
            }));
        }
    }
}

// The arguments for the library: --table taken out, and seven repetitions
// of 0.1 s each unless the command line says otherwise.
std::vector<char*> LibraryArguments(int argc, char** argv, bool* tableOnly) {
    static char repetitions[] = "--benchmark_repetitions=7", minTime[] = "--benchmark_min_time=0.1";
    std::vector<char*> args = {argv[0]};
    bool ownRepetitions = false, ownMinTime = false;
    for (int i = 1; i < argc; i++) {
        std::string arg = argv[i];
        if (arg == "--table") {
            *tableOnly = true;
            continue;
        }
        ownRepetitions |= arg.rfind("--benchmark_repetitions", 0) == 0;
        ownMinTime |= arg.rfind("--benchmark_min_time", 0) == 0;
        args.push_back(argv[i]);
    }
    if (!ownRepetitions) args.push_back(repetitions);
    if (!ownMinTime) args.push_back(minTime);
    return args;
}

}  // namespace

int main(int argc, char** argv) {
    bool tableOnly = false;
    std::vector<char*> args = LibraryArguments(argc, argv, &tableOnly);
    int count = (int)args.size();
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
    RegisterBenchmarks();
    ebench::MemcpyRatioReporter reporter(tableOnly);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
