// main.cpp — velkora-render: a stereogram picture of a depth picture, made
// by the saver itself running on the headless screen in this process
// ("classic"), or by the symmetric method; or the depth map of a stereogram.
//
// options -> depth input -> method (classic or symmetric) -> rows -> writer
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "classic_method.h"
#include "decode_method.h"
#include "depth_input.h"
#include "frame_sequence.h"
#include "help_text.h"
#include "input_file.h"
#include "options.h"
#include "output_file.h"
#include "run_outcome.h"
#include "symmetric_method.h"
#include "tile_seed.h"

namespace {

using render::kBadInput;
using render::kFailed;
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

void AnnounceSeed(const render::RenderOptions& o, uint16_t seed) {
    if (!o.seed || seed != *o.seed) std::fprintf(stderr, "velkora-render: seed %u\n", static_cast<unsigned>(seed));
}

uint16_t ChooseSeed(const render::RenderOptions& o) {
    uint16_t seed = o.seed ? *o.seed : SeedFromClock();
    if (o.tile) seed = render::SeedForTile(seed, o.tile);
    AnnounceSeed(o, seed);
    return seed;
}

int Finish(const render::RunOutcome& outcome) {
    return outcome.status ? Complain(outcome.status, outcome.error) : 0;
}

// One output file, or the picture on standard output when that is no terminal.
bool CheckOutput(const std::string& outPath, std::string* error) {
    if (render::OutputKindOf(outPath) == render::OutputKind::Unknown) {
        *error = "OUT must end in .png or .bmp, or be - for standard output: " + outPath;
        return false;
    }
    if (outPath == "-" && isatty(STDOUT_FILENO)) {
        *error = "standard output is a terminal; send the PNG to a file or a pipe";
        return false;
    }
    return true;
}

// The seed is told once the pictures are made, so that a refusal stays one line.
int RenderSymmetric(const render::RenderOptions& o) {
    const uint16_t seed = o.seed ? *o.seed : SeedFromClock();
    render::SymmetricRun run;
    render::RunOutcome outcome = render::PrepareSymmetric(o, seed, &run);
    if (outcome.status == 0) {
        outcome = o.frames ? render::RenderFrames(run, o.depthPath, o.outPath)
                           : render::RenderSymmetric(run, o.depthPath, o.outPath);
    }
    if (outcome.status == 0) AnnounceSeed(o, seed);
    return Finish(outcome);
}

int RenderClassic(const render::RenderOptions& o) {
    std::string error;
    render::DepthPicture depth;
    if (!render::ReadDepthPicture(o.depthPath, o.colours, &depth, &error)) return Complain(kBadInput, error);
    render::SaverRequest request{.options = &o, .depth = &depth, .depthName = render::InputName(o.depthPath)};
    if (!ChooseScreen(o, depth, &request.screenWidth, &request.screenHeight, &error)) return Complain(kBadInput, error);
    request.seed = ChooseSeed(o);
    render::IndexPicture picture;
    render::RunOutcome outcome = render::RenderClassic(request, o.jobs, &picture);
    if (outcome.status != 0) return Complain(outcome.status, outcome.error);
    if (!render::WriteOutput(picture, o.outPath, &error)) return Complain(kFailed, error);
    return 0;
}

int Run(const render::RenderOptions& o) {
    std::string error;
    if (!o.frames && !CheckOutput(o.outPath, &error)) return Complain(kBadInput, error);
    if (o.decode) return Finish(render::DecodeStereogram(o));
    return o.method == render::Method::Symmetric ? RenderSymmetric(o) : RenderClassic(o);
}

}  // namespace

int main(int argc, char** argv) {
    render::RenderOptions options;
    std::string error;
    if (!render::ParseOptions(std::vector<std::string>(argv + 1, argv + argc), &options, &error))
        return Complain(kBadInput, error + " (see velkora-render --help)");
    if (options.help) return std::fputs(render::kHelpText, stdout) < 0 ? kFailed : 0;
    if (options.version) return std::fputs(render::kVersionText, stdout) < 0 ? kFailed : 0;
    return Run(options);
}
