// window_create.cpp — CreateWindow.
#include <algorithm>

#include "user/update_region.h"
#include "user/window_class.h"
#include "user/window_manager.h"
#include "user/window_show.h"
#include "user/window_tree.h"
#include "win16/user.h"

namespace plat {
namespace {

// CW_USEDEFAULT: a window of three quarters of the screen, an eighth in from
// the top left corner. A default width brings a default height with it, as
// in Windows.
RECT FrameRect(int16_t x, int16_t y, int16_t cx, int16_t cy) {
    Box screen = ScreenBox();
    int left = x, top = y;
    if (x == CW_USEDEFAULT) {
        left = screen.Width() / 8;
        top = screen.Height() / 8;
    }
    int width = cx == CW_USEDEFAULT ? screen.Width() * 3 / 4 : std::max<int>(cx, 0);
    int height = cx == CW_USEDEFAULT ? screen.Height() * 3 / 4 : std::max<int>(cy, 0);
    return ToRect(Box{left, top, left + width, top + height});
}

// A child needs a live parent; a pop-up's hwndParent names its owner, which is
// always a top-level window.
bool FindRelatives(DWORD style, HWND hwndParent, HWND* parent, HWND* owner) {
    *parent = *owner = 0;
    if (!hwndParent) return (style & WS_CHILD) == 0;
    const Window* p = GetWindowPtr(hwndParent);
    if (!p || p->destroyed) return false;
    if (style & WS_CHILD) {
        *parent = hwndParent;
    } else {
        *owner = TopLevelOf(hwndParent);
    }
    return true;
}

std::unique_ptr<Window> NewWindow(const WindowClass& cls, LPCSTR name, DWORD style, const RECT& rect, HWND parent,
                                  HWND owner, HMENU hmenu, HINSTANCE hinst) {
    auto w = std::make_unique<Window>();
    w->className = cls.name;
    w->proc = cls.proc;
    w->classStyle = cls.style;
    w->background = cls.background;
    w->icon = cls.icon;
    w->instance = hinst;
    w->style = style & ~WS_VISIBLE;
    w->rect = rect;
    w->parent = parent;
    w->owner = owner;
    w->id = parent ? static_cast<int16_t>(hmenu) : 0;
    w->text = name ? name : "";
    w->enabled = (style & WS_DISABLED) == 0;
    return w;
}

// A visible top-level window comes up active, as the one the user works with.
void ShowNewWindow(HWND hwnd) {
    RevealWindow(hwnd);
    const Window* w = GetWindowPtr(hwnd);
    if (w && IsTopLevel(*w) && w->visible) ActivateWindow(hwnd, WA_ACTIVE);
}

}  // namespace
}  // namespace plat

HWND CreateWindow(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, int16_t x, int16_t y, int16_t nWidth,
                  int16_t nHeight, HWND hwndParent, HMENU hmenu, HINSTANCE hinst, LPVOID lpvParam) {
    const plat::WindowClass* cls = plat::FindWindowClass(lpszClassName);
    HWND parent, owner;
    if (!cls || !plat::FindRelatives(dwStyle, hwndParent, &parent, &owner)) return 0;
    RECT rect = plat::FrameRect(x, y, nWidth, nHeight);
    HWND hwnd = plat::AddWindow(plat::NewWindow(*cls, lpszWindowName, dwStyle, rect, parent, owner, hmenu, hinst));
    if (!hwnd) return 0;

    CREATESTRUCT cs{};
    cs.lpCreateParams = lpvParam;
    cs.hInstance = hinst;
    cs.hMenu = hmenu;
    cs.hwndParent = hwndParent;
    cs.cy = static_cast<int16_t>(rect.bottom - rect.top);
    cs.cx = static_cast<int16_t>(rect.right - rect.left);
    cs.y = rect.top;
    cs.x = rect.left;
    cs.style = static_cast<LONG>(dwStyle);
    cs.lpszName = lpszWindowName;
    cs.lpszClass = lpszClassName;
    if (SendMessage(hwnd, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
        DestroyWindow(hwnd);
        return 0;
    }
    // WM_CREATE may have destroyed the window itself.
    if (!IsWindow(hwnd)) return 0;
    if (dwStyle & WS_VISIBLE) plat::ShowNewWindow(hwnd);
    return IsWindow(hwnd) ? hwnd : 0;
}
