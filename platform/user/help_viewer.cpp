// help_viewer.cpp — opening, finding and releasing help viewers. One viewer
// per document; a new one goes beside the active window, where it covers as
// little of it as the screen allows, and in the z-order just behind it, so
// that the window that asked for help keeps both the activation and its
// clickable controls.
#include "user/help_viewer.h"

#include <strings.h>

#include <algorithm>
#include <array>

#include "user/help_viewer_window.h"
#include "user/update_region.h"
#include "user/window_show.h"
#include "user/window_tree.h"
#include "win16/user.h"

namespace plat {
namespace {

constexpr int kGap = 8;

HWND FindViewer(const std::string& document) {
    for (HWND top : TopLevelWindows()) {
        const HelpViewerState* s = HelpViewerStateOf(top);
        const Window* w = GetWindowPtr(top);
        if (s && w && !w->destroyed && strcasecmp(s->page.document.c_str(), document.c_str()) == 0) return top;
    }
    return 0;
}

// A frame of the given size at (x, y), moved onto the screen.
Box OnScreen(int x, int y, SIZE size) {
    Box screen = ScreenBox();
    x = std::clamp(x, screen.left, std::max(screen.left, screen.right - size.cx));
    y = std::clamp(y, screen.top, std::max(screen.top, screen.bottom - size.cy));
    return Box{x, y, x + size.cx, y + size.cy};
}

long OverlapArea(const Box& a, const Box& b) {
    Box both = Intersect(a, b);
    return both.Empty() ? 0 : static_cast<long>(both.Width()) * both.Height();
}

// Right of the window, left of it, below, above: the first that covers least of it.
Box PlaceBeside(HWND near, SIZE size) {
    Box screen = ScreenBox();
    if (!near) return OnScreen(screen.right - size.cx - kGap, kGap, size);
    Box n = WindowBoxOnScreen(near);
    std::array<Box, 4> candidates = {OnScreen(n.right + kGap, n.top, size), OnScreen(n.left - kGap - size.cx, n.top, size),
                                     OnScreen(n.left, n.bottom + kGap, size), OnScreen(n.left, n.top - kGap - size.cy, size)};
    return *std::min_element(candidates.begin(), candidates.end(),
                             [&](const Box& a, const Box& b) { return OverlapArea(a, n) < OverlapArea(b, n); });
}

// Just behind the active window (and the pop-ups in front of it).
void PutBehindActive(HWND viewer) {
    HWND active = GetActiveWindow();
    if (!active || active == viewer) return;
    std::vector<HWND>& order = ZOrder();
    std::erase(order, viewer);
    auto at = std::find(order.begin(), order.end(), active);
    order.insert(at == order.end() ? order.begin() : at + 1, viewer);
}

HWND OpenViewer(const std::string& document) {
    HWND viewer = CreateHelpViewer(document);
    if (!viewer) return 0;
    Box made = WindowBoxOnScreen(viewer);
    Box frame = PlaceBeside(GetActiveWindow(), SIZE{static_cast<int16_t>(made.Width()), static_cast<int16_t>(made.Height())});
    MoveWindow(viewer, static_cast<int16_t>(frame.left), static_cast<int16_t>(frame.top),
               static_cast<int16_t>(frame.Width()), static_cast<int16_t>(frame.Height()), FALSE);
    return viewer;
}

void Reveal(HWND viewer) {
    PutBehindActive(viewer);
    if (Window* w = GetWindowPtr(viewer)) KeepScreenUnder(*w);
    RevealWindow(viewer);
}

void Raise(HWND viewer) {
    if (GetActiveWindow() == viewer) return;
    PutBehindActive(viewer);
    InvalidateWholeClient(viewer, true);
    PaintNonClient(viewer, false);
}

void Hold(HelpViewerState& s, HWND requester) {
    if (!requester) {
        s.held = true;
    } else if (std::find(s.requesters.begin(), s.requesters.end(), requester) == s.requesters.end()) {
        s.requesters.push_back(requester);
    }
}

}  // namespace

bool ShowHelpPage(const HelpPage& page, HWND requester) {
    HWND viewer = FindViewer(page.document);
    bool opened = viewer == 0;
    if (opened) viewer = OpenViewer(page.document);
    HelpViewerState* s = HelpViewerStateOf(viewer);
    if (!s) return false;
    Hold(*s, requester);
    SetHelpViewerPage(viewer, page);
    if (opened) {
        Reveal(viewer);
    } else {
        Raise(viewer);
    }
    return true;
}

void ReleaseHelpFor(HWND requester) {
    std::vector<HWND> closing;
    for (HWND top : TopLevelWindows()) {
        HelpViewerState* s = HelpViewerStateOf(top);
        if (!s || std::find(s->requesters.begin(), s->requesters.end(), requester) == s->requesters.end()) continue;
        std::erase_if(s->requesters, [&](HWND r) { return r == requester || !IsWindow(r); });
        if (s->requesters.empty() && !s->held) closing.push_back(top);
    }
    for (HWND viewer : closing) CloseHelpViewer(viewer);
}

}  // namespace plat
