// win16/types.h — the integer model, handles and plain records of the API.
//
// Integers follow the 16-bit Windows model the saver was written for: int and
// flags are 16 bits, LONG 32 bits. LPARAM is as wide as a pointer, since
// messages such as WM_SETTEXT carry addresses in it, as far pointers did.
// Handles are small integers that the platform looks up in typed tables (0
// is always "no handle").
#pragma once

#include <cstddef>
#include <cstdint>

// Only 16 bits wide, so a flag test on a 32-bit value can be lost when stored: 0x10000000L & style
// becomes 0 even when the bit is set. Compare with != 0 first.
typedef int16_t BOOL;
typedef uint8_t BYTE;
typedef uint16_t WORD;
typedef uint32_t DWORD;
typedef int32_t LONG;
// Holds at most 65535. Arithmetic is done in the wider native int, so 65535 + 1 is 65536 within an
// expression and wraps to 0 only once stored back in a UINT.
typedef uint16_t UINT;
typedef uint16_t WPARAM;
typedef intptr_t LPARAM;
// Narrower than LPARAM on a 64-bit host, so a message result cannot carry an address there.
typedef int32_t LRESULT;

typedef char* LPSTR;
typedef const char* LPCSTR;
typedef void* LPVOID;
typedef const void* LPCVOID;

// The handle types below are all aliases of this one, so the compiler accepts an HPEN where an
// HBRUSH is due, and functions cannot be overloaded on them.
typedef uint16_t HANDLE;
typedef HANDLE HWND;
typedef HANDLE HDC;
typedef HANDLE HGDIOBJ;
typedef HANDLE HBITMAP;
typedef HANDLE HPALETTE;
typedef HANDLE HBRUSH;
typedef HANDLE HPEN;
typedef HANDLE HFONT;
typedef HANDLE HICON;
typedef HANDLE HCURSOR;
typedef HANDLE HINSTANCE;
typedef HANDLE HMODULE;
typedef HANDLE HLOCAL;
typedef HANDLE HGLOBAL;
typedef HANDLE HMENU;
// Signed, unlike the other handles, because failure is reported as -1 and 0 can be a valid file.
typedef int16_t HFILE;

#ifndef NULL
#define NULL 0
#endif
#define TRUE 1
#define FALSE 0

typedef LRESULT (*WNDPROC)(HWND, UINT, WPARAM, LPARAM);
typedef BOOL (*DLGPROC)(HWND, UINT, WPARAM, LPARAM);
typedef void (*TIMERPROC)(HWND, UINT, UINT, DWORD);
// A procedure instance: any exported procedure, cast to this generic form.
typedef void (*FARPROC)();

#define LOWORD(l) ((WORD)((DWORD)(l) & 0xFFFF))
// The result is unsigned. A packed coordinate that may be negative must be cast to int16_t first:
// 0xFFFF reads as 65535, but as -1 after the cast.
#define HIWORD(l) ((WORD)(((DWORD)(l) >> 16) & 0xFFFF))
#define LOBYTE(w) ((BYTE)((w) & 0xFF))
#define HIBYTE(w) ((BYTE)(((WORD)(w) >> 8) & 0xFF))
// Each half is cut to 16 bits before joining, so a negative low half cannot spill into the high
// one: MAKELONG(-1, 2) is 0x0002FFFF.
#define MAKELONG(lo, hi) ((LONG)(((WORD)(lo)) | (((DWORD)((WORD)(hi))) << 16)))
#define MAKELPARAM(lo, hi) MAKELONG(lo, hi)
#define MAKEINTRESOURCE(i) ((LPCSTR)(uintptr_t)((WORD)(i)))
// True for an integer packed by MAKEINTRESOURCE, whose value stays below 0x10000. A null pointer
// passes as well, so test for it separately. Never read such a pointer as a string.
#define IS_INTRESOURCE(p) ((((uintptr_t)(p)) >> 16) == 0)

typedef struct tagPOINT {
    int16_t x;
    int16_t y;
} POINT;

// Right and bottom lie just outside, so the width is right - left with no 1 added.
typedef struct tagRECT {
    int16_t left;
    int16_t top;
    int16_t right;
    int16_t bottom;
} RECT;

typedef struct tagSIZE {
    int16_t cx;
    int16_t cy;
} SIZE;

typedef struct tagMSG {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    DWORD time;
    POINT pt;
} MSG;

typedef struct tagWNDCLASS {
    UINT style;
    WNDPROC lpfnWndProc;
    int16_t cbClsExtra;
    int16_t cbWndExtra;
    HINSTANCE hInstance;
    HICON hIcon;
    HCURSOR hCursor;
    HBRUSH hbrBackground;
    LPCSTR lpszMenuName;
    LPCSTR lpszClassName;
} WNDCLASS;

typedef struct tagCREATESTRUCT {
    LPVOID lpCreateParams;
    HINSTANCE hInstance;
    HMENU hMenu;
    HWND hwndParent;
    // Size and position stand in the reverse of CreateWindow's argument order, so fill them by
    // name rather than by position.
    int16_t cy;
    int16_t cx;
    int16_t y;
    int16_t x;
    LONG style;
    LPCSTR lpszName;
    LPCSTR lpszClass;
    DWORD dwExStyle;
} CREATESTRUCT;

typedef struct tagPAINTSTRUCT {
    HDC hdc;
    BOOL fErase;
    RECT rcPaint;
    BOOL fRestore;
    BOOL fIncUpdate;
    BYTE rgbReserved[16];
} PAINTSTRUCT;

