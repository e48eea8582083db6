// system_palette.h — the system palette of the 256-colour screen: its
// starting colours, the realization of logical palettes into the hardware
// palette (device/screen_colours.h), and colour matching. Colour matching
// lives here only: nearest colour by squared RGB distance; of entries equally
// near, a static colour, then the lowest index.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "device/screen_colours.h"
#include "device/surface.h"
#include "gdi/inverse_colour_map.h"
#include "win16/types.h"

namespace plat {

uint8_t NearestStandardColour(Rgb c);
// The same for many colours in a row.
InverseColourMap& StandardColourMap();

class SystemPalette {
public:
    static constexpr int kSize = 256;
    static constexpr int kFirstFree = 10;
    static constexpr int kLastFree = 245;

    static SystemPalette& Instance();

    // The 20 static colours at 0..9 and 246..255; the free entries hold a
    // 6x6x6 colour cube followed by a grey ramp.
    void Reset();

    Rgb At(int index) const { return HardwarePalette::Instance().At(index); }
    const std::array<Rgb, kSize>& Colours() const { return HardwarePalette::Instance().Entries(); }
    uint8_t Nearest(Rgb c) const { return NearestMap().Nearest(c); }
    // The matching of the palette as it is now, for many colours in a row
    // (valid until the palette changes).
    InverseColourMap& NearestMap() const;

    // Realizes a logical palette. In the foreground the palette takes the free
    // entries from the first on: colours equal to a static colour map to it,
    // the rest get free entries while there are any, then the nearest entry.
    // In the background it only matches. Returns logical index -> system index.
    std::vector<uint8_t> Realize(const std::vector<PALETTEENTRY>& entries, bool background);

    // Goes up on every change of an entry, so presenters know to redraw.
    uint32_t Version() const { return HardwarePalette::Instance().Version(); }

private:
    SystemPalette();

    mutable InverseColourMap map_;  // of the palette at mapVersion_
    mutable uint32_t mapVersion_ = 0;
    mutable bool mapLoaded_ = false;
};

// The pixel value of a colour for a pixel format: the nearest standard colour
// or system palette entry, or the colour itself.
uint32_t RgbToPixel(Rgb c, PixelFormat format);

}  // namespace plat
