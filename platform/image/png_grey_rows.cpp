// png_grey_rows.cpp — the eight-lane wave over grey PNG rows.
#include "image/png_grey_rows.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "image/png_format.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace plat {
namespace {

constexpr size_t kLanes = 8;

// A lane a row; 16 bits, room for the predictors' sums and differences.
typedef int16_t Lanes __attribute__((vector_size(kLanes * sizeof(int16_t))));
typedef uint8_t LaneBytes __attribute__((vector_size(kLanes)));

// The filters as lane values, to set against each lane's filter byte.
constexpr int16_t kGreySub = kPngSub, kGreyUp = kPngUp, kGreyAverage = kPngAverage, kGreyPaeth = kPngPaeth;

Lanes AbsOfLanes(Lanes v) {
    const Lanes negated = -v;
    return v > negated ? v : negated;
}

// a where the mask is all ones, else b.
Lanes Pick(Lanes mask, Lanes a, Lanes b) { return (mask & a) | (~mask & b); }

// Each lane takes the lane before it; lane 0 takes `first`.
Lanes FromLaneBefore(Lanes v, uint8_t first) {
#if defined(__SSE2__)
    // One whole-register shift: the compilers build the shuffle lane by lane.
    const __m128i shifted = _mm_insert_epi16(_mm_slli_si128(reinterpret_cast<__m128i>(v), 2), first, 0);
    return reinterpret_cast<Lanes>(shifted);
#else
    const Lanes lane0 = {first};
    return __builtin_shufflevector(v, lane0, 8, 0, 1, 2, 3, 4, 5, 6);
#endif
}

// All ones in the lanes of the rows that have the filter.
struct LaneFilters {
    Lanes sub, up, average, paeth;
};

Lanes PaethOfLanes(Lanes a, Lanes b, Lanes c) {
    const Lanes pa = AbsOfLanes(b - c), pb = AbsOfLanes(a - c), pc = AbsOfLanes(a + b - c - c);
    return Pick((pa <= pb) & (pa <= pc), a, Pick(pb <= pc, b, c));
}

// Each lane's predictor from the byte to its left (a), above it (b) and
// above to the left (c); a row without a filter predicts 0. When every row
// of the block is Paeth's, as in most of a photograph's, the others are
// not worked out.
template <bool kAllPaeth>
Lanes Predicted(const LaneFilters& f, Lanes a, Lanes b, Lanes c) {
    if constexpr (kAllPaeth) return PaethOfLanes(a, b, c);
    return (f.sub & a) | (f.up & b) | (f.average & ((a + b) >> 1)) | (f.paeth & PaethOfLanes(a, b, c));
}

// The steps over the skewed block, each byte undone where it stands.
template <bool kAllPaeth>
void Steps(const LaneFilters& f, const uint8_t* above, size_t width, uint8_t* skewed) {
    Lanes left = {}, aboveLeft = {};
    for (size_t t = 0; t < width + kLanes - 1; ++t) {
        LaneBytes filtered;
        std::memcpy(&filtered, skewed + t * kLanes, kLanes);
        // Lane j's upper byte is lane j-1's byte of the step before; lane 0's is above's.
        const Lanes up = FromLaneBefore(left, t < width ? above[t] : 0);
        left = (__builtin_convertvector(filtered, Lanes) + Predicted<kAllPaeth>(f, left, up, aboveLeft)) & 0xFF;
        aboveLeft = up;
        const LaneBytes done = __builtin_convertvector(left, LaneBytes);
        std::memcpy(skewed + t * kLanes, &done, kLanes);
    }
}

// Up to 8 rows after `above`, which is done. Step t of `skewed` holds byte
// t - j of row j in lane j, zero before the row begins: a lane there stays
// zero, the left and upper bytes a row's first byte sees.
void UnfilterBlock(uint8_t* rows, size_t stride, size_t width, size_t count, const uint8_t* above,
                   std::vector<uint8_t>& skewed) {
    const size_t steps = width + kLanes - 1;
    skewed.assign(steps * kLanes, 0);
    Lanes filters = {};
    for (size_t j = 0; j < count; ++j) {
        const uint8_t* row = rows + j * stride;
        filters[j] = row[0];
        for (size_t x = 0; x < width; ++x) skewed[(x + j) * kLanes + j] = row[1 + x];
    }
    const LaneFilters f{filters == kGreySub, filters == kGreyUp, filters == kGreyAverage, filters == kGreyPaeth};
    bool allPaeth = count == kLanes;
    for (size_t j = 0; j < kLanes; ++j) allPaeth = allPaeth && f.paeth[j];
    if (allPaeth) Steps<true>(f, above, width, skewed.data());
    else Steps<false>(f, above, width, skewed.data());
    for (size_t j = 0; j < count; ++j) {
        uint8_t* row = rows + j * stride + 1;
        for (size_t x = 0; x < width; ++x) row[x] = skewed[(x + j) * kLanes + j];
    }
}

// Rows without a filter or predicted from above wait for nothing to their
// left: each is undone whole, the wave would only slow them.
bool NothingFromTheLeft(const uint8_t* rows, size_t stride, size_t count) {
    for (size_t j = 0; j < count; ++j) {
        if (rows[j * stride] != kPngNoFilter && rows[j * stride] != kPngUp) return false;
    }
    return true;
}

void UndoFromAbove(uint8_t* rows, size_t stride, size_t width, size_t count, const uint8_t* above) {
    for (size_t j = 0; j < count; ++j, above = rows + (j - 1) * stride + 1) {
        uint8_t* row = rows + j * stride;
        if (row[0] != kPngUp) continue;
        for (size_t x = 0; x < width; ++x) row[1 + x] = static_cast<uint8_t>(row[1 + x] + above[x]);
    }
}

}  // namespace

void UnfilterGreyRows(uint8_t* rows, size_t width, size_t height) {
    const size_t stride = width + 1;
    const std::vector<uint8_t> zeros(width);
    std::vector<uint8_t> skewed;
    for (size_t y = 0; y < height; y += kLanes) {
        const uint8_t* above = y ? rows + (y - 1) * stride + 1 : zeros.data();
        const size_t count = std::min(kLanes, height - y);
        if (NothingFromTheLeft(rows + y * stride, stride, count)) UndoFromAbove(rows + y * stride, stride, width, count, above);
        else UnfilterBlock(rows + y * stride, stride, width, count, above, skewed);
    }
}

}  // namespace plat
