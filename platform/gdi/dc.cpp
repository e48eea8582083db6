// dc.cpp — the table of device contexts: window DCs for USER, memory DCs for
// programs, and the surface each draws on.
#include "device/box.h"
#include "gdi/dc_selection.h"
#include "gdi/stock_objects.h"
#include "kernel/handle_table.h"
#include "kernel/live_handles.h"
#include "win16/gdi.h"

namespace plat {
namespace {

size_t CountDcs();

HandleTable<DeviceContext>& Dcs() {
    static HandleTable<DeviceContext> table = [] {
        RegisterLiveCounter("dcs", &CountDcs);
        return HandleTable<DeviceContext>(HandleKind::DC);
    }();
    return table;
}

size_t CountDcs() { return Dcs().LiveCount(); }

// Every DC starts with the stock white brush, black pen, system font and the
// default palette, as on Windows.
std::unique_ptr<DeviceContext> NewDc(DeviceContext::Kind kind) {
    auto dc = std::make_unique<DeviceContext>();
    dc->kind = kind;
    dc->brush = GetStockObject(WHITE_BRUSH);
    dc->pen = GetStockObject(BLACK_PEN);
    dc->font = GetStockObject(SYSTEM_FONT);
    dc->palette = GetStockObject(DEFAULT_PALETTE);
    return dc;
}

void ReleaseSelectedBitmap(HDC hdc, DeviceContext& dc) {
    auto* bitmap = BitmapOf(dc.bitmap);
    if (bitmap && bitmap->selectedInto == hdc) bitmap->selectedInto = 0;
    dc.bitmap = 0;
}

}  // namespace

DeviceContext* GetDeviceContext(HDC hdc) { return Dcs().Get(hdc); }

Surface* TargetOf(DeviceContext& dc) {
    if (dc.kind == DeviceContext::Kind::Window) return &Screen();
    auto* bitmap = BitmapOf(dc.bitmap);
    return bitmap ? &bitmap->surface : nullptr;
}

HDC CreateWindowDC(HWND hwnd, POINT origin, std::vector<RECT> clip) {
    auto dc = NewDc(DeviceContext::Kind::Window);
    dc->hwnd = hwnd;
    dc->origin = origin;
    dc->clip = DisjointClip(clip);
    return Dcs().Add(std::move(dc));
}

bool DestroyWindowDC(HDC hdc) {
    DeviceContext* dc = GetDeviceContext(hdc);
    if (dc == nullptr || dc->kind != DeviceContext::Kind::Window) return false;
    return Dcs().Remove(hdc);
}

bool IsPaletteSelected(HPALETTE h) {
    bool selected = false;
    Dcs().ForEach([&](uint16_t, const DeviceContext& dc) { selected |= dc.palette == h; });
    return selected;
}

}  // namespace plat

// All DCs here are compatible with the screen, so hdc only has to be valid
// (or 0, the screen itself).
HDC CreateCompatibleDC(HDC hdc) {
    if (hdc != 0 && plat::GetDeviceContext(hdc) == nullptr) return 0;
    auto dc = plat::NewDc(plat::DeviceContext::Kind::Memory);
    dc->bitmap = plat::StockBitmap();
    dc->clip = {RECT{0, 0, 1, 1}};
    return plat::Dcs().Add(std::move(dc));
}

// Window DCs go back through ReleaseDC and EndPaint, not here.
BOOL DeleteDC(HDC hdc) {
    plat::DeviceContext* dc = plat::GetDeviceContext(hdc);
    if (dc == nullptr || dc->kind != plat::DeviceContext::Kind::Memory) return FALSE;
    plat::ReleaseSelectedBitmap(hdc, *dc);
    return plat::Dcs().Remove(hdc) ? TRUE : FALSE;
}
