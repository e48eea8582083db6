// depth_map.cpp — the depth converters.
#include "depth_map.h"

namespace sirds {

namespace {

// scale maps a sample to z; a sample count that does not fit gives an empty map.
template <typename Sample, typename Scale>
DepthMap Convert(int width, int height, std::span<const Sample> samples, DepthOrientation orientation, Scale scale) {
    DepthMap map;
    // Both sizes are known to be positive before the casts, as a negative int would become a huge
    // size_t. The product is taken in size_t so that a large picture cannot overflow int.
    if (width <= 0 || height <= 0 || samples.size() != static_cast<size_t>(width) * static_cast<size_t>(height))
        return map;
    map.width = width;
    map.height = height;
    map.z.resize(samples.size());
    bool flip = orientation.reverse != orientation.crossEyed;
    for (size_t i = 0; i < samples.size(); ++i) {
        float z = scale(samples[i]);
        // With v = 51 in 8-bit grey, scale gives 0.2, and a flip stores 0.8.
        map.z[i] = flip ? 1.0f - z : z;
    }
    return map;
}

}  // namespace

DepthMap DepthFromGrey8(int width, int height, std::span<const uint8_t> values, DepthOrientation orientation) {
    return Convert(width, height, values, orientation, [](uint8_t v) { return static_cast<float>(v / 255.0); });
}

DepthMap DepthFromGrey16(int width, int height, std::span<const uint16_t> values, DepthOrientation orientation) {
    return Convert(width, height, values, orientation, [](uint16_t v) { return static_cast<float>(v / 65535.0); });
}

DepthMap DepthFromRgb(const RgbImage& picture, DepthOrientation orientation) {
    // The channels are promoted to int before they are added, so the sum can reach 765 without
    // wrapping at 255: pure red gives 255 / 765, a third.
    return Convert(picture.width, picture.height, std::span<const Rgb>(picture.pixels), orientation,
                   [](Rgb p) { return static_cast<float>((p.r + p.g + p.b) / 765.0); });
}

}  // namespace sirds
