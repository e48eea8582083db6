// repeat_finder.cpp — each candidate's matches along the row, a Viterbi pass
// over (pixel, candidate) with a price for each change of candidate, the
// gaps filled, and a window around each pixel to find the undecided ones.
#include "repeat_finder.h"

#include <algorithm>

namespace sirds {

namespace {

// Prices of a labelling. A change of depth costs as much as one pixel whose
// pair differs: a single stray match makes no depth, while a steep slope is
// still followed when few dot colours make wrong candidates match often. The
// label "none" costs 3/4 of a mismatch a pixel: cheaper than hopping from one
// chance match to the next through a run that shows nothing (fresh dots,
// hidden points), dearer than a slope's changes of depth every few pixels.
constexpr int kMismatch = 4;
constexpr int kChange = 4;
constexpr int kNone = 3;
// Two candidates that match over this whole window leave the pixel undecided.
constexpr int kHalfWindow = 4;

uint32_t Key(Rgb c) { return uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b; }

void MarkShows(const uint32_t* colours, int width, const RepeatCandidate& candidate, uint8_t* shows) {
    int lo = std::clamp(-std::min(candidate.first, candidate.second), 0, width);
    int hi = std::clamp(width - std::max(candidate.first, candidate.second), lo, width);
    std::fill(shows, shows + width, uint8_t{0});
    for (int x = lo; x < hi; ++x) shows[x] = colours[x + candidate.first] == colours[x + candidate.second];
}

// The labelling of least cost, into best[]: a candidate, or count for
// none; of equal costs the farther.
void CheapestLabels(int width, int count, RepeatWorkspace& work, int* best) {
    const int labels = count + 1;
    work.cost.assign(labels, 0);
    work.nextCost.resize(labels);
    work.stayed.resize(static_cast<size_t>(width) * labels);
    work.cheapest.resize(width);
    for (int x = 0; x < width; ++x) {
        int cheapest = static_cast<int>(std::min_element(work.cost.begin(), work.cost.end()) - work.cost.begin());
        const int changed = work.cost[cheapest] + kChange;
        work.cheapest[x] = cheapest;
        uint8_t* stayed = work.stayed.data() + static_cast<size_t>(x) * labels;
        for (int k = 0; k < labels; ++k) {
            const int own = k == count ? kNone : work.shows[static_cast<size_t>(k) * width + x] ? 0 : kMismatch;
            stayed[k] = work.cost[k] <= changed;
            work.nextCost[k] = own + std::min(work.cost[k], changed);
        }
        std::swap(work.cost, work.nextCost);
    }
    int k = static_cast<int>(std::min_element(work.cost.begin(), work.cost.end()) - work.cost.begin());
    for (int x = width - 1; x >= 0; --x) {
        best[x] = k;
        if (!work.stayed[static_cast<size_t>(x) * labels + k]) k = work.cheapest[x];
    }
}

// Runs of pixels labelled none or not showing their label take the farther
// label of the pixels around them, or none (-1) when too long or at a row's end.
void FillGaps(int width, int count, int longestGap, const RepeatWorkspace& work, int* best) {
    auto shown = [&](int x) { return best[x] < count && work.shows[static_cast<size_t>(best[x]) * width + x] != 0; };
    for (int x = 0; x < width;) {
        if (shown(x)) {
            ++x;
            continue;
        }
        int end = x;
        while (end < width && !shown(end)) ++end;
        int label = -1;
        if (x > 0 && end < width && end - x <= longestGap) label = std::min(best[x - 1], best[end]);
        std::fill(best + x, best + end, label);
        x = end;
    }
}

// Two candidates matching all over a pixel's window leave it undecided.
void MarkAmbiguous(int width, int count, const RepeatWorkspace& work, int* best) {
    const size_t stride = static_cast<size_t>(width) + 1;
    for (int x = 0; x < width; ++x) {
        const int lo = std::max(0, x - kHalfWindow), hi = std::min(width, x + kHalfWindow + 1);
        int full = 0;
        for (int k = 0; k < count && full < 2; ++k) {
            const uint16_t* sums = work.sums.data() + k * stride;
            full += static_cast<uint16_t>(sums[hi] - sums[lo]) == hi - lo;
        }
        if (full >= 2) best[x] = -1;
    }
}

}  // namespace

void FindRepeats(const Rgb* row, int width, std::span<const RepeatCandidate> candidates, int longestGap, int* best,
                 RepeatWorkspace& work) {
    const int count = static_cast<int>(candidates.size());
    if (count == 0) {
        std::fill(best, best + width, -1);
        return;
    }
    const size_t stride = static_cast<size_t>(width) + 1;
    work.colours.resize(width);
    work.shows.resize(static_cast<size_t>(count) * width);
    work.sums.resize(static_cast<size_t>(count) * stride);
    for (int x = 0; x < width; ++x) work.colours[x] = Key(row[x]);
    for (int k = 0; k < count; ++k) {
        uint8_t* shows = work.shows.data() + static_cast<size_t>(k) * width;
        uint16_t* sums = work.sums.data() + k * stride;
        MarkShows(work.colours.data(), width, candidates[k], shows);
        sums[0] = 0;
        // The counts wrap beyond 65535, but a window's difference stays exact.
        for (int x = 0; x < width; ++x) sums[x + 1] = static_cast<uint16_t>(sums[x] + shows[x]);
    }
    CheapestLabels(width, count, work, best);
    FillGaps(width, count, longestGap, work, best);
    MarkAmbiguous(width, count, work, best);
}

}  // namespace sirds
