// input.cpp — routing input events to windows.
//
// Events are taken one at a time from one list, and each event's message is
// queued before anything is sent on its account (activation by a click): a
// handler that reads input meanwhile takes the later events, in order.
#include "user/input.h"

#include <cstdlib>
#include <deque>
#include <vector>

#include "device/device.h"
#include "user/queue.h"
#include "user/window_manager.h"
#include "user/window_tree.h"
#include "win16/user.h"

namespace plat {
namespace {

constexpr uint32_t kDoubleClickMs = 500;
constexpr int kDoubleClickSlop = 4;
constexpr uint8_t kButtons = 3;
constexpr WPARAM kButtonKeys[kButtons] = {MK_LBUTTON, MK_RBUTTON, MK_MBUTTON};
constexpr LONG kKeyUpBits = static_cast<LONG>(0xC0000000u);  // previous state down, released

struct LastClick {
    HWND hwnd = 0;
    uint8_t button = 0;
    uint32_t time = 0;
    POINT pt{};
    bool wasDouble = false;
};

struct InputState {
    std::deque<InputEvent> pending;
    WPARAM buttonsDown = 0;
    LastClick lastClick;
};

InputState& Input() {
    static InputState state;
    return state;
}

// Disabled windows, windows inside disabled ones, and everything outside a
// system-modal window get no input.
bool AcceptsInput(HWND hwnd) {
    for (const Window* w = GetWindowPtr(hwnd); w; w = IsTopLevel(*w) ? nullptr : GetWindowPtr(w->parent)) {
        if (!w->enabled || w->destroyed) return false;
    }
    return GetWindowPtr(hwnd) && InsideSystemModal(hwnd);
}

bool IsDoubleClick(HWND hwnd, const InputEvent& e, uint32_t now) {
    const LastClick& last = Input().lastClick;
    const Window* w = GetWindowPtr(hwnd);
    return (w->classStyle & CS_DBLCLKS) && !last.wasDouble && last.hwnd == hwnd && last.button == e.button &&
           now - last.time <= kDoubleClickMs && std::abs(e.x - last.pt.x) <= kDoubleClickSlop &&
           std::abs(e.y - last.pt.y) <= kDoubleClickSlop;
}

UINT MouseMessage(HWND hwnd, const InputEvent& e, uint32_t now) {
    switch (e.type) {
        case InputEvent::Type::ButtonDown: {
            bool isDouble = IsDoubleClick(hwnd, e, now);
            Input().lastClick = LastClick{hwnd, e.button, now, POINT{e.x, e.y}, isDouble};
            return static_cast<UINT>((isDouble ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN) + 3 * e.button);
        }
        case InputEvent::Type::ButtonUp:
            return static_cast<UINT>(WM_LBUTTONUP + 3 * e.button);
        default:
            return WM_MOUSEMOVE;
    }
}

WPARAM MouseKeyState(const InputEvent& e) {
    WPARAM state = Input().buttonsDown;
    if (e.shift) state |= MK_SHIFT;
    if (e.ctrl) state |= MK_CONTROL;
    return state;
}

void TrackButtons(const InputEvent& e) {
    if (e.type == InputEvent::Type::ButtonDown) Input().buttonsDown |= kButtonKeys[e.button];
    if (e.type == InputEvent::Type::ButtonUp) Input().buttonsDown &= static_cast<WPARAM>(~kButtonKeys[e.button]);
}

void RouteMouse(const InputEvent& e) {
    if (e.type != InputEvent::Type::MouseMove && e.button >= kButtons) return;
    TrackButtons(e);
    POINT pt{e.x, e.y};
    HWND target = GetCapture();
    if (!target) target = WindowFromScreenPoint(pt);
    if (!target || !AcceptsInput(target)) return;
    uint32_t now = TheDevice().Now();
    POINT client = pt;
    ScreenToClient(target, &client);
    MSG msg{target, MouseMessage(target, e, now), MouseKeyState(e), MAKELPARAM(client.x, client.y), now, pt};
    QueueInputMessage(msg);
    HWND top = TopLevelOf(target);
    if (e.type == InputEvent::Type::ButtonDown && top != GetActiveWindow()) ActivateWindow(top, WA_CLICKACTIVE);
}

void RouteKey(const InputEvent& e) {
    HWND target = GetFocus();
    if (!target) target = GetActiveWindow();
    if (!target || !AcceptsInput(target)) return;
    bool up = e.type == InputEvent::Type::KeyUp;
    UINT message = e.alt ? (up ? WM_SYSKEYUP : WM_SYSKEYDOWN) : (up ? WM_KEYUP : WM_KEYDOWN);
    LONG flags = 1 | (static_cast<LONG>(e.ch) << 16) | (e.alt ? KF_ALTDOWN_LPARAM : 0) |
                 (e.shift ? KF_SHIFTDOWN_LPARAM : 0) | (up ? kKeyUpBits : 0);
    MSG msg{target, message, e.vk, flags, TheDevice().Now(), TheDevice().CursorPos()};
    QueueInputMessage(msg);
}

// The user picked a window: a disabled one hands the activation to the pop-up
// that disabled it (a modal dialog), as Windows does.
void RouteActivate(HWND hwnd) {
    const Window* w = GetWindowPtr(hwnd);
    if (!w || !IsTopLevel(*w) || !InsideSystemModal(hwnd)) return;
    if (!w->enabled) {
        hwnd = 0;
        for (HWND top : ZOrder()) {
            const Window* popup = GetWindowPtr(top);
            if (popup->visible && popup->enabled && IsOwnedBy(top, w->hwnd)) {
                hwnd = top;
                break;
            }
        }
    }
    if (hwnd) ActivateWindow(hwnd, WA_ACTIVE);
}

void Route(const InputEvent& e) {
    switch (e.type) {
        case InputEvent::Type::MouseMove:
        case InputEvent::Type::ButtonDown:
        case InputEvent::Type::ButtonUp:
            RouteMouse(e);
            break;
        case InputEvent::Type::KeyDown:
        case InputEvent::Type::KeyUp:
            RouteKey(e);
            break;
        case InputEvent::Type::Deactivate:
            // No other program can take the activation from a system-modal window.
            if (!GetSystemModalWindow()) DeactivateAll();
            break;
        case InputEvent::Type::Activate:
            RouteActivate(e.window);
            break;
        case InputEvent::Type::CloseRequest:
            if (AcceptsInput(e.window) && IsTopLevel(*GetWindowPtr(e.window)))
                PostMessage(e.window, WM_SYSCOMMAND, SC_CLOSE, 0);
            break;
    }
}

void RouteAll(const std::vector<InputEvent>& events) {
    std::deque<InputEvent>& pending = Input().pending;
    pending.insert(pending.end(), events.begin(), events.end());
    while (!pending.empty()) {
        InputEvent e = pending.front();
        pending.pop_front();
        Route(e);
    }
}

}  // namespace

void PollInputEvents() {
    std::vector<InputEvent> events;
    TheDevice().PollInput(events);
    RouteAll(events);
}

void MouseOverNewWindow() {
    const POINT at = TheDevice().CursorPos();
    RouteMouse(InputEvent{.type = InputEvent::Type::MouseMove, .x = at.x, .y = at.y});
}

void WaitForInputEvents(std::optional<uint32_t> deadline) {
    std::vector<InputEvent> events;
    TheDevice().WaitForInput(deadline.has_value(), deadline.value_or(0), events);
    RouteAll(events);
}

}  // namespace plat
