// render_bench.cpp — velkora-render beside Netpbm's pamstereogram, both whole
// processes on the same depth map at the same size: a PNG for velkora-render,
// the same greys as a PGM for pamstereogram, which writes a PAM. Four scenes
// at 1920 x 1080 and 3840 x 2160, random dots on both sides; velkora-render
// writes a BMP and a PNG, and its PNG's size is set against the one libpng
// makes of the same picture with its default settings, as velkora-render's
// PNGs were made before. At 1920 x 1080 velkora-render --method symmetric
// (with hidden-surface removal; also with --oversample 4) writes a PNG beside
// pamstereogram -color given the same eye separation and depth of field.
//
// --table prints only the table. Every benchmark makes the files it reads
// itself, so repetitions may be interleaved at random.
#include <benchmark/benchmark.h>
#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "image/image_io.h"
#include "image/png_encode.h"
#include "machine.h"
#include "ratio_table.h"
#include "run_program.h"
#include "work_dir.h"
#include "scenes.h"

namespace {

using bench::Scene;

constexpr int kRepetitions = 5;

struct Size {
    int width, height;
    std::string Name() const { return std::to_string(width) + "x" + std::to_string(height); }
};
const std::vector<Size> kSizes = {{1920, 1080}, {3840, 2160}};

[[noreturn]] void Fail(const std::string& what) {
    std::fprintf(stderr, "render_bench: %s\n", what.c_str());
    std::exit(1);
}

// The depth map of a scene as PNG and PGM files, made the first time asked.
struct DepthFiles {
    std::string png, pgm;
};

const DepthFiles& Depth(Scene scene, const Size& size) {
    static std::map<std::string, DepthFiles> made;
    const std::string stem = bench::WorkDir() + "/" + bench::SceneName(scene) + "-" + size.Name();
    auto found = made.find(stem);
    if (found != made.end()) return found->second;
    const std::vector<uint8_t> greys = bench::SceneGreys(scene, size.width, size.height);
    std::string png;
    plat::PngPicture picture{.width = size.width, .height = size.height, .bitsPerPixel = 8, .palette = {},
                             .rows = greys.data(), .stride = static_cast<size_t>(size.width)};
    if (!plat::EncodePng(picture, &png)) Fail("cannot make the depth PNG");
    harness::WriteFile(stem + ".png", png);
    const std::string header = "P5\n" + std::to_string(size.width) + " " + std::to_string(size.height) + "\n255\n";
    harness::WriteFile(stem + ".pgm", header + std::string(greys.begin(), greys.end()));
    return made[stem] = DepthFiles{stem + ".png", stem + ".pgm"};
}

// E = 2.5 in x 96 dpi = 240 pixels and mu = 1/3: the symmetric method's defaults.
const std::vector<std::string> kSymmetricDefaults = {"-dpi=96", "-eyesep=2.5", "-depth=0.3333"};

void Pamstereogram(benchmark::State& state, Scene scene, Size size, std::vector<std::string> options) {
    const DepthFiles& depth = Depth(scene, size);
    options.insert(options.begin(), "-color");
    options.push_back(depth.pgm);
    for (auto _ : state) {
        harness::RunResult r = harness::RunProgramToFile(harness::FindProgram("pamstereogram"), options, {}, bench::WorkDir() + "/out.pam");
        if (r.status != 0) Fail("pamstereogram failed: " + r.err);
    }
}

void RunRender(benchmark::State& state, std::vector<std::string> args, const std::string& depth, const std::string& out) {
    args.insert(args.end(), {depth, out});
    for (auto _ : state) {
        harness::RunResult r = harness::RunProgram(harness::ProgramPath("velkora-render"), args, {});
        if (r.status != 0) Fail("velkora-render failed: " + r.err);
    }
}

void RenderSymmetric(benchmark::State& state, Scene scene, Size size, int oversample) {
    RunRender(state, {"--method", "symmetric", "--seed", "1", "--oversample", std::to_string(oversample)},
              Depth(scene, size).png, bench::WorkDir() + "/symmetric.png");
}

void RenderTo(benchmark::State& state, Scene scene, Size size, const std::string& extension) {
    const DepthFiles& depth = Depth(scene, size);
    const std::string out = bench::WorkDir() + "/out." + extension;
    RunRender(state, {"--seed", "1", "--background", "random"}, depth.png, out);
    state.counters["bytes"] = static_cast<double>(harness::ReadFile(out).size());
    if (extension != "png") return;
    plat::RgbImage picture;
    if (!plat::ReadImageFile(out, &picture)) Fail("cannot read back " + out);
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(picture.width);
    image.height = static_cast<png_uint_32>(picture.height);
    image.format = PNG_FORMAT_RGB;
    png_alloc_size_t bytes = 0;
    if (!png_image_write_get_memory_size(image, bytes, 0, picture.pixels.data(), 0, nullptr)) Fail("libpng failed");
    state.counters["libpng_bytes"] = static_cast<double>(bytes);
}

std::string Name(const char* program, Scene scene, const Size& size, const char* format = nullptr) {
    std::string name = std::string(program) + "/" + size.Name() + "/" + bench::SceneName(scene);
    return format ? name + "/" + format : name;
}

template <typename... Args>
void RegisterTimed(const std::string& name, Args&&... args) {
    bench::Repeated(benchmark::RegisterBenchmark(name.c_str(), std::forward<Args>(args)...)
                        ->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1),
                    kRepetitions);
}

void RegisterSymmetric(Scene scene, const Size& size, std::vector<bench::Ratio>* ratios) {
    const std::string pam = Name("pamstereogram-matched", scene, size);
    RegisterTimed(pam, Pamstereogram, scene, size, kSymmetricDefaults);
    for (int oversample : {1, 4}) {
        const std::string variant = oversample == 1 ? "symmetric" : "symmetric-oversample-4";
        const std::string ours = Name("velkora-render", scene, size, variant.c_str());
        RegisterTimed(ours, RenderSymmetric, scene, size, oversample);
        ratios->push_back({"render " + size.Name() + " " + bench::SceneName(scene) + " " + variant + " -> png",
                           {ours, ""}, {pam, ""}, "ms", "pamstereogram"});
    }
}

void RegisterAll(std::vector<bench::Ratio>* ratios) {
    for (Scene scene : bench::AllScenes()) RegisterSymmetric(scene, kSizes[0], ratios);
    for (const Size& size : kSizes) {
        for (Scene scene : bench::AllScenes()) {
            const std::string pam = Name("pamstereogram", scene, size);
            RegisterTimed(pam, Pamstereogram, scene, size, std::vector<std::string>{});
            for (const char* format : {"bmp", "png"}) {
                const std::string ours = Name("velkora-render", scene, size, format);
                RegisterTimed(ours, RenderTo, scene, size, std::string(format));
                const std::string measure = "render " + size.Name() + " " + bench::SceneName(scene) + " -> " + format;
                ratios->push_back({measure, {ours, ""}, {pam, ""}, "ms", "pamstereogram"});
            }
            const std::string png = Name("velkora-render", scene, size, "png");
            ratios->push_back({"render " + size.Name() + " " + bench::SceneName(scene) + " PNG size", {png, "bytes"},
                               {png, "libpng_bytes"}, "B", "libpng RGB"});
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<bench::Ratio> ratios;
    RegisterAll(&ratios);
    return bench::RunWithTable(argc, argv, ratios,
                               {"render: whole processes, wall time; depth maps generated, the photo one too"});
}
