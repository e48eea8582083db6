// window_data.cpp — what a window carries: parent, text, window longs, id.
#include "user/window_procs.h"
#include "user/window_tree.h"
#include "win16/user.h"

namespace plat {
namespace {

constexpr int kUserLongs = sizeof(Window::userLong) / sizeof(Window::userLong[0]);

// Byte offsets 0, 4, 8 and 12 address the window longs kept for dialogs and controls.
LONG* UserLong(Window& w, int16_t offset) {
    if (offset < 0 || offset % 4 != 0 || offset / 4 >= kUserLongs) return nullptr;
    return &w.userLong[offset / 4];
}

// USER keeps WS_VISIBLE and WS_DISABLED in step with the window's state, and
// WS_CHILD with its place in the tree; a new style cannot change those behind
// USER's back.
DWORD StyleKeepingState(const Window& w, DWORD style) {
    constexpr DWORD kState = WS_VISIBLE | WS_DISABLED | WS_CHILD;
    return (style & ~kState) | (w.style & kState);
}

}  // namespace
}  // namespace plat

BOOL IsWindow(HWND hwnd) { return plat::GetWindowPtr(hwnd) != nullptr; }

HWND GetParent(HWND hwnd) {
    const plat::Window* w = plat::GetWindowPtr(hwnd);
    if (!w) return 0;
    // A pop-up's "parent" is its owner, as in Windows.
    HWND up = plat::IsTopLevel(*w) ? w->owner : w->parent;
    return plat::GetWindowPtr(up) ? up : 0;
}

void SetWindowText(HWND hwnd, LPCSTR lpsz) { SendMessage(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(lpsz)); }

int16_t GetWindowText(HWND hwnd, LPSTR lpsz, int16_t cbMax) {
    if (!lpsz || cbMax <= 0) return 0;
    lpsz[0] = '\0';
    return static_cast<int16_t>(SendMessage(hwnd, WM_GETTEXT, static_cast<WPARAM>(cbMax), reinterpret_cast<LPARAM>(lpsz)));
}

int16_t GetDlgCtrlID(HWND hwnd) {
    const plat::Window* w = plat::GetWindowPtr(hwnd);
    return (w && !plat::IsTopLevel(*w)) ? w->id : 0;
}

LONG GetWindowLong(HWND hwnd, int16_t nOffset) {
    plat::Window* w = plat::GetWindowPtr(hwnd);
    if (!w) return 0;
    switch (nOffset) {
        case GWL_WNDPROC:
            return plat::TokenForProc(w->proc);
        case GWL_STYLE:
            return static_cast<LONG>(w->style);
        case GWW_ID:
            return w->id;
    }
    LONG* slot = plat::UserLong(*w, nOffset);
    return slot ? *slot : 0;
}

LONG SetWindowLong(HWND hwnd, int16_t nOffset, LONG nVal) {
    plat::Window* w = plat::GetWindowPtr(hwnd);
    if (!w) return 0;
    LONG previous = GetWindowLong(hwnd, nOffset);
    switch (nOffset) {
        case GWL_WNDPROC: {
            WNDPROC proc = plat::ProcForToken(nVal);
            if (!proc) return 0;
            w->proc = proc;
            return previous;
        }
        case GWL_STYLE:
            w->style = plat::StyleKeepingState(*w, static_cast<DWORD>(nVal));
            return previous;
        case GWW_ID:
            w->id = static_cast<int16_t>(nVal);
            return previous;
    }
    LONG* slot = plat::UserLong(*w, nOffset);
    if (!slot) return 0;
    *slot = nVal;
    return previous;
}
