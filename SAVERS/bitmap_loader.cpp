// bitmap_loader.cpp — the bitmap file as depth source: read it whole, make
// its palette, draw it, and raise BITMAPRESET so the sweep starts again.
#include "bitmap_loader.h"

#include "bitmap_check.h"
#include "edition.h"
#include "globals.h"
#include "settings.h"

static const WORD BMTYPE = 0x4D42;  // "BM"

static void Problem(LPCSTR lpszText) { MessageBox(hMainWindow, lpszText, "Problem!", MB_OK | MB_SYSTEMMODAL); }

// Colours in the palette: biClrUsed, else from the bit count; never more
// entries than the file holds after the headers (a file of more than 8 bits
// has no table and lends its first pixel bytes).
static int16_t ColourCount(const BMFIELDS* pFields, LONG lFSize) {
    int16_t nFreeCol = (int16_t)(pFields->dwClrUsed & 0xFFFF);
    if (nFreeCol == 0) nFreeCol = (pFields->wBitCount == 1) ? 2 : (pFields->wBitCount == 4) ? 16 : 256;
    LONG nInFile = (lFSize - pFields->lTable) / pFields->nEntrySize;
    return (nFreeCol > nInFile) ? (int16_t)nInFile : nFreeCol;
}

// The table follows the headers: RGBQUADs, or in the OS/2 form blue, green
// and red without the fourth byte.
static HLOCAL MakeLogPalette(const BYTE* pBuff, const BMFIELDS* pFields, int16_t nFreeCol) {
    HLOCAL hLocPal = LocalAlloc(LMEM_MOVEABLE, 8 + 4 * nFreeCol);
    LOGPALETTE* pLogPal = (LOGPALETTE*)LocalLock(hLocPal);
    if (!pLogPal) {
        if (hLocPal) LocalFree(hLocPal);
        return 0;
    }
    pLogPal->palVersion = 0x300;
    pLogPal->palNumEntries = nFreeCol;
    for (int16_t n = 0; n < nFreeCol; n++) {
        const BYTE* pEntry = pBuff + pFields->lTable + n * pFields->nEntrySize;
        pLogPal->palPalEntry[n].peRed = pEntry[2];
        pLogPal->palPalEntry[n].peGreen = pEntry[1];
        pLogPal->palPalEntry[n].peBlue = pEntry[0];
        pLogPal->palPalEntry[n].peFlags = pFields->nEntrySize == 4 ? pEntry[3] : 0;
    }
    LocalUnlock(hLocPal);
    return hLocPal;
}

// Ratios are kept in single precision, as the results show (a square picture
// on a 640 x 480 area becomes 479 wide).
void FitAspect(LONG biWidth, LONG biHeight, int16_t cxArea, int16_t cyArea, int16_t* cX, int16_t* cY,
               int16_t* xWide, int16_t* yHi) {
    float ratio = (float)((double)biWidth / (double)biHeight);
    float ClientRatio = (float)((double)cxArea / (double)cyArea);
    *cX = 0;
    *cY = 0;
    *xWide = cxArea;
    *yHi = cyArea;
    if (ratio > ClientRatio) {
        *yHi = (int16_t)((double)cyArea * (double)ClientRatio / (double)ratio);
        *cY = (int16_t)((cyArea - *yHi) / 2);
    } else {
        *xWide = (int16_t)((double)cxArea * (double)ratio / (double)ClientRatio);
        *cX = (int16_t)((cxArea - *xWide) / 2);
    }
}

// Makes and selects the picture's palette; the palette of an earlier call is
// deleted, since nothing has it selected any more.
static BOOL SelectFilePalette(HDC hDC, HLOCAL hLocPal) {
    HPALETTE hLastPal = hPal;
    LOGPALETTE* pLogPal = (LOGPALETTE*)LocalLock(hLocPal);
    hPal = pLogPal ? CreatePalette(pLogPal) : 0;
    if (pLogPal) LocalUnlock(hLocPal);
    hOldPal = SelectPalette(hDC, hPal, FALSE);
    if (hLastPal) DeleteObject(hLastPal);
    return hOldPal != 0;
}

