// bitmap_loader.cpp — the bitmap file as depth source: read it whole, make
// its palette, draw it, and raise BITMAPRESET so the sweep starts again.
#include "bitmap_loader.h"

#include "globals.h"
#include "settings.h"

static const WORD BMTYPE = 0x4D42;  // "BM"
static const LONG HEADERSIZE = 54;  // file header and the 40-byte info header
static const LONG MAXSIDE = 16384;

static void Problem(LPCSTR lpszText) { MessageBox(hMainWindow, lpszText, "Problem!", MB_OK | MB_SYSTEMMODAL); }

static BOOL IsKnownFormat(const BITMAPINFOHEADER* pBMIH) {
    WORD nBits = pBMIH->biBitCount;
    DWORD dwComp = pBMIH->biCompression;
    if (nBits != 1 && nBits != 4 && nBits != 8 && nBits != 24) return FALSE;
    return dwComp == BI_RGB || (dwComp == BI_RLE8 && nBits == 8) || (dwComp == BI_RLE4 && nBits == 4);
}

// The headers are not trusted: a file is drawn only when every byte that the
// headers announce lies inside it. Returns the message for a file that cannot
// be used, or NULL.
static LPCSTR CheckBitmapImage(const BYTE* pBuff, LONG lFSize) {
    if (lFSize < HEADERSIZE) return "Unknown File Type";
    const BITMAPFILEHEADER* pBMFH = (const BITMAPFILEHEADER*)pBuff;
    const BITMAPINFOHEADER* pBMIH = (const BITMAPINFOHEADER*)(pBuff + 14);
    if (pBMIH->biSize != 40 || !IsKnownFormat(pBMIH)) return "Unknown File Type";
    if (pBMIH->biWidth <= 0 || pBMIH->biHeight <= 0) return "Unknown File Type";
    if (pBMIH->biWidth > MAXSIDE || pBMIH->biHeight > MAXSIDE) return "Unknown File Type";
    if ((pBMIH->biClrUsed & 0xFFFF) > 256) return "Unknown File Type";
    if (pBMFH->bfOffBits < (DWORD)HEADERSIZE) return "Unknown File Type";

    int64_t nTable = (pBMIH->biClrUsed & 0xFFFF) ? (pBMIH->biClrUsed & 0xFFFF) : (1 << pBMIH->biBitCount);
    if (pBMIH->biBitCount <= 8 && HEADERSIZE + 4 * nTable > lFSize) return "File Read Error";
    if (pBMFH->bfOffBits >= (DWORD)lFSize) return "File Read Error";
    if (pBMIH->biCompression == BI_RGB) {
        int64_t nStride = ((int64_t)pBMIH->biWidth * pBMIH->biBitCount + 31) / 32 * 4;
        if (pBMFH->bfOffBits + nStride * pBMIH->biHeight > lFSize) return "File Read Error";
    }
    return NULL;
}

// Colours in the palette: biClrUsed, else from the bit count; never more
// entries than the file holds after the headers (a 24-bit file has no table
// and lends its first pixel bytes).
static int16_t ColourCount(const BITMAPINFOHEADER* pBMIH, LONG lFSize) {
    int16_t nFreeCol = (int16_t)(pBMIH->biClrUsed & 0xFFFF);
    if (nFreeCol == 0) nFreeCol = (pBMIH->biBitCount == 1) ? 2 : (pBMIH->biBitCount == 4) ? 16 : 256;
    LONG nInFile = (lFSize - HEADERSIZE) / 4;
    return (nFreeCol > nInFile) ? (int16_t)nInFile : nFreeCol;
}

static HLOCAL MakeLogPalette(const BYTE* pBuff, int16_t nFreeCol) {
    HLOCAL hLocPal = LocalAlloc(LMEM_MOVEABLE, 8 + 4 * nFreeCol);
    LOGPALETTE* pLogPal = (LOGPALETTE*)LocalLock(hLocPal);
    if (!pLogPal) {
        if (hLocPal) LocalFree(hLocPal);
        return 0;
    }
    pLogPal->palVersion = 0x300;
    pLogPal->palNumEntries = nFreeCol;
    const RGBQUAD* pTable = (const RGBQUAD*)(pBuff + HEADERSIZE);
    for (int16_t n = 0; n < nFreeCol; n++) {
        pLogPal->palPalEntry[n].peRed = pTable[n].rgbRed;
        pLogPal->palPalEntry[n].peGreen = pTable[n].rgbGreen;
        pLogPal->palPalEntry[n].peBlue = pTable[n].rgbBlue;
        pLogPal->palPalEntry[n].peFlags = pTable[n].rgbReserved;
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

static void DrawPicture(HDC hDC, const BYTE* pBuff, UINT COLORMODE) {
    const BITMAPFILEHEADER* pBMFH = (const BITMAPFILEHEADER*)pBuff;
    const BITMAPINFO* pBMI = (const BITMAPINFO*)(pBuff + 14);
    const BITMAPINFOHEADER* pBMIH = &pBMI->bmiHeader;
    const BYTE* pBits = pBuff + pBMFH->bfOffBits;
    int16_t cX = (int16_t)(GetSystemMetrics(SM_CXSCREEN) / 2 - pBMIH->biWidth / 2);
    int16_t cY = (int16_t)(GetSystemMetrics(SM_CYSCREEN) / 2 - pBMIH->biHeight / 2);
    int16_t xWide = cxClient;
    int16_t yHi = cyClient;
    if (MAGNIFY) {
        cX = 0;
        cY = 0;
        if (ASPECT) FitAspect(pBMIH->biWidth, pBMIH->biHeight, cxClient, cyClient, &cX, &cY, &xWide, &yHi);
        StretchDIBits(hDC, cX, cY, xWide, yHi, 0, 0, (int16_t)pBMIH->biWidth, (int16_t)pBMIH->biHeight, pBits, pBMI,
                      COLORMODE, SRCCOPY);
    } else {
        SetDIBitsToDevice(hDC, cX, cY, (int16_t)pBMIH->biWidth, (int16_t)pBMIH->biHeight, 0, 0, 0,
                          (UINT)pBMIH->biHeight, pBits, pBMI, COLORMODE);
    }
}

BOOL GetBitMap(void) {
    BOOL OK = TRUE;
    HGLOBAL hBMFH = 0;
    BYTE* pBuff = NULL;
    HDC hDC = 0;
    LPCSTR lpszFailure = NULL;
    LONG lFSize = 0;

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
            lpszFailure = CheckBitmapImage(pBuff, lFSize);
        }
    }

    if (lpszFailure) {
        Problem(lpszFailure);
        OK = FALSE;
    } else {
        const BITMAPINFOHEADER* pBMIH = (const BITMAPINFOHEADER*)(pBuff + 14);
        HLOCAL hLocPal = MakeLogPalette(pBuff, ColourCount(pBMIH, lFSize));
        if (!hLocPal) {
            Problem("Cannot allocate memory");
            OK = FALSE;
        } else {
            hDC = GetDC(hMainWindow);
            UINT COLORMODE = (((BITMAPFILEHEADER*)pBuff)->bfOffBits <= (DWORD)HEADERSIZE) ? DIB_PAL_COLORS
                                                                                         : DIB_RGB_COLORS;
            if (!SelectFilePalette(hDC, hLocPal)) {
                Problem("Palette Selection Failed");
                OK = FALSE;
            }
            RealizePalette(hDC);
            LocalFree(hLocPal);
            if (OK) DrawPicture(hDC, pBuff, COLORMODE);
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
