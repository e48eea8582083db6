// visibility.cpp — the hidden-surface test, with the row's sliding maximum
// so that the pixels nothing can hide skip the walk along the rays.
#include "visibility.h"

#include <algorithm>

namespace sirds {

void VisibilityTest::Prepare(const float* row, int width, double mu, int eyeSeparation) {
    row_ = row;
    width_ = width;
    muE_ = mu * eyeSeparation;
    // The rays leave the depth range before t reaches mu E / 4 (at z = 0, the
    // farthest they go); two more allow for rounding.
    int reach = static_cast<int>(muE_ / 4) + 2;
    int block = 2 * reach + 1;
    // Maxima of the window [x - reach, x + reach] from running maxima within
    // blocks of the window's length, from each block's start and to each
    // block's end: a window spans at most two blocks, so its maximum is the
    // tail of the one and the head of the other. Clipped at the row's ends a
    // window may see a little more than its reach, which only makes the
    // shortcut rarer.
    reachMax_.resize(width);
    blockTail_.resize(width);
    for (int i = 0; i < width; ++i)
        reachMax_[i] = (i % block == 0) ? row[i] : std::max(reachMax_[i - 1], row[i]);
    for (int i = width - 1; i >= 0; --i)
        blockTail_[i] = (i % block == block - 1 || i == width - 1) ? row[i] : std::max(blockTail_[i + 1], row[i]);
    // In place, left to right: the head read at x + reach is not yet overwritten.
    for (int x = 0; x < width; ++x) {
        int lo = std::max(0, x - reach);
        int hi = std::min(width - 1, x + reach);
        reachMax_[x] = std::max(blockTail_[lo], reachMax_[hi]);
    }
}

bool VisibilityTest::VisibleAlongRays(int x, double z, double rise) const {
    for (int t = 1;; ++t) {
        double zt = z + rise * t / muE_;
        if (zt >= 1) return true;
        // Beyond the row's ends there is no surface.
        if (x - t < 0 || x + t >= width_) return true;
        if (row_[x - t] >= zt || row_[x + t] >= zt) return false;
    }
}

}  // namespace sirds
