// renewal.cpp — Renew: the depth source (the desktop as the saver found it)
// kept in a memory bitmap of the screen's size, put back for each new
// stereogram, so that every stereogram is one of the same depth.
#include "edition.h"
#include "renewal.h"

namespace edition {
namespace {

constexpr DWORD kMillisecondsPerSecond = 1000;

struct Kept {
    int seconds = 0;
    HDC hdc = 0;
    HBITMAP hbm = 0;
    HBITMAP hbmOld = 0;
    BOOL bFailed = FALSE;  // no memory for the copy: the saver renews nothing
    DWORD dwLast = 0;      // when the depth source was last put back
};

Kept& TheKept() {
    static Kept kept;
    return kept;
}

BOOL KeepScreen(HDC hdc, Kept& k) {
    const int16_t cx = GetSystemMetrics(SM_CXSCREEN), cy = GetSystemMetrics(SM_CYSCREEN);
    k.hdc = CreateCompatibleDC(hdc);
    k.hbm = k.hdc ? CreateCompatibleBitmap(hdc, cx, cy) : 0;
    k.hbmOld = k.hbm ? (HBITMAP)SelectObject(k.hdc, k.hbm) : 0;
    if (!k.hbmOld) {
        ReleaseDepthSource();
        return FALSE;
    }
    BitBlt(k.hdc, 0, 0, cx, cy, hdc, 0, 0, SRCCOPY);
    return TRUE;
}

}  // namespace

void SetRenewal(int seconds) { TheKept().seconds = seconds; }

BOOL RenewDepthSource(HWND hwnd) {
    Kept& k = TheKept();
    if (k.seconds == 0 || k.bFailed) return FALSE;
    HDC hdc = GetDC(hwnd);
    BOOL bRenewed = FALSE;
    if (!k.hdc) {
        k.bFailed = !KeepScreen(hdc, k);
    } else {
        BitBlt(hdc, 0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), k.hdc, 0, 0, SRCCOPY);
        bRenewed = TRUE;
    }
    ReleaseDC(hwnd, hdc);
    k.dwLast = GetTickCount();
    return bRenewed;
}

BOOL RenewDue(void) {
    const Kept& k = TheKept();
    return k.seconds > 0 && k.hdc && GetTickCount() - k.dwLast >= (DWORD)k.seconds * kMillisecondsPerSecond;
}

void ReleaseDepthSource(void) {
    Kept& k = TheKept();
    if (k.hdc && k.hbmOld) SelectObject(k.hdc, k.hbmOld);
    if (k.hbm) DeleteObject(k.hbm);
    if (k.hdc) DeleteDC(k.hdc);
    k.hdc = 0;
    k.hbm = 0;
    k.hbmOld = 0;
}

}  // namespace edition
