// sirds_bench.cpp — symmetric stereograms of a 1920x1080 depth map beside
// pamstereogram -color on the same map (as a PGM file, the same eye
// separation and depth of field): the module alone on all cores and on one,
// with oversampling, without hidden-surface removal, the decoder, and the
// module between reading the depth PNG and writing the stereogram PNG (the
// path of a command-line run, without the process start), and the PNG write
// alone. Each is set against pamstereogram's median in the same run.
//
// --table prints only the table.
#include <benchmark/benchmark.h>


#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "decoder.h"
#include "depth_map.h"
#include "image/image_io.h"
#include "image_renderer.h"
#include "machine.h"
#include "ratio_table.h"
#include "run_program.h"
#include "work_dir.h"

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr int kRepetitions = 7;
constexpr uint64_t kSeed = 1;

void Require(bool ok, const std::string& what) {
    if (ok) return;
    std::fprintf(stderr, "sirds_bench: %s\n", what.c_str());
    std::exit(1);
}

// The scene of the render benchmark: a dome and a plateau on the far plane.
const std::vector<uint8_t>& DepthGrey() {
    static const std::vector<uint8_t> grey = [] {
        std::vector<uint8_t> g(static_cast<size_t>(kWidth) * kHeight);
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                double d = std::hypot(x - 1200.0, y - 540.0) / 400.0;
                int v = d < 1 ? static_cast<int>(255 * std::sqrt(1 - d * d))
                              : (x > 200 && x < 700 && y > 300 && y < 800) ? 150 : 0;
                g[static_cast<size_t>(y) * kWidth + x] = static_cast<uint8_t>(v);
            }
        return g;
    }();
    return grey;
}

const std::string& DepthPgm() {
    static const std::string path = [] {
        std::ostringstream pgm;
        pgm << "P5\n" << kWidth << " " << kHeight << "\n255\n";
        pgm.write(reinterpret_cast<const char*>(DepthGrey().data()), static_cast<std::streamsize>(DepthGrey().size()));
        std::string p = bench::WorkDir() + "/depth.pgm";
        harness::WriteFile(p, pgm.str());
        return p;
    }();
    return path;
}

const std::string& DepthPng() {
    static const std::string path = [] {
        plat::RgbImage image{kWidth, kHeight, {}};
        for (uint8_t v : DepthGrey()) image.pixels.push_back(plat::Rgb{v, v, v});
        std::string p = bench::WorkDir() + "/depth.png";
        plat::ImageResult written = plat::WritePngFile(p, image);
        Require(static_cast<bool>(written), written.Reason());
        return p;
    }();
    return path;
}

const sirds::DepthMap& Depth() {
    static const sirds::DepthMap depth = sirds::DepthFromGrey8(kWidth, kHeight, DepthGrey());
    return depth;
}

void BM_Pamstereogram(benchmark::State& state) {
    const std::string program = harness::FindProgram("pamstereogram");
    if (program.empty()) {
        state.SkipWithError("pamstereogram not found: install netpbm (scripts/setup.sh)");
        return;
    }
    // E = 2.5 in x 96 dpi = 240 pixels and mu = 1/3, as sirds::Params' defaults.
    const std::vector<std::string> args = {"-color", "-dpi=96", "-eyesep=2.5", "-depth=0.3333", "-randomseed=1",
                                           DepthPgm()};
    for (auto _ : state) {
        harness::RunResult r = harness::RunProgram(program, args, {});
        Require(r.status == 0, "pamstereogram failed: " + r.err);
        benchmark::DoNotOptimize(r.out.data());
    }
}

sirds::Params ParamsOf(const benchmark::State& state) {
    sirds::Params p;
    p.oversample = static_cast<int>(state.range(0));
    p.hiddenSurface = state.range(1) != 0;
    return p;
}

// range(0): oversample, range(1): hidden-surface removal, range(2): threads (0: all).
void BM_Render(benchmark::State& state) {
    const sirds::Params p = ParamsOf(state);
    const int threads = static_cast<int>(state.range(2));
    for (auto _ : state) {
        sirds::RgbImage picture = sirds::RenderImage(Depth(), p, kSeed, threads);
        benchmark::DoNotOptimize(picture.pixels.data());
    }
}

void BM_Decode(benchmark::State& state) {
    const sirds::Params p;
    const sirds::RgbImage picture = sirds::RenderImage(Depth(), p, kSeed);
    for (auto _ : state) {
        sirds::DecodedDepth depth = sirds::DecodeSymmetric(picture, p);
        benchmark::DoNotOptimize(depth.grey.data());
    }
}

