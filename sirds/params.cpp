// params.cpp — eye separation in pixels and the check of the settings.
#include "params.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace sirds {

namespace {

// Converts the eye distance from millimetres to pixels and checks the settings. Both pixel counts
// are rounded from one unrounded value. ValidateParams reports the first rule broken, or nullopt
// when all hold, and its later checks rely on the earlier ones.
constexpr double kMmPerInch = 25.4;

double EyeSeparationExact(const Params& params) { return params.eyeMm / kMmPerInch * params.dpi; }

// Shortest form that gives the value back, as the user probably typed it.
std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

}  // namespace

std::optional<DotStyle> DotStyleNamed(std::string_view name) {
    if (name == "colour") return DotStyle::Colour;
    if (name == "grey") return DotStyle::Grey;
    if (name == "bw") return DotStyle::BlackWhite;
    return std::nullopt;
}

int EyeSeparation(const Params& params) { return static_cast<int>(std::lround(EyeSeparationExact(params))); }

// Multiplies before rounding, so the result can differ from EyeSeparation times oversample: 65 mm
// at 96 dpi is 245.67 pixels, which gives 983 at oversample 4, not 4 x 246 = 984.
int FineEyeSeparation(const Params& params) {
    return static_cast<int>(std::lround(EyeSeparationExact(params) * params.oversample));
}

std::optional<std::string> ValidateParams(const Params& params, int pictureWidth) {
    if (pictureWidth <= 0) return "the depth map has no pixels";
    if (params.oversample < 1 || params.oversample > kMaxOversample)
        return "--oversample must be from 1 to " + std::to_string(kMaxOversample) + ", not " +
               std::to_string(params.oversample);
    if (!std::isfinite(params.dpi) || params.dpi <= 0) return "--dpi must be a positive number, not " + Number(params.dpi);
    if (!std::isfinite(params.eyeMm) || params.eyeMm <= 0)
        return "--eye-mm must be a positive number, not " + Number(params.eyeMm);
    // Written as a negated range so that NaN, which fails every comparison, is refused too.
    if (!(params.depthOfField > 0 && params.depthOfField <= 1))
        return "--depth-of-field must be more than 0 and at most 1, not " + Number(params.depthOfField);
    const std::string eyes = "--eye-mm " + Number(params.eyeMm) + " at --dpi " + Number(params.dpi);
    // Stays a double until it is known to fit the picture's width; only then is EyeSeparation,
    // which narrows to int, called below.
    double separation = std::round(EyeSeparationExact(params));
    if (separation > pictureWidth)
        return eyes + " gives an eye separation of " + Number(separation) +
               " pixels, wider than the picture (" + std::to_string(pictureWidth) + " pixels)";
    if (EyeSeparation(params) < 1) return eyes + " gives an eye separation of 0 pixels";
    // The product is taken in long long, since it could overflow int before the comparison.
    if (static_cast<long long>(pictureWidth) * params.oversample > std::numeric_limits<int>::max() / 2)
        return "--oversample " + std::to_string(params.oversample) + " makes the rows too long for this picture";
    const RgbImage* texture = params.texture;
    // No texture is valid. An empty one is refused because DotSource takes remainders by its width
    // and height.
    if (texture && (texture->width <= 0 || texture->height <= 0 ||
                    texture->pixels.size() != static_cast<size_t>(texture->width) * texture->height))
        return "--texture has no pixels";
    return std::nullopt;
}

}  // namespace sirds
