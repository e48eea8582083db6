// edition.h — the Linux edition's hooks into the classic saver's renderer
// and bitmap loader. The renderer draws one stereogram per monitor, in turn:
// each an area of the screen of its own (its own row width, 64-pixel strips
// from its own left edge and bands of its own height), in dots of one or
// more screen pixels a side. These calls say where the area being drawn
// lies, move its rows, and keep the depth source for Renew.
#pragma once

#include "win16.h"

namespace edition {

// WM_CREATE: reads [Velkora] and the monitors and plans the areas. Returns
// the widest area's width in dots, which the row bitmap and buffer hold.
int16_t PlanScreens(void);
int16_t AreaCount(void);
// Makes area i the one drawn; its size in dots for cxClient and cyClient.
void SelectArea(int16_t i, int16_t* pcx, int16_t* pcy);

// Row y of the area into the row bitmap (the middle pixel of each dot), and
// back onto the screen (each dot its square); rows past the area's bottom
// are left alone, as rows past the screen's are.
void ReadAreaRow(HDC hdcMem, HDC hdc, int16_t y);
void WriteAreaRow(HDC hdc, HDC hdcMem, int16_t y);

// For the loader: the area's monitor, on which a picture is centred and to
// which its drawing is kept, and the screen pixels the stereogram covers.
void PictureArea(RECT* prcMonitor, RECT* prcArea);

// Paints black what no stereogram covers (the columns past 1280 with
// FullWidth=0, the edges a dot does not fill, the screen no monitor shows).
void BlackenUncovered(HDC hdc);

// Renew: the first repaint keeps the screen as it is (the depth source);
// each later one puts it back and returns TRUE, so that a new stereogram of
// it is drawn. FALSE throughout without Renew.
BOOL RenewDepthSource(HWND hwnd);
// TRUE when Renew's seconds have passed since the depth source was last put back.
BOOL RenewDue(void);
void ReleaseDepthSource(void);

}  // namespace edition