// range(0): oversample. The depth PNG read, made a depth map, rendered, the
// stereogram copied into a picture and written as PNG.
void BM_PngToPng(benchmark::State& state) {
    sirds::Params p;
    p.oversample = static_cast<int>(state.range(0));
    const std::string out = bench::WorkDir() + "/stereogram.png";
    for (auto _ : state) {
        plat::RgbImage depthPicture;
        plat::ImageResult read = plat::ReadImageFile(DepthPng(), &depthPicture);
        Require(static_cast<bool>(read), read.Reason());
        sirds::RgbImage rgb{depthPicture.width, depthPicture.height, {}};
        rgb.pixels.reserve(depthPicture.pixels.size());
        for (plat::Rgb c : depthPicture.pixels) rgb.pixels.push_back(sirds::Rgb{c.r, c.g, c.b});
        sirds::RgbImage stereogram = sirds::RenderImage(sirds::DepthFromRgb(rgb), p, kSeed);
        plat::RgbImage written{stereogram.width, stereogram.height, {}};
        written.pixels.reserve(stereogram.pixels.size());
        for (sirds::Rgb c : stereogram.pixels) written.pixels.push_back(plat::Rgb{c.r, c.g, c.b});
        plat::ImageResult wrote = plat::WritePngFile(out, written);
        Require(static_cast<bool>(wrote), wrote.Reason());
    }
}

// The part of the above that writing the stereogram's PNG takes.
void BM_PngWrite(benchmark::State& state) {
    const sirds::RgbImage stereogram = sirds::RenderImage(Depth(), sirds::Params{}, kSeed);
    plat::RgbImage written{stereogram.width, stereogram.height, {}};
    for (sirds::Rgb c : stereogram.pixels) written.pixels.push_back(plat::Rgb{c.r, c.g, c.b});
    const std::string out = bench::WorkDir() + "/written.png";
    for (auto _ : state) {
        plat::ImageResult wrote = plat::WritePngFile(out, written);
        Require(static_cast<bool>(wrote), wrote.Reason());
    }
}

template <typename B>
B* Timed(B* bench) {
    bench::Repeated(bench->Unit(benchmark::kMillisecond)->UseRealTime()->ReportAggregatesOnly(true), kRepetitions);
    return bench;
}

}  // namespace

constexpr const char* kBaseline = "pamstereogram/-color";

BENCHMARK(BM_Pamstereogram)->Name(kBaseline)->Apply([](auto* b) { Timed(b); });
BENCHMARK(BM_Render)->Name("sirds/symmetric")->Args({1, 1, 0})->Apply([](auto* b) { Timed(b); });
BENCHMARK(BM_Render)->Name("sirds/symmetric-oversample-4")->Args({4, 1, 0})->Apply([](auto* b) { Timed(b); });
BENCHMARK(BM_Render)->Name("sirds/symmetric-no-hidden-surface")->Args({1, 0, 0})->Apply([](auto* b) { Timed(b); });
BENCHMARK(BM_Render)->Name("sirds/symmetric-one-thread")->Args({1, 1, 1})->Apply([](auto* b) { Timed(b); });
BENCHMARK(BM_Render)->Name("sirds/symmetric-oversample-4-one-thread")->Args({4, 1, 1})->Apply([](auto* b) { Timed(b); });
BENCHMARK(BM_Decode)->Name("sirds/decode-symmetric")->Apply([](auto* b) { Timed(b); });
BENCHMARK(BM_PngToPng)->Name("png-to-png/symmetric")->Arg(1)->Apply([](auto* b) { Timed(b); });
BENCHMARK(BM_PngToPng)->Name("png-to-png/symmetric-oversample-4")->Arg(4)->Apply([](auto* b) { Timed(b); });
BENCHMARK(BM_PngWrite)->Name("png/write-stereogram")->Apply([](auto* b) { Timed(b); });

int main(int argc, char** argv) {
    std::vector<bench::Ratio> ratios;
    for (const char* name : {"sirds/symmetric", "sirds/symmetric-oversample-4", "sirds/symmetric-no-hidden-surface",
                             "sirds/symmetric-one-thread", "sirds/symmetric-oversample-4-one-thread",
                             "sirds/decode-symmetric", "png-to-png/symmetric", "png-to-png/symmetric-oversample-4",
                             "png/write-stereogram"})
        ratios.push_back({name, {name, ""}, {kBaseline, ""}, "ms", "pamstereogram"});
    return bench::RunWithTable(argc, argv, ratios, {"sirds: 1920x1080, the module in this process, pamstereogram a process"});
}
