// win16/gdi.h — GDI: device contexts, bitmaps, DIBs, palettes, drawing, text.
#pragma once

#include "win16/types.h"

// ---- Device capabilities -----------------------------------------------------
#define BITSPIXEL 12
#define PLANES 14
#define NUMCOLORS 24
#define HORZRES 8
#define VERTRES 10
// The answer is a set of bits: test it with & RC_PALETTE rather than comparing it for equality.
#define RASTERCAPS 38
#define SIZEPALETTE 104
#define NUMRESERVED 106
#define RC_PALETTE 0x0100

int16_t GetDeviceCaps(HDC hdc, int16_t iCapability);

// ---- Device contexts and objects -------------------------------------------------
HDC CreateCompatibleDC(HDC hdc);
// Select the DC's original objects back in before this call, so that the bitmap selected here can
// be deleted on its own.
BOOL DeleteDC(HDC hdc);
// Returns the object that was selected before. Keep that handle and select it back when done,
// because an object still selected into a DC must not be deleted. Palettes go through
// SelectPalette instead.
HGDIOBJ SelectObject(HDC hdc, HGDIOBJ hgdiobj);

// ---- Clipping -------------------------------------------------------------------
#define ERROR 0
// An empty clip is 1, not 0, so a nonzero result only rules out ERROR; it does not mean that
// anything can still be drawn.
#define NULLREGION 1
#define SIMPLEREGION 2
#define COMPLEXREGION 3

// Narrows the DC's clip to the rectangle (logical coordinates); returns what
// the clip then is, ERROR for a bad DC.
int16_t IntersectClipRect(HDC hdc, int16_t nLeftRect, int16_t nTopRect, int16_t nRightRect, int16_t nBottomRect);
// Takes every kind of GDI handle, since they all share one integer type; the compiler cannot
// notice a window or memory handle passed by mistake.
BOOL DeleteObject(HGDIOBJ hgdiobj);
HGDIOBJ GetStockObject(int16_t fnObject);
// The record to pass depends on the object: a BITMAP for a bitmap, a LOGFONT for a font, with
// cbBuffer as its size in bytes.
int16_t GetObject(HGDIOBJ hgdiobj, int16_t cbBuffer, LPVOID lpvObject);

#define WHITE_BRUSH 0
#define LTGRAY_BRUSH 1
#define GRAY_BRUSH 2
#define DKGRAY_BRUSH 3
#define BLACK_BRUSH 4
#define NULL_BRUSH 5
#define HOLLOW_BRUSH NULL_BRUSH
#define WHITE_PEN 6
#define BLACK_PEN 7
#define NULL_PEN 8
#define ANSI_VAR_FONT 12
#define SYSTEM_FONT 13
#define DEFAULT_PALETTE 15

// ---- Bitmaps --------------------------------------------------------------------------
HBITMAP CreateCompatibleBitmap(HDC hdc, int16_t nWidth, int16_t nHeight);
HBITMAP CreateBitmap(int16_t nWidth, int16_t nHeight, UINT cbPlanes, UINT cbBits, LPCVOID lpvBits);
// Device-dependent bits: rows top-down, each row padded to a multiple of 2 bytes.
LONG GetBitmapBits(HBITMAP hbm, LONG cbBuffer, LPVOID lpvBits);
// The 2-byte padding differs from that of a DIB, whose rows are padded to 4 bytes. A row of 17
// pixels at 8 bits takes 18 bytes here but 20 in a DIB, so the two buffers are not
// interchangeable.
LONG SetBitmapBits(HBITMAP hbm, DWORD cBits, LPCVOID lpvBits);
HBITMAP LoadBitmap(HINSTANCE hinst, LPCSTR lpszBitmap);

// Bits 16..23 of these codes are a truth table, built from source 0xCC, destination 0xAA and
// pattern 0xF0. SRCAND is 0xCC & 0xAA = 0x88, SRCPAINT is 0xCC | 0xAA = 0xEE, and SRCINVERT is
// 0xCC ^ 0xAA = 0x66.
#define SRCCOPY 0x00CC0020L
#define SRCPAINT 0x00EE0086L
// A shaped picture takes two steps: SRCAND with a mask that is black inside the shape clears its
// place, then SRCPAINT adds the picture, which must be black outside the shape.
#define SRCAND 0x008800C6L
#define SRCINVERT 0x00660046L
#define PATCOPY 0x00F00021L
#define BLACKNESS 0x00000042L
#define WHITENESS 0x00FF0062L
#define DSTINVERT 0x00550009L

