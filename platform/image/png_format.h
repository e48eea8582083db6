// png_format.h — the numbers of the PNG format that its reader and writers
// share: the file's signature and the colour types.
#pragma once

#include <cstdint>

namespace plat {

constexpr uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

enum PngColourType : uint8_t {
    kPngGrey = 0,
    kPngRgb = 2,
    kPngPalette = 3,
    kPngGreyAlpha = 4,
    kPngRgba = 6,
};

}  // namespace plat
