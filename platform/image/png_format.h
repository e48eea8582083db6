// png_format.h — the numbers of the PNG format that its reader and writers
// share: the file's signature, the colour types, the row filters and the
// byte order of its numbers.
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

// The filter a row's first byte names.
enum PngFilter : uint8_t { kPngNoFilter, kPngSub, kPngUp, kPngAverage, kPngPaeth };

inline uint32_t PngBigEndian32(const uint8_t* p) {
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

}  // namespace plat
