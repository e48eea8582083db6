// palettes.cpp — logical palettes: creation, their entries, nearest entry.
#include <cstring>

#include "gdi/caller_memory.h"
#include "gdi/gdi_internal.h"
#include "win16/gdi.h"

namespace plat {
namespace {

constexpr size_t kMaxEntries = 256;
constexpr size_t kLogPaletteHeader = 2 * sizeof(WORD);

int DistanceSquared(const PALETTEENTRY& e, COLORREF c) {
    int dr = e.peRed - GetRValue(c), dg = e.peGreen - GetGValue(c), db = e.peBlue - GetBValue(c);
    return dr * dr + dg * dg + db * db;
}

// Entries [start, start + count) that exist, and fit where they are written.
size_t EntriesToCopy(const PaletteObject& p, UINT start, UINT count, const void* out) {
    if (start >= p.entries.size()) return 0;
    size_t n = std::min<size_t>(count, p.entries.size() - start);
    return BytesAt(out, n * sizeof(PALETTEENTRY)) / sizeof(PALETTEENTRY);
}

}  // namespace

}  // namespace plat

// A copy of 1 to 256 entries; the LOGPALETTE is read no further than its block.
HPALETTE CreatePalette(const LOGPALETTE* lplgpl) {
    if (lplgpl == nullptr || plat::BytesAt(lplgpl, plat::kLogPaletteHeader) < plat::kLogPaletteHeader) return 0;
    size_t n = lplgpl->palNumEntries;
    if (n == 0 || n > plat::kMaxEntries) return 0;
    size_t bytes = plat::kLogPaletteHeader + n * sizeof(PALETTEENTRY);
    if (plat::BytesAt(lplgpl, bytes) < bytes) return 0;
    auto palette = std::make_unique<plat::PaletteObject>();
    palette->entries.assign(lplgpl->palPalEntry, lplgpl->palPalEntry + n);
    return plat::AddGdiObject(std::move(palette));
}

// A null lppe asks for the number of entries.
UINT GetPaletteEntries(HPALETTE hpal, UINT iStart, UINT cEntries, PALETTEENTRY* lppe) {
    plat::PaletteObject* p = plat::PaletteOf(hpal);
    if (p == nullptr) return 0;
    if (lppe == nullptr) return static_cast<UINT>(p->entries.size());
    size_t n = plat::EntriesToCopy(*p, iStart, cEntries, lppe);
    if (n) std::memcpy(lppe, p->entries.data() + iStart, n * sizeof(PALETTEENTRY));
    return static_cast<UINT>(n);
}

// Nearest by squared RGB distance, lowest index on ties: a logical palette has
// no static colours to prefer.
UINT GetNearestPaletteIndex(HPALETTE hpal, COLORREF clrref) {
    plat::PaletteObject* p = plat::PaletteOf(hpal);
    if (p == nullptr || p->entries.empty()) return 0;
    size_t best = 0;
    for (size_t i = 1; i < p->entries.size(); ++i) {
        if (plat::DistanceSquared(p->entries[i], clrref) < plat::DistanceSquared(p->entries[best], clrref)) best = i;
    }
    return static_cast<UINT>(best);
}
