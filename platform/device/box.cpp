// box.cpp — rectangle arithmetic for clipping.
#include "device/box.h"

#include <cstdint>

namespace plat {
RECT ToRect(const Box& b) { return RECT{Clamp16(b.left), Clamp16(b.top), Clamp16(b.right), Clamp16(b.bottom)}; }

void SubtractBox(const Box& a, const Box& b, std::vector<Box>& out) {
    Box overlap = Intersect(a, b);
    // An empty overlap may have its edges reversed, so it must not reach the splitting below.
    if (overlap.Empty()) {
        if (!a.Empty()) out.push_back(a);
        return;
    }
    // The bands above and below take a's full width, the side parts only the overlap's rows, so no
    // two parts overlap. For a = 0,0,10,10 and b = 4,4,6,6 they are 0,0,10,4; 0,6,10,10; 0,4,4,6
    // and 6,4,10,6.
    Box above{a.left, a.top, a.right, overlap.top};
    Box below{a.left, overlap.bottom, a.right, a.bottom};
    Box left{a.left, overlap.top, overlap.left, overlap.bottom};
    Box right{overlap.right, overlap.top, a.right, overlap.bottom};
    for (const Box& part : {above, below, left, right}) {
        if (!part.Empty()) out.push_back(part);
    }
}

std::vector<RECT> DisjointClip(const std::vector<RECT>& clip) {
    std::vector<Box> accepted;
    for (const RECT& r : clip) {
        std::vector<Box> pieces{ToBox(r)};
        // Each rectangle keeps only what the earlier ones left uncovered; a fully covered one ends
        // with no pieces.
        for (const Box& taken : accepted) {
            std::vector<Box> rest;
            for (const Box& piece : pieces) SubtractBox(piece, taken, rest);
            pieces = std::move(rest);
        }
        for (const Box& piece : pieces) {
            if (!piece.Empty()) accepted.push_back(piece);
        }
    }
    std::vector<RECT> result;
    result.reserve(accepted.size());
    for (const Box& b : accepted) result.push_back(ToRect(b));
    return result;
}

}  // namespace plat
