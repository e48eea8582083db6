// screen_colours.cpp — the standard colours and the hardware palette.
#include "device/screen_colours.h"

namespace plat {
namespace {

// Turns pixel values into colours. The 4-bit format reads a fixed table, the 8-bit format reads
// the one shared palette, and a 24-bit value is split into its own three bytes. The shared palette
// is created on first use from the starting colours, and Load is what replaces its entries
// afterwards.
constexpr Rgb Hex(uint32_t rrggbb) {
    return Rgb{static_cast<uint8_t>(rrggbb >> 16), static_cast<uint8_t>(rrggbb >> 8), static_cast<uint8_t>(rrggbb)};
}

constexpr std::array<Rgb, 16> kStandard = {
    Hex(0x000000), Hex(0x800000), Hex(0x008000), Hex(0x808000), Hex(0x000080), Hex(0x800080),
    Hex(0x008080), Hex(0x808080), Hex(0xC0C0C0), Hex(0xFF0000), Hex(0x00FF00), Hex(0xFFFF00),
    Hex(0x0000FF), Hex(0xFF00FF), Hex(0x00FFFF), Hex(0xFFFFFF),
};

// The static colours: the first ten sit at 0..9, the last ten at 246..255.
constexpr std::array<Rgb, 20> kStatic = {
    Hex(0x000000), Hex(0x800000), Hex(0x008000), Hex(0x808000), Hex(0x000080), Hex(0x800080), Hex(0x008080),
    Hex(0xC0C0C0), Hex(0xC0DCC0), Hex(0xA6CAF0), Hex(0xFFFBF0), Hex(0xA0A0A4), Hex(0x808080), Hex(0xFF0000),
    Hex(0x00FF00), Hex(0xFFFF00), Hex(0x0000FF), Hex(0xFF00FF), Hex(0x00FFFF), Hex(0xFFFFFF),
};
constexpr int kStaticHalf = 10;
constexpr int kFirstFree = kStaticHalf;
constexpr int kCubeLevels = 6;
constexpr int kCubeStep = 51;
constexpr int kGreySteps = 20;

HardwarePalette::Colours MakeStartingColours() {
    HardwarePalette::Colours colours{};
    for (int i = 0; i < kStaticHalf; ++i) {
        colours[i] = kStatic[i];
        colours[HardwarePalette::kSize - kStaticHalf + i] = kStatic[kStaticHalf + i];
    }
    // The cube takes 6 * 6 * 6 = 216 entries, 10..225, and the greys the next 20, 226..245, so
    // next ends at 246, where the upper static colours begin. A larger count in either loop would
    // overwrite those.
    int next = kFirstFree;
    for (int r = 0; r < kCubeLevels; ++r)
        for (int g = 0; g < kCubeLevels; ++g)
            for (int b = 0; b < kCubeLevels; ++b)
                colours[next++] = Rgb{static_cast<uint8_t>(r * kCubeStep), static_cast<uint8_t>(g * kCubeStep),
                                      static_cast<uint8_t>(b * kCubeStep)};
    // Greys strictly between black and white, which the cube already has.
    for (int k = 1; k <= kGreySteps; ++k) {
        // Adding half the divisor rounds to the nearest level: k = 4 gives (1020 + 10) / 21 = 49,
        // where plain division would give 48.
        auto level = static_cast<uint8_t>((255 * k + (kGreySteps + 1) / 2) / (kGreySteps + 1));
        colours[next++] = Rgb{level, level, level};
    }
    return colours;
}

}  // namespace

const std::array<Rgb, 16>& StandardColours() { return kStandard; }

const HardwarePalette::Colours& HardwarePalette::StartingColours() {
    static const Colours colours = MakeStartingColours();
    return colours;
}

HardwarePalette& HardwarePalette::Instance() {
    static HardwarePalette palette;
    return palette;
}

void HardwarePalette::Load(const Colours& colours) {
    // Loading equal entries leaves the version alone, so it causes no needless redraw.
    if (colours == colours_) return;
    colours_ = colours;
    ++version_;
}

Rgb PixelToRgb(uint32_t value, PixelFormat format) {
    switch (format) {
        case PixelFormat::Bpp4:
            // The mask keeps the index inside the 16 entries whatever the upper bits hold.
            return kStandard[value & 0x0F];
        case PixelFormat::Bpp8:
            return HardwarePalette::Instance().At(static_cast<int>(value & 0xFF));
        case PixelFormat::Bpp24:
            return Hex(value & 0xFFFFFF);
    }
    return Rgb{};
}

}  // namespace plat
