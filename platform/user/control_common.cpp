// control_common.cpp — the messages all controls answer alike.
#include "user/control_common.h"

#include "user/dialog_internal.h"
#include "user/window_internal.h"

namespace plat {

// Gives the control procedures a shared first stop: a message answered here goes no further, so a
// class that needs to act on one as well, as ButtonProc does on WM_KILLFOCUS, must do so before
// the call. ControlStyle needs a live window, since it does not check the pointer.
DWORD ControlStyle(HWND hwnd) { return GetWindowPtr(hwnd)->style; }

void RepaintControl(HWND hwnd) { InvalidateRect(hwnd, nullptr, FALSE); }

bool HandleCommonMessage(HWND hwnd, ControlBase& control, UINT uMsg, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    *result = 0;
    switch (uMsg) {
        case WM_SETFONT:
            control.font = wParam;
            if (lParam) InvalidateRect(hwnd, nullptr, FALSE);
            return true;
        case WM_GETFONT:
            *result = control.font;
            return true;
        // Nonzero says the background is dealt with.
        case WM_ERASEBKGND:
            *result = 1;
            return true;
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
            control.focused = uMsg == WM_SETFOCUS;
            InvalidateRect(hwnd, nullptr, FALSE);
            return true;
        case WM_ENABLE:
            LogEnabled(hwnd, wParam != 0);
            InvalidateRect(hwnd, nullptr, FALSE);
            return true;
        default:
            return false;
    }
}

}  // namespace plat
