// inverse_colour_map.cpp — candidate lists per cell, found on first use.
//
// An entry can be nearest to a colour of a box only if its least distance to
// the box is no more than the greatest distance of some entry to the box: the
// least of those greatest distances bounds the nearest distance of every
// colour inside. Entries at exactly that bound stay, so ties are decided per
// colour, by the same rule as everywhere. Both distances are sums of one
// square per channel, so a coarse cell's 64 fine cells are bounded from four
// squares per channel and candidate, found once.
#include "gdi/inverse_colour_map.h"

#include <algorithm>
#include <limits>

namespace plat {
namespace {

constexpr int32_t kNotPreferred = 0x100;

int Squared(int v) { return v * v; }

// The least and the greatest square of the distance from v to lo..lo+width-1.
int LeastSquare(int v, int lo, int width) { return Squared(std::max(lo - v, 0) + std::max(v - (lo + width - 1), 0)); }
int MostSquare(int v, int lo, int width) { return Squared(std::max(v - lo, lo + width - 1 - v)); }

int Channel(Rgb c, int axis) { return axis == 0 ? c.r : axis == 1 ? c.g : c.b; }

}  // namespace

void InverseColourMap::Load(std::span<const Rgb> colours, std::span<const bool> preferred) {
    colours_.assign(colours.begin(), colours.end());
    rank_.resize(colours_.size());
    for (auto& channel : channels_) channel.resize(colours_.size());
    for (size_t i = 0; i < colours_.size(); ++i) {
        rank_[i] = (preferred[i] ? 0 : kNotPreferred) | static_cast<int32_t>(i);
        for (int axis = 0; axis < 3; ++axis) channels_[axis][i] = Channel(colours_[i], axis);
    }
    fine_.assign(size_t{kFineSide} * kFineSide * kFineSide, kNotFound);
    quads_.clear();
    storedCells_.assign(size_t{1} << kStoredCellBits, StoredCell{});
}

// Every entry that can be nearest inside the coarse box, into coarse_.
void InverseColourMap::CoarseCandidates(const int lo[3], int width) {
    const size_t count = colours_.size();
    int32_t least[kMaxEntries] = {}, most[kMaxEntries] = {};
    for (int axis = 0; axis < 3; ++axis) {
        const int32_t* channel = channels_[axis].data();
        for (size_t i = 0; i < count; ++i) {
            least[i] += LeastSquare(channel[i], lo[axis], width);
            most[i] += MostSquare(channel[i], lo[axis], width);
        }
    }
    int32_t bound = std::numeric_limits<int32_t>::max();
    for (size_t i = 0; i < count; ++i) bound = std::min(bound, most[i]);
    coarse_.resize(count);
    size_t kept = 0;
    for (size_t i = 0; i < count; ++i) {
        coarse_[kept] = static_cast<uint8_t>(i);
        kept += least[i] <= bound ? 1 : 0;
    }
    coarse_.resize(kept);
}

uint32_t InverseColourMap::BuildCoarse(uint32_t fine) {
    constexpr int kCoarseWidth = 1 << kCoarseShift, kFineWidth = 1 << kFineShift, kInCoarse = kCoarseWidth - 1;
    const int lo[3] = {static_cast<int>(fine / (kFineSide * kFineSide)) * kFineWidth & ~kInCoarse,
                       static_cast<int>(fine / kFineSide % kFineSide) * kFineWidth & ~kInCoarse,
                       static_cast<int>(fine % kFineSide) * kFineWidth & ~kInCoarse};
    CoarseCandidates(lo, kCoarseWidth);
    for (int axis = 0; axis < 3; ++axis)
        for (int pos = 0; pos < kFinePerCoarse; ++pos) {
            std::vector<int32_t>& least = least_[axis][pos];
            std::vector<int32_t>& most = most_[axis][pos];
            least.resize(coarse_.size());
            most.resize(coarse_.size());
            const int fineLo = lo[axis] + pos * kFineWidth;
            for (size_t i = 0; i < coarse_.size(); ++i) {
                const int v = channels_[axis][coarse_[i]];
                least[i] = LeastSquare(v, fineLo, kFineWidth);
                most[i] = MostSquare(v, fineLo, kFineWidth);
            }
        }
    const int first[3] = {lo[0] >> kFineShift, lo[1] >> kFineShift, lo[2] >> kFineShift};
    int pos[3];
    for (pos[0] = 0; pos[0] < kFinePerCoarse; ++pos[0])
        for (pos[1] = 0; pos[1] < kFinePerCoarse; ++pos[1])
            for (pos[2] = 0; pos[2] < kFinePerCoarse; ++pos[2]) {
                BuildFine(((static_cast<uint32_t>(first[0] + pos[0]) * kFineSide) + first[1] + pos[1]) * kFineSide +
                              first[2] + pos[2],
                          pos);
            }
    return fine_[fine];
}

// The coarse candidates that can be nearest inside the fine cell at pos.
void InverseColourMap::BuildFine(uint32_t fine, const int pos[3]) {
    const int32_t* leastR = least_[0][pos[0]].data();
    const int32_t* leastG = least_[1][pos[1]].data();
    const int32_t* leastB = least_[2][pos[2]].data();
    const int32_t* mostR = most_[0][pos[0]].data();
    const int32_t* mostG = most_[1][pos[1]].data();
    const int32_t* mostB = most_[2][pos[2]].data();
    const size_t count = coarse_.size();
    int32_t bound = std::numeric_limits<int32_t>::max();
    for (size_t i = 0; i < count; ++i) bound = std::min(bound, mostR[i] + mostG[i] + mostB[i]);
    found_.resize(count);
    size_t kept = 0;
    for (size_t i = 0; i < count; ++i) {
        found_[kept] = coarse_[i];
        kept += leastR[i] + leastG[i] + leastB[i] <= bound ? 1 : 0;
    }
    fine_[fine] = StoreCell(std::span<const uint8_t>(found_).first(kept));
}

// Neighbouring cells mostly hold the same few candidates: they share one
// copy, which keeps the quads that nearby colours read few and together.
// Cells of fewer than eight are looked up by their candidates in a small
// table, which forgets a cell when another takes its slot.
uint32_t InverseColourMap::StoreCell(std::span<const uint8_t> found) {
    const bool shared = found.size() < sizeof(uint64_t);
    uint64_t key = found.size();
    for (size_t i = 0; shared && i < found.size(); ++i) key |= uint64_t{found[i]} << (8 * (i + 1));
    StoredCell& slot = storedCells_[(key * 0x9E3779B97F4A7C15u) >> (64 - kStoredCellBits)];
    if (shared && slot.key == key) return slot.cell;
    const uint32_t first = static_cast<uint32_t>(quads_.size());
    const size_t quads = (found.size() + kQuad - 1) / kQuad;
    for (size_t q = 0; q < quads; ++q) {
        Quad quad{};
        for (int i = 0; i < kQuad; ++i) {
            const uint8_t entry = found[std::min(q * kQuad + i, found.size() - 1)];
            quad.redGreen[2 * i] = colours_[entry].r;
            quad.redGreen[2 * i + 1] = colours_[entry].g;
            quad.blueZero[2 * i] = colours_[entry].b;
            quad.rank[i] = rank_[entry];
        }
        quads_.push_back(quad);
    }
    const uint32_t cell = first << kCountBits | static_cast<uint32_t>(quads - 1);
    if (shared) slot = StoredCell{key, cell};
    return cell;
}

}  // namespace plat
