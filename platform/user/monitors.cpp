// monitors.cpp — EnumDisplayMonitors, GetMonitorInfo and GetDpiForMonitor
// over the monitors the back end tells of. A monitor's handle is its place in
// the back end's list, which stays as it is for the whole run.
#include <cmath>

#include "device/device.h"
#include "win16/user.h"

namespace plat {
namespace {

constexpr HMONITOR kFirstMonitor = 0x4D01;  // nonzero, and apart from the other handles' kinds
constexpr double kMillimetresPerInch = 25.4;

std::vector<Monitor> TheMonitors() { return TheDevice().Monitors(); }

bool Find(HMONITOR h, Monitor* m) {
    std::vector<Monitor> all = TheMonitors();
    if (h < kFirstMonitor || h - kFirstMonitor >= static_cast<int>(all.size())) return false;
    *m = all[h - kFirstMonitor];
    return true;
}

RECT RectOf(const Monitor& m) { return ToRect(m.area); }

UINT Dpi(int pixels, int millimetres) {
    return static_cast<UINT>(std::lround(pixels * kMillimetresPerInch / millimetres));
}

}  // namespace
}  // namespace plat

BOOL EnumDisplayMonitors(HDC hdc, const RECT* lprcClip, MONITORENUMPROC lpfnEnum, LPARAM dwData) {
    if (hdc != 0 || lpfnEnum == nullptr) return FALSE;
    std::vector<plat::Monitor> all = plat::TheMonitors();
    for (size_t i = 0; i < all.size(); ++i) {
        plat::Box shown = lprcClip ? plat::Intersect(all[i].area, plat::ToBox(*lprcClip)) : all[i].area;
        if (shown.Empty()) continue;
        RECT r = plat::ToRect(shown);
        if (!lpfnEnum(static_cast<HMONITOR>(plat::kFirstMonitor + i), 0, &r, dwData)) break;
    }
    return TRUE;
}

// The primary monitor is the one at the screen's origin, as on Windows.
BOOL GetMonitorInfo(HMONITOR hMonitor, MONITORINFO* lpmi) {
    plat::Monitor m;
    if (lpmi == nullptr || lpmi->cbSize < sizeof(MONITORINFO) || !plat::Find(hMonitor, &m)) return FALSE;
    lpmi->rcMonitor = plat::RectOf(m);
    lpmi->rcWork = lpmi->rcMonitor;
    lpmi->dwFlags = (m.area.left == 0 && m.area.top == 0) ? MONITORINFOF_PRIMARY : 0;
    return TRUE;
}

HRESULT GetDpiForMonitor(HMONITOR hMonitor, int16_t dpiType, UINT* dpiX, UINT* dpiY) {
    plat::Monitor m;
    if (dpiType != MDT_RAW_DPI || dpiX == nullptr || dpiY == nullptr || !plat::Find(hMonitor, &m)) return E_INVALIDARG;
    if (m.widthMm <= 0 || m.heightMm <= 0) return E_INVALIDARG;
    *dpiX = plat::Dpi(m.area.Width(), m.widthMm);
    *dpiY = plat::Dpi(m.area.Height(), m.heightMm);
    return S_OK;
}
