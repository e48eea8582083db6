// classic_rows.cpp — counting each row's draws, then the rows themselves.
#include "classic_rows.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include "BITMPLIB.h"
#include "kernel/processors.h"

namespace render {
namespace {

// A worker process costs about as much as the engine making this many
// pixels, so smaller pictures take fewer of them.
constexpr int64_t kPixelsPerJob = int64_t{1} << 22;

int JobsFor(const SweepStart& s, int jobs) {
    if (jobs > 0) return jobs;
    const int64_t pixels = int64_t{s.width} * s.height;
    return static_cast<int>(std::clamp<int64_t>(pixels / kPixelsPerJob, 1, plat::UsableProcessors()));
}

// How the saver's row path hands a screen row to the engine: on 8 bits the
// bitmap bits are the screen's own indices; on 4 bits the one-row DIB holds
// the same nibbles in the same order, since the standard colours are the
// screen's, and the row comes back through it unchanged.
void PlotRow(const SweepStart& s, int16_t y) {
    uint8_t* row = s.screen.Row(y);
    const int16_t width = static_cast<int16_t>(s.width);
    if (s.screen.bitsPerPixel == 8)
        stereo::PlotRow8(row, width, y, s.usePattern, s.numCols);
    else
        stereo::PlotRow4(row, width, y, s.reverse, s.usePattern, s.numCols);
}

int32_t DrawsOfRow(const SweepStart& s, int y) {
    uint8_t levels[stereo::MAXROW];
    const int16_t width = static_cast<int16_t>(s.width);
    const int16_t n = s.screen.bitsPerPixel == 8 ? stereo::RowLevels8(s.screen.Row(y), width, levels)
                                                  : stereo::RowLevels4(s.screen.Row(y), width, s.reverse, levels);
    return stereo::RowDraws(levels, n);
}

// drawsBefore[y]: the random numbers the rows above y take. The pattern
// background takes none; a single job needs no count, its rows drawing
// their numbers in order (it starts at 0 either way).
bool CountDraws(const SweepStart& s, int jobs, std::vector<uint64_t>* drawsBefore) {
    drawsBefore->assign(static_cast<size_t>(s.height) + 1, 0);
    if (s.usePattern || jobs == 1) return true;
    SharedBytes counts(sizeof(int32_t) * static_cast<size_t>(s.height));
    if (!counts.Data()) return false;
    auto* draws = reinterpret_cast<int32_t*>(counts.Data());
    if (!ShareOut(jobs, s.height, [&](int first, int end) {
            for (int y = first; y < end; ++y) draws[y] = DrawsOfRow(s, y);
            return true;
        }))
        return false;
    std::partial_sum(draws, draws + s.height, drawsBefore->begin() + 1, [](uint64_t a, int32_t b) { return a + b; });
    return true;
}

}  // namespace

bool MakeSweepRows(const SweepStart& s, int jobs) {
    jobs = JobsFor(s, jobs);
    std::vector<uint64_t> drawsBefore;
    if (!CountDraws(s, jobs, &drawsBefore)) return false;
    return ShareOut(jobs, s.height, [&](int first, int end) {
        stereo::SkipRand(drawsBefore[first]);
        for (int y = first; y < end; ++y) PlotRow(s, static_cast<int16_t>(y));
        return true;
    });
}

}  // namespace render
