// surface.h — pixel memory: the virtual screen, memory bitmaps, decoded DIBs.
//
// Pixel values are palette indices in the 4- and 8-bit formats (4 bits: two
// pixels a byte, the high nibble on the left) and blue, green, red bytes in
// the 24-bit format. Rows are top-down and padded to a multiple of 2 bytes,
// the layout of a Windows 3.x device-dependent bitmap.
#pragma once

#include <cstdint>
#include <vector>

#include "image/rgb_image.h"
#include "win16/types.h"

namespace plat {

enum class PixelFormat : uint8_t { Bpp4 = 4, Bpp8 = 8, Bpp24 = 24 };

class Surface {
public:
    Surface() = default;
    Surface(int width, int height, PixelFormat format);

    int Width() const { return width_; }
    int Height() const { return height_; }
    PixelFormat Format() const { return format_; }
    int Stride() const { return stride_; }
    int BitsPerPixel() const { return static_cast<int>(format_); }

    uint8_t* Row(int y) { return bits_.data() + static_cast<size_t>(y) * stride_; }
    const uint8_t* Row(int y) const { return bits_.data() + static_cast<size_t>(y) * stride_; }
    uint8_t* Bits() { return bits_.data(); }
    const uint8_t* Bits() const { return bits_.data(); }
    size_t SizeBytes() const { return bits_.size(); }

    // Index (4/8 bits) or 0x00RRGGBB (24 bits). x, y must lie inside.
    uint32_t Get(int x, int y) const;
    void Set(int x, int y, uint32_t value);

    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    static int StrideFor(int width, PixelFormat format);

private:
    int width_ = 0;
    int height_ = 0;
    PixelFormat format_ = PixelFormat::Bpp8;
    int stride_ = 0;
    std::vector<uint8_t> bits_;
};

}  // namespace plat
