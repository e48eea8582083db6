// png_format.h — the numbers of the PNG format that its reader and writers
// share: the file's signature, the colour types, the row filters and the
// byte order of its numbers.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>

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

// Paeth's predictor, written without branches: a stereogram's random dots
// leave its choices to chance, which a branch would mispredict half the time.
inline uint8_t PngPaeth(int left, int above, int corner) {
    const int pa = std::abs(above - corner), pb = std::abs(left - corner), pc = std::abs(left + above - 2 * corner);
    const int nearer = pa <= pb ? left : above;
    return static_cast<uint8_t>(std::min(pa, pb) <= pc ? nearer : corner);
}

inline uint32_t PngBigEndian32(const uint8_t* p) {
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

}  // namespace plat
