// screen_layout.h — where the stereograms go: one per monitor (or one across
// the screen), each of its monitor's width or the classic 1280 columns, in
// dots of one or more screen pixels a side; and what no stereogram covers,
// which is painted black rather than left showing the desktop.
#pragma once

#include <vector>

#include "edition_settings.h"
#include "win16.h"

namespace edition {

constexpr int16_t kClassicWidth = 1280;  // the classic saver's widest row
constexpr int16_t kMaxRowWidth = 8192;   // the widest row of dots drawn

struct MonitorInfo {
    RECT rect;             // screen coordinates
    UINT dpiX = 0, dpiY = 0;  // from its physical size; 0 when the display does not tell
};

// One stereogram: drawn over x, y .. x + cx * dot, y + cy * dot.
struct Area {
    RECT monitor;     // the monitor it is on: a picture is centred on it
    int16_t x, y;     // its top-left corner on the screen
    int16_t cx, cy;   // its size in dots (the renderer's cxClient and cyClient)
    int16_t dot;      // screen pixels a side of a dot
};

// The screen pixels the area's dots cover.
RECT Covered(const Area& a);

struct ScreenLayout {
    std::vector<Area> areas;      // left to right; never empty
    std::vector<RECT> uncovered;  // the rest of the screen
};

// Dots of DotSize pixels, or with DotSize 0 one pixel per 96 dots per inch,
// rounded: 1 when the monitor's size is unknown or not believable.
int16_t DotSizeFor(const MonitorInfo& monitor, int dotSize);

// Monitors that lie outside the screen, or overlap one taken before them,
// are left out; without any, the screen is one monitor.
ScreenLayout PlanLayout(int16_t cxScreen, int16_t cyScreen, const std::vector<MonitorInfo>& monitors,
                        const EditionSettings& settings);

}  // namespace edition
