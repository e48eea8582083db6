// working_bitmap.cpp — CreateWorkingBitmap: the renderer's one-row 4-bit DIB header.
#include "working_bitmap.h"

#include "globals.h"

HLOCAL hBI = 0;

static const UINT WORKINGBMSIZE = 200;
static const int16_t NUMCOLOURS = 16;

RGBQUAD MakeRGBQAUD(BYTE r, BYTE g, BYTE b) {
    RGBQUAD rgb;
    rgb.rgbBlue = b;
    rgb.rgbGreen = g;
    rgb.rgbRed = r;
    rgb.rgbReserved = 0;
    return rgb;
}

// The colour table starts pure red; the first GetDIBits of a row replaces it
// with the display's colours before anything is written back through it.
BITMAPINFO* CreateWorkingBitmap(void) {
    hBI = LocalAlloc(LMEM_FIXED, WORKINGBMSIZE);
    BITMAPINFO* pBI = (BITMAPINFO*)LocalLock(hBI);
    if (!pBI) {
        if (hBI) LocalFree(hBI);
        hBI = 0;
        return NULL;
    }
    BITMAPINFOHEADER* pBIH = &pBI->bmiHeader;
    pBIH->biSize = sizeof(BITMAPINFOHEADER);
    pBIH->biWidth = cxClient;
    pBIH->biHeight = 1;
    pBIH->biPlanes = 1;
    pBIH->biBitCount = 4;
    pBIH->biCompression = BI_RGB;
    pBIH->biSizeImage = (int16_t)(cxClient / 2);
    pBIH->biXPelsPerMeter = 0;
    pBIH->biYPelsPerMeter = 0;
    pBIH->biClrUsed = 0;
    pBIH->biClrImportant = 0;
    RGBQUAD* pColours = (RGBQUAD*)((BYTE*)pBI + sizeof(BITMAPINFOHEADER));
    for (int16_t i = 0; i < NUMCOLOURS; i++) pColours[i] = MakeRGBQAUD(255, 0, 0);
    return pBI;
}
