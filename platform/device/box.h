// box.h — integer rectangles for clipping. Wider than RECT's 16 bits, so a
// logical coordinate plus a DC origin never overflows on the way.
#pragma once

#include <algorithm>
#include <vector>

#include "device/surface.h"
#include "win16/types.h"

namespace plat {

struct Box {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool Empty() const { return left >= right || top >= bottom; }
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool Holds(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
};

// A coordinate as the 16 bits of the API, clamped.
inline int16_t Clamp16(int v) { return static_cast<int16_t>(std::clamp(v, int{INT16_MIN}, int{INT16_MAX})); }

inline Box ToBox(const RECT& r) { return {r.left, r.top, r.right, r.bottom}; }
RECT ToRect(const Box& b);  // clamped to 16 bits

inline Box Intersect(const Box& a, const Box& b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}
inline bool Overlaps(const Box& a, const Box& b) { return !Intersect(a, b).Empty(); }
inline Box Offset(const Box& b, int dx, int dy) { return {b.left + dx, b.top + dy, b.right + dx, b.bottom + dy}; }
inline Box BoundsOf(const Surface& s) { return {0, 0, s.Width(), s.Height()}; }

// The parts of a that b does not cover (at most four), appended to out.
void SubtractBox(const Box& a, const Box& b, std::vector<Box>& out);

// Calls f(part) for each part of r (target coordinates) that lies inside the
// clip rectangles and the target. The rectangles of a DC never overlap (see
// DisjointClip), so each pixel is visited at most once.
template <typename F>
void ForEachVisiblePart(const std::vector<RECT>& clip, const Surface& target, const Box& r, F&& f) {
    Box inside = Intersect(r, BoundsOf(target));
    if (inside.Empty()) return;
    for (const RECT& c : clip) {
        Box part = Intersect(inside, ToBox(c));
        if (!part.Empty()) f(part);
    }
}

// The same area as clip, as rectangles that do not overlap; empty ones dropped.
std::vector<RECT> DisjointClip(const std::vector<RECT>& clip);

}  // namespace plat
