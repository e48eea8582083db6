// decoder.cpp — each method's candidate repeats and their depths, the rows on
// every core.
#include "decoder.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "parallel_rows.h"
#include "repeat_finder.h"
#include "separation.h"

namespace sirds {

namespace {

constexpr int kClassicPeriod = 64;  // the repeat of the far plane
constexpr int kClassicLevels = 16;
constexpr int kClassicGreyStep = 255 / (kClassicLevels - 1);
// Each worker keeps a few bytes per candidate and pixel of its row; wide
// pictures with many depths get fewer workers rather than run out of memory.
constexpr size_t kScratchBudget = size_t{1} << 30;
constexpr size_t kScratchPerCandidatePixel = 5;

// One candidate per depth, far to near, with the grey that stands for it,
// and the longest run of pixels that may show none of them.
struct Candidates {
    std::vector<RepeatCandidate> repeats;
    std::vector<uint8_t> grey;
    int longestGap = 0;
};

// Fresh dots: one per level of a fall.
Candidates ClassicCandidates() {
    Candidates c;
    c.longestGap = kClassicLevels - 1;
    for (int level = 0; level < kClassicLevels; ++level) {
        c.repeats.push_back({level - kClassicPeriod, 0});
        c.grey.push_back(static_cast<uint8_t>(kClassicGreyStep * level));
    }
    return c;
}

// Every separation from the far plane's down to the near plane's.
// Hidden points: fewer than mu E / 4 beside a step up to the near plane.
Candidates SymmetricCandidates(const Params& params) {
    Candidates c;
    const int eyes = EyeSeparation(params);
    const double mu = params.depthOfField;
    c.longestGap = static_cast<int>(mu * eyes / 4) + 1;
    for (int s = FarSeparation(mu, eyes); s >= NearSeparation(mu, eyes); --s) {
        c.repeats.push_back({-(s / 2), s - s / 2});
        c.grey.push_back(static_cast<uint8_t>(std::lround(255 * DepthOfSeparation(s, mu, eyes))));
    }
    return c;
}

DecodedDepth Decode(const RgbImage& stereogram, const Candidates& candidates, int threads) {
    DecodedDepth depth{stereogram.width, stereogram.height, {}, 0};
    depth.grey.resize(stereogram.pixels.size());
    const size_t perWorker = kScratchPerCandidatePixel * candidates.repeats.size() * std::max(stereogram.width, 1);
    const int affordable = static_cast<int>(std::clamp<size_t>(kScratchBudget / perWorker, 1, stereogram.height + 1));
    const int workers = std::min(WorkerCount(threads, stereogram.height), affordable);
    struct Worker {
        RepeatWorkspace repeats;
        std::vector<int> best;
    };
    std::vector<Worker> scratch(workers);
    std::atomic<int64_t> undecided{0};
    ForEachRow(stereogram.height, workers, [&](int worker, int y) {
        Worker& w = scratch[worker];
        w.best.resize(stereogram.width);
        FindRepeats(stereogram.Row(y), stereogram.width, candidates.repeats, candidates.longestGap, w.best.data(),
                    w.repeats);
        uint8_t* out = depth.grey.data() + static_cast<size_t>(y) * stereogram.width;
        int64_t rowUndecided = 0;
        for (int x = 0; x < stereogram.width; ++x) {
            int k = w.best[x];
            rowUndecided += k < 0;
            out[x] = k < 0 ? 0 : candidates.grey[k];
        }
        undecided += rowUndecided;
    });
    depth.undecided = undecided;
    return depth;
}

}  // namespace

DecodedDepth DecodeClassic(const RgbImage& stereogram, int threads) {
    return Decode(stereogram, ClassicCandidates(), threads);
}

DecodedDepth DecodeSymmetric(const RgbImage& stereogram, const Params& params, int threads) {
    if (ValidateParams(params, stereogram.width)) return {};
    return Decode(stereogram, SymmetricCandidates(params), threads);
}

}  // namespace sirds
