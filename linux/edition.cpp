// edition.cpp — the areas of the run and the hooks that draw through them.
#include "edition.h"

#include <algorithm>

#include "edition_settings.h"
#include "renewal.h"
#include "screen_layout.h"

namespace edition {
namespace {

struct Run {
    ScreenLayout layout;
    int16_t current = 0;
};

Run& TheRun() {
    static Run run;
    return run;
}

// The areas are planned at WM_CREATE; a caller that comes before finds them
// planned then.
const Area& Current() {
    if (TheRun().layout.areas.empty()) PlanScreens();
    return TheRun().layout.areas[TheRun().current];
}

BOOL AddMonitor(HMONITOR hMonitor, HDC, RECT* prcMonitor, LPARAM lParam) {
    auto* monitors = reinterpret_cast<std::vector<MonitorInfo>*>(lParam);
    MonitorInfo m{*prcMonitor};
    if (GetDpiForMonitor(hMonitor, MDT_RAW_DPI, &m.dpiX, &m.dpiY) != S_OK) m.dpiX = m.dpiY = 0;
    monitors->push_back(m);
    return TRUE;
}

std::vector<MonitorInfo> ReadMonitors() {
    std::vector<MonitorInfo> monitors;
    EnumDisplayMonitors(0, nullptr, AddMonitor, reinterpret_cast<LPARAM>(&monitors));
    return monitors;
}

}  // namespace

int16_t PlanScreens(void) {
    const EditionSettings settings = ReadEditionSettings();
    SetRenewal(settings.Renew);
    Run& run = TheRun();
    run.layout = PlanLayout(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), ReadMonitors(), settings);
    run.current = 0;
    int16_t widest = 0;
    for (const Area& a : run.layout.areas) widest = std::max(widest, a.cx);
    return widest;
}

int16_t AreaCount(void) { return static_cast<int16_t>(TheRun().layout.areas.size()); }

void SelectArea(int16_t i, int16_t* pcx, int16_t* pcy) {
    TheRun().current = i;
    *pcx = Current().cx;
    *pcy = Current().cy;
}

// StretchBlt shows the source pixel under each destination pixel's centre:
// from a row of dot-sized squares it takes each square's middle column.
void ReadAreaRow(HDC hdcMem, HDC hdc, int16_t y) {
    const Area& a = Current();
    if (y >= a.cy) return;
    const int16_t ySource = a.y + y * a.dot + a.dot / 2;
    if (a.dot == 1)
        BitBlt(hdcMem, 0, 0, a.cx, 1, hdc, a.x, ySource, SRCCOPY);
    else
        StretchBlt(hdcMem, 0, 0, a.cx, 1, hdc, a.x, ySource, a.cx * a.dot, 1, SRCCOPY);
}

void WriteAreaRow(HDC hdc, HDC hdcMem, int16_t y) {
    const Area& a = Current();
    if (y >= a.cy) return;
    if (a.dot == 1)
        BitBlt(hdc, a.x, a.y + y, a.cx, 1, hdcMem, 0, 0, SRCCOPY);
    else
        StretchBlt(hdc, a.x, a.y + y * a.dot, a.cx * a.dot, a.dot, hdcMem, 0, 0, a.cx, 1, SRCCOPY);
}

void PictureArea(RECT* prcMonitor, RECT* prcArea) {
    const Area& a = Current();
    *prcMonitor = a.monitor;
    *prcArea = Covered(a);
}

void BlackenUncovered(HDC hdc) {
    HBRUSH hBlack = (HBRUSH)GetStockObject(BLACK_BRUSH);
    for (const RECT& r : TheRun().layout.uncovered) FillRect(hdc, &r, hBlack);
}

}  // namespace edition