BOOL BitBlt(HDC hdcDest, int16_t nXDest, int16_t nYDest, int16_t nWidth, int16_t nHeight, HDC hdcSrc, int16_t nXSrc,
            int16_t nYSrc, DWORD dwRop);
BOOL StretchBlt(HDC hdcDest, int16_t nXOriginDest, int16_t nYOriginDest, int16_t nWidthDest, int16_t nHeightDest,
                HDC hdcSrc, int16_t nXOriginSrc, int16_t nYOriginSrc, int16_t nWidthSrc, int16_t nHeightSrc,
                DWORD dwRop);
// There is no source DC, so only operations that do not read a source fit: PATCOPY, BLACKNESS,
// WHITENESS and DSTINVERT.
BOOL PatBlt(HDC hdc, int16_t nLeftRect, int16_t nTopRect, int16_t nWidth, int16_t nHeight, DWORD dwRop);

// ---- Device-independent bitmaps ---------------------------------------------------------
#define BI_RGB 0L
#define BI_RLE8 1L
#define BI_RLE4 2L
#define BI_BITFIELDS 3L
#define BI_JPEG 4L
#define BI_PNG 5L
#define DIB_RGB_COLORS 0
// The colour table then holds 16-bit indices into the DC's selected palette instead of RGBQUADs,
// so 256 entries take 512 bytes rather than 1024. Select the palette before the call.
#define DIB_PAL_COLORS 1

// Reads are bounded by the memory block that holds the bits when the platform
// allocated it (GlobalAlloc/LocalAlloc); a DIB that claims more than exists is
// drawn only as far as its data reaches.
int16_t GetDIBits(HDC hdc, HBITMAP hbmp, UINT uStartScan, UINT cScanLines, LPVOID lpvBits, BITMAPINFO* lpbi,
                  UINT fuColorUse);
int16_t SetDIBits(HDC hdc, HBITMAP hbmp, UINT uStartScan, UINT cScanLines, LPCVOID lpvBits, const BITMAPINFO* lpbmi,
                  UINT fuColorUse);
// Copies without scaling, hence the single cx and cy. The uStartScan and cScanLines pair lets a
// picture be drawn in bands, with lpvBits pointing at the first row of the band.
int16_t SetDIBitsToDevice(HDC hdc, int16_t XDest, int16_t YDest, int16_t cx, int16_t cy, int16_t XSrc, int16_t YSrc,
                          UINT uStartScan, UINT cScanLines, LPCVOID lpvBits, const BITMAPINFO* lpbmi,
                          UINT fuColorUse);
int16_t StretchDIBits(HDC hdc, int16_t XDest, int16_t YDest, int16_t cxDest, int16_t cyDest, int16_t XSrc,
                      int16_t YSrc, int16_t cxSrc, int16_t cySrc, LPCVOID lpvBits, const BITMAPINFO* lpbmi,
                      UINT fuColorUse, DWORD dwRop);

#define BLACKONWHITE 1
#define WHITEONBLACK 2
// Drops surplus rows and columns when shrinking. The two modes above combine them by AND or OR,
// which suits monochrome pictures but distorts colours.
#define COLORONCOLOR 3
int16_t SetStretchBltMode(HDC hdc, int16_t fnStretchMode);

// ---- Palettes ---------------------------------------------------------------------------
#define PC_RESERVED 0x01
#define PC_EXPLICIT 0x02
#define PC_NOCOLLAPSE 0x04

// LOGPALETTE declares a single entry, so the caller must allocate room for palNumEntries of them.
HPALETTE CreatePalette(const LOGPALETTE* lplgpl);
// Selecting alone does not map the colours: call RealizePalette on the same DC afterwards. Keep
// the returned palette to select it back before hpal is deleted.
HPALETTE SelectPalette(HDC hdc, HPALETTE hpal, BOOL fPalBack);
UINT RealizePalette(HDC hdc);
// Reads the colours the device holds now, whereas GetPaletteEntries reads a logical palette,
// realized or not.
UINT GetSystemPaletteEntries(HDC hdc, UINT iStart, UINT cEntries, PALETTEENTRY* lppe);
UINT GetPaletteEntries(HPALETTE hpal, UINT iStart, UINT cEntries, PALETTEENTRY* lppe);
UINT GetNearestPaletteIndex(HPALETTE hpal, COLORREF clrref);

// ---- Drawing -------------------------------------------------------------------------------
#define PS_SOLID 0
#define PS_DOT 2
#define PS_NULL 5
#define TRANSPARENT 1
#define OPAQUE 2

