// window_geometry.cpp — window and client rectangles, coordinate changes, and
// MoveWindow.
#include <algorithm>

#include "user/update_region.h"
#include "user/window_manager.h"
#include "user/window_show.h"
#include "user/window_tree.h"
#include "win16/user.h"

namespace plat {
namespace {

// What moving a visible window uncovers: the screen kept under an owned pop-up
// goes back, or else the windows beneath (the parent, for a child) repaint.
void UncoverOldPlace(HWND hwnd, Window& w, const Box& oldFrameOnScreen) {
    if (!IsTopLevel(w)) {
        // w.rect still holds the old place, because MoveWindow calls this before it stores the new
        // rectangle. It is already in the parent's client coordinates, as InvalidateArea expects.
        InvalidateArea(w.parent, ToBox(w.rect), true);
    } else if (w.savedUnder) {
        PutBackScreenUnder(w);
        RepaintTopLevels(hwnd, oldFrameOnScreen, true);
    } else {
        RepaintTopLevels(hwnd, oldFrameOnScreen, false);
    }
}

// Sends a message only for what changed, WM_SIZE before WM_MOVE. WM_SIZE carries the client size,
// not the frame size.
void TellMovedOrSized(HWND hwnd, const RECT& before, const RECT& after) {
    int width = after.right - after.left, height = after.bottom - after.top;
    if (width != before.right - before.left || height != before.bottom - before.top) {
        RECT client;
        GetClientRect(hwnd, &client);
        SendMessage(hwnd, WM_SIZE, 0, MAKELPARAM(client.right, client.bottom));
    }
    // The WM_SIZE handler may have destroyed the window, so the handle is looked up again before
    // it is used.
    if (GetWindowPtr(hwnd) && (after.left != before.left || after.top != before.top)) {
        const Window* w = GetWindowPtr(hwnd);
        RECT in = FrameInsets(w->style);
        // The position reported is the client area's corner: a frame at 100,80 with insets of 1 on
        // the left and 20 at the top gives 101,100.
        SendMessage(hwnd, WM_MOVE, 0, MAKELPARAM(after.left + in.left, after.top + in.top));
    }
}

}  // namespace
}  // namespace plat

void GetClientRect(HWND hwnd, RECT* lprc) {
    if (!lprc) return;
    plat::Box client = plat::ClientBoxOnScreen(hwnd);
    *lprc = plat::ToRect(plat::Box{0, 0, client.Width(), client.Height()});
}

void GetWindowRect(HWND hwnd, RECT* lprc) {
    if (lprc) *lprc = plat::ToRect(plat::WindowBoxOnScreen(hwnd));
}

void ClientToScreen(HWND hwnd, POINT* lppt) {
    if (!lppt || !plat::GetWindowPtr(hwnd)) return;
    POINT origin = plat::ClientOriginOnScreen(hwnd);
    *lppt = POINT{static_cast<int16_t>(lppt->x + origin.x), static_cast<int16_t>(lppt->y + origin.y)};
}

void ScreenToClient(HWND hwnd, POINT* lppt) {
    if (!lppt || !plat::GetWindowPtr(hwnd)) return;
    POINT origin = plat::ClientOriginOnScreen(hwnd);
    *lppt = POINT{static_cast<int16_t>(lppt->x - origin.x), static_cast<int16_t>(lppt->y - origin.y)};
}

BOOL MoveWindow(HWND hwnd, int16_t x, int16_t y, int16_t cx, int16_t cy, BOOL fRepaint) {
    plat::Window* w = plat::GetWindowPtr(hwnd);
    if (!w) return FALSE;
    RECT before = w->rect;
    // Negative sizes count as zero: x 10 with cx -5 gives left and right both 10.
    RECT after = plat::ToRect(plat::Box{x, y, x + std::max<int>(cx, 0), y + std::max<int>(cy, 0)});
    bool showing = IsWindowVisible(hwnd);
    // Noted before UncoverOldPlace runs, since that hands the window to PutBackScreenUnder and the
    // steps below depend on the state before it.
    bool keptScreen = w->savedUnder != nullptr;
    // Has to come before the new rectangle is stored, as it works from the old place. Kept screen
    // contents go back even when fRepaint is false, because they belong to the old position.
    if (showing && (fRepaint || keptScreen)) plat::UncoverOldPlace(hwnd, *w, plat::WindowBoxOnScreen(hwnd));
    w->rect = after;
    if (showing && plat::IsTopLevel(*w)) {
        // The new rectangle must be in place by now, and nothing of the window drawn there yet, or
        // the wrong pixels would be kept.
        if (keptScreen) plat::KeepScreenUnder(*w);
        plat::ReportWindowShown(hwnd);
    }
    if (showing && (fRepaint || keptScreen)) {
        // This only marks the client area for a later WM_PAINT, while a top-level window's frame
        // is painted at once below.
        plat::InvalidateWholeClient(hwnd, true);
        if (plat::IsTopLevel(*w)) plat::PaintNonClient(hwnd, hwnd == GetActiveWindow());
    }
    // Comes last because the handlers may move or destroy the window; w is not used after it, and
    // the result is TRUE either way.
    plat::TellMovedOrSized(hwnd, before, after);
    return TRUE;
}
