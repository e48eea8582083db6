// links.cpp — the row's links and their chains.
#include "links.h"

#include "separation.h"
#include "visibility.h"

namespace sirds {

namespace {

// Joins left and right (left < right) into one chain, keeping every chain in
// order from left to right: walk left's chain until it reaches right, or
// passes it (then right goes in between).
void Link(int* same, int left, int right) {
    for (int k = same[left]; k != left && k != right; k = same[left]) {
        if (k < right) {
            left = k;
        } else {
            left = right;
            right = k;
        }
    }
    same[left] = right;
}

}  // namespace

void LinkRow(const float* z, int width, const LinkGeometry& geometry, const VisibilityTest* visibility, int* same) {
    for (int x = 0; x < width; ++x) same[x] = x;
    // Depth maps hold long runs of one depth: reckon each depth once per run.
    float runDepth = -1;
    int half = 0, separation = 0;
    VisibilityTest::Rays rays{};
    for (int x = 0; x < width; ++x) {
        if (z[x] != runDepth) {
            runDepth = z[x];
            separation = Separation(runDepth, geometry.mu, geometry.eyeSeparation);
            half = separation / 2;
            if (visibility) rays = visibility->RaysFrom(runDepth);
        }
        int left = x - half;
        int right = left + separation;
        if (left < 0 || right >= width) continue;
        if (visibility && !visibility->Visible(x, rays)) continue;
        Link(same, left, right);
    }
}

}  // namespace sirds
