// inverse_colour_map.h — the nearest entry of a palette for any colour,
// exact and fast enough to match a whole screen of true-colour pixels.
//
// The colour cube is cut into 32 x 32 x 32 cells of 8 x 8 x 8 colours. Each
// cell keeps the few entries that can be nearest to some colour inside it,
// so a colour is compared with a handful of entries instead of all of them:
// nine cells in ten hold four or fewer. The cells are found the first time a
// colour asks for one, 64 at a time: all those of the coarser cell of
// 32 x 32 x 32 colours it lies in, from that cell's candidates.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "image/rgb_image.h"

namespace plat {

class InverseColourMap {
public:
    // Nearest by squared RGB distance; of entries equally near, a preferred
    // one wins, then the lowest index. At most 256 entries, at least one.
    void Load(std::span<const Rgb> colours, std::span<const bool> preferred);

    uint8_t Nearest(Rgb c) { return LeastOf(CellKeys(c)); }

    // Nearest of each colour into out, two at a time: the last steps of
    // picking the least key serve both.
    void NearestRow(std::span<const Rgb> colours, uint8_t* out) {
        size_t i = 0;
        for (; i + 1 < colours.size(); i += 2) LeastOfTwo(CellKeys(colours[i]), CellKeys(colours[i + 1]), out + i);
        if (i < colours.size()) out[i] = Nearest(colours[i]);
    }

private:
    static constexpr int kFineShift = 3, kFineSide = 32;
    static constexpr int kCoarseShift = 5;
    static constexpr int kFinePerCoarse = 1 << (kCoarseShift - kFineShift);  // along each axis
    static constexpr int kRankBits = 9;
    static constexpr int kQuad = 4;
    static constexpr size_t kMaxEntries = 256;
    // A fine cell: its first Quad in quads_, and how many follow it.
    static constexpr uint32_t kNotFound = 0xFFFFFFFF;
    static constexpr int kCountBits = 6;
    static constexpr uint32_t kCountMask = (1u << kCountBits) - 1;

    // Four candidates, the last one repeated where a cell has fewer: the
    // same comparisons without a branch. Red and green side by side and blue
    // beside a zero, so that one multiply-add of 16-bit lanes sums two squares.
    struct alignas(16) Quad {
        int16_t redGreen[2 * kQuad];
        int16_t blueZero[2 * kQuad];
        int32_t rank[kQuad];  // the low bits of a key
    };
    // A cell as StoreCell last stored it in its slot.
    struct StoredCell {
        uint64_t key = 0;  // how many candidates, then each one a byte; 0: none
        uint32_t cell = 0;
    };
    static constexpr int kStoredCellBits = 10;

    // The four keys of a quad: distance, then preference, then index; the
    // least key is the nearest entry. Keys stay below 2^31.
#if defined(__SSE2__)
    using Keys = __m128i;
    static Keys KeysOf(Rgb c, const Quad& q) {
        const __m128i d1 = _mm_sub_epi16(_mm_load_si128(reinterpret_cast<const __m128i*>(q.redGreen)),
                                         _mm_set1_epi32(c.r | c.g << 16));
        const __m128i d2 =
            _mm_sub_epi16(_mm_load_si128(reinterpret_cast<const __m128i*>(q.blueZero)), _mm_set1_epi32(c.b));
        const __m128i distance = _mm_add_epi32(_mm_madd_epi16(d1, d1), _mm_madd_epi16(d2, d2));
        return _mm_or_si128(_mm_slli_epi32(distance, kRankBits), _mm_load_si128(reinterpret_cast<const __m128i*>(q.rank)));
    }
    static Keys Least(Keys a, Keys b) {
        const __m128i less = _mm_cmplt_epi32(b, a);
        return _mm_or_si128(_mm_and_si128(less, b), _mm_andnot_si128(less, a));
    }
    static uint8_t LeastOf(Keys k) {
        k = Least(k, _mm_shuffle_epi32(k, _MM_SHUFFLE(1, 0, 3, 2)));
        k = Least(k, _mm_shuffle_epi32(k, _MM_SHUFFLE(2, 3, 0, 1)));
        return static_cast<uint8_t>(_mm_cvtsi128_si32(k));
    }
    // Halves of a and b side by side, so that each step compares both.
    static void LeastOfTwo(Keys a, Keys b, uint8_t* out) {
        Keys k = Least(_mm_unpacklo_epi64(a, b), _mm_unpackhi_epi64(a, b));
        k = Least(k, _mm_shuffle_epi32(k, _MM_SHUFFLE(2, 3, 0, 1)));
        out[0] = static_cast<uint8_t>(_mm_cvtsi128_si32(k));
        out[1] = static_cast<uint8_t>(_mm_extract_epi16(k, 4));
    }
#else
    using Keys = uint32_t;
    static Keys KeysOf(Rgb c, const Quad& q) {
        Keys best = ~0u;
        for (int i = 0; i < kQuad; ++i) {
            const int dr = q.redGreen[2 * i] - c.r, dg = q.redGreen[2 * i + 1] - c.g, db = q.blueZero[2 * i] - c.b;
            best = Least(best, static_cast<uint32_t>(dr * dr + dg * dg + db * db) << kRankBits | q.rank[i]);
        }
        return best;
    }
    static Keys Least(Keys a, Keys b) { return b < a ? b : a; }
    static uint8_t LeastOf(Keys k) { return static_cast<uint8_t>(k); }
    static void LeastOfTwo(Keys a, Keys b, uint8_t* out) {
        out[0] = LeastOf(a);
        out[1] = LeastOf(b);
    }
#endif

    // The least keys of c's cell, lane by lane.
    Keys CellKeys(Rgb c) {
        const uint32_t fine = CellOf(c, kFineShift, kFineSide);
        uint32_t cell = fine_[fine];
        if (cell == kNotFound) cell = BuildCoarse(fine);
        const Quad* quad = quads_.data() + (cell >> kCountBits);
        Keys best = KeysOf(c, quad[0]);
        for (uint32_t more = cell & kCountMask; more > 0; --more) best = Least(best, KeysOf(c, *++quad));
        return best;
    }

    static uint32_t CellOf(Rgb c, int shift, int side) {
        return ((static_cast<uint32_t>(c.r >> shift) * side) + (c.g >> shift)) * side + (c.b >> shift);
    }

    // Finds the fine cells of the coarse cell that fine lies in; fine's.
    uint32_t BuildCoarse(uint32_t fine);
    void CoarseCandidates(const int lo[3], int width);
    void BuildFine(uint32_t fine, const int pos[3]);
    uint32_t StoreCell(std::span<const uint8_t> found);

    std::vector<Rgb> colours_;
    std::vector<int32_t> rank_;       // 0x100 for an entry not preferred, | its index
    std::vector<int32_t> channels_[3];  // the entries' red, green and blue
    std::vector<uint32_t> fine_;
    std::vector<Quad> quads_;         // the fine cells' candidates, end to end
    std::vector<StoredCell> storedCells_;  // of fewer than eight candidates, by them

    // Scratch of BuildCoarse: the coarse cell's candidates, and per channel
    // and fine position along it, each one's least and greatest square.
    std::vector<uint8_t> coarse_;
    std::vector<int32_t> least_[3][kFinePerCoarse], most_[3][kFinePerCoarse];
    std::vector<uint8_t> found_;
};

}  // namespace plat
