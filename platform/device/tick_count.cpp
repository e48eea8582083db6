// tick.cpp — GetTickCount: the clock belongs to the back end (virtual when
// headless, monotonic on X11).
#include "display/display.h"
#include "win16/kernel.h"

DWORD GetTickCount(void) { return plat::TheDisplay().Now(); }
