// window_show.cpp — ShowWindow, EnableWindow, IsWindowVisible and
// IsWindowEnabled, and what showing and hiding do to the screen.
#include "user/window_show.h"

#include "device/device.h"
#include "gdi/gdi_internal.h"
#include "user/input.h"
#include "user/update_region.h"
#include "user/window_manager.h"
#include "user/window_tree.h"
#include "win16/gdi.h"
#include "win16/kernel.h"
#include "win16/user.h"

namespace plat {
namespace {

// Changes windows between shown and hidden and keeps the screen, the style bits and the input
// state in step. ShowWindow goes through RevealWindow or ConcealWindow, which send WM_SHOWWINDOW
// first and then look the window up again, since its procedure may have destroyed it or changed
// its visibility. An owned pop-up saves the pixels beneath it on showing and gets them back on
// hiding; without such a copy the windows behind repaint.
Box SavedArea(const Window& w) { return Intersect(ToBox(w.rect), ScreenBox()); }

void SetStyleBit(Window& w, DWORD bit, bool on) { w.style = on ? (w.style | bit) : (w.style & ~bit); }

}  // namespace

void KeepScreenUnder(Window& w) {
    Box area = SavedArea(w);
    // A pop-up wholly off the screen keeps no copy; ConcealWindow then takes the repaint path.
    if (area.Empty()) return;
    w.savedUnder = std::make_unique<Surface>(SaveScreenRect(ToRect(area)));
}

void PutBackScreenUnder(Window& w) {
    if (!w.savedUnder) return;
    // The area is worked out again from rect, so rect must still be the one KeepScreenUnder saw,
    // or the copy lands in the wrong place.
    RestoreScreenRect(ToRect(SavedArea(w)), *w.savedUnder);
    w.savedUnder.reset();
}

void RepaintTopLevels(HWND hwnd, const Box& area, bool inFront) {
    std::vector<HWND> affected;
    bool front = true;
    for (HWND top : ZOrder()) {
        if (top == hwnd) {
            front = false;
            continue;
        }
        if (front == inFront && GetWindowPtr(top)->visible && Overlaps(WindowBoxOnScreen(top), area))
            affected.push_back(top);
    }
    for (HWND top : affected) {
        Box client = ClientBoxOnScreen(top);
        // From screen to client coordinates: an area starting at x 120 over a client area starting
        // at x 100 is invalid from x 20.
        InvalidateArea(top, Offset(area, -client.left, -client.top), true);
        PaintNonClient(top, top == GetActiveWindow());
    }
}

void RevealWindow(HWND hwnd) {
    if (GetWindowPtr(hwnd)->visible) return;
    SendMessage(hwnd, WM_SHOWWINDOW, TRUE, 0);
    Window* w = GetWindowPtr(hwnd);
    if (!w || w->visible) return;
    w->visible = true;
    SetStyleBit(*w, WS_VISIBLE, true);
    if (IsTopLevel(*w)) {
        // Must come before the frame is painted, or the copy would hold the pop-up itself.
        if (w->owner) KeepScreenUnder(*w);
        const bool underMouse = PtInRect(&w->rect, TheDevice().CursorPos());
        ReportWindowShown(hwnd);
        PaintNonClient(hwnd, hwnd == GetActiveWindow());
        if (underMouse) MouseOverNewWindow();
    }
    InvalidateWholeClient(hwnd, true);
}

void ConcealWindow(HWND hwnd, bool notify) {
    if (!GetWindowPtr(hwnd)->visible) return;
    if (notify) SendMessage(hwnd, WM_SHOWWINDOW, FALSE, 0);
    Window* w = GetWindowPtr(hwnd);
    if (!w || !w->visible) return;
    w->visible = false;
    SetStyleBit(*w, WS_VISIBLE, false);
    if (IsTopLevel(*w)) {
        Box frame = WindowBoxOnScreen(hwnd);
        // Noted now because PutBackScreenUnder clears savedUnder.
        bool restored = w->savedUnder != nullptr;
        PutBackScreenUnder(*w);
        // The kept screen went over the windows in front too; without one the
        // windows beneath must paint what was covered.
        RepaintTopLevels(hwnd, frame, restored);
        // The back end mirrors only what is on the screen.
        TheDevice().WindowDestroyed(hwnd);
        MoveActivationFrom(hwnd);
    } else {
        // A child's rect is already in its parent's client coordinates, so no shift is needed.
        InvalidateArea(w->parent, ToBox(w->rect), true);
    }
    TakeFocusFrom(hwnd);
    TakeCaptureFrom(hwnd);
}

}  // namespace plat

// Climbs to the top-level window: a child counts as visible only if all its ancestors are too.
// IsWindowEnabled below looks at the window's own flag alone.
BOOL IsWindowVisible(HWND hwnd) {
    const plat::Window* w = plat::GetWindowPtr(hwnd);
    while (w && w->visible) {
        if (plat::IsTopLevel(*w)) return TRUE;
        w = plat::GetWindowPtr(w->parent);
    }
    return FALSE;
}

BOOL IsWindowEnabled(HWND hwnd) {
    const plat::Window* w = plat::GetWindowPtr(hwnd);
    return w && w->enabled;
}

BOOL ShowWindow(HWND hwnd, int16_t nCmdShow) {
    const plat::Window* w = plat::GetWindowPtr(hwnd);
    if (!w || w->destroyed) return FALSE;
    BOOL wasVisible = w->visible;
    if (nCmdShow == SW_HIDE) {
        plat::ConcealWindow(hwnd, true);
        return wasVisible;
    }
    // Any command but SW_HIDE ends here; a top-level window already visible is not shown again but
    // is still activated.
    plat::RevealWindow(hwnd);
    w = plat::GetWindowPtr(hwnd);
    if (w && plat::IsTopLevel(*w)) plat::ActivateWindow(hwnd, WA_ACTIVE);
    return wasVisible;
}

BOOL EnableWindow(HWND hwnd, BOOL fEnable) {
    plat::Window* w = plat::GetWindowPtr(hwnd);
    if (!w) return FALSE;
    BOOL wasDisabled = !w->enabled;
    bool enable = fEnable != FALSE;
    // The result tells the state before the call: disabling an enabled window returns FALSE.
    // Without a change WM_ENABLE is not sent.
    if (w->enabled == enable) return wasDisabled;
    if (!enable) {
        plat::TakeFocusFrom(hwnd);
        plat::TakeCaptureFrom(hwnd);
    }
    w = plat::GetWindowPtr(hwnd);
    if (!w) return wasDisabled;
    w->enabled = enable;
    plat::SetStyleBit(*w, WS_DISABLED, !enable);
    SendMessage(hwnd, WM_ENABLE, enable ? TRUE : FALSE, 0);
    return wasDisabled;
}
