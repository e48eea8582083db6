// defwindowproc.cpp — the default handling of window messages.
#include <algorithm>
#include <cstring>

#include "user/window_manager.h"
#include "user/window_tree.h"
#include "win16/gdi.h"
#include "win16/user.h"

namespace plat {
namespace {

// Answers the messages that a window's own procedure passes on, working on the Window record
// behind the handle. Closing takes two steps: the system menu's SC_CLOSE is sent back to the
// window as WM_CLOSE, which its procedure may answer itself, and the window is destroyed only when
// that message arrives here too. A handle without a Window gives 0, as does a message without a
// case.
LRESULT SetText(HWND hwnd, LPCSTR text) {
    Window* w = GetWindowPtr(hwnd);
    if (!w) return FALSE;
    w->text = text ? text : "";
    // A caption shows the text: repaint it and tell the back end.
    if (IsTopLevel(*w) && (w->style & WS_CAPTION) == WS_CAPTION && w->visible) {
        PaintNonClient(hwnd, hwnd == GetActiveWindow());
        ReportWindowShown(hwnd);
    }
    return TRUE;
}

LRESULT GetText(const Window& w, WPARAM cbMax, LPSTR buffer) {
    if (!buffer || cbMax == 0) return 0;
    // One byte is kept for the terminator: with cbMax 5, "Hello!" is cut to "Hell" and 4 is
    // returned. A cbMax of 0 had to leave earlier, since 0 - 1 would become a huge bound.
    size_t n = std::min<size_t>(w.text.size(), cbMax - 1);
    std::memcpy(buffer, w.text.data(), n);
    buffer[n] = '\0';
    return static_cast<LRESULT>(n);
}

LRESULT EraseBackground(HWND hwnd, const Window& w, HDC hdc) {
    if (!w.background) return 0;
    RECT client;
    GetClientRect(hwnd, &client);
    return FillRect(hdc, &client, w.background) ? 1 : 0;
}

LRESULT BeginAndEndPaint(HWND hwnd) {
    PAINTSTRUCT ps;
    // The pair marks the window as painted; without it WM_PAINT would keep coming.
    if (BeginPaint(hwnd, &ps)) EndPaint(hwnd, &ps);
    return 0;
}

}  // namespace
}  // namespace plat

LRESULT DefWindowProc(HWND hwnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
    const plat::Window* w = plat::GetWindowPtr(hwnd);
    if (!w) return 0;
    switch (uMsg) {
        case WM_CLOSE:
            DestroyWindow(hwnd);
            return 0;
        case WM_SYSCOMMAND:
            if ((wParam & 0xFFF0) == SC_CLOSE) SendMessage(hwnd, WM_CLOSE, 0, 0);
            return 0;
        case WM_ERASEBKGND:
            return plat::EraseBackground(hwnd, *w, static_cast<HDC>(wParam));
        case WM_PAINT:
            return plat::BeginAndEndPaint(hwnd);
        case WM_SETTEXT:
            return plat::SetText(hwnd, reinterpret_cast<LPCSTR>(lParam));
        case WM_GETTEXT:
            return plat::GetText(*w, wParam, reinterpret_cast<LPSTR>(lParam));
        case WM_GETTEXTLENGTH:
            return static_cast<LRESULT>(w->text.size());
    }
    return 0;
}
