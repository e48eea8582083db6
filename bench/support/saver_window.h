// saver_window.h — the saver's own window on the benchmark's in-process
// screen, after its first paint, with the screen as it was before that, so
// that a benchmark can put it back and sweep again.
#pragma once

#include "device/surface.h"
#include "win16.h"

namespace bench {

struct SaverWindow {
    HWND hwnd = 0;
    plat::Surface desktop;
};

// The window covers width x height from the screen's corner.
SaverWindow OpenSaverWindow(int width, int height);

}  // namespace bench
