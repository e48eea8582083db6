// repeat_finder.h — finds, for each pixel of a stereogram's row, which of a
// few candidate repeats (one per depth) it belongs to: the labelling of the
// row that agrees with the most matching pixel pairs while changing depth
// seldom, by dynamic programming along the row.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "rgb_image.h"

namespace sirds {

// Pixel x shows the repeat when colour(x + first) == colour(x + second).
// Candidates are listed from the farthest depth to the nearest.
struct RepeatCandidate {
    int first;
    int second;
};

struct RepeatWorkspace {
    std::vector<uint32_t> colours;
    std::vector<uint8_t> shows;     // per candidate, per pixel
    std::vector<uint16_t> sums;     // per candidate: running counts of shows
    std::vector<int32_t> cost, nextCost;
    std::vector<uint8_t> stayed;    // per pixel, per candidate: the best path came along the same candidate
    std::vector<int32_t> cheapest;  // per pixel: the cheapest candidate at the pixel before
};

// best[x]: the index of pixel x's candidate, or -1 when the row cannot tell.
// A run of at most longestGap pixels that show no repeat (points one eye
// cannot see, fresh dots where the depth falls) between two that do takes
// the farther of their depths, since only something nearer hides a point and
// fresh dots follow a fall. Longer runs, and pixels where two candidates
// match all around, are undecided.
void FindRepeats(const Rgb* row, int width, std::span<const RepeatCandidate> candidates, int longestGap, int* best,
                 RepeatWorkspace& work);

}  // namespace sirds
