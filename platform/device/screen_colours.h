// screen_colours.h — what the screen's pixel values show: an index into the
// 16 standard colours (4 bits), an index into the hardware palette (8 bits),
// or the colour itself (24 bits). GDI loads the hardware palette when it
// realizes palettes (gdi/system_palette.h); back ends read it to present.
#pragma once

#include <array>
#include <cstdint>

#include "device/surface.h"

namespace plat {

// The 16 colours of the 4-bit format, in the order of the colour table that
// GetDIBits reports for 4-bit DIBs.
const std::array<Rgb, 16>& StandardColours();

class HardwarePalette {
public:
    static constexpr int kSize = 256;
    using Colours = std::array<Rgb, kSize>;

    static HardwarePalette& Instance();

    // What the display shows after a reset: the 20 static colours at 0..9
    // and 246..255, and in the free entries between them a 6x6x6 colour cube
    // followed by a grey ramp.
    static const Colours& StartingColours();

    Rgb At(int index) const { return colours_[index]; }
    const Colours& Entries() const { return colours_; }
    // Replaces the entries; the version goes up when any of them changed.
    void Load(const Colours& colours);
    // Goes up on every change of an entry, so presenters know to redraw.
    uint32_t Version() const { return version_; }

private:
    HardwarePalette() : colours_(StartingColours()) {}
    Colours colours_;
    uint32_t version_ = 0;
};

Rgb PixelToRgb(uint32_t value, PixelFormat format);

}  // namespace plat
