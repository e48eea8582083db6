// window_dc.cpp — visible regions, GetDC and ReleaseDC.
#include "user/window_dc.h"

#include <algorithm>

#include "gdi/gdi_internal.h"
#include "user/window_tree.h"
#include "win16/user.h"

namespace plat {
namespace {

Box VisibleClientBox(HWND hwnd) {
    Box box = Intersect(ClientBoxOnScreen(hwnd), ScreenBox());
    // Climbs from the window to its top-level window, cutting the box by each parent's client
    // area. The last step uses the top-level window's client area, and its own parent field is not
    // consulted.
    for (Window* w = GetWindowPtr(hwnd); w && !IsTopLevel(*w); w = GetWindowPtr(w->parent)) {
        box = Intersect(box, ClientBoxOnScreen(w->parent));
    }
    return box;
}

}  // namespace

Region VisibleRegion(HWND hwnd) {
    if (!IsWindowVisible(hwnd)) return Region{};
    Box client = VisibleClientBox(hwnd);
    if (client.Empty()) return Region{};
    Region region{ToRect(client)};
    HWND top = TopLevelOf(hwnd);
    for (HWND front : ZOrder()) {
        // ZOrder runs from front to back, so everything from the window's own top-level window
        // onwards lies behind and hides nothing. A client of 0,0,100,100 with a visible window at
        // 50,0,150,100 in front keeps 0,0,50,100.
        if (front == top) break;
        if (GetWindowPtr(front)->visible) region = SubtractFromRegion(region, WindowBoxOnScreen(front));
    }
    return region;
}

HDC CreateDCForArea(HWND hwnd, const Region& area) {
    POINT origin = ClientOriginOnScreen(hwnd);
    Region clip;
    Region visible = VisibleRegion(hwnd);
    for (const RECT& part : OffsetRegion(area, origin.x, origin.y)) {
        Region piece = ClipRegion(visible, ToBox(part));
        // Plain appending is enough: the parts of area do not overlap, nor do the pieces of
        // visible, so no pixel ends up in the clip twice.
        clip.insert(clip.end(), piece.begin(), piece.end());
    }
    return CreateWindowDC(hwnd, origin, std::move(clip));
}

}  // namespace plat

HDC GetDC(HWND hwnd) {
    if (!hwnd) {
        plat::Box screen = plat::ScreenBox();
        return plat::CreateWindowDC(0, POINT{0, 0}, plat::Region{plat::ToRect(screen)});
    }
    if (!plat::GetWindowPtr(hwnd)) return 0;
    return plat::CreateWindowDC(hwnd, plat::ClientOriginOnScreen(hwnd), plat::VisibleRegion(hwnd));
}

int16_t ReleaseDC(HWND hwnd, HDC hdc) {
    plat::DeviceContext* dc = plat::GetDeviceContext(hdc);
    // The caller must name the same window that the DC records; a DC of another kind or another
    // window is left alone and 0 is returned.
    if (!dc || dc->kind != plat::DeviceContext::Kind::Window || dc->hwnd != hwnd) return 0;
    return plat::DestroyWindowDC(hdc) ? 1 : 0;
}
