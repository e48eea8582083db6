// renderer.cpp — the saver window: it turns the screen into a stereogram in
// place, one band of rows per IDM_NEXTBAND, reading each row into a one-row
// bitmap, converting it with the engine and writing it back.
#include "renderer.h"

#include "BITMPLIB.h"
#include "bitmap_loader.h"
#include "edition_tile.h"
#include "globals.h"
#include "settings.h"
#include "working_bitmap.h"

static const int16_t MAXWIDTH = 1280;  // the engine's line holds 1280 pixels and one block
static const int16_t BLOCKX = 64;      // the pattern's period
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

// Nothing may be used through a resource that could not be had: the saver
// then does not start (CreateWindow fails and the run ends).
static LRESULT OnCreate(HWND hwnd) {
    cxClient = GetSystemMetrics(SM_CXSCREEN);
    if (cxClient > MAXWIDTH) cxClient = MAXWIDTH;
    cyClient = GetSystemMetrics(SM_CYSCREEN);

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

    SetTimer(hwnd, 1, 1, NULL);
    stereo::srand(LOWORD(GetTickCount()));
    if (USEBOTH) USEBITMAP = stereo::random(2);
    if (USEDEFAULT) {
        USEPATTERN = USEBITMAP ? 1 : 0;
        USERANDOM = USEBITMAP ? 0 : 1;
    }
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
    if (USEBITMAP && !GetBitMap()) {
        bRepainting = FALSE;
        DestroyWindow(hwnd);
        return 0;
    }
    HDC hdc = BeginPaint(hwnd, &ps);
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
    BitBlt(hdcMem, 0, 0, cxClient, 1, hdc, 0, y, SRCCOPY);
    if (BitsPerPix == 8) {
        GetBitmapBits(hbmp, cxClient, Buffer);
        stereo::PlotRow8(Buffer, cxClient, y, USEPATTERN, stereo::NumCols);
        SetBitmapBits(hbmp, cxClient, Buffer);
    } else {
        GetDIBits(hdcMem, hbmp, 0, 1, Buffer, pBMI, DIB_RGB_COLORS);
        stereo::PlotRow4(Buffer, cxClient, y, REVERSE, USEPATTERN, stereo::NumCols);
        SetDIBits(hdcMem, hbmp, 0, 1, Buffer, pBMI, DIB_RGB_COLORS);
    }
    BitBlt(hdc, 0, y, cxClient, 1, hdcMem, 0, 0, SRCCOPY);
}

// A band is a sixteenth of the rows, and at least one row, so that every
// screen height finishes its sweep. Rows past the bottom are clipped away.
static LRESULT OnNextBand(HWND hwnd, WPARAM wParam) {
    if (wParam == IDM_NEXTBAND && BITMAPRESET) {
        y = 0;
        BITMAPRESET = 0;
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
    if (Delay > REPAINTTICKS) {
        Delay = 0;
        InvalidateRect(hwnd, NULL, TRUE);
        UpdateWindow(hwnd);
    }
    return 0;
}

static LRESULT OnDestroy(HWND hwnd, WPARAM wParam, LPARAM lParam) {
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
