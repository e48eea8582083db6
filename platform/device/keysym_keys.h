// keysym_keys.h — keysyms as the virtual-key codes of the platform. X and
// xkbcommon (Wayland) give keys the same keysym values.
#pragma once

#include <cstdint>

namespace plat {

// The virtual key of a keysym: letters and digits by their upper-case codes,
// the named keys by theirs, everything else VK_OEM_CHAR (a key is a key: it
// must still reach the saver).
uint16_t VirtualKeyOfKeysym(uint32_t keysym);

}  // namespace plat
