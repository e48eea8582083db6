// control_common.h — what every control class does alike: it keeps the font
// WM_SETFONT gives it, paints its whole rectangle itself (so needs no
// erasing), and repaints when it gains or loses the focus or is enabled or
// disabled.
#pragma once

#include "win16/user.h"

namespace plat {

struct ControlBase {
    HFONT font = 0;
    bool focused = false;
};

// The control's own style bits, and a repaint of all of it.
DWORD ControlStyle(HWND hwnd);
void RepaintControl(HWND hwnd);

// True when the message was one of those; *result is then the answer.
bool HandleCommonMessage(HWND hwnd, ControlBase& control, UINT uMsg, WPARAM wParam, LPARAM lParam, LRESULT* result);

// Calls paint(hdc, client rectangle) between BeginPaint and EndPaint.
template <typename Paint>
void PaintControl(HWND hwnd, Paint&& paint) {
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(hwnd, &ps);
    if (!hdc) return;
    RECT client;
    GetClientRect(hwnd, &client);
    paint(hdc, client);
    EndPaint(hwnd, &ps);
}

}  // namespace plat
