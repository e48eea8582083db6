// update_region.cpp — InvalidateRect, ValidateRect, GetUpdateRect, and which
// window is painted next.
#include "user/update_region.h"

#include "user/region.h"
#include "user/window_dc.h"
#include "user/window_tree.h"
#include "win16/user.h"

namespace plat {
namespace {

Box ClientArea(HWND hwnd) {
    Box client = ClientBoxOnScreen(hwnd);
    return Box{0, 0, client.Width(), client.Height()};
}

bool NeedsPaint(HWND hwnd) {
    const Window* w = GetWindowPtr(hwnd);
    return w && !w->update.empty() && IsWindowVisible(hwnd);
}

// Depth first, a window before its children. A hidden window ends the search for its whole
// subtree, so visibility is settled on the way down and IsWindowVisible is not needed here.
HWND FirstToPaintIn(HWND hwnd) {
    const Window* w = GetWindowPtr(hwnd);
    if (!w->visible) return 0;
    if (!w->update.empty()) return hwnd;
    for (HWND child : w->children) {
        if (HWND found = FirstToPaintIn(child)) return found;
    }
    return 0;
}

}  // namespace

void InvalidateArea(HWND hwnd, const Box& area, bool erase) {
    Window* w = GetWindowPtr(hwnd);
    if (!w) return;
    Box part = Intersect(area, ClientArea(hwnd));
    if (part.Empty()) return;
    // Only the part inside the client area is recorded, so an update region never reaches past the
    // client area as it was when the call was made.
    AddToRegion(w->update, part);
    // The erase request sticks: a later call with erase false does not cancel it. It lasts until
    // ValidateRect empties the region or GetUpdateRect acts on it.
    w->erase = w->erase || erase;
    for (HWND child : std::vector<HWND>(w->children)) {
        // A child's rect is in its parent's client coordinates, as part is, so the two can be
        // intersected directly. Hidden children collect update regions too; FirstToPaintIn passes
        // over them while they are hidden.
        Box frame = ToBox(GetWindowPtr(child)->rect);
        Box covered = Intersect(part, frame);
        if (!covered.Empty()) InvalidateArea(child, Offset(covered, -frame.left, -frame.top), erase);
    }
}

void InvalidateWholeClient(HWND hwnd, bool erase) { InvalidateArea(hwnd, ClientArea(hwnd), erase); }

HWND NextWindowToPaint(HWND only) {
    if (only) return NeedsPaint(only) ? only : 0;
    for (HWND top : ZOrder()) {
        if (HWND found = FirstToPaintIn(top)) return found;
    }
    return 0;
}

}  // namespace plat

void InvalidateRect(HWND hwnd, const RECT* lprc, BOOL fErase) {
    if (!hwnd) {
        // The whole screen: every top-level window, lprc in screen coordinates.
        for (HWND top : std::vector<HWND>(plat::ZOrder())) {
            plat::Box client = plat::ClientBoxOnScreen(top);
            plat::Box area = lprc ? plat::ToBox(*lprc) : client;
            // Screen coordinates become client coordinates by taking off the client origin: with
            // the client at 100,50, a left top corner of 120,60 becomes 20,10. InvalidateArea then
            // cuts off whatever misses this window.
            plat::InvalidateArea(top, plat::Offset(area, -client.left, -client.top), fErase);
        }
        return;
    }
    if (!plat::GetWindowPtr(hwnd)) return;
    if (lprc) {
        plat::InvalidateArea(hwnd, plat::ToBox(*lprc), fErase);
    } else {
        plat::InvalidateWholeClient(hwnd, fErase);
    }
}

void ValidateRect(HWND hwnd, const RECT* lprc) {
    plat::Window* w = plat::GetWindowPtr(hwnd);
    if (!w) return;
    // Only this window's region shrinks; unlike InvalidateArea, this does not reach the children.
    // A null lprc validates everything.
    w->update = lprc ? plat::SubtractFromRegion(w->update, plat::ToBox(*lprc)) : plat::Region{};
    // An erase left pending on an empty region would otherwise carry over to a later invalidation
    // that did not ask for one.
    if (w->update.empty()) w->erase = false;
}

BOOL GetUpdateRect(HWND hwnd, RECT* lprc, BOOL fErase) {
    plat::Window* w = plat::GetWindowPtr(hwnd);
    if (!w || w->update.empty()) {
        if (lprc) *lprc = RECT{0, 0, 0, 0};
        return FALSE;
    }
    if (lprc) *lprc = plat::ToRect(plat::RegionBounds(w->update));
    if (fErase && w->erase) {
        // Cleared before the message is sent, so a WM_ERASEBKGND handler that calls GetUpdateRect
        // does not set off a second erase. The update region itself stays as it is.
        w->erase = false;
        HDC hdc = plat::CreateDCForArea(hwnd, w->update);
        if (hdc) {
            // The handler may destroy the window, so w must not be used after this call.
            SendMessage(hwnd, WM_ERASEBKGND, hdc, 0);
            ReleaseDC(hwnd, hdc);
        }
    }
    return TRUE;
}
