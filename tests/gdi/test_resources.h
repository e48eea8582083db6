// test_resources.h — a bitmap and an icon resource for the LoadBitmap and
// icon tests, registered once per process.
#pragma once

#include "device/surface.h"

namespace vtest {

// Bitmap 901: 2 x 2, 8 bits, top row FF0000 C0DCC1, bottom row 123456 FFFFFF.
// Bitmap 902: a 64 x 64 8-bit tile, pixel (x, y) of colour TileColour(x, y).
// Bitmap 903: run-length data that leaves the right pixel of a 2 x 1 picture unset.
// Bitmap 904: the bytes "BM" and nothing more.
// Icon "ID_TEST": 3 x 2, 24 bits, top row FF00FF FF0000 FF00FF, bottom row
// 00FF00 0000FF FF00FF. Icon "ID_BROKEN": a cut-short file.
void RegisterTestResources();

plat::Rgb TileColour(int x, int y);

}  // namespace vtest
