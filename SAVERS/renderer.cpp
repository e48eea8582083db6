// renderer.cpp — the saver window: it turns the screen into a stereogram in
// place, one band of rows per IDM_NEXTBAND, reading each row into a one-row
// bitmap, converting it with the engine and writing it back.
//
// The Linux edition (linux/edition.h) gives each monitor a stereogram of its
// own, drawn in turn as an area of the screen: cxClient and cyClient are the
// size of the area being drawn, and its rows go through the edition's calls.
// On one monitor of at most 1280 columns, with the edition's defaults, that
// is the classic saver exactly.
#include "renderer.h"

#include "BITMPLIB.h"
#include "bitmap_loader.h"
#include "edition.h"
#include "edition_tile.h"
#include "globals.h"
#include "settings.h"
#include "wide_rows.h"
#include "working_bitmap.h"

static const int16_t BLOCKX = 64;  // the pattern's period
static const int16_t NUMTILES = 7;
static const int16_t FIRSTTILE = 791;
static const DWORD REPAINTTICKS = 5000;

static int16_t BitsPerPix;
static int16_t nDCCols;
static HDC hdcMem;
static HBITMAP hbmp;
static HBITMAP hOldBmp;
static HLOCAL hBuff;
static BYTE* Buffer;
static BITMAPINFO* pBMI;
static int16_t y;
static DWORD Delay;
static BOOL bRepainting;  // a repaint is under way (its message boxes dispatch paints)
static int16_t iArea;     // the area (monitor) being drawn

static void ReleaseWorkingMemory(void) {
    if (pBMI) {
        LocalUnlock(hBI);
        LocalFree(hBI);
        pBMI = NULL;
    }
    if (Buffer) {
        LocalUnlock(hBuff);
        LocalFree(hBuff);
        Buffer = NULL;
    }
}

static void ReleaseRowBitmap(void) {
    if (hdcMem && hOldBmp) SelectObject(hdcMem, hOldBmp);
    if (hbmp) DeleteObject(hbmp);
    if (hdcMem) DeleteDC(hdcMem);
    hdcMem = 0;
    hbmp = 0;
    hOldBmp = 0;
}

// cxClient and cyClient are the area's; the working header follows its width.
static void SelectArea(int16_t i) {
    iArea = i;
    edition::SelectArea(i, &cxClient, &cyClient);
    pBMI->bmiHeader.biWidth = cxClient;
    pBMI->bmiHeader.biSizeImage = cxClient / 2;
}

// The depth source and the background, settled for the run (and again for
// each of the Linux edition's renewals).
static void ChooseSources(void) {
    if (USEBOTH) USEBITMAP = stereo::random(2);
    if (USEDEFAULT) {
        USEPATTERN = USEBITMAP ? 1 : 0;
        USERANDOM = USEBITMAP ? 0 : 1;
    }
}

// Nothing may be used through a resource that could not be had: the saver
// then does not start (CreateWindow fails and the run ends). The row bitmap
// and buffer are as wide as the widest area.
static LRESULT OnCreate(HWND hwnd) {
    cxClient = edition::PlanScreens();

    HDC hdc = GetDC(hwnd);
    nDCCols = GetDeviceCaps(hdc, SIZEPALETTE);
    if (nDCCols >= 256) {
        BitsPerPix = 8;
    } else {
        BitsPerPix = 4;
        nDCCols = 16;
    }
    hdcMem = CreateCompatibleDC(hdc);
    hbmp = CreateCompatibleBitmap(hdc, cxClient, 1);
    if (hdcMem && hbmp) hOldBmp = SelectObject(hdcMem, hbmp);
    hBuff = LocalAlloc(LMEM_FIXED, cxClient);
    Buffer = (BYTE*)LocalLock(hBuff);
    if (!Buffer && hBuff) LocalFree(hBuff);
    pBMI = CreateWorkingBitmap();
    ReleaseDC(hwnd, hdc);

    if (!hdcMem || !hbmp || !hOldBmp || !Buffer || !pBMI) {
        ReleaseWorkingMemory();
        ReleaseRowBitmap();
        return -1;
    }

    SelectArea(0);
    SetTimer(hwnd, 1, 1, NULL);
    stereo::srand(LOWORD(GetTickCount()));
    ChooseSources();
    return 0;
}

// 4-bit path: the tile comes through a 64 x 64 4-bit DIB, bottom row first.
static void UnpackTile4(HDC hdc, HBITMAP hBackBmp) {
    HLOCAL hMat = LocalAlloc(LMEM_FIXED, 2048);
    BYTE* TMat = (BYTE*)LocalLock(hMat);
    if (TMat) {
        pBMI->bmiHeader.biWidth = 64;
        pBMI->bmiHeader.biHeight = 64;
        pBMI->bmiHeader.biSizeImage = 2048;
        GetDIBits(hdc, hBackBmp, 0, 64, TMat, pBMI, DIB_RGB_COLORS);
        stereo::UnpackRMat(TMat, stereo::RMat);
        LocalUnlock(hMat);
        pBMI->bmiHeader.biWidth = cxClient;
        pBMI->bmiHeader.biHeight = 1;
        pBMI->bmiHeader.biSizeImage = cxClient / 2;
    }
    if (hMat) LocalFree(hMat);
}

// A tile at random, unless the user fixed one (the Linux edition).
static int16_t PickTile(void) {
    int16_t iTile = EditionTile();
    return FIRSTTILE + (iTile ? iTile - 1 : stereo::random(NUMTILES));
}

