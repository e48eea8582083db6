// edition_tile.cpp — reading [Velkora] Tile.
#include "edition_tile.h"

#include "scrnsave.h"

// Rereads the key on each call; a value outside the range, such as 8, becomes 0.
int16_t EditionTile(void) {
    int16_t iTile = (int16_t)GetPrivateProfileInt("Velkora", "Tile", 0, CONTROL_INI);
    return (iTile >= 1 && iTile <= 7) ? iTile : 0;
}
