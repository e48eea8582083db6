// links.h — the constraints of one row: which pixels must share a colour.
// Each pixel x stands for a point at depth z[x] that the eyes see through the
// pixels left = x - floor(s / 2) and right = left + s, s the separation of its
// depth; those two get one colour. Links are kept as chains running to the
// right, so that chains of links hold.
#pragma once

namespace sirds {

class VisibilityTest;

struct LinkGeometry {
    int eyeSeparation;  // E, in pixels of the row
    double mu;          // depth of field
};

// same[x] = x for a pixel free to take any colour, else a pixel to its right
// that must have the same colour. visibility: the hidden-surface test, made
// ready for this row, or null to link every point.
void LinkRow(const float* z, int width, const LinkGeometry& geometry, const VisibilityTest* visibility, int* same);

}  // namespace sirds
