// gdi_internal.h — device contexts and GDI objects as the rest of the platform
// sees them: USER makes window DCs through here, text and control painting
// draw through the clip of a DC.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "device/screen.h"
#include "device/screen_changes.h"
#include "device/surface.h"
#include "win16/types.h"

namespace plat {

// ---- Objects ---------------------------------------------------------------
enum class GdiKind : uint8_t { Bitmap, Palette, Brush, Pen, Font };

struct GdiObject {
    explicit GdiObject(GdiKind k) : kind(k) {}
    virtual ~GdiObject() = default;
    GdiKind kind;
    bool stock = false;  // stock objects are never deleted
};

struct BitmapObject : GdiObject {
    BitmapObject() : GdiObject(GdiKind::Bitmap) {}
    Surface surface;
    HDC selectedInto = 0;  // a bitmap is selected into at most one memory DC
};

struct PaletteObject : GdiObject {
    PaletteObject() : GdiObject(GdiKind::Palette) {}
    std::vector<PALETTEENTRY> entries;
    std::vector<uint8_t> toSystem;  // logical index -> system index, set by RealizePalette
};

struct BrushObject : GdiObject {
    BrushObject() : GdiObject(GdiKind::Brush) {}
    COLORREF colour = 0;
    bool hollow = false;
};

struct PenObject : GdiObject {
    PenObject() : GdiObject(GdiKind::Pen) {}
    int16_t style = 0;
    int16_t width = 1;
    COLORREF colour = 0;
};

struct FontObject : GdiObject {
    FontObject() : GdiObject(GdiKind::Font) {}
    LOGFONT logFont{};
};

// The table of GDI objects (bitmaps, palettes, brushes, pens, fonts).
HGDIOBJ AddGdiObject(std::unique_ptr<GdiObject> object);  // 0 when the table is full
GdiObject* GetGdiObject(HGDIOBJ h);
template <typename T>
T* GetGdiObjectAs(HGDIOBJ h, GdiKind kind) {
    GdiObject* o = GetGdiObject(h);
    return (o && o->kind == kind) ? static_cast<T*>(o) : nullptr;
}
inline BitmapObject* BitmapOf(HBITMAP h) { return GetGdiObjectAs<BitmapObject>(h, GdiKind::Bitmap); }
inline PaletteObject* PaletteOf(HPALETTE h) { return GetGdiObjectAs<PaletteObject>(h, GdiKind::Palette); }

// ---- Device contexts ------------------------------------------------------------
struct DeviceContext {
    enum class Kind : uint8_t { Window, Memory } kind = Kind::Window;
    HWND hwnd = 0;              // window DCs: the window, for ReleaseDC/EndPaint
    POINT origin{0, 0};         // where logical (0,0) lies on the target
    std::vector<RECT> clip;     // visible parts, in target coordinates; empty: nothing visible
    HBITMAP bitmap = 0;         // memory DCs: the selected bitmap
    HPALETTE palette = 0;       // the selected logical palette (0: the default palette)
    bool paletteBackground = false;  // selected with SelectPalette(..., TRUE): realized as a background palette
    HBRUSH brush = 0;
    HPEN pen = 0;
    HFONT font = 0;
    COLORREF textColour = 0x000000;
    COLORREF bkColour = 0xFFFFFF;
    int16_t bkMode = 2;  // OPAQUE
    int16_t stretchMode = 1;  // BLACKONWHITE
    POINT penPos{0, 0};
};

DeviceContext* GetDeviceContext(HDC hdc);

// The surface a DC draws on: the virtual screen for window DCs, the selected
// bitmap for memory DCs (nullptr when none is selected).
Surface* TargetOf(DeviceContext& dc);

// Window DCs, made by USER: origin is the client origin on the screen, clip the
// window's visible region on the screen.
HDC CreateWindowDC(HWND hwnd, POINT origin, std::vector<RECT> clip);
bool DestroyWindowDC(HDC hdc);

// A logical colour as a pixel value of the DC's target format.
uint32_t PixelForColour(DeviceContext& dc, COLORREF colour);

// Fills a rectangle given in logical coordinates with a pixel value, through the
// DC's clip, and reports the change to the screen when the target is the screen.
void FillPixels(DeviceContext& dc, const RECT& logical, uint32_t value);
// Sets single pixels (logical coordinates) through the clip; for glyphs and lines.
void PlotPixel(DeviceContext& dc, int x, int y, uint32_t value);

// ---- The virtual screen -------------------------------------------------------------
// Save-under for pop-up windows: copy a screen rectangle out, and put it back.
Surface SaveScreenRect(const RECT& r);
void RestoreScreenRect(const RECT& r, const Surface& saved);

}  // namespace plat
