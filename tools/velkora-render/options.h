// options.h — the command line of velkora-render.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace render {

enum class Background : uint8_t { Default, Random, Pattern };

struct RenderOptions {
    bool reverse = false;
    bool magnify = false;
    bool aspect = false;
    Background background = Background::Default;
    int tile = 0;  // 1..7, 0 for any
    int width = 0, height = 0;  // 0: the picture's size
    int colours = 256;
    std::optional<uint16_t> seed;  // none: from the clock
    int jobs = 0;                  // worker processes for the rows; 0: as many as pay
    bool help = false;
    bool version = false;
    std::string depthPath;  // "-" for standard input
    std::string outPath;    // "-" for standard output
};

// Screens and pictures are at most this many pixels a side, and screens at
// least kMinSide (the headless screen's own limits).
extern const int kMinSide;
extern const int kMaxSide;
extern const int kMaxJobs;

// False with a one-line reason on a bad command line.
bool ParseOptions(const std::vector<std::string>& args, RenderOptions* options, std::string* error);

}  // namespace render
