// render_bench.cpp — velkora-render making a 1920x1080 stereogram from a PNG
// depth map, the whole process, beside decoding that PNG and encoding a PNG
// of the result alone; the report ends with the one as a multiple of the other.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "image/image_io.h"
#include "run_program.h"

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

const std::string& WorkDir() {
    static const std::string dir = harness::MakeTempDir();
    return dir;
}

void Require(bool ok, const std::string& what) {
    if (ok) return;
    std::fprintf(stderr, "render_bench: %s\n", what.c_str());
    std::exit(1);
}

void Require(const plat::ImageResult& result) { Require(static_cast<bool>(result), result.Reason()); }

// A dome and a plateau on the far plane, in greys.
const std::string& DepthPng() {
    static const std::string path = [] {
        plat::RgbImage image{kWidth, kHeight, std::vector<plat::Rgb>(static_cast<size_t>(kWidth) * kHeight)};
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                double d = std::hypot(x - 1200.0, y - 540.0) / 400.0;
                int grey = d < 1 ? static_cast<int>(255 * std::sqrt(1 - d * d)) : (x > 200 && x < 700 && y > 300 && y < 800) ? 150 : 0;
                image.pixels[static_cast<size_t>(y) * kWidth + x] = plat::Rgb{uint8_t(grey), uint8_t(grey), uint8_t(grey)};
            }
        }
        std::string p = WorkDir() + "/depth.png";
        Require(plat::WritePngFile(p, image));
        return p;
    }();
    return path;
}

void BM_RenderProcess(benchmark::State& state) {
    const std::string out = WorkDir() + "/stereogram.png";
    for (auto _ : state) {
        harness::RunResult r = harness::RunProgram(harness::ProgramPath("velkora-render"), {"--seed", "1", DepthPng(), out}, {});
        Require(r.status == 0, "velkora-render failed: " + r.err);
    }
}
BENCHMARK(BM_RenderProcess)->Name("render/whole-process")->Unit(benchmark::kMillisecond)->UseRealTime();

// The floor any PNG-to-PNG tool pays: decode the depth map, encode a picture
// of the same size (the stereogram itself, so the encoder sees its content).
void BM_DecodeEncode(benchmark::State& state) {
    plat::RgbImage stereogram;
    Require(plat::ReadImageFile(WorkDir() + "/stereogram.png", &stereogram));
    for (auto _ : state) {
        plat::RgbImage depth;
        Require(plat::ReadImageFile(DepthPng(), &depth));
        Require(plat::WritePngFile(WorkDir() + "/copy.png", stereogram));
        benchmark::DoNotOptimize(depth.pixels.data());
    }
}
BENCHMARK(BM_DecodeEncode)->Name("png/decode+encode")->Unit(benchmark::kMillisecond)->UseRealTime();

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration) msPerRun_[run.run_name.function_name] = run.GetAdjustedRealTime();
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        auto render = msPerRun_.find("render/whole-process");
        auto png = msPerRun_.find("png/decode+encode");
        if (render == msPerRun_.end() || png == msPerRun_.end() || png->second <= 0) return;
        std::printf("velkora-render of %dx%d takes %.2f times decoding and encoding the PNGs alone\n", kWidth, kHeight,
                    render->second / png->second);
    }

private:
    std::map<std::string, double> msPerRun_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
