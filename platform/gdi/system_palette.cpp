// system_palette.cpp — realization of logical palettes and nearest-colour
// matching.
#include "gdi/system_palette.h"

#include <algorithm>

#include "win16/gdi.h"

namespace plat {
namespace {

// The static colours win ties, so that a colour the static entries hold keeps
// its pixels when a realized palette takes the free entries.
bool IsStaticEntry(int index) { return index < SystemPalette::kFirstFree || index > SystemPalette::kLastFree; }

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

// The 16 standard colours never change; of two equally near, the lower wins.
InverseColourMap& StandardColourMap() {
    static InverseColourMap map = [] {
        InverseColourMap m;
        const std::array<bool, 16> none{};
        m.Load(StandardColours(), none);
        return m;
    }();
    return map;
}

uint8_t NearestStandardColour(Rgb c) { return StandardColourMap().Nearest(c); }

SystemPalette& SystemPalette::Instance() {
    static SystemPalette palette;
    return palette;
}

SystemPalette::SystemPalette() = default;

void SystemPalette::Reset() { HardwarePalette::Instance().Load(HardwarePalette::StartingColours()); }

// Desktop capture asks once per pixel: the map is built again only when the
// palette has changed.
InverseColourMap& SystemPalette::NearestMap() const {
    if (!mapLoaded_ || mapVersion_ != Version()) {
        std::array<bool, kSize> preferred{};
        for (int i = 0; i < kSize; ++i) preferred[i] = IsStaticEntry(i);
        map_.Load(Colours(), preferred);
        mapVersion_ = Version();
        mapLoaded_ = true;
    }
    return map_;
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
