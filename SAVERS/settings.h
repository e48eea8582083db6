// settings.h — the saver's settings (SaverSettings) and their store in the
// section szAppName of CONTROL.INI.
#pragma once

#include "scrnsave.h"

// Flags: 0 off, any other value on. bPassword (closing the saver asks for the
// password) is one of them, declared with the framework's contract.
extern char BitMapName[200];  // the chosen .BMP file; empty when none
extern int16_t USEDESKTOP;    // depth source: the desktop
extern int16_t USEBITMAP;     // depth source: BitMapName
extern int16_t USEBOTH;       // depth source: one of the two by lot, per run
extern int16_t REVERSE;       // near becomes far
extern int16_t MAGNIFY;       // the bitmap is stretched to the screen
extern int16_t ASPECT;        // ... keeping its proportions
extern int16_t USERANDOM;     // background: random dots
extern int16_t USEPATTERN;    // background: a pattern tile
extern int16_t USEDEFAULT;    // background follows the depth source

extern int16_t BITMAPRESET;  // a new bitmap was drawn: restart the sweep (never stored)
extern char szAppName[40];   // "Screen Saver.Stereogram": section, class name, title

void GETPROFILE(void);
// FALSE when a write failed (SHOWSAVEFAILURE tells why).
BOOL SETPROFILE(void);
