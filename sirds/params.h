// params.h — the settings of a symmetric stereogram, what they make in
// pixels, and their check against a picture.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "rgb_image.h"

namespace sirds {

enum class DotStyle : uint8_t { Colour, Grey, BlackWhite };

// "colour", "grey" or "bw", as the command line names them; nothing for another name.
std::optional<DotStyle> DotStyleNamed(std::string_view name);

constexpr int kMaxOversample = 8;

struct Params {
    double eyeMm = 63.5;             // the viewer's eye separation
    double dpi = 96;                 // of the screen or print the picture is for
    double depthOfField = 1.0 / 3;   // mu: the near plane's distance from the far one, as a fraction
    bool hiddenSurface = true;       // link only pixels both eyes can see
    int oversample = 1;              // links at this many times the horizontal resolution
    DotStyle dots = DotStyle::Colour;
    const RgbImage* texture = nullptr;  // not owned; when set, free pixels take it instead of dots
    bool guideDots = false;          // two dots in a margin above the picture
};

// E: round(eyeMm / 25.4 x dpi) pixels, times oversample for the fine row the
// links are made in. Only for parameters that passed ValidateParams.
int EyeSeparation(const Params& params);
int FineEyeSeparation(const Params& params);

// Nothing when params suit a depth map pictureWidth pixels wide; else a
// one-line message that names the option at fault as the command line spells it.
[[nodiscard]] std::optional<std::string> ValidateParams(const Params& params, int pictureWidth);

}  // namespace sirds
