// working_bitmap.h — the one-row 4-bit BITMAPINFO through which the renderer
// reads and writes screen rows when the display has no 256-entry palette.
#pragma once

#include "win16.h"

extern HLOCAL hBI;  // the block behind the structure; freed by the renderer at WM_DESTROY

// A locked 200-byte block holding the header for a row of cxClient pixels and
// 16 colour-table entries; NULL (and hBI 0) when the block cannot be had.
BITMAPINFO* CreateWorkingBitmap(void);
RGBQUAD MakeRGBQAUD(BYTE r, BYTE g, BYTE b);
