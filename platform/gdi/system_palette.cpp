// system_palette.cpp — realization of logical palettes and nearest-colour
// matching.
#include "gdi/system_palette.h"

#include <algorithm>

#include "win16/gdi.h"

namespace plat {
namespace {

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
    const HardwarePalette::Colours& start = HardwarePalette::StartingColours();
    for (int i = 0; i < SystemPalette::kSize; ++i) {
        if (i == SystemPalette::kFirstFree) i = SystemPalette::kLastFree + 1;
        if (start[i] == c) return i;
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

// Foreground realization: static colours keep their entries, each other colour
// takes the next free entry (a repeated colour shares the first one); an entry
// marked PC_NOCOLLAPSE takes the next free entry whatever its colour, as on
// Windows. Returns the logical indices left over once the free entries have
// run out.
std::vector<size_t> TakeFreeEntries(const std::vector<PALETTEENTRY>& entries, std::array<Rgb, SystemPalette::kSize>& colours,
                                    std::vector<uint8_t>& toSystem) {
    std::vector<size_t> unplaced;
    int nextFree = SystemPalette::kFirstFree;
    for (size_t i = 0; i < entries.size(); ++i) {
        Rgb c = ColourOf(entries[i]);
        const bool collapse = !(entries[i].peFlags & PC_NOCOLLAPSE);
        int index = collapse ? StaticIndexOf(c) : -1;
        if (index < 0 && collapse) {
            auto taken = std::find(colours.begin() + SystemPalette::kFirstFree, colours.begin() + nextFree, c);
            if (taken != colours.begin() + nextFree) index = static_cast<int>(taken - colours.begin());
        }
        if (index < 0 && nextFree <= SystemPalette::kLastFree) {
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

uint8_t NearestStandardColour(Rgb c) { return static_cast<uint8_t>(NearestIn(StandardColours(), c)); }

SystemPalette& SystemPalette::Instance() {
    static SystemPalette palette;
    return palette;
}

SystemPalette::SystemPalette() = default;

void SystemPalette::Reset() { HardwarePalette::Instance().Load(HardwarePalette::StartingColours()); }

// Desktop capture asks once per pixel, so answers are remembered exactly, per
// colour, for as long as the palette stays as it is.
uint8_t SystemPalette::Nearest(Rgb c) const {
    static NearestMemo memo;
    if (memo.version != Version()) memo.Clear(Version());
    uint32_t key = Pack(c);
    NearestMemo::Slot& slot = memo.slots[(key * 2654435761u) >> (32 - NearestMemo::kBits)];
    if (!slot.filled || slot.key != key) slot = NearestMemo::Slot{key, static_cast<uint8_t>(NearestIn(Colours(), c)), true};
    return slot.index;
}

std::vector<uint8_t> SystemPalette::Realize(const std::vector<PALETTEENTRY>& entries, bool background) {
    std::vector<uint8_t> toSystem(entries.size());
    std::vector<size_t> unplaced;
    if (background) {
        for (size_t i = 0; i < entries.size(); ++i) unplaced.push_back(i);
    } else {
        HardwarePalette::Colours colours = Colours();
        unplaced = TakeFreeEntries(entries, colours, toSystem);
        HardwarePalette::Instance().Load(colours);
    }
    for (size_t i : unplaced) toSystem[i] = Nearest(ColourOf(entries[i]));
    return toSystem;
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