typedef DWORD COLORREF;
// Red is the lowest byte: RGB(1, 2, 3) is 0x00030201. RGBQUAD stores blue first, so a colour
// cannot be copied between the two as raw bytes.
#define RGB(r, g, b) ((COLORREF)(((BYTE)(r)) | ((WORD)((BYTE)(g)) << 8) | (((DWORD)(BYTE)(b)) << 16)))
#define GetRValue(c) ((BYTE)(c))
#define GetGValue(c) ((BYTE)(((WORD)(c)) >> 8))
#define GetBValue(c) ((BYTE)((c) >> 16))
// The 1 in the top byte marks an index instead of a colour. PALETTEINDEX(5) is 0x01000005, from
// which GetRValue would return the index 5, not a red value.
#define PALETTEINDEX(i) ((COLORREF)(0x01000000 | (DWORD)(WORD)(i)))

// The file-format records below are laid out byte for byte as in .BMP files
// and may sit at any address inside a file image, hence the packing.
#pragma pack(push, 1)

typedef struct tagRGBQUAD {
    BYTE rgbBlue;
    BYTE rgbGreen;
    BYTE rgbRed;
    BYTE rgbReserved;
} RGBQUAD;

typedef struct tagRGBTRIPLE {
    BYTE rgbtBlue;
    BYTE rgbtGreen;
    BYTE rgbtRed;
} RGBTRIPLE;

// Without the packing, bfSize would move from offset 2 to 4 and the record would grow from 14 to
// 16 bytes.
typedef struct tagBITMAPFILEHEADER {
    WORD bfType;
    DWORD bfSize;
    WORD bfReserved1;
    WORD bfReserved2;
    DWORD bfOffBits;
} BITMAPFILEHEADER;

typedef struct tagBITMAPINFOHEADER {
    // Tells the header kinds apart: 40 here, 12 for BITMAPCOREHEADER. Read it before any other
    // field, since the width is 32 bits here and 16 there.
    DWORD biSize;
    LONG biWidth;
    // Positive for rows stored bottom-up, negative for top-down; take the absolute value before
    // computing sizes.
    LONG biHeight;
    WORD biPlanes;
    WORD biBitCount;
    DWORD biCompression;
    DWORD biSizeImage;
    LONG biXPelsPerMeter;
    LONG biYPelsPerMeter;
    // Zero stands for the full table at 8 bits or fewer, 1 << biBitCount entries, not for an empty
    // one.
    DWORD biClrUsed;
    DWORD biClrImportant;
} BITMAPINFOHEADER;

typedef struct tagBITMAPCOREHEADER {
    DWORD bcSize;
    WORD bcWidth;
    WORD bcHeight;
    WORD bcPlanes;
    WORD bcBitCount;
} BITMAPCOREHEADER;

typedef struct tagBITMAPINFO {
    BITMAPINFOHEADER bmiHeader;
    // Stands for a table of variable length. With 256 colours the record takes 40 + 256 * 4 = 1064
    // bytes, while sizeof(BITMAPINFO) gives only 44.
    RGBQUAD bmiColors[1];
} BITMAPINFO;

typedef struct tagPALETTEENTRY {
    BYTE peRed;
    BYTE peGreen;
    BYTE peBlue;
    BYTE peFlags;
} PALETTEENTRY;

typedef struct tagLOGPALETTE {
    WORD palVersion;
    WORD palNumEntries;
    // Also variable in length: n entries need 4 + 4 * n bytes, 1028 for 256. Red comes first here,
    // so entries filled from RGBQUADs must be set channel by channel.
    PALETTEENTRY palPalEntry[1];
} LOGPALETTE;

#pragma pack(pop)

static_assert(sizeof(BITMAPFILEHEADER) == 14);
static_assert(sizeof(BITMAPINFOHEADER) == 40);
static_assert(sizeof(RGBQUAD) == 4);
static_assert(sizeof(PALETTEENTRY) == 4);

typedef struct tagBITMAP {
    int16_t bmType;
    int16_t bmWidth;
    int16_t bmHeight;
    int16_t bmWidthBytes;
    BYTE bmPlanes;
    BYTE bmBitsPixel;
    LPVOID bmBits;
} BITMAP;

typedef struct tagTEXTMETRIC {
    int16_t tmHeight;
    int16_t tmAscent;
    int16_t tmDescent;
    int16_t tmInternalLeading;
    int16_t tmExternalLeading;
    int16_t tmAveCharWidth;
    int16_t tmMaxCharWidth;
    int16_t tmWeight;
    BYTE tmItalic;
    BYTE tmUnderlined;
    BYTE tmStruckOut;
    BYTE tmFirstChar;
    BYTE tmLastChar;
    BYTE tmDefaultChar;
    BYTE tmBreakChar;
    BYTE tmPitchAndFamily;
    BYTE tmCharSet;
    int16_t tmOverhang;
    int16_t tmDigitizedAspectX;
    int16_t tmDigitizedAspectY;
} TEXTMETRIC;

// Counts the terminator, which leaves 31 characters for a face name.
#define LF_FACESIZE 32
typedef struct tagLOGFONT {
    int16_t lfHeight;
    int16_t lfWidth;
    int16_t lfEscapement;
    int16_t lfOrientation;
    int16_t lfWeight;
    BYTE lfItalic;
    BYTE lfUnderline;
    BYTE lfStrikeOut;
    BYTE lfCharSet;
    BYTE lfOutPrecision;
    BYTE lfClipPrecision;
    BYTE lfQuality;
    BYTE lfPitchAndFamily;
    char lfFaceName[LF_FACESIZE];
} LOGFONT;
