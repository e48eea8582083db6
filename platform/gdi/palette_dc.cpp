// palette_dc.cpp — palettes in device contexts: selecting, realizing into the
// system palette, and reading the system palette back.
#include "device/box.h"
#include "device/screen.h"
#include "gdi/caller_memory.h"
#include "gdi/dc_selection.h"
#include "gdi/system_palette.h"
#include "win16/gdi.h"

namespace plat {
namespace {

bool PaletteScreen() { return ScreenFormat() == PixelFormat::Bpp8; }

}  // namespace

}  // namespace plat

// A DC starts with the default palette, so the first selection returns it.
HPALETTE SelectPalette(HDC hdc, HPALETTE hpal, BOOL fPalBack) {
    plat::DeviceContext* dc = plat::GetDeviceContext(hdc);
    if (dc == nullptr || plat::GetGdiObjectAs<plat::PaletteObject>(hpal, plat::GdiKind::Palette) == nullptr) return 0;
    HPALETTE previous = dc->palette;
    dc->palette = hpal;
    dc->paletteBackground = fPalBack != FALSE;
    return previous;
}

// Only the palette screen has a system palette to realize into. The mapping
// is kept with the palette for drawing; pixels on the screen keep their
// indices, so a changed system palette changes how the whole screen looks.
UINT RealizePalette(HDC hdc) {
    plat::DeviceContext* dc = plat::GetDeviceContext(hdc);
    if (dc == nullptr || !plat::PaletteScreen()) return 0;
    plat::PaletteObject& palette = plat::PaletteOf(*dc);
    plat::SystemPalette& system = plat::SystemPalette::Instance();
    uint32_t before = system.Version();
    palette.toSystem = system.Realize(palette.entries, dc->paletteBackground);
    if (system.Version() != before) plat::ScreenChanged(plat::ToRect(plat::BoundsOf(plat::Screen())));
    return static_cast<UINT>(palette.entries.size());
}

// A null lppe asks for the palette's size.
UINT GetSystemPaletteEntries(HDC hdc, UINT iStart, UINT cEntries, PALETTEENTRY* lppe) {
    if (plat::GetDeviceContext(hdc) == nullptr || !plat::PaletteScreen()) return 0;
    if (lppe == nullptr) return plat::SystemPalette::kSize;
    if (iStart >= plat::SystemPalette::kSize) return 0;
    size_t n = std::min<size_t>(cEntries, plat::SystemPalette::kSize - iStart);
    n = plat::BytesAt(lppe, n * sizeof(PALETTEENTRY)) / sizeof(PALETTEENTRY);
    const plat::SystemPalette& system = plat::SystemPalette::Instance();
    for (size_t i = 0; i < n; ++i) {
        plat::Rgb c = system.At(static_cast<int>(iStart + i));
        lppe[i] = PALETTEENTRY{c.r, c.g, c.b, 0};
    }
    return static_cast<UINT>(n);
}
