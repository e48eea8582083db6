// edition_tile.h — the Linux edition's choice of one pattern tile, for users
// who want the same dots every time (velkora --pattern N).
#pragma once

#include "scrnsave.h"

// [Velkora] Tile in CONTROL.INI: 1 to 7 names a tile; 0, a missing key or
// any other value leaves the choice to chance, as the saver always did.
int16_t EditionTile(void);
