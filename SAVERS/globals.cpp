// globals.cpp — definitions of the saver's shared state.
#include "globals.h"

HINSTANCE hMainInstance = 0;
HWND hMainWindow = 0;
int16_t cxClient = 0;
int16_t cyClient = 0;
HPALETTE hPal = 0;
HPALETTE hOldPal = 0;
char szPassword[21] = "";
