// system_palette.cpp — the 256-entry hardware palette, the 16 standard colours
// and nearest-colour matching.
#include "gdi/system_palette.h"

#include <algorithm>

namespace plat {
namespace {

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
    Hex(0x000000), Hex(0x800000), Hex(0x008000), Hex(0x808000), Hex(0x000080),
    Hex(0x800080), Hex(0x008080), Hex(0xC0C0C0), Hex(0xC0DCC0), Hex(0xA6CAF0),
    Hex(0xFFFBF0), Hex(0xA0A0A4), Hex(0x808080), Hex(0xFF0000), Hex(0x00FF00),
    Hex(0xFFFF00), Hex(0x0000FF), Hex(0xFF00FF), Hex(0x00FFFF), Hex(0xFFFFFF),
};
constexpr int kStaticHalf = 10;
constexpr int kCubeLevels = 6;
constexpr int kCubeStep = 51;
constexpr int kGreySteps = 20;

int DistanceSquared(Rgb a, Rgb b) {
    int dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b;
    return dr * dr + dg * dg + db * db;
}

// Index of the nearest of colours, lowest index on ties.
template <size_t N>
int NearestIn(const std::array<Rgb, N>& colours, Rgb c) {
    int best = 0;
    int bestDistance = DistanceSquared(colours[0], c);
    for (size_t i = 1; i < N && bestDistance != 0; ++i) {
        int d = DistanceSquared(colours[i], c);
        if (d < bestDistance) {
            bestDistance = d;
            best = static_cast<int>(i);
        }
    }
    return best;
}

uint32_t Pack(Rgb c) { return (static_cast<uint32_t>(c.r) << 16) | (static_cast<uint32_t>(c.g) << 8) | c.b; }

Rgb ColourOf(const PALETTEENTRY& e) { return Rgb{e.peRed, e.peGreen, e.peBlue}; }

// The system index of a static colour, or -1.
int StaticIndexOf(Rgb c) {
    for (int i = 0; i < static_cast<int>(kStatic.size()); ++i) {
        if (kStatic[i] == c) return i < kStaticHalf ? i : SystemPalette::kLastFree + 1 + (i - kStaticHalf);
    }
    return -1;
}

// Exact answers of SystemPalette::Nearest, direct-mapped, valid for one version.
struct NearestMemo {
    static constexpr int kBits = 16;
    struct Slot {
        uint32_t key = 0;
        uint8_t index = 0;
        bool filled = false;
    };
    std::vector<Slot> slots = std::vector<Slot>(size_t{1} << kBits);
    uint32_t version = 0;

    void Clear(uint32_t newVersion) {
        std::fill(slots.begin(), slots.end(), Slot{});
        version = newVersion;
    }
};

std::array<Rgb, SystemPalette::kSize> StartingColours() {
    std::array<Rgb, SystemPalette::kSize> colours{};
    for (int i = 0; i < kStaticHalf; ++i) {
        colours[i] = kStatic[i];
        colours[SystemPalette::kLastFree + 1 + i] = kStatic[kStaticHalf + i];
    }
    int next = SystemPalette::kFirstFree;
    for (int r = 0; r < kCubeLevels; ++r)
        for (int g = 0; g < kCubeLevels; ++g)
            for (int b = 0; b < kCubeLevels; ++b)
                colours[next++] = Rgb{static_cast<uint8_t>(r * kCubeStep), static_cast<uint8_t>(g * kCubeStep),
                                      static_cast<uint8_t>(b * kCubeStep)};
    // Greys strictly between black and white, which the cube already has.
    for (int k = 1; k <= kGreySteps; ++k) {
        auto level = static_cast<uint8_t>((255 * k + (kGreySteps + 1) / 2) / (kGreySteps + 1));
        colours[next++] = Rgb{level, level, level};
    }
    return colours;
}

// Foreground realization: static colours keep their entries, each other colour
// takes the next free entry (a repeated colour shares the first one). Returns
// the logical indices left over once the free entries have run out.
std::vector<size_t> TakeFreeEntries(const std::vector<PALETTEENTRY>& entries, std::array<Rgb, SystemPalette::kSize>& colours,
                                    std::vector<uint8_t>& toSystem, bool* changed) {
    std::vector<size_t> unplaced;
    int nextFree = SystemPalette::kFirstFree;
    for (size_t i = 0; i < entries.size(); ++i) {
        Rgb c = ColourOf(entries[i]);
        int index = StaticIndexOf(c);
        if (index < 0) {
            auto taken = std::find(colours.begin() + SystemPalette::kFirstFree, colours.begin() + nextFree, c);
            if (taken != colours.begin() + nextFree) index = static_cast<int>(taken - colours.begin());
        }
        if (index < 0 && nextFree <= SystemPalette::kLastFree) {
            *changed |= !(colours[nextFree] == c);
            colours[nextFree] = c;
            index = nextFree++;
        }
        if (index < 0) {
            unplaced.push_back(i);
        } else {
            toSystem[i] = static_cast<uint8_t>(index);
        }
    }
    return unplaced;
}

}  // namespace

const std::array<Rgb, 16>& StandardColours() { return kStandard; }

uint8_t NearestStandardColour(Rgb c) { return static_cast<uint8_t>(NearestIn(kStandard, c)); }

SystemPalette& SystemPalette::Instance() {
    static SystemPalette palette;
    return palette;
}

SystemPalette::SystemPalette() : colours_(StartingColours()) {}

void SystemPalette::Reset() {
    auto start = StartingColours();
    if (start == colours_) return;
    colours_ = start;
    ++version_;
}

// Desktop capture asks once per pixel, so answers are remembered exactly, per
// colour, for as long as the palette stays as it is.
uint8_t SystemPalette::Nearest(Rgb c) const {
    static NearestMemo memo;
    if (memo.version != version_) memo.Clear(version_);
    uint32_t key = Pack(c);
    NearestMemo::Slot& slot = memo.slots[(key * 2654435761u) >> (32 - NearestMemo::kBits)];
    if (!slot.filled || slot.key != key) slot = NearestMemo::Slot{key, static_cast<uint8_t>(NearestIn(colours_, c)), true};
    return slot.index;
}

std::vector<uint8_t> SystemPalette::Realize(const std::vector<PALETTEENTRY>& entries, bool background) {
    std::vector<uint8_t> toSystem(entries.size());
    std::vector<size_t> unplaced;
    if (background) {
        for (size_t i = 0; i < entries.size(); ++i) unplaced.push_back(i);
    } else {
        bool changed = false;
        unplaced = TakeFreeEntries(entries, colours_, toSystem, &changed);
        if (changed) ++version_;
    }
    for (size_t i : unplaced) toSystem[i] = Nearest(ColourOf(entries[i]));
    return toSystem;
}

Rgb PixelToRgb(uint32_t value, PixelFormat format) {
    switch (format) {
        case PixelFormat::Bpp4:
            return kStandard[value & 0x0F];
        case PixelFormat::Bpp8:
            return SystemPalette::Instance().At(value & 0xFF);
        case PixelFormat::Bpp24:
            return Hex(value & 0xFFFFFF);
    }
    return Rgb{};
}

uint32_t RgbToPixel(Rgb c, PixelFormat format) {
    switch (format) {
        case PixelFormat::Bpp4:
            return NearestStandardColour(c);
        case PixelFormat::Bpp8:
            return SystemPalette::Instance().Nearest(c);
        case PixelFormat::Bpp24:
            return Pack(c);
    }
    return 0;
}

}  // namespace plat
