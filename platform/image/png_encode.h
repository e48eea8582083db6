// png_encode.h — PNG files made in memory: pictures of RGB bytes or of
// palette indices, their rows deflated by libdeflate.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "image/image_result.h"
#include "image/rgb_image.h"

namespace plat {

struct PngPicture {
    int width = 0;
    int height = 0;
    int bitsPerPixel = 24;         // 24: red, green, blue bytes; 8 or 4: indices (4: two a byte, high nibble left)
    std::span<const Rgb> palette;  // the colours of the indices: at most 256, or 16 for 4 bits;
                                   // none for 8 bits: the bytes are greys
    const uint8_t* rows = nullptr;  // the top row first
    size_t stride = 0;              // bytes from one row to the next
    bool filterRows = true;         // RGB and grey rows filtered; false for pictures whose rows repeat
                                    // along themselves (stereograms), which pack better unfiltered
};

// The whole file; refused for a picture without pixels or beyond the limits.
ImageResult EncodePng(const PngPicture& picture, std::string* file);

}  // namespace plat
