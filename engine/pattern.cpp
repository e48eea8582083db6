// pattern.cpp — the 64 x 64 pattern matrix: random fill and unpacking of a
// 16-colour tile.
#include "BITMPLIB.h"

namespace stereo {

// Both fills leave one colour per byte, row-major, so that InitLine can copy a whole row.
uint8_t RMat[BLOCKX * BLOCKX];
int16_t NumCols = 16;

void InitRMat(uint8_t* RMat, int16_t NumCols, int16_t Blockx) {
    int32_t nBytes = (int32_t)Blockx * Blockx;
    for (int32_t i = 0; i < nBytes; i++) {
        // Here 15 comes from the lowest third of the draws, whereas RandomDots takes it from the
        // highest.
        if (NumCols == 2)
            RMat[i] = (random(3) == 0) ? 15 : 0;
        else
            RMat[i] = (uint8_t)random(NumCols);
    }
}

void UnpackRMat(const uint8_t* tile, uint8_t* RMat) {
    const int16_t nTileRowBytes = BLOCKX / 2;
    for (int16_t n = 0; n < BLOCKX; n++) {
        for (int16_t k = 0; k < nTileRowBytes; k++) {
            // Row 1, k = 2 reads byte 34; 0x3A there puts 3 in RMat[68] and 10 in RMat[69].
            uint8_t b = tile[n * nTileRowBytes + k];
            RMat[n * BLOCKX + 2 * k] = b >> 4;
            RMat[n * BLOCKX + 2 * k + 1] = b & 15;
        }
    }
}

}  // namespace stereo
