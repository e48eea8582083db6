// xrgb_converter.h — the virtual screen as the 32-bit XRGB pixels of wl_shm
// buffers, a changed rectangle at a time.
#pragma once

#include <array>
#include <cstdint>

#include "device/box.h"
#include "device/surface.h"

namespace plat {

class XrgbConverter {
public:
    // True when the hardware palette changed since the last conversion, so
    // that everything shown must be converted again.
    bool PaletteChanged(PixelFormat format) const;
    // Converts part (screen coordinates, inside the screen) into pixels,
    // whose top-left pixel shows the screen point origin.
    void Convert(const Surface& screen, const Box& part, uint32_t* pixels, int strideBytes, int originX, int originY);

private:
    void RebuildTable(PixelFormat format);

    std::array<uint32_t, 256> indexed_{};  // palette index -> XRGB
    uint32_t tableVersion_ = 0;
    PixelFormat tableFormat_ = PixelFormat::Bpp24;
    bool tableBuilt_ = false;
};

}  // namespace plat
