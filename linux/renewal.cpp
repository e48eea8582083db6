// renewal.cpp — Renew: the depth source (the desktop as the saver found it)
// kept in a memory bitmap of the screen's size, put back for each new
// stereogram, so that every stereogram is one of the same depth. On a palette
// screen the colours of the system palette's free entries are kept too: a
// bitmap drawn meanwhile realizes colours of its own there, and the kept
// pixels are indices that would show those.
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
    HPALETTE hPal = 0;     // the free entries as they were, each to go back to its own entry
    BOOL bFailed = FALSE;  // no memory for the copy: the saver renews nothing
    DWORD dwLast = 0;      // when the depth source was last put back
};

Kept& TheKept() {
    static Kept kept;
    return kept;
}

HPALETTE KeepFreeEntries(HDC hdc) {
    const int16_t nSize = GetDeviceCaps(hdc, SIZEPALETTE), nReserved = GetDeviceCaps(hdc, NUMRESERVED);
    const int16_t nFree = nSize - nReserved;
    if (nSize < 256 || nFree <= 0) return 0;
    HLOCAL hLocPal = LocalAlloc(LMEM_FIXED, sizeof(LOGPALETTE) + nFree * sizeof(PALETTEENTRY));
    LOGPALETTE* pLogPal = (LOGPALETTE*)LocalLock(hLocPal);
    HPALETTE hPal = 0;
    if (pLogPal) {
        pLogPal->palVersion = 0x300;
        pLogPal->palNumEntries = nFree;
        GetSystemPaletteEntries(hdc, nReserved / 2, nFree, pLogPal->palPalEntry);
        for (int16_t i = 0; i < nFree; i++) pLogPal->palPalEntry[i].peFlags = PC_NOCOLLAPSE;
        hPal = CreatePalette(pLogPal);
        LocalUnlock(hLocPal);
    }
    if (hLocPal) LocalFree(hLocPal);
    return hPal;
}

void RestoreFreeEntries(HDC hdc, HPALETTE hPal) {
    if (!hPal) return;
    HPALETTE hOld = SelectPalette(hdc, hPal, FALSE);
    RealizePalette(hdc);
    SelectPalette(hdc, hOld, FALSE);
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
    k.hPal = KeepFreeEntries(hdc);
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
        RestoreFreeEntries(hdc, k.hPal);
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
    if (k.hPal) DeleteObject(k.hPal);
    k.hdc = 0;
    k.hPal = 0;
    k.hbm = 0;
    k.hbmOld = 0;
}

}  // namespace edition
