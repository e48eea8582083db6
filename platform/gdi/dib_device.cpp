// dib_device.cpp — SetDIBitsToDevice and StretchDIBits: a program's DIB drawn
// through a DC. Source coordinates count from the picture's lower-left corner
// for bottom-up DIBs and from its upper-left corner for top-down ones.
#include <new>

#include "gdi/dc_drawing.h"
#include "gdi/dib_draw.h"
#include "win16/gdi.h"

namespace plat {
namespace {

constexpr UINT kAllScans = 0xFFFF;

// The picture row (top row first) of the top of a source rectangle.
int SourceTopRow(const DibInfo& dib, int ySrc, int height) { return dib.topDown ? ySrc : dib.height - ySrc - height; }

// Picture rows of [top, top + height) (height may be negative) inside the picture.
int RowsCovered(const DibInfo& dib, int top, int height) {
    int from = std::max(std::min(top, top + height), 0);
    int to = std::min(std::max(top, top + height), dib.height);
    return std::max(to - from, 0);
}

struct DibCall {
    DeviceContext* dc = nullptr;
    Surface* target = nullptr;
    DibInfo dib;
};

bool Begin(HDC hdc, const BITMAPINFO* info, const void* bits, UINT scans, UINT colourUse, DibCall* call) {
    call->dc = GetDeviceContext(hdc);
    call->target = call->dc ? TargetOf(*call->dc) : nullptr;
    return call->target && ParseCallerDib(info, bits, scans, colourUse, &call->dib);
}

bool Draw(const DibCall& call, UINT colourUse, int firstScan, int scans, const StretchMapping& m) {
    const std::vector<uint32_t>& values = DibPixelValues(call.dib, colourUse, *call.dc, call.target->Format());
    return DrawDibScans(call.dib, firstScan, scans, values, m, *call.target, call.dc->clip);
}

}  // namespace

}  // namespace plat

// Returns the scans of the band the picture has (drawn, or clipped away), 0 on failure.
int16_t SetDIBitsToDevice(HDC hdc, int16_t XDest, int16_t YDest, int16_t cx, int16_t cy, int16_t XSrc, int16_t YSrc,
                          UINT uStartScan, UINT cScanLines, LPCVOID lpvBits, const BITMAPINFO* lpbmi, UINT fuColorUse) {
    try {
        plat::DibCall call;
        if (cx <= 0 || cy <= 0 || !plat::Begin(hdc, lpbmi, lpvBits, cScanLines, fuColorUse, &call)) return 0;
        int scans = plat::ScansInBand(call.dib, uStartScan, cScanLines);
        if (scans == 0) return 0;
        plat::Box dest = ToTarget(*call.dc, plat::Box{XDest, YDest, XDest + cx, YDest + cy});
        auto m = plat::StretchMapping::Make(dest.left, dest.top, cx, cy, XSrc, plat::SourceTopRow(call.dib, YSrc, cy),
                                            cx, cy);
        if (!plat::Draw(call, fuColorUse, static_cast<int>(uStartScan), scans, *m)) return 0;
        return static_cast<int16_t>(scans);
    } catch (const std::bad_alloc&) {
        return 0;
    }
}

// Only SRCCOPY: the picture replaces what was there. Returns the picture rows
// the source rectangle covers, 0 on failure.
int16_t StretchDIBits(HDC hdc, int16_t XDest, int16_t YDest, int16_t cxDest, int16_t cyDest, int16_t XSrc, int16_t YSrc,
                      int16_t cxSrc, int16_t cySrc, LPCVOID lpvBits, const BITMAPINFO* lpbmi, UINT fuColorUse,
                      DWORD dwRop) {
    try {
        plat::DibCall call;
        if (dwRop != SRCCOPY || !plat::Begin(hdc, lpbmi, lpvBits, plat::kAllScans, fuColorUse, &call)) return 0;
        int top = plat::SourceTopRow(call.dib, YSrc, cySrc);
        plat::Box dest = ToTarget(*call.dc, plat::Box{XDest, YDest, XDest + cxDest, YDest + cyDest});
        auto m = plat::StretchMapping::Make(dest.left, dest.top, cxDest, cyDest, XSrc, top, cxSrc, cySrc);
        if (!m || !plat::Draw(call, fuColorUse, 0, call.dib.height, *m)) return 0;
        return static_cast<int16_t>(plat::RowsCovered(call.dib, top, cySrc));
    } catch (const std::bad_alloc&) {
        return 0;
    }
}
