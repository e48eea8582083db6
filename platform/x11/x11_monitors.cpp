// x11_monitors.cpp — asking RandR, then Xinerama, where the monitors are.
#include "x11/x11_monitors.h"

#include <X11/extensions/Xinerama.h>
#include <X11/extensions/Xrandr.h>

#include <algorithm>

#include "device/monitor_order.h"

namespace plat {
namespace {

// The part of a monitor at `shown` (root coordinates) inside area, in area's
// coordinates; millimetres kept in proportion to the part.
Monitor Within(const Box& shown, int widthMm, int heightMm, const Box& area) {
    const Box part = Intersect(shown, area);
    Monitor m;
    // An empty part returns before the divisions below, and LeftToRightOnce drops the monitor by
    // its empty area.
    if (part.Empty()) return m;
    m.area = Offset(part, -area.left, -area.top);
    // A monitor 1920 pixels and 520 mm wide, of which 960 pixels lie inside area, is given 520 *
    // 960 / 1920 = 260 mm. The product is formed in 64 bits so that it cannot overflow an int.
    m.widthMm = static_cast<int>(int64_t{widthMm} * part.Width() / shown.Width());
    m.heightMm = static_cast<int>(int64_t{heightMm} * part.Height() / shown.Height());
    return m;
}

bool HasRandrMonitors(::Display* display) {
    int eventBase, errorBase, major = 0, minor = 0;
    // The monitor requests came with RandR 1.5, so 1.4 is turned down while 1.5 and 2.0 pass; a
    // failed query counts as not having them.
    return XRRQueryExtension(display, &eventBase, &errorBase) && XRRQueryVersion(display, &major, &minor) &&
           (major > 1 || (major == 1 && minor >= 5));
}

std::vector<Monitor> RandrMonitors(::Display* display, const Box& area) {
    std::vector<Monitor> found;
    int n = 0;
    // True asks for active monitors only. The array belongs to us and is freed below, once its
    // entries are copied into found.
    XRRMonitorInfo* info = XRRGetMonitors(display, DefaultRootWindow(display), True, &n);
    for (int i = 0; i < n; ++i) {
        const XRRMonitorInfo& r = info[i];
        found.push_back(Within(Box{r.x, r.y, r.x + r.width, r.y + r.height}, r.mwidth, r.mheight, area));
    }
    if (info) XRRFreeMonitors(info);
    return found;
}

// Xinerama knows no sizes in millimetres.
std::vector<Monitor> XineramaMonitors(::Display* display, const Box& area) {
    std::vector<Monitor> found;
    int eventBase, errorBase, n = 0;
    // Without an active Xinerama the list stays empty, and QueryMonitors falls back on the whole
    // screen.
    if (!XineramaQueryExtension(display, &eventBase, &errorBase) || !XineramaIsActive(display)) return found;
    XineramaScreenInfo* screens = XineramaQueryScreens(display, &n);
    for (int i = 0; i < n; ++i) {
        const XineramaScreenInfo& s = screens[i];
        found.push_back(Within(Box{s.x_org, s.y_org, s.x_org + s.width, s.y_org + s.height}, 0, 0, area));
    }
    if (screens) XFree(screens);
    return found;
}

Monitor WholeScreen(::Display* display, const Box& area) {
    const int screen = DefaultScreen(display);
    const Box all{0, 0, DisplayWidth(display, screen), DisplayHeight(display, screen)};
    Monitor m = Within(all, DisplayWidthMM(display, screen), DisplayHeightMM(display, screen), area);
    // When area lies wholly off the screen, nothing is left of the intersection, and area itself
    // becomes the monitor, starting at 0, 0 in its own coordinates.
    if (m.area.Empty()) m = Monitor{Box{0, 0, area.Width(), area.Height()}};
    return m;
}

std::vector<Monitor> LeftToRightOnce(std::vector<Monitor> found) {
    // Sorting comes first because the loop keeps the earlier of two overlapping monitors: the
    // order decides which one stays, and kept comes out left to right.
    SortLeftToRight(found);
    std::vector<Monitor> kept;
    for (const Monitor& m : found) {
        if (m.area.Empty()) continue;
        // Any overlap counts, not just equal areas: 1920x1080 and 1280x720 both placed at 0, 0
        // leave one entry.
        bool mirrors = std::any_of(kept.begin(), kept.end(),
                                   [&](const Monitor& k) { return Overlaps(k.area, m.area); });
        if (!mirrors) kept.push_back(m);
    }
    return kept;
}

}  // namespace

std::vector<Monitor> QueryMonitors(::Display* display, const Box& area) {
    std::vector<Monitor> found =
        HasRandrMonitors(display) ? RandrMonitors(display, area) : XineramaMonitors(display, area);
    found = LeftToRightOnce(std::move(found));
    // Reached when nothing was reported and also when each reported monitor lies outside area, so
    // callers can rely on at least one entry.
    if (found.empty()) found.push_back(WholeScreen(display, area));
    return found;
}

LayoutWatch::LayoutWatch(::Display* display) {
    int errorBase;
    if (!XRRQueryExtension(display, &eventBase_, &errorBase)) {
        // A negative base marks RandR as absent; Changed tests it before comparing event types.
        eventBase_ = -1;
        return;
    }
    XRRSelectInput(display, DefaultRootWindow(display),
                   RRScreenChangeNotifyMask | RRCrtcChangeNotifyMask | RROutputChangeNotifyMask);
}

bool LayoutWatch::Changed(XEvent& e) const {
    if (eventBase_ < 0) return false;
    if (e.type == eventBase_ + RRScreenChangeNotify) {
        // Xlib caches the screen's size, which WholeScreen reads through DisplayWidth and
        // DisplayHeight; without this call it would go on using the old one.
        XRRUpdateConfiguration(&e);
        return true;
    }
    // CRTC and output changes both arrive under this one event type, as subtypes of it.
    return e.type == eventBase_ + RRNotify;
}

}  // namespace plat
