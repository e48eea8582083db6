// window_tree.cpp — the window table, parent and z-order links, and where
// windows lie on the screen.
#include "user/window_tree.h"

#include <algorithm>

#include "device/device.h"
#include "kernel/handle_table.h"
#include "kernel/live_handles.h"
#include "win16/user.h"

namespace plat {
namespace {

// Holds the windows by handle and works out their relations and places. The table owns each
// Window, while ZOrder() and the children lists hold handles alone, so AddWindow and RemoveWindow
// must change table and lists together. Relations are found by climbing parent or owner handles
// one lookup at a time. Screen positions are not stored: a child's frame is measured from its
// parent's client area, which is computed from the parent's frame, and so on up to the top-level
// window.
HandleTable<Window>& Windows() {
    static HandleTable<Window> table(HandleKind::Window);
    return table;
}

size_t LiveWindows() { return Windows().LiveCount(); }

// The comma expression registers the counter while statics are initialised; the value true itself
// carries nothing.
const bool registered = (RegisterLiveCounter("windows", LiveWindows), true);

void Unlink(std::vector<HWND>& list, HWND hwnd) { std::erase(list, hwnd); }

// Where a window's frame rectangle is measured from: the screen for top-level
// windows, the parent's client area for children.
POINT FrameOrigin(const Window& w) {
    if (IsTopLevel(w)) return POINT{0, 0};
    Box parent = ClientBoxOnScreen(w.parent);
    return POINT{static_cast<int16_t>(parent.left), static_cast<int16_t>(parent.top)};
}

}  // namespace

Window* GetWindowPtr(HWND hwnd) { return Windows().Get(hwnd); }

HWND AddWindow(std::unique_ptr<Window> window) {
    Window* raw = window.get();
    HWND hwnd = Windows().Add(std::move(window));
    if (!hwnd) return 0;
    raw->hwnd = hwnd;
    if (IsTopLevel(*raw)) {
        ZOrder().insert(ZOrder().begin(), hwnd);
    } else {
        GetWindowPtr(raw->parent)->children.push_back(hwnd);
    }
    return hwnd;
}

void RemoveWindow(HWND hwnd) {
    Window* w = GetWindowPtr(hwnd);
    if (!w) return;
    // The lists are cleaned first, since style and parent can be read only while the window
    // exists.
    if (IsTopLevel(*w)) {
        Unlink(ZOrder(), hwnd);
    } else if (Window* parent = GetWindowPtr(w->parent)) {
        Unlink(parent->children, hwnd);
    }
    Windows().Remove(hwnd);
}

std::vector<HWND>& ZOrder() {
    static std::vector<HWND> order;
    return order;
}

const std::vector<HWND>& TopLevelWindows() { return ZOrder(); }

// WS_CHILD decides which list a window is linked in, so the bit must not change while the window
// is in the table. Owned pop-ups count as top-level.
bool IsTopLevel(const Window& w) { return (w.style & WS_CHILD) == 0; }

HWND TopLevelOf(HWND hwnd) {
    Window* w = GetWindowPtr(hwnd);
    while (w && !IsTopLevel(*w)) w = GetWindowPtr(w->parent);
    return w ? w->hwnd : 0;
}

// Stops at the first top-level window: a pop-up is not within its owner; IsOwnedBy covers that.
bool IsWithin(HWND hwnd, HWND ancestor) {
    if (!ancestor) return false;
    for (Window* w = GetWindowPtr(hwnd); w; w = IsTopLevel(*w) ? nullptr : GetWindowPtr(w->parent)) {
        if (w->hwnd == ancestor) return true;
    }
    return false;
}

bool IsOwnedBy(HWND hwnd, HWND owner) {
    Window* w = GetWindowPtr(hwnd);
    // Owner chains are short; the bound guards against a cycle all the same.
    for (size_t hops = 0; w && owner && hops < ZOrder().size(); ++hops) {
        if (w->owner == owner) return true;
        w = GetWindowPtr(w->owner);
    }
    return false;
}

std::vector<HWND> Subtree(HWND hwnd) {
    std::vector<HWND> result;
    std::vector<HWND> stack{hwnd};
    while (!stack.empty()) {
        const Window* w = GetWindowPtr(stack.back());
        stack.pop_back();
        if (!w) continue;
        result.push_back(w->hwnd);
        // Reversed, so that the oldest child is popped first: A with children B and C, B with
        // child D, gives A, B, D, C.
        stack.insert(stack.end(), w->children.rbegin(), w->children.rend());
    }
    return result;
}

RECT FrameInsets(DWORD style) {
    // Children have no non-client area: controls draw their own borders.
    if (style & WS_CHILD) return RECT{0, 0, 0, 0};
    bool caption = (style & WS_CAPTION) == WS_CAPTION;
    // WS_CAPTION is WS_BORDER and WS_DLGFRAME together, so the dialog bit counts here only without
    // the border bit. A window with a caption but no DS_MODALFRAME gets the thin border.
    bool dialogFrame = (style & DS_MODALFRAME) || (style & WS_CAPTION) == WS_DLGFRAME;
    int frame = dialogFrame ? GetSystemMetrics(SM_CXDLGFRAME) : (style & WS_BORDER) ? GetSystemMetrics(SM_CXBORDER) : 0;
    int top = frame + (caption ? GetSystemMetrics(SM_CYCAPTION) : 0);
    return RECT{static_cast<int16_t>(frame), static_cast<int16_t>(top), static_cast<int16_t>(frame),
                static_cast<int16_t>(frame)};
}

Box ScreenBox() { return Box{0, 0, TheDevice().Width(), TheDevice().Height()}; }

Box WindowBoxOnScreen(HWND hwnd) {
    const Window* w = GetWindowPtr(hwnd);
    if (!w) return Box{};
    POINT origin = FrameOrigin(*w);
    // With a parent client area at (101, 71), a child rect starting at (10, 5) starts at (111, 76)
    // on the screen.
    return Offset(ToBox(w->rect), origin.x, origin.y);
}

Box ClientBoxOnScreen(HWND hwnd) {
    const Window* w = GetWindowPtr(hwnd);
    if (!w) return Box{};
    Box frame = WindowBoxOnScreen(hwnd);
    RECT in = FrameInsets(w->style);
    Box client{frame.left + in.left, frame.top + in.top, frame.right - in.right, frame.bottom - in.bottom};
    // A window smaller than its frame: left 10, right 12 and insets of 3 give 13 to 9, which
    // becomes the empty 13 to 13.
    if (client.Empty()) client = Box{client.left, client.top, client.left, client.top};
    return client;
}

POINT ClientOriginOnScreen(HWND hwnd) {
    Box client = ClientBoxOnScreen(hwnd);
    return POINT{static_cast<int16_t>(client.left), static_cast<int16_t>(client.top)};
}

RECT ClientRectOnScreen(HWND hwnd) { return ToRect(ClientBoxOnScreen(hwnd)); }

}  // namespace plat