HBRUSH CreateSolidBrush(COLORREF clrref);
HPEN CreatePen(int16_t fnPenStyle, int16_t nWidth, COLORREF clrref);
COLORREF SetTextColor(HDC hdc, COLORREF clrref);
COLORREF SetBkColor(HDC hdc, COLORREF clrref);
int16_t SetBkMode(HDC hdc, int16_t fnBkMode);
COLORREF GetPixel(HDC hdc, int16_t nXPos, int16_t nYPos);
COLORREF SetPixel(HDC hdc, int16_t nXPos, int16_t nYPos, COLORREF clrref);
// The old position comes back packed, x in the low word and y in the high word. LineTo starts at
// the position set here and moves it to its own end point.
DWORD MoveTo(HDC hdc, int16_t nXPos, int16_t nYPos);
BOOL LineTo(HDC hdc, int16_t nXEnd, int16_t nYEnd);
// Outlines with the DC's selected pen and fills with its selected brush, unlike FillRect and
// FrameRect, which are handed a brush.
BOOL Rectangle(HDC hdc, int16_t nLeftRect, int16_t nTopRect, int16_t nRightRect, int16_t nBottomRect);
BOOL Ellipse(HDC hdc, int16_t nLeftRect, int16_t nTopRect, int16_t nRightRect, int16_t nBottomRect);
BOOL Polygon(HDC hdc, const POINT* lppt, int16_t cPoints);
int16_t FillRect(HDC hdc, const RECT* lprc, HBRUSH hbr);
int16_t FrameRect(HDC hdc, const RECT* lprc, HBRUSH hbr);
// Inverting the same rectangle twice restores the pixels; DrawFocusRect works by XOR too, so a
// second identical call removes the frame.
void InvertRect(HDC hdc, const RECT* lprc);
void DrawFocusRect(HDC hdc, const RECT* lprc);
BOOL DrawIcon(HDC hdc, int16_t x, int16_t y, HICON hicon);

// ---- Rectangles ------------------------------------------------------------------------------
void SetRect(RECT* lprc, int16_t nLeft, int16_t nTop, int16_t nRight, int16_t nBottom);
void SetRectEmpty(RECT* lprc);
BOOL IsRectEmpty(const RECT* lprc);
// The left and top edges belong to the rectangle, the right and bottom edges do not: with left 10
// and right 20, x = 10 is inside and x = 20 outside.
BOOL PtInRect(const RECT* lprc, POINT pt);
BOOL IntersectRect(RECT* lprcDst, const RECT* lprcSrc1, const RECT* lprcSrc2);
BOOL UnionRect(RECT* lprcDst, const RECT* lprcSrc1, const RECT* lprcSrc2);
void OffsetRect(RECT* lprc, int16_t x, int16_t y);
// Moves each side outwards by the amount, so a width of 10 with xAmt 2 becomes 14; negative
// amounts shrink it.
void InflateRect(RECT* lprc, int16_t xAmt, int16_t yAmt);

// ---- Text -------------------------------------------------------------------------------------
#define FW_NORMAL 400
#define FW_BOLD 700
// Being zero, DT_LEFT cannot be tested as a bit; left alignment is the absence of DT_CENTER and
// DT_RIGHT.
#define DT_LEFT 0x0000
#define DT_CENTER 0x0001
#define DT_RIGHT 0x0002
// Takes effect only together with DT_SINGLELINE, as does DT_BOTTOM.
#define DT_VCENTER 0x0004
#define DT_BOTTOM 0x0008
#define DT_WORDBREAK 0x0010
#define DT_SINGLELINE 0x0020
#define DT_EXPANDTABS 0x0040
#define DT_NOCLIP 0x0100
// Measures without drawing and writes the size needed back into lprc, so pass a copy if the
// original rectangle is still wanted.
#define DT_CALCRECT 0x0400
#define DT_NOPREFIX 0x0800

HFONT CreateFontIndirect(const LOGFONT* lplf);
BOOL TextOut(HDC hdc, int16_t nXStart, int16_t nYStart, LPCSTR lpszString, int16_t cbString);
int16_t DrawText(HDC hdc, LPCSTR lpsz, int16_t cb, RECT* lprc, UINT fuFormat);
DWORD GetTextExtent(HDC hdc, LPCSTR lpszString, int16_t cbString);  // MAKELONG(width, height)
BOOL GetTextMetrics(HDC hdc, TEXTMETRIC* lptm);
