// bitmap_check.h — what the loader reads of a .BMP file's headers, in every
// form today's programs write (the 40-byte header, the longer ones of later
// Windows versions, the 12-byte one of OS/2 1.x), and whether every byte the
// headers announce lies inside the file.
#pragma once

#include "win16.h"

// The header fields the loader uses, wherever the file's form keeps them.
typedef struct tagBMFIELDS {
    DWORD dwSize;         // of the info header
    LONG lWidth;
    LONG lHeight;         // negative: rows stored top row first
    WORD wBitCount;
    DWORD dwCompression;
    DWORD dwClrUsed;
    LONG lTable;          // file offset of the colour table (after the masks, when there are any)
    int16_t nEntrySize;   // bytes a colour-table entry: 4, or 3 in the OS/2 form
} BMFIELDS;

// The longest message CheckBitmapImage writes, with its terminator.
#define BMCHECKTEXT 100

// NULL when the file can be drawn, with its fields in *pFields; else the
// message for the user (in szWhy when it needs words of its own).
LPCSTR CheckBitmapImage(const BYTE* pBuff, LONG lFSize, BMFIELDS* pFields, LPSTR szWhy);
