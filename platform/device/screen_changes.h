// screen_changes.h — the channel from drawing to the back end: GDI marks the
// parts of the screen it changed, the message loop flushes them, and the
// device presents them.
#pragma once

#include "win16/types.h"

namespace plat {

// Marks a screen rectangle as changed.
void ScreenChanged(const RECT& r);
// Hands the rectangles changed since the last call to the device and forgets them.
void FlushScreenChanges();
// Drops what has changed without presenting it (a new screen).
void ForgetScreenChanges();

}  // namespace plat
