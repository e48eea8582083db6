// visibility.cpp — the hidden-surface test. The walk along the rays computes
// zt exactly as the test states it; running maxima of the row let it skip
// whole stretches where the surface stays below the ray (the ray only climbs,
// so below it at a stretch's first step means below it all along).
#include "visibility.h"

#include <algorithm>

namespace sirds {

namespace {

constexpr int kSpan = 8;  // the stretch the walk skips at once

// Doubles the windows of maxima: from max(in[i .. i + w - 1]) to
// max(in[i .. i + 2w - 1]), windows running past the row's end clipped.
// Plain pointers that cannot alias, and groups of four, so that the compiler
// makes it SIMD.
void DoubleWindows(const float* __restrict in, int width, int w, float* __restrict out) {
    constexpr int kGroup = 4;
    const int paired = std::max(0, width - w);
    int i = 0;
    for (; i + kGroup <= paired; i += kGroup)
        for (int j = 0; j < kGroup; ++j) out[i + j] = std::max(in[i + j], in[i + j + w]);
    for (; i < paired; ++i) out[i] = std::max(in[i], in[i + w]);
    for (; i < width; ++i) out[i] = in[i];
}

}  // namespace

void VisibilityTest::Prepare(const float* row, int width, double mu, int eyeSeparation) {
    row_ = row;
    width_ = width;
    mu_ = mu;
    muE_ = mu * eyeSeparation;
    // The rays leave the depth range before t reaches mu E / 4 (at z = 0, the
    // farthest they go); two more allow for rounding.
    const int reach = static_cast<int>(muE_ / 4) + 2;
    // Maxima over windows of 2, 4, 8, ... pixels; the window [x - reach,
    // x + reach] is covered by two of the widest that fit in it.
    windowMax_.assign(row, row + width);
    scratch_.resize(width);
    int window = 1;
    for (; 2 * window <= 2 * reach + 1; window *= 2) {
        DoubleWindows(windowMax_.data(), width, window, scratch_.data());
        std::swap(windowMax_, scratch_);
        if (2 * window == kSpan) spanMax_ = windowMax_;
    }
    if (window < kSpan) {
        spanMax_.assign(row, row + width);
        for (int w = 1; w < kSpan; w *= 2) {
            DoubleWindows(spanMax_.data(), width, w, scratch_.data());
            std::swap(spanMax_, scratch_);
        }
    }
    reachMax_.resize(width);
    for (int x = 0; x < width; ++x) {
        const int lo = std::max(0, x - reach);
        const int hi = std::max(lo, std::min(width, x + reach + 1) - window);
        reachMax_[x] = std::max(windowMax_[lo], windowMax_[hi]);
    }
}

bool VisibilityTest::VisibleAlongRays(int x, const Rays& rays) const {
    const double z = rays.z, rise = rays.rise;
    for (int t = 1;;) {
        double zt = z + rise * t / muE_;
        if (zt >= 1) return true;
        const bool inside = x - t - (kSpan - 1) >= 0 && x + t + kSpan - 1 < width_;
        if (inside && spanMax_[x + t] < zt && spanMax_[x - t - (kSpan - 1)] < zt) {
            t += kSpan;
            continue;
        }
        for (const int end = t + kSpan; t < end; ++t) {
            zt = z + rise * t / muE_;
            if (zt >= 1) return true;
            // Beyond the row's ends there is no surface.
            if (x - t < 0 || x + t >= width_) return true;
            if (row_[x - t] >= zt || row_[x + t] >= zt) return false;
        }
    }
}

}  // namespace sirds
