// options.h — the command line of velkora-render.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "params.h"

namespace render {

enum class Background : uint8_t { Default, Random, Pattern };

// classic: the saver's own picture; symmetric: the published symmetric
// algorithm with hidden-surface removal, at the depth map's full resolution.
enum class Method : uint8_t { Classic, Symmetric };

struct RenderOptions {
    Method method = Method::Classic;
    bool reverse = false;
    bool crossEyed = false;
    bool magnify = false;
    bool aspect = false;
    Background background = Background::Default;
    int tile = 0;  // 1..7, 0 for any
    int width = 0, height = 0;  // 0: the picture's size
    int colours = 256;
    std::optional<uint16_t> seed;  // none: from the clock
    int jobs = 0;                  // worker processes (classic) or threads for the rows; 0: as many as pay
    sirds::Params symmetric;       // the symmetric method's settings, but for the texture,
    std::string texturePath;       // which is read from here
    bool frames = false;           // DEPTH and OUT are numbered sequences
    bool decode = false;           // recover stereogramPath's depth map into outPath
    std::string stereogramPath;
    bool help = false;
    bool version = false;
    std::string depthPath;  // "-" for standard input; a pattern with --frames
    std::string outPath;    // "-" for standard output; a pattern with --frames
};

// Screens and pictures are at most this many pixels a side, and screens at
// least kMinSide (the headless screen's own limits).
extern const int kMinSide;
extern const int kMaxSide;
extern const int kMaxJobs;

// False with a one-line reason on a bad command line, an option of the
// other method among them. Values of the symmetric method that depend on
// the picture are checked once it is read (sirds::ValidateParams).
bool ParseOptions(const std::vector<std::string>& args, RenderOptions* options, std::string* error);

}  // namespace render
