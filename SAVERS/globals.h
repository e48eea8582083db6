// globals.h — state shared by the saver's modules (entry, renderer, loader,
// framework, dialogs), in the manner of the program's Windows 3.x origins.
#pragma once

#include "scrnsave.h"

// hMainInstance: set first thing in WINMAIN, in every mode.
// hMainWindow: the saver window, or the configuration dialog while open.

extern int16_t cxClient;  // width rendered: the screen width, at most 1280
extern int16_t cyClient;  // height rendered: the screen height

extern HPALETTE hPal;     // the palette made from the bitmap file
extern HPALETTE hOldPal;  // the palette it displaced

// The render command.
#define IDM_NEXTBAND 831
