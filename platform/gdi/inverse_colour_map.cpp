// inverse_colour_map.cpp — candidate lists per cell, found on first use.
//
// An entry can be nearest to a colour of a box only if its least distance to
// the box is no more than the greatest distance of some entry to the box: the
// least of those greatest distances bounds the nearest distance of every
// colour inside. Entries at exactly that bound stay, so ties are decided per
// colour, by the same rule as everywhere.
#include "gdi/inverse_colour_map.h"

#include <algorithm>
#include <limits>

namespace plat {
namespace {

constexpr int32_t kNotPreferred = 0x100;

int Squared(int v) { return v * v; }

}  // namespace

void InverseColourMap::Load(std::span<const Rgb> colours, std::span<const bool> preferred) {
    colours_.assign(colours.begin(), colours.end());
    rank_.resize(colours_.size());
    all_.resize(colours_.size());
    for (size_t i = 0; i < colours_.size(); ++i) {
        rank_[i] = (preferred[i] ? 0 : kNotPreferred) | static_cast<int32_t>(i);
        all_[i] = static_cast<uint8_t>(i);
    }
    coarse_.assign(size_t{kCoarseSide} * kCoarseSide * kCoarseSide, List{});
    coarsePool_.clear();
    fine_.assign(size_t{kFineSide} * kFineSide * kFineSide, kNotFound);
    quads_.clear();
}

InverseColourMap::CellBox InverseColourMap::BoxOf(uint32_t cell, int shift, int side) {
    const int width = 1 << shift;
    const int corner[3] = {static_cast<int>(cell / (side * side)), static_cast<int>(cell / side % side),
                           static_cast<int>(cell % side)};
    CellBox box;
    for (int axis = 0; axis < 3; ++axis) {
        box.lo[axis] = corner[axis] * width;
        box.hi[axis] = box.lo[axis] + width - 1;
    }
    return box;
}

void InverseColourMap::Candidates(std::span<const uint8_t> from, const CellBox& box, std::vector<uint8_t>& out) {
    int least[kMaxEntries];
    int bound = std::numeric_limits<int>::max();
    for (size_t i = 0; i < from.size(); ++i) {
        const Rgb c = colours_[from[i]];
        const int below[3] = {box.lo[0] - c.r, box.lo[1] - c.g, box.lo[2] - c.b};
        const int above[3] = {c.r - box.hi[0], c.g - box.hi[1], c.b - box.hi[2]};
        int nearest = 0, farthest = 0;
        for (int axis = 0; axis < 3; ++axis) {
            nearest += Squared(std::max(below[axis], 0) + std::max(above[axis], 0));
            farthest += Squared(std::max(-below[axis], -above[axis]));
        }
        least[i] = nearest;
        bound = std::min(bound, farthest);
    }
    uint8_t kept[kMaxEntries];
    size_t count = 0;
    for (size_t i = 0; i < from.size(); ++i) {
        kept[count] = from[i];
        count += least[i] <= bound ? 1 : 0;
    }
    out.insert(out.end(), kept, kept + count);
}

uint32_t InverseColourMap::BuildFine(uint32_t fine) {
    const CellBox box = BoxOf(fine, kFineShift, kFineSide);
    const uint32_t coarseIndex =
        CellOf(Rgb{static_cast<uint8_t>(box.lo[0]), static_cast<uint8_t>(box.lo[1]), static_cast<uint8_t>(box.lo[2])},
               kCoarseShift, kCoarseSide);
    List& coarse = coarse_[coarseIndex];
    if (coarse.count == 0) {
        coarse.start = static_cast<uint32_t>(coarsePool_.size());
        Candidates(all_, BoxOf(coarseIndex, kCoarseShift, kCoarseSide), coarsePool_);
        coarse.count = static_cast<uint32_t>(coarsePool_.size()) - coarse.start;
    }
    found_.clear();
    Candidates(std::span<const uint8_t>(coarsePool_).subspan(coarse.start, coarse.count), box, found_);
    const uint32_t first = static_cast<uint32_t>(quads_.size());
    const size_t quads = (found_.size() + kQuad - 1) / kQuad;
    for (size_t q = 0; q < quads; ++q) {
        Quad quad{};
        for (int i = 0; i < kQuad; ++i) {
            const uint8_t entry = found_[std::min(q * kQuad + i, found_.size() - 1)];
            quad.redGreen[2 * i] = colours_[entry].r;
            quad.redGreen[2 * i + 1] = colours_[entry].g;
            quad.blueZero[2 * i] = colours_[entry].b;
            quad.rank[i] = rank_[entry];
        }
        quads_.push_back(quad);
    }
    return fine_[fine] = first << kCountBits | static_cast<uint32_t>(quads - 1);
}

}  // namespace plat
