// x11_window_hold.cpp — holding the screen against other clients.
//
// Any client may unmap, move, lower, cover, reparent or destroy any window
// on the display. While the saver runs, a locked screen must stay covered
// whatever they do, short of killing the process, so every such change to
// our windows, or above them, brings Hold: windows destroyed are made again,
// unmapped ones mapped, the saver's moved back, ours raised above theirs, the
// focus and the grabs taken again. A grab another client holds meanwhile is
// tried again every tick. Only the window that cannot be made again ends the
// run: then the screen can no longer be covered.
#include <X11/Xutil.h>

#include <algorithm>

#include "kernel/run_end.h"
#include "x11/x11_grab.h"
#include "x11/x11_windows.h"

namespace plat {
namespace {

constexpr uint32_t kRetryMs = 50;

// The children of window, bottom first; empty when it cannot be asked.
std::vector<Window> ChildrenOf(::Display* display, Window window, Window* parent) {
    Window root = 0, up = 0, *children = nullptr;
    unsigned count = 0;
    std::vector<Window> list;
    if (!XQueryTree(display, window, &root, &up, &children, &count)) return list;
    list.assign(children, children + count);
    if (children) XFree(children);
    if (parent) *parent = up;
    return list;
}

}  // namespace

void WindowMirror::NoteGone(Window xid) {
    MirroredWindow* m = Find(xid);
    if (!m || m->foreign) return;
    m->gone = true;
    m->viewable = false;
    changed_ = true;
}

bool WindowMirror::Remake(MirroredWindow& m) {
    const Window old = m.xid;
    m.xid = Create(m);
    XMapRaised(display_, m.xid);
    m.viewable = true;
    m.gone = false;
    if (grabbedBy_ == old) grabbedBy_ = m.xid;
    XWindowAttributes attributes;
    return XGetWindowAttributes(display_, m.xid, &attributes) != 0;
}

// True when the window is back as it should be; false when it was changed.
bool WindowMirror::PutBack(MirroredWindow& m) {
    XWindowAttributes a;
    if (m.gone || !XGetWindowAttributes(display_, m.xid, &a)) {
        if (!Remake(m)) EndRunEarly(1, "velkora: another program destroyed a window of the saver, and it cannot be made again");
        return false;
    }
    bool intact = true;
    Window parent = root_;
    ChildrenOf(display_, m.xid, &parent);
    if (parent != root_) {
        XReparentWindow(display_, m.xid, root_, m.rect.left, m.rect.top);
        intact = false;
    }
    if (m.overrideRedirect && !a.override_redirect) {
        XSetWindowAttributes back{};
        back.override_redirect = True;
        XChangeWindowAttributes(display_, m.xid, CWOverrideRedirect, &back);
        intact = false;
    }
    if (m.saver && (a.x != m.rect.left || a.y != m.rect.top || a.width != m.rect.Width() ||
                    a.height != m.rect.Height() || a.border_width != 0)) {
        XSetWindowBorderWidth(display_, m.xid, 0);
        XMoveResizeWindow(display_, m.xid, m.rect.left, m.rect.top, static_cast<unsigned>(m.rect.Width()),
                          static_cast<unsigned>(m.rect.Height()));
        intact = false;
    }
    if (!intact || a.map_state != IsViewable) {
        XMapRaised(display_, m.xid);
        m.viewable = true;
        intact = false;
    }
    return intact;
}

// Whether a window of another client lies above the saver's, or one of our
// dialogs below it. Windows that no raise of ours could pass (a compositing
// manager's overlay) were learnt by Restack and do not count.
bool WindowMirror::OthersAbove() const {
    const std::vector<Window> stack = ChildrenOf(display_, root_, nullptr);
    const auto saver = std::find_if(windows_.begin(), windows_.end(), [](const MirroredWindow& m) { return m.saver; });
    const auto at = std::find(stack.begin(), stack.end(), saver->xid);
    if (at == stack.end()) return true;
    for (auto it = at + 1; it != stack.end(); ++it) {
        if (!IsOurs(*it) && std::find(unbeatable_.begin(), unbeatable_.end(), *it) == unbeatable_.end()) return true;
    }
    return std::any_of(stack.begin(), at, [this](Window w) { return IsOurs(w); });
}

// The saver above everything, our dialogs above it in the order shown.
void WindowMirror::Restack() {
    Window top = 0;
    for (const MirroredWindow& m : windows_) {
        if (m.saver) XRaiseWindow(display_, top = m.xid);
    }
    for (const MirroredWindow& m : windows_) {
        if (!m.saver) XRaiseWindow(display_, top = m.xid);
    }
    const std::vector<Window> stack = ChildrenOf(display_, root_, nullptr);
    const auto at = std::find(stack.begin(), stack.end(), top);
    for (auto it = at == stack.end() ? stack.end() : at + 1; it != stack.end(); ++it) {
        if (!IsOurs(*it)) unbeatable_.push_back(*it);
    }
}

// Keys go to the focus window when it is ours: the active one, or the saver.
void WindowMirror::TakeFocusBack() {
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(display_, &focus, &revert);
    if (IsOurs(focus)) return;
    const MirroredWindow* active = FindHwnd(active_);
    if (!active || !active->viewable) active = Find(GrabWindow());
    if (active) XSetInputFocus(display_, active->xid, RevertToParent, CurrentTime);
}

void WindowMirror::Hold(uint32_t now) {
    if (!HoldsScreen()) return;
    const bool due = retryAt_ && static_cast<int32_t>(now - *retryAt_) >= 0;
    if (!changed_ && !due) return;
    changed_ = false;
    retryAt_.reset();
    bool intact = true;
    for (MirroredWindow& m : windows_) intact = PutBack(m) && intact;
    if (OthersAbove()) Restack();
    // The server drops a grab whose window stops being viewable.
    if (!intact) grabHeld_ = false;
    if (grabbedBy_ != GrabWindow()) {
        grabbedBy_ = GrabWindow();
        grabHeld_ = false;
    }
    if (!grabHeld_ && !RetakeGrab()) retryAt_ = now + kRetryMs;
    TakeFocusBack();
}

}  // namespace plat
