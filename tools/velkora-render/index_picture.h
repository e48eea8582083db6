// index_picture.h — a picture as the screen holds it: rows of palette
// indices, 8 bits a pixel or 4 (two a byte, the high nibble on the left),
// with the colour of each index. The rows live in memory that the worker
// processes share, so that they can be made in place.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "image/rgb_image.h"
#include "worker_processes.h"

namespace render {

struct IndexPicture {
    int width = 0;
    int height = 0;
    int bitsPerPixel = 8;  // 8 or 4
    size_t stride = 0;     // bytes from one row to the next
    SharedBytes pixels;
    std::vector<plat::Rgb> colours;  // 256, or 16 for 4 bits

    uint8_t* Row(int y) const { return pixels.Data() + static_cast<size_t>(y) * stride; }
};

}  // namespace render
