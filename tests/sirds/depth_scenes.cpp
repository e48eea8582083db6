// depth_scenes.cpp — the test depth maps, built from grey samples as a user's
// pictures are.
#include "depth_scenes.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace stest {

// Computes depth maps by formula, without random numbers, so one size gives the same map on each
// call. Terraces, Dome and Ramp16 fill a row-major sample buffer and convert it, while Flat and
// the dome of MovingDomeFrame write float depths directly.
sirds::DepthMap Terraces(int width, int height) {
    std::vector<uint8_t> grey(static_cast<size_t>(width) * height);
    const uint8_t levels[] = {0, 170, 85, 255};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // The last % 4 wraps bands pushed past the right edge: at width 400, x = 399 and y = 1
            // give 1608 / 400 = 4, which is band 0 again.
            int band = ((x + 3 * y) * 4 / width) % 4;
            grey[static_cast<size_t>(y) * width + x] = levels[band];
        }
    return sirds::DepthFromGrey8(width, height, grey);
}

sirds::DepthMap Dome(int width, int height) {
    std::vector<uint8_t> grey(static_cast<size_t>(width) * height);
    const double radius = 0.4 * width;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Rows count four times, so the dome is a quarter as tall as it is wide.
            double d = std::hypot(x - width / 2.0, (y - height / 2.0) * 4) / radius;
            grey[static_cast<size_t>(y) * width + x] = d < 1 ? static_cast<uint8_t>(255 * std::sqrt(1 - d * d)) : 0;
        }
    return sirds::DepthFromGrey8(width, height, grey);
}

sirds::DepthMap Ramp16(int width, int height) {
    std::vector<uint16_t> values(static_cast<size_t>(width) * height);
    // 65535 * x passes a 32-bit int from x = 32769 on, hence the LL. 7 * y must stay below width -
    // 1, or the last column exceeds 65535 and wraps.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            values[static_cast<size_t>(y) * width + x] = static_cast<uint16_t>((65535LL * x + 7 * y) / (width - 1));
    return sirds::DepthFromGrey16(width, height, values);
}

sirds::DepthMap MovingDomeFrame(int width, int height, int index) {
    sirds::DepthMap depth = Terraces(width, height);
    const double radius = height * 2 / 3.0;
    for (int y = height / 2; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // At 480 x 60 the radius is 40 and the centre moves from x = 150 to 190 to 230.
            double d = std::hypot(x - (width * 5 / 16.0 + radius * index), y - height * 3 / 4.0) / radius;
            depth.Row(y)[x] = d < 1 ? static_cast<float>(std::sqrt(1 - d * d)) : 0.0f;
        }
    return depth;
}

sirds::DepthMap Flat(int width, int height, float z) {
    return sirds::DepthMap{width, height, std::vector<float>(static_cast<size_t>(width) * height, z)};
}

}  // namespace stest
