// system_palette.h — the hardware palette of the 256-colour screen, the 16
// standard colours, and colour matching. Colour matching lives here only:
// nearest colour by squared RGB distance, lowest index on ties.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "gdi/surface.h"
#include "win16/types.h"

namespace plat {

// The 16 colours of the 4-bit format, in the order of the colour table that
// GetDIBits reports for 4-bit DIBs.
const std::array<Rgb, 16>& StandardColours();
uint8_t NearestStandardColour(Rgb c);

class SystemPalette {
public:
    static constexpr int kSize = 256;
    static constexpr int kFirstFree = 10;
    static constexpr int kLastFree = 245;

    static SystemPalette& Instance();

    // The 20 static colours at 0..9 and 246..255; the free entries hold a
    // 6x6x6 colour cube followed by a grey ramp.
    void Reset();

    Rgb At(int index) const { return colours_[index]; }
    const std::array<Rgb, kSize>& Colours() const { return colours_; }
    uint8_t Nearest(Rgb c) const;

    // Realizes a logical palette. In the foreground the palette takes the free
    // entries from the first on: colours equal to a static colour map to it,
    // the rest get free entries while there are any, then the nearest entry.
    // In the background it only matches. Returns logical index -> system index.
    std::vector<uint8_t> Realize(const std::vector<PALETTEENTRY>& entries, bool background);

    // Goes up on every change of an entry, so presenters know to redraw.
    uint32_t Version() const { return version_; }

private:
    SystemPalette();
    std::array<Rgb, kSize> colours_{};
    uint32_t version_ = 0;
};

// Pixel value <-> colour for a pixel format, through the standard colours or
// the system palette.
Rgb PixelToRgb(uint32_t value, PixelFormat format);
uint32_t RgbToPixel(Rgb c, PixelFormat format);

}  // namespace plat
