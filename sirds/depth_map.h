// depth_map.h — depth z in [0, 1] per pixel (1 nearest), from the depth
// pictures users give: 8- and 16-bit grey, or colour.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "rgb_image.h"

namespace sirds {

struct DepthMap {
    int width = 0;
    int height = 0;
    std::vector<float> z;  // row-major, top row first

    const float* Row(int y) const { return z.data() + static_cast<size_t>(y) * width; }
    float* Row(int y) { return z.data() + static_cast<size_t>(y) * width; }
};

// Both turn z into 1 - z: reverse because the picture has dark near, cross-eyed
// viewing because it swaps which eye sees which copy. Together they cancel.
struct DepthOrientation {
    bool reverse = false;
    bool crossEyed = false;
};

// z = value / 255, value / 65535 or (r + g + b) / 765. values holds
// width x height samples; any other count gives an empty map.
DepthMap DepthFromGrey8(int width, int height, std::span<const uint8_t> values, DepthOrientation orientation = {});
DepthMap DepthFromGrey16(int width, int height, std::span<const uint16_t> values, DepthOrientation orientation = {});
DepthMap DepthFromRgb(const RgbImage& picture, DepthOrientation orientation = {});

}  // namespace sirds
