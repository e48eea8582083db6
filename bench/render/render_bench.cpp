// render_bench.cpp — velkora-render beside Netpbm's pamstereogram, both whole
// processes on the same depth map at the same size: a PNG for velkora-render,
// the same greys as a PGM for pamstereogram, which writes a PAM. Four scenes
// at 1920 x 1080 and 3840 x 2160, random dots on both sides; velkora-render
// writes a BMP and a PNG, and its PNG's size is set against the one libpng
// makes of the same picture with its default settings, as velkora-render's
// PNGs were made before.
//
// --table prints only the table. Every benchmark makes the files it reads
// itself, so repetitions may be interleaved at random.
#include <benchmark/benchmark.h>
#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "image/image_io.h"
#include "image/png_encode.h"
#include "ratio_table.h"
#include "run_program.h"
#include "scenes.h"

namespace {

using bench::Scene;

constexpr int kRepetitions = 5;

struct Size {
    int width, height;
    std::string Name() const { return std::to_string(width) + "x" + std::to_string(height); }
};
const std::vector<Size> kSizes = {{1920, 1080}, {3840, 2160}};

const std::string& WorkDir() {
    static const std::string dir = harness::MakeTempDir();
    return dir;
}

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
    const std::string stem = WorkDir() + "/" + bench::SceneName(scene) + "-" + size.Name();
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

void Pamstereogram(benchmark::State& state, Scene scene, Size size) {
    const DepthFiles& depth = Depth(scene, size);
    for (auto _ : state) {
        harness::RunResult r = harness::RunProgramToFile("/usr/bin/pamstereogram", {"-color", depth.pgm}, {},
                                                         WorkDir() + "/out.pam");
        if (r.status != 0) Fail("pamstereogram failed: " + r.err);
    }
}

void RenderTo(benchmark::State& state, Scene scene, Size size, const std::string& extension) {
    const DepthFiles& depth = Depth(scene, size);
    const std::string out = WorkDir() + "/out." + extension;
    for (auto _ : state) {
        harness::RunResult r = harness::RunProgram(harness::ProgramPath("velkora-render"),
                                                   {"--seed", "1", "--background", "random", depth.png, out}, {});
        if (r.status != 0) Fail("velkora-render failed: " + r.err);
    }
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

void RegisterAll(std::vector<bench::Ratio>* ratios) {
    for (const Size& size : kSizes) {
        for (Scene scene : bench::AllScenes()) {
            const std::string pam = Name("pamstereogram", scene, size);
            bench::Repeated(benchmark::RegisterBenchmark(pam.c_str(), Pamstereogram, scene, size)
                                ->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1),
                            kRepetitions);
            for (const char* format : {"bmp", "png"}) {
                const std::string ours = Name("velkora-render", scene, size, format);
                bench::Repeated(benchmark::RegisterBenchmark(ours.c_str(), RenderTo, scene, size, std::string(format))
                                    ->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1),
                                kRepetitions);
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
