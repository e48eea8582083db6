// paint.cpp — BeginPaint, EndPaint and UpdateWindow.
#include <cstring>

#include "user/window_dc.h"
#include "user/window_tree.h"
#include "win16/user.h"

HDC BeginPaint(HWND hwnd, PAINTSTRUCT* lpps) {
    plat::Window* w = plat::GetWindowPtr(hwnd);
    if (!w || !lpps) return 0;
    std::memset(lpps, 0, sizeof *lpps);
    // The window counts as painted from here on; what is drawn now is the paint.
    plat::Region area = std::move(w->update);
    w->update.clear();
    bool erase = w->erase && !area.empty();
    w->erase = false;
    HDC hdc = plat::CreateDCForArea(hwnd, area);
    if (!hdc) return 0;
    lpps->hdc = hdc;
    lpps->rcPaint = plat::ToRect(plat::RegionBounds(area));
    // The program must erase for itself when WM_ERASEBKGND did not.
    if (erase) lpps->fErase = SendMessage(hwnd, WM_ERASEBKGND, hdc, 0) == 0;
    return hdc;
}

void EndPaint(HWND hwnd, const PAINTSTRUCT* lpps) {
    if (lpps) ReleaseDC(hwnd, lpps->hdc);
}

void UpdateWindow(HWND hwnd) {
    plat::Window* w = plat::GetWindowPtr(hwnd);
    if (!w || !IsWindowVisible(hwnd)) return;
    if (!w->update.empty()) SendMessage(hwnd, WM_PAINT, 0, 0);
    // Children paint after their parent, which painted over them.
    w = plat::GetWindowPtr(hwnd);
    if (!w) return;
    for (HWND child : std::vector<HWND>(w->children)) UpdateWindow(child);
}