static void FillPatternMatrix(HWND hwnd, HDC hdc) {
    if (USERANDOM) {
        stereo::InitRMat(stereo::RMat, stereo::NumCols, BLOCKX);
        return;
    }
    HBITMAP hBackBmp = LoadBitmap(hMainInstance, MAKEINTRESOURCE(PickTile()));
    if (!hBackBmp) {
        MessageBox(hwnd, "failed", "", MB_SYSTEMMODAL);
        return;
    }
    if (BitsPerPix == 8)
        GetBitmapBits(hBackBmp, sizeof stereo::RMat, stereo::RMat);
    else
        UnpackTile4(hdc, hBackBmp);
    DeleteObject(hBackBmp);
}

// The picture on every area's monitor; the sweep starts again at the first.
static BOOL DrawBitmaps(void) {
    for (int16_t i = 0; i < edition::AreaCount(); i++) {
        SelectArea(i);
        if (!GetBitMap()) return FALSE;
    }
    return TRUE;
}

static LRESULT OnPaint(HWND hwnd) {
    PAINTSTRUCT ps;
    if (bRepainting) {
        // A paint dispatched by one of the repaint's own message boxes: the
        // repaint under way covers it.
        BeginPaint(hwnd, &ps);
        EndPaint(hwnd, &ps);
        return 0;
    }
    bRepainting = TRUE;
    stereo::NumCols = (BitsPerPix == 4) ? 16 : 256;
    if (edition::RenewDepthSource(hwnd)) {  // Renew: a new stereogram of the same desktop
        ChooseSources();
        BITMAPRESET = 1;
    }
    if (USEBITMAP && !DrawBitmaps()) {
        bRepainting = FALSE;
        DestroyWindow(hwnd);
        return 0;
    }
    HDC hdc = BeginPaint(hwnd, &ps);
    edition::BlackenUncovered(hdc);
    FillPatternMatrix(hwnd, hdc);
    static_assert(sizeof(PALETTEENTRY) == sizeof(stereo::PalEntry));
    GetSystemPaletteEntries(hdc, 0, nDCCols, (PALETTEENTRY*)stereo::pe);
    stereo::MakeBright(stereo::pe, nDCCols, REVERSE);
    EndPaint(hwnd, &ps);
    bRepainting = FALSE;
    SendMessage(hwnd, WM_COMMAND, IDM_NEXTBAND, 0);
    return 0;
}

static void RenderRow(HDC hdc) {
    edition::ReadAreaRow(hdcMem, hdc, y);
    if (BitsPerPix == 8) {
        GetBitmapBits(hbmp, cxClient, Buffer);
        edition::PlotWideRow8(Buffer, cxClient, y, USEPATTERN, stereo::NumCols);
        SetBitmapBits(hbmp, cxClient, Buffer);
    } else {
        GetDIBits(hdcMem, hbmp, 0, 1, Buffer, pBMI, DIB_RGB_COLORS);
        edition::PlotWideRow4(Buffer, cxClient, y, REVERSE, USEPATTERN, stereo::NumCols);
        SetDIBits(hdcMem, hbmp, 0, 1, Buffer, pBMI, DIB_RGB_COLORS);
    }
    edition::WriteAreaRow(hdc, hdcMem, y);
}

// A band is a sixteenth of the area's rows, and at least one row, so that
// every height finishes its sweep. Rows past the bottom are left alone. The
// sweep goes from one area to the next.
static LRESULT OnNextBand(HWND hwnd, WPARAM wParam) {
    if (wParam == IDM_NEXTBAND && BITMAPRESET) {
        y = 0;
        BITMAPRESET = 0;
        SelectArea(0);
    }
    if (y >= cyClient && iArea + 1 < edition::AreaCount()) {
        SelectArea(iArea + 1);
        y = 0;
    }
    if (y >= cyClient) return 0;
    int16_t nRows = cyClient / 16;
    if (nRows < 1) nRows = 1;
    HDC hdc = GetDC(hwnd);
    for (int16_t i = 0; i < nRows; i++) {
        RenderRow(hdc);
        y++;
    }
    ReleaseDC(hwnd, hdc);
    return 0;
}

static LRESULT OnTimer(HWND hwnd) {
    Delay++;
    if (Delay > REPAINTTICKS || edition::RenewDue()) {
        Delay = 0;
        InvalidateRect(hwnd, NULL, TRUE);
        UpdateWindow(hwnd);
    }
    return 0;
}

static LRESULT OnDestroy(HWND hwnd, WPARAM wParam, LPARAM lParam) {
    edition::ReleaseDepthSource();
    ReleaseWorkingMemory();
    KillTimer(hwnd, 1);
    ReleaseRowBitmap();
    HDC hdc = GetDC(hwnd);
    SelectPalette(hdc, hOldPal, FALSE);
    RealizePalette(hdc);
    DeleteObject(hPal);
    ReleaseDC(hwnd, hdc);
    hPal = 0;
    hOldPal = 0;
    return DEFSCREENSAVERPROC(hwnd, WM_DESTROY, wParam, lParam);
}

LRESULT SCREENSAVERPROC(HWND hwnd, UINT uiMsg, WPARAM wParam, LPARAM lParam) {
    switch (uiMsg) {
        case WM_CREATE:
            return OnCreate(hwnd);
        case WM_PAINT:
            return OnPaint(hwnd);
        case WM_ERASEBKGND:
            return 1;  // the screen under the window is the depth source
        case WM_COMMAND:
            return OnNextBand(hwnd, wParam);
        case WM_TIMER:
            return OnTimer(hwnd);
        case WM_DESTROY:
            return OnDestroy(hwnd, wParam, lParam);
    }
    return DEFSCREENSAVERPROC(hwnd, uiMsg, wParam, lParam);
}