// Rows stored top row first (a negative height) draw the same way up as the
// others: the height drawn is the picture's. The picture is centred on the
// monitor and stretched over the stereogram's part of it, which with the
// Linux edition's defaults on one monitor are the screen and cxClient x
// cyClient at its corner.
static void DrawPicture(HDC hDC, const BYTE* pBuff, const BMFIELDS* pFields, UINT COLORMODE) {
    const BITMAPFILEHEADER* pBMFH = (const BITMAPFILEHEADER*)pBuff;
    const BITMAPINFO* pBMI = (const BITMAPINFO*)(pBuff + 14);
    const BYTE* pBits = pBuff + pBMFH->bfOffBits;
    LONG biWidth = pFields->lWidth;
    LONG biHeight = pFields->lHeight < 0 ? -pFields->lHeight : pFields->lHeight;
    RECT rcMonitor, rcArea;
    edition::PictureArea(&rcMonitor, &rcArea);
    IntersectClipRect(hDC, rcMonitor.left, rcMonitor.top, rcMonitor.right, rcMonitor.bottom);
    int16_t cX = (int16_t)(rcMonitor.left + (rcMonitor.right - rcMonitor.left) / 2 - biWidth / 2);
    int16_t cY = (int16_t)(rcMonitor.top + (rcMonitor.bottom - rcMonitor.top) / 2 - biHeight / 2);
    int16_t xWide = rcArea.right - rcArea.left;
    int16_t yHi = rcArea.bottom - rcArea.top;
    if (MAGNIFY) {
        cX = 0;
        cY = 0;
        if (ASPECT) FitAspect(biWidth, biHeight, xWide, yHi, &cX, &cY, &xWide, &yHi);
        StretchDIBits(hDC, rcArea.left + cX, rcArea.top + cY, xWide, yHi, 0, 0, (int16_t)biWidth, (int16_t)biHeight,
                      pBits, pBMI, COLORMODE, SRCCOPY);
    } else {
        SetDIBitsToDevice(hDC, cX, cY, (int16_t)biWidth, (int16_t)biHeight, 0, 0, 0, (UINT)biHeight, pBits, pBMI,
                          COLORMODE);
    }
}

BOOL GetBitMap(void) {
    BOOL OK = TRUE;
    HGLOBAL hBMFH = 0;
    BYTE* pBuff = NULL;
    HDC hDC = 0;
    LPCSTR lpszFailure = NULL;
    LONG lFSize = 0;
    BMFIELDS Fields;
    char szWhy[BMCHECKTEXT];

    HFILE hBMFile = _lopen(BitMapName, OF_READ);
    if (hBMFile == HFILE_ERROR) {
        lpszFailure = "Cannot Open Bitmap";
    } else {
        lFSize = _llseek(hBMFile, 0, FILE_END);
        _llseek(hBMFile, 0, FILE_BEGIN);
        if (lFSize > 0) hBMFH = GlobalAlloc(GMEM_FIXED, lFSize);
        pBuff = (BYTE*)GlobalLock(hBMFH);
        if (lFSize == 0) {
            lpszFailure = "Unknown File Type";
        } else if (!pBuff) {
            lpszFailure = "Cannot allocate memory";
        } else if (_hread(hBMFile, pBuff, lFSize) != lFSize) {
            lpszFailure = "File Read Error";
        } else if (lFSize < 2 || ((BITMAPFILEHEADER*)pBuff)->bfType != BMTYPE) {
            lpszFailure = "Unknown File Type";
        } else {
            lpszFailure = CheckBitmapImage(pBuff, lFSize, &Fields, szWhy);
        }
    }

    if (lpszFailure) {
        Problem(lpszFailure);
        OK = FALSE;
    } else {
        HLOCAL hLocPal = MakeLogPalette(pBuff, &Fields, ColourCount(&Fields, lFSize));
        if (!hLocPal) {
            Problem("Cannot allocate memory");
            OK = FALSE;
        } else {
            hDC = GetDC(hMainWindow);
            // No colour table between the headers and the pixels: palette indices.
            UINT COLORMODE = (((BITMAPFILEHEADER*)pBuff)->bfOffBits <= (DWORD)Fields.lTable) ? DIB_PAL_COLORS
                                                                                            : DIB_RGB_COLORS;
            if (!SelectFilePalette(hDC, hLocPal)) {
                Problem("Palette Selection Failed");
                OK = FALSE;
            }
            RealizePalette(hDC);
            LocalFree(hLocPal);
            if (OK) DrawPicture(hDC, pBuff, &Fields, COLORMODE);
        }
    }

    if (hDC) ReleaseDC(hMainWindow, hDC);
    if (hBMFH) {
        GlobalUnlock(hBMFH);
        GlobalFree(hBMFH);
    }
    if (hBMFile != HFILE_ERROR) _lclose(hBMFile);
    BITMAPRESET = 1;
    return OK;
}
