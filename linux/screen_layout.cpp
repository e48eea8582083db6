// screen_layout.cpp — planning the stereograms of a screen.
#include "screen_layout.h"

#include <algorithm>

namespace edition {
namespace {

// Plans the stereogram areas in one pass over the monitors. PlanLayout clips the monitors to the
// screen, picks a dot size for each, and fits as many whole dots as the area allows. The uncovered
// list starts as the whole screen, and each area's covered pixels are cut out of it in turn, so
// what remains at the end is exactly what no area draws on.
constexpr UINT kDotsPerInchPerPixel = 96;
constexpr UINT kLeastBelievableDpi = 48;
constexpr UINT kMostBelievableDpi = 600;

bool Empty(const RECT& r) { return r.left >= r.right || r.top >= r.bottom; }

// Rectangles that do not meet give one with its edges crossed, so test the result with Empty
// before using it.
RECT Intersection(const RECT& a, const RECT& b) {
    return RECT{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                std::min(a.bottom, b.bottom)};
}

// The parts of a outside b: at most four.
void Subtract(const RECT& a, const RECT& b, std::vector<RECT>& out) {
    const RECT in = Intersection(a, b);
    if (Empty(in)) {
        out.push_back(a);
        return;
    }
    // Full-width bands above and below, then the pieces left and right between them, so no two
    // parts overlap. Cutting 20..60 both ways from a 100 by 100 square leaves bands of height 20
    // and 40 and sides of width 20 and 40.
    const RECT parts[] = {{a.left, a.top, a.right, in.top},
                          {a.left, in.bottom, a.right, a.bottom},
                          {a.left, in.top, in.left, in.bottom},
                          {in.right, in.top, a.right, in.bottom}};
    for (const RECT& p : parts) {
        if (!Empty(p)) out.push_back(p);
    }
}

// Square pixels of a believable density: anything else is a display that
// does not know its size (some say 16 x 9 "millimetres" for their shape).
bool Believable(UINT dpiX, UINT dpiY) {
    // The ratio test is multiplied out to stay in integers: a dpiX of 96 accepts a dpiY from 72 to
    // 128. An unknown density of 0 fails here too.
    return dpiX >= kLeastBelievableDpi && dpiX <= kMostBelievableDpi && dpiY * 4 >= dpiX * 3 && dpiY * 3 <= dpiX * 4;
}

Area AreaOn(const RECT& monitor, int16_t dot, const EditionSettings& settings) {
    int width = monitor.right - monitor.left;
    // The limit is in screen pixels, before division into dots: dots of 2 make a row of 640.
    if (!settings.FullWidth) width = std::min<int>(width, kClassicWidth);
    const int height = monitor.bottom - monitor.top;
    if (width / dot < 1 || height / dot < 1) dot = 1;
    // Division rounds down: 1366 pixels in dots of 4 give 341 dots, and the last 2 columns stay
    // uncovered.
    const int16_t cx = static_cast<int16_t>(std::min<int>(width / dot, kMaxRowWidth));
    return Area{monitor, monitor.left, monitor.top, cx, static_cast<int16_t>(height / dot), dot};
}

std::vector<MonitorInfo> OnTheScreen(const RECT& screen, const std::vector<MonitorInfo>& monitors) {
    std::vector<MonitorInfo> kept;
    for (MonitorInfo m : monitors) {
        m.rect = Intersection(m.rect, screen);
        // The first monitor listed wins, so mirrored monitors share one area.
        bool overlaps = std::any_of(kept.begin(), kept.end(),
                                    [&](const MonitorInfo& k) { return !Empty(Intersection(k.rect, m.rect)); });
        if (!Empty(m.rect) && !overlaps) kept.push_back(m);
    }
    return kept;
}

}  // namespace

RECT Covered(const Area& a) {
    return RECT{a.x, a.y, static_cast<int16_t>(a.x + a.cx * a.dot), static_cast<int16_t>(a.y + a.cy * a.dot)};
}

int16_t DotSizeFor(const MonitorInfo& monitor, int dotSize) {
    if (dotSize > 0) return static_cast<int16_t>(std::min(dotSize, kMaxDotSize));
    if (!Believable(monitor.dpiX, monitor.dpiY)) return 1;
    const UINT dpi = (monitor.dpiX + monitor.dpiY) / 2;
    // Adding half the divisor rounds to nearest: 143 gives 1, 144 gives 2.
    const UINT dots = (dpi + kDotsPerInchPerPixel / 2) / kDotsPerInchPerPixel;
    return static_cast<int16_t>(std::clamp<UINT>(dots, 1, kMaxDotSize));
}

ScreenLayout PlanLayout(int16_t cxScreen, int16_t cyScreen, const std::vector<MonitorInfo>& monitors,
                        const EditionSettings& settings) {
    const RECT screen{0, 0, cxScreen, cyScreen};
    std::vector<MonitorInfo> shown = OnTheScreen(screen, monitors);
    if (shown.empty()) shown.push_back(MonitorInfo{screen});
    // One area across the screen takes its density from the first monitor kept.
    if (!settings.Monitors) shown = {MonitorInfo{screen, shown[0].dpiX, shown[0].dpiY}};

    ScreenLayout layout;
    layout.uncovered = {screen};
    for (const MonitorInfo& m : shown) {
        layout.areas.push_back(AreaOn(m.rect, DotSizeFor(m, settings.DotSize), settings));
        std::vector<RECT> rest;
        for (const RECT& r : layout.uncovered) Subtract(r, Covered(layout.areas.back()), rest);
        layout.uncovered = std::move(rest);
    }
    return layout;
}

}  // namespace edition
