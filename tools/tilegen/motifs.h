// motifs.h — the pictures of resources/: the seven 64x64 pattern tiles and
// the 32x32 icon. Each is drawn from a fixed seed, so every run gives the
// same files.
#pragma once

#include "canvas.h"

namespace tilegen {

constexpr int kTileSize = 64;
constexpr int kIconSize = 32;

// 791..793: one tangle of thick outlined strokes, coloured for a white (0),
// a dark red (1) and a black (2) ground.
Canvas Tangle(int colouring);
// 794: an ornament, mirror-symmetric about both axes: a rosette in a frame.
Canvas Ornament();
// 795: confetti of small discs, mirrored eight ways.
Canvas ConfettiKaleidoscope();
// 796: fine wavy colour bands of a field mirrored four ways.
Canvas BandKaleidoscope();
// 797: coloured rings and ovals on black.
Canvas RingsAndOvals();
// ID_APP: an eye of coloured dots; the top-left pixel's colour is transparent.
Canvas Icon();

}  // namespace tilegen
