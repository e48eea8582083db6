// x11_keys.h — X keysyms as the virtual-key codes of the platform.
#pragma once

#include <X11/Xlib.h>

#include <cstdint>

namespace plat {

// The virtual key of a keysym: letters and digits by their upper-case codes,
// the named keys by theirs, everything else VK_OEM_CHAR (a key is a key: it
// must still reach the saver).
uint16_t VirtualKeyOf(KeySym keysym);

}  // namespace plat
