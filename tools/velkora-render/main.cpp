// main.cpp — velkora-render: a stereogram picture of a depth picture, made
// by the saver itself running on the headless screen in this process.
//
// options -> depth input -> method (the saver's, "classic") -> rows -> writer
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "classic_method.h"
#include "depth_input.h"
#include "help_text.h"
#include "options.h"
#include "output_file.h"
#include "tile_seed.h"

namespace {

constexpr int kBadInput = 2;
constexpr int kFailed = 1;
// The screen when a .BMP's header gives no size: the saver refuses such a
// file whatever the screen, and says why.
constexpr int kStandInSide = 64;

int Complain(int status, const std::string& message) {
    std::fprintf(stderr, "velkora-render: %s\n", message.c_str());
    return status;
}

uint16_t SeedFromClock() {
    auto now = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<uint16_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

// The screen is the picture's size unless --size says otherwise.
bool ChooseScreen(const render::RenderOptions& o, const render::DepthPicture& depth, int* width, int* height,
                  std::string* error) {
    *width = o.width ? o.width : depth.width ? depth.width : kStandInSide;
    *height = o.height ? o.height : depth.height ? depth.height : kStandInSide;
    if (*width >= render::kMinSide && *height >= render::kMinSide) return true;
    *error = "the picture is " + std::to_string(*width) + "x" + std::to_string(*height) +
             "; screens are at least " + std::to_string(render::kMinSide) + " pixels a side: give --size";
    return false;
}

uint16_t ChooseSeed(const render::RenderOptions& o) {
    uint16_t seed = o.seed ? *o.seed : SeedFromClock();
    if (o.tile) seed = render::SeedForTile(seed, o.tile);
    if (!o.seed || seed != *o.seed) std::fprintf(stderr, "velkora-render: seed %u\n", static_cast<unsigned>(seed));
    return seed;
}

int Render(const render::RenderOptions& o) {
    if (render::OutputKindOf(o.outPath) == render::OutputKind::Unknown)
        return Complain(kBadInput, "OUT must end in .png or .bmp, or be - for standard output: " + o.outPath);
    if (o.outPath == "-" && isatty(STDOUT_FILENO))
        return Complain(kBadInput, "standard output is a terminal; send the PNG to a file or a pipe");
    std::string error;
    render::DepthPicture depth;
    if (!render::ReadDepthPicture(o.depthPath, o.colours, &depth, &error)) return Complain(kBadInput, error);
    render::SaverRequest request{.options = &o, .depth = &depth,
                                 .depthName = o.depthPath == "-" ? "standard input" : o.depthPath};
    if (!ChooseScreen(o, depth, &request.screenWidth, &request.screenHeight, &error)) return Complain(kBadInput, error);
    request.seed = ChooseSeed(o);
    render::IndexPicture picture;
    render::SaverOutcome outcome = render::RenderClassic(request, o.jobs, &picture);
    if (outcome.status != 0) return Complain(outcome.status, outcome.error);
    if (!render::WriteOutput(picture, o.outPath, &error)) return Complain(kFailed, error);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    render::RenderOptions options;
    std::string error;
    if (!render::ParseOptions(std::vector<std::string>(argv + 1, argv + argc), &options, &error))
        return Complain(kBadInput, error + " (see velkora-render --help)");
    if (options.help) return std::fputs(render::kHelpText, stdout) < 0 ? kFailed : 0;
    if (options.version) return std::fputs(render::kVersionText, stdout) < 0 ? kFailed : 0;
    return Render(options);
}
