// globals.h — state shared by the saver's modules (entry, renderer, loader,
// framework, dialogs), in the manner of the program's Windows 3.x origins.
#pragma once

#include "win16.h"

extern HINSTANCE hMainInstance;  // set first thing in WINMAIN, in every mode
extern HWND hMainWindow;         // the saver window, or the configuration dialog while open

extern int16_t cxClient;  // width rendered: the screen width, at most 1280
extern int16_t cyClient;  // height rendered: the screen height

extern HPALETTE hPal;     // the palette made from the bitmap file
extern HPALETTE hOldPal;  // the palette it displaced

extern char szPassword[21];  // the scrambled password as read from CONTROL.INI

// Private messages of the screen-saver framework, and the render command.
#define SSM_TRYCLOSE (WM_USER + 200)
#define SSM_CLOSEDENIED (WM_USER + 201)
#define IDM_NEXTBAND 831

#define CONTROL_INI "CONTROL.INI"
