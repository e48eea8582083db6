// row_simd.cpp — the row functions a vector at a time, with the same results
// as the step taken pixel by pixel.
//
// A row goes through in four passes over small buffers:
//  1. levels: each pixel's depth level (a table lookup, or two nibbles);
//  2. classify: each pixel's effective level and whether it is fresh. The
//     step's effective level is max(level, previous - 1), so it equals the
//     largest of level[x - j] - j over the last 16 pixels: levels are 0..15,
//     and a level is forgotten after 16 pixels. That needs no pixel before
//     it to be finished, so whole vectors classify at once;
//  3. draws: the random dots of the fresh pixels, one after the other from
//     the random source, several lanes of the generator at a time;
//  4. compose: the colours, 16 pixels at a time. A pixel repeats the one
//     64 - level (49 to 64) to its left, so the 16 pixels of a block copy
//     from the 31 pixels that end 34 before the block, all done already: a
//     run of equal levels is a copy with a constant distance, and two byte
//     shuffles copy a block of any mix of levels; a third inserts its fresh
//     colours.
//
// Highway is used for its headers alone: the code is compiled for a fixed
// set of instruction sets, and the one to run is chosen here from the
// processor's features (row_targets.h), so that no library of Highway's need
// be loaded (its start-up costs more than a small picture's rows).
#define HWY_COMPILE_ALL_ATTAINABLE
#define HWY_DISABLED_TARGETS (~(HWY_AVX3 | HWY_AVX2 | HWY_SSE4 | HWY_EMU128 | HWY_SCALAR))
#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "row_simd.cpp"
#include <hwy/foreach_target.h>  // IWYU pragma: keep
#include <hwy/highway.h>

#include <cstring>

#include "line_step.h"
#include "random_source.h"
#include "row_fast.h"
#include "row_targets.h"

HWY_BEFORE_NAMESPACE();
namespace stereo {
namespace HWY_NAMESPACE {

namespace hn = hwy::HWY_NAMESPACE;

// The portable fallback is the per-pixel loops themselves: nothing here.
#if HWY_TARGET != HWY_SCALAR && HWY_TARGET != HWY_EMU128

const int kLookBack = 16;       // zero levels before pixel 0: OldLevel starts at 0
const int kSlack = 2 * BLOCKX;  // room for whole vectors past the end of a row
const int kBlock = 16;          // pixels composed at a time
const uint8_t kNone = 0x80;     // a shuffle index that gives 0

// The look-back in two steps of four: first, for every pixel y, the largest
// of level[y - i] - i for i = 0..3.
void NearestFour(const int8_t* levels, int width, int8_t* four) {
    const hn::ScalableTag<int8_t> d;
    for (int x = 0; x < width; x += (int)hn::Lanes(d)) {
        auto near = hn::Max(hn::LoadU(d, levels + x), hn::Sub(hn::LoadU(d, levels + x - 1), hn::Set(d, 1)));
        auto far = hn::Max(hn::Sub(hn::LoadU(d, levels + x - 2), hn::Set(d, 2)),
                           hn::Sub(hn::LoadU(d, levels + x - 3), hn::Set(d, 3)));
        hn::StoreU(hn::Max(near, far), d, four + x);
    }
}

// A row's levels and, for each pixel, the largest of level[x - i] - i over
// i = 0..3 (the look-back's first step). Both are preceded by 16 zeros and
// followed by zeros to whole vectors. The zeros go in before the levels:
// a vector read straddling bytes stored just before waits for them.
struct LevelRow {
    alignas(64) int8_t levels[kLookBack + MAXROW + kSlack];
    alignas(64) int8_t four[kLookBack + MAXROW + kSlack];

    // Before the levels of `width` pixels go in.
    explicit LevelRow(int width) : width_(width) {
        memset(levels, 0, kLookBack);
        memset(levels + kLookBack + width, 0, kSlack);
        memset(four, 0, kLookBack);
    }
    uint8_t* Levels() { return reinterpret_cast<uint8_t*>(levels + kLookBack); }
    // Once they are in.
    void Complete() { NearestFour(LevelsAt(0), width_, four + kLookBack); }
    const int8_t* LevelsAt(int x) const { return levels + kLookBack + x; }
    const int8_t* FourAt(int x) const { return four + kLookBack + x; }

private:
    int width_;
};

// A row's working buffers, kept on the stack so that rows need not share them.
struct RowScratch {
    explicit RowScratch(int width) : row(width) {}
    LevelRow row;
    // For each pixel, shuffle indices into its block's window: the copy from
    // the window's first 16 bytes, from its second 16, and the fresh colour.
    alignas(64) uint8_t copyLow[MAXROW + kSlack];
    alignas(64) uint8_t copyHigh[MAXROW + kSlack];
    alignas(64) uint8_t fresh[MAXROW + kSlack];
    alignas(64) uint8_t freshInBlock[MAXROW + kSlack];  // fresh pixels in the block up to each pixel
    alignas(64) uint8_t dots[MAXROW + 2 * HWY_MAX_BYTES];  // the random dots in the order drawn, and room for a whole step
};

// ---- Pass 1: levels --------------------------------------------------------

// Bright as bytes; false when a level lies outside 0..15.
bool BrightBytes(uint8_t* table) {
    const hn::ScalableTag<int16_t> d16;
    const hn::Rebind<uint8_t, decltype(d16)> d8;
    auto all = hn::Zero(d16);
    for (size_t i = 0; i < 256; i += hn::Lanes(d16)) {
        auto v = hn::LoadU(d16, Bright + i);
        all = hn::Or(all, v);
        hn::StoreU(hn::DemoteTo(d8, v), d8, table + i);
    }
    return hn::AllTrue(d16, hn::Eq(hn::And(all, hn::Set(d16, (int16_t)~15)), hn::Zero(d16)));
}

// A 256-entry lookup of 4-bit values in 16-byte shuffles: table i holds the
// levels of the indices 16i + low nibble (low half) and 16i + 128 + low
// nibble (high half); bits 4 to 6 of the index choose the table, bit 7 the half.
template <class D>
class LevelLookup {
public:
    LevelLookup(D d, const uint8_t* table) {
        const hn::FixedTag<uint8_t, 16> d16;
        for (int i = 0; i < 8; i++) {
            auto low = hn::LoadU(d16, table + 16 * i), high = hn::LoadU(d16, table + 128 + 16 * i);
            alignas(16) uint8_t packed[16];
            hn::Store(hn::Or(low, hn::ShiftLeft<4>(high)), d16, packed);
            tables_[i] = hn::LoadDup128(d, packed);
        }
    }
    hn::Vec<D> operator()(D d, hn::Vec<D> index) const {
        auto low = hn::And(index, hn::Set(d, 15));
        auto bit4 = hn::TestBit(index, hn::Set(d, 0x10)), bit5 = hn::TestBit(index, hn::Set(d, 0x20));
        auto bit6 = hn::TestBit(index, hn::Set(d, 0x40)), bit7 = hn::TestBit(index, hn::Set(d, 0x80));
        hn::Vec<D> by4[4];
        for (int i = 0; i < 4; i++)
            by4[i] = hn::IfThenElse(bit4, hn::TableLookupBytes(tables_[2 * i + 1], low),
                                    hn::TableLookupBytes(tables_[2 * i], low));
        auto pair = hn::IfThenElse(bit6, hn::IfThenElse(bit5, by4[3], by4[2]), hn::IfThenElse(bit5, by4[1], by4[0]));
        return hn::IfThenElse(bit7, hn::ShiftRight<4>(pair), hn::And(pair, hn::Set(d, 15)));
    }

private:
    hn::Vec<D> tables_[8];
};

void LookUpLevels(const uint8_t* table, const uint8_t* Buffer, int width, uint8_t* Levels) {
    const hn::ScalableTag<uint8_t> d;
    const LevelLookup<decltype(d)> lookup(d, table);
    int x = 0;
    for (; x + (int)hn::Lanes(d) <= width; x += (int)hn::Lanes(d))
        hn::StoreU(lookup(d, hn::LoadU(d, Buffer + x)), d, Levels + x);
    for (; x < width; x++) Levels[x] = table[Buffer[x]];
}

// Two levels from each byte, high nibble first. The interleaving works
// within blocks of 16 bytes, so the 8-byte groups of the input are first put
// in the order that makes the levels come out in order: group k and the
// group half a vector further on in block k.
void UnpackNibbles(const uint8_t* Buffer, int nBytes, uint8_t flip, uint8_t* Levels) {
    const hn::ScalableTag<uint8_t> d;
    const hn::Repartition<uint64_t, decltype(d)> d64;
    const int lanes = (int)hn::Lanes(d);
    const auto group = hn::Iota(d64, 0);
    const auto order = hn::IndicesFromVec(
        d64, hn::Add(hn::Mul(hn::And(group, hn::Set(d64, 1)), hn::Set(d64, hn::Lanes(d64) / 2)), hn::ShiftRight<1>(group)));
    int k = 0;
    for (; k + lanes <= nBytes; k += lanes) {
        auto bytes = hn::Xor(hn::LoadU(d, Buffer + k), hn::Set(d, flip));
        bytes = hn::BitCast(d, hn::TableLookupLanes(hn::BitCast(d64, bytes), order));
        auto left = hn::ShiftRight<4>(bytes), right = hn::And(bytes, hn::Set(d, 15));
        hn::StoreU(hn::InterleaveLower(d, left, right), d, Levels + 2 * k);
        hn::StoreU(hn::InterleaveUpper(d, left, right), d, Levels + 2 * k + lanes);
    }
    for (; k < nBytes; k++) {
        uint8_t b = Buffer[k] ^ flip;
        Levels[2 * k] = b >> 4;
        Levels[2 * k + 1] = b & 15;
    }
}

// ---- Pass 2: classify ------------------------------------------------------

// The look-back's second step: the effective level at x - 1 for the lanes
// from x on, the largest of level[x - j] - (j - 1) for j = 1..16. Signed: it
// may come out below 0, which counts as 0 wherever it is used.
template <class D>
HWY_INLINE hn::Vec<D> EffectiveBefore(D d, const int8_t* four) {
    auto near = hn::Max(hn::LoadU(d, four - 1), hn::Sub(hn::LoadU(d, four - 5), hn::Set(d, 4)));
    auto far = hn::Max(hn::Sub(hn::LoadU(d, four - 9), hn::Set(d, 8)), hn::Sub(hn::LoadU(d, four - 13), hn::Set(d, 12)));
    return hn::Max(near, far);
}

// Where the level falls below the effective level before it, the pixel is
// fresh; `effective` receives the effective level at x.
template <class D>
HWY_INLINE hn::Mask<D> FreshLanes(D d, const LevelRow& row, int x, hn::Vec<D>* effective) {
    auto level = hn::LoadU(d, row.LevelsAt(x));
    auto before = EffectiveBefore(d, row.FourAt(x));
    *effective = hn::Max(level, hn::Sub(before, hn::Set(d, 1)));
    return hn::Lt(level, before);
}

// The lanes of the row's pixels, `left` of them still to come. FirstN itself
// takes no count beyond the lanes of a vector of bytes.
template <class D>
HWY_INLINE hn::Mask<D> InRow(D d, int left) {
    return hn::FirstN(d, (size_t)(left < (int)hn::Lanes(d) ? left : (int)hn::Lanes(d)));
}

// Inclusive count of the set lanes within each block of 16.
template <class D>
hn::Vec<D> CountWithinBlocks(D d, hn::Mask<D> lanes) {
    auto count = hn::IfThenElseZero(lanes, hn::Set(d, 1));
    count = hn::Add(count, hn::ShiftLeftLanes<1>(d, count));
    count = hn::Add(count, hn::ShiftLeftLanes<2>(d, count));
    count = hn::Add(count, hn::ShiftLeftLanes<4>(d, count));
    return hn::Add(count, hn::ShiftLeftLanes<8>(d, count));
}

struct Classified {
    int nFresh;         // fresh pixels in the row
    int lastEffective;  // the effective level at its last pixel, for the step's OldLevel
};

// Fills the shuffle indices of every pixel. Random dots are taken in order,
// the block's first fresh pixel taking the first not yet used; pattern dots
// come from the window at the same place.
template <bool kPattern>
Classified Classify(RowScratch& s, int width) {
    const hn::ScalableTag<int8_t> d;
    const int lanes = (int)hn::Lanes(d);
    const auto none = hn::Set(d, (int8_t)kNone);
    const auto placeInBlock = hn::And(hn::Iota(d, 0), hn::Set(d, kBlock - 1));
    Classified row{0, 0};
    for (int x = 0; x < width; x += lanes) {
        hn::Vec<decltype(d)> effective;
        auto fresh = FreshLanes(d, s.row, x, &effective);
        auto index = hn::Add(effective, placeInBlock);  // 0..30 into the window
        auto low = hn::IfThenElse(hn::Or(fresh, hn::Gt(index, hn::Set(d, 15))), none, index);
        auto high = hn::IfThenElse(fresh, none, hn::Sub(index, hn::Set(d, 16)));  // negative below 16: gives 0
        hn::StoreU(low, d, reinterpret_cast<int8_t*>(s.copyLow + x));
        hn::StoreU(high, d, reinterpret_cast<int8_t*>(s.copyHigh + x));
        if (kPattern) {
            hn::StoreU(hn::IfThenElse(fresh, placeInBlock, none), d, reinterpret_cast<int8_t*>(s.fresh + x));
        } else {
            auto count = CountWithinBlocks(d, fresh);
            hn::StoreU(hn::IfThenElse(fresh, hn::Sub(count, hn::Set(d, 1)), none), d, reinterpret_cast<int8_t*>(s.fresh + x));
            hn::StoreU(count, d, reinterpret_cast<int8_t*>(s.freshInBlock + x));
            row.nFresh += (int)hn::CountTrue(d, hn::And(fresh, InRow(d, width - x)));
        }
        if (x + lanes >= width) {
            int8_t last[HWY_MAX_BYTES];
            hn::StoreU(effective, d, last);
            row.lastEffective = last[width - 1 - x];
        }
    }
    return row;
}

// ---- Pass 3: draws ---------------------------------------------------------

const int kMaxLanes32 = HWY_MAX_BYTES / sizeof(uint32_t);
const int kSeedVectors = 4;  // vectors of seeds stepped side by side

// The maps of 1, 2, ... draws, as many as kSeedVectors vectors hold.
struct LaneMaps {
    uint32_t mul[kSeedVectors * kMaxLanes32], add[kSeedVectors * kMaxLanes32];
    RandMap After(int n) const { return RandMap{mul[n - 1], add[n - 1]}; }
};
constexpr LaneMaps FirstDraws() {
    LaneMaps maps{};
    for (int i = 0; i < kSeedVectors * kMaxLanes32; i++) {
        RandMap map = RandMapAfter((uint64_t)i + 1);
        maps.mul[i] = map.mul;
        maps.add[i] = map.add;
    }
    return maps;
}
alignas(64) constexpr LaneMaps kFirstDraws = FirstDraws();

// How random(n) turns a seed into a colour.
enum class Scale {
    PowerOfTwo,  // n = 2^k: (r * n) div 32768 is bits 30 down to 31 - k of the seed
    Any,
    Monochrome,  // (random(3) div 2) * 15
};

// The colours of a vector of seeds, as bytes at `to`.
template <Scale kScale, class DU>
HWY_INLINE void ColoursOf(DU du, hn::Vec<DU> seeds, int16_t n, int bitsOfN, uint8_t* to) {
    const hn::RebindToSigned<DU> di;
    const hn::Rebind<uint8_t, DU> d8;
    hn::Vec<DU> colours;
    if (kScale == Scale::PowerOfTwo) {
        colours = hn::ShiftRightSame(hn::ShiftLeft<1>(seeds), 32 - bitsOfN);
    } else {
        // r = bits 16..30 of the seed; (r * n) div 32768, truncating towards
        // 0 as ScaleRand does: r >= 0, so the product is below 0 only where n is
        auto r = hn::BitCast(di, hn::And(hn::ShiftRight<16>(seeds), hn::Set(du, 0x7FFF)));
        auto product = hn::Mul(r, hn::Set(di, n));
        auto scaled = hn::ShiftRight<15>(hn::Add(product, hn::Set(di, n < 0 ? 32767 : 0)));
        if (kScale == Scale::Monochrome) scaled = hn::Mul(hn::ShiftRight<1>(scaled), hn::Set(di, 15));
        colours = hn::BitCast(du, scaled);
    }
    hn::StoreU(hn::TruncateTo(d8, colours), d8, to);
}

// count random dots as Plotx draws them, one after the other; the random
// source ends count draws further on. Four vectors of seeds step side by
// side, so that their multiplications overlap: lane i of vector j holds the
// seed after j * lanes + i + 1 draws, and each step takes 4 * lanes draws.
template <Scale kScale>
void DrawColours(int count, int16_t n, int bitsOfN, uint8_t* dots) {
    static_assert(kSeedVectors == 4, "four vectors of seeds below");
    const hn::ScalableTag<uint32_t> du;
    const int lanes = (int)hn::Lanes(du), perStep = kSeedVectors * lanes;
    const RandMap stream = kFirstDraws.After(lanes), step = kFirstDraws.After(perStep);
    auto next = [&](hn::Vec<decltype(du)> seeds, RandMap map) {
        return hn::Add(hn::Mul(seeds, hn::Set(du, map.mul)), hn::Set(du, map.add));
    };
    auto s0 = hn::Add(hn::Mul(hn::Set(du, RandSeed), hn::LoadU(du, kFirstDraws.mul)), hn::LoadU(du, kFirstDraws.add));
    auto s1 = next(s0, stream), s2 = next(s1, stream), s3 = next(s2, stream);
    for (int k = 0;; k += perStep) {
        ColoursOf<kScale>(du, s0, n, bitsOfN, dots + k);
        ColoursOf<kScale>(du, s1, n, bitsOfN, dots + k + lanes);
        ColoursOf<kScale>(du, s2, n, bitsOfN, dots + k + 2 * lanes);
        ColoursOf<kScale>(du, s3, n, bitsOfN, dots + k + 3 * lanes);
        if (k + perStep >= count) {
            uint32_t seeds[kSeedVectors * kMaxLanes32];
            hn::StoreU(s0, du, seeds);
            hn::StoreU(s1, du, seeds + lanes);
            hn::StoreU(s2, du, seeds + 2 * lanes);
            hn::StoreU(s3, du, seeds + 3 * lanes);
            RandSeed = seeds[count - 1 - k];
            return;
        }
        s0 = next(s0, step);
        s1 = next(s1, step);
        s2 = next(s2, step);
        s3 = next(s3, step);
    }
}

void DrawDots(int count, int16_t NumCols, uint8_t* dots) {
    if (count <= 0) return;
    int bits = 0;
    while (bits < 15 && (1 << bits) < NumCols) bits++;
    if (NumCols == 2)
        DrawColours<Scale::Monochrome>(count, 3, 0, dots);
    else if (bits > 0 && NumCols == 1 << bits)
        DrawColours<Scale::PowerOfTwo>(count, NumCols, bits, dots);
    else
        DrawColours<Scale::Any>(count, NumCols, 0, dots);
}

// ---- Pass 4: compose -------------------------------------------------------

// Line[BLOCKX + x] for the row's pixels, and the same into `alsoTo` unless
// it is null, a block at a time. A block's window is the two blocks made
// four and three blocks before it (the pattern row before the first four),
// so they are kept in registers rather than read back from the line. A last
// block shorter than 16 goes through a copy, so that nothing past the row is
// written.
template <bool kPattern>
void Compose(const RowScratch& s, int width, uint8_t* Line, uint8_t* alsoTo) {
    const hn::FixedTag<uint8_t, kBlock> d;
    auto back4 = hn::LoadU(d, Line), back3 = hn::LoadU(d, Line + kBlock);
    auto back2 = hn::LoadU(d, Line + 2 * kBlock), back1 = hn::LoadU(d, Line + 3 * kBlock);
    int nextDot = 0;
    auto block = [&](int x) {
        auto dots = kPattern ? hn::LoadU(d, Line + (x % BLOCKX) + 33) : hn::LoadU(d, s.dots + nextDot);
        auto fresh = hn::LoadU(d, s.fresh + x);
        auto colours = hn::Or(hn::Or(hn::TableLookupBytesOr0(back4, hn::LoadU(d, s.copyLow + x)),
                                     hn::TableLookupBytesOr0(back3, hn::LoadU(d, s.copyHigh + x))),
                              hn::TableLookupBytesOr0(dots, fresh));
        // the next block's fresh pixels take the dots after this block's
        if (!kPattern) nextDot += s.freshInBlock[x + kBlock - 1];
        back4 = back3;
        back3 = back2;
        back2 = back1;
        back1 = colours;
        return colours;
    };
    int x = 0;
    for (; x + kBlock <= width; x += kBlock) {
        auto colours = block(x);
        hn::StoreU(colours, d, Line + BLOCKX + x);
        if (alsoTo) hn::StoreU(colours, d, alsoTo + x);
    }
    if (x < width) {
        uint8_t last[kBlock];
        hn::StoreU(block(x), d, last);
        memcpy(Line + BLOCKX + x, last, (size_t)(width - x));
        if (alsoTo) memcpy(alsoTo + x, last, (size_t)(width - x));
    }
}

// Passes 2 to 4 once the levels are in s, into Line and alsoTo.
void ComposeRow(RowScratch& s, int width, int16_t USEPATTERN, int16_t NumCols, uint8_t* alsoTo) {
    s.row.Complete();
    if (USEPATTERN) {
        PatPlotxOldLevel = (int16_t)Classify<true>(s, width).lastEffective;
        Compose<true>(s, width, Line, alsoTo);
    } else {
        Classified row = Classify<false>(s, width);
        DrawDots(row.nFresh, NumCols, s.dots);
        Compose<false>(s, width, Line, alsoTo);
        PlotxOldLevel = (int16_t)row.lastEffective;
    }
}

// Two colours to a byte, the left one high, as (left * 16 + right) mod 256.
void PackPairs(const uint8_t* colours, int nBytes, uint8_t* Buffer) {
    const hn::ScalableTag<uint8_t> d;
    const int lanes = (int)hn::Lanes(d);
    int k = 0;
    for (; k + lanes <= nBytes; k += lanes) {
        auto first = hn::LoadU(d, colours + 2 * k), second = hn::LoadU(d, colours + 2 * k + lanes);
        auto left = hn::ConcatEven(d, second, first), right = hn::ConcatOdd(d, second, first);
        hn::StoreU(hn::Add(hn::ShiftLeft<4>(left), right), d, Buffer + k);
    }
    for (; k < nBytes; k++) Buffer[k] = (uint8_t)(colours[2 * k] * 16 + colours[2 * k + 1]);
}

// ---- The row functions -----------------------------------------------------

bool Row8(uint8_t* Buffer, int16_t width, int16_t USEPATTERN, int16_t NumCols) {
    uint8_t table[256];
    if (!BrightBytes(table)) return false;
    if (width <= 0) return true;
    RowScratch s(width);
    LookUpLevels(table, Buffer, width, s.row.Levels());
    ComposeRow(s, width, USEPATTERN, NumCols, Buffer);
    return true;
}

bool Row4(uint8_t* Buffer, int16_t nBytes, uint8_t flip, int16_t USEPATTERN, int16_t NumCols) {
    if (nBytes <= 0) return true;
    RowScratch s(2 * nBytes);
    UnpackNibbles(Buffer, nBytes, flip, s.row.Levels());
    ComposeRow(s, 2 * nBytes, USEPATTERN, NumCols, nullptr);
    PackPairs(Line + BLOCKX, nBytes, Buffer);
    return true;
}

bool Levels8(const uint8_t* Buffer, int16_t width, uint8_t* Levels) {
    uint8_t table[256];
    if (!BrightBytes(table)) return false;
    LookUpLevels(table, Buffer, width, Levels);
    return true;
}

bool Levels4(const uint8_t* Buffer, int16_t nBytes, uint8_t flip, uint8_t* Levels) {
    UnpackNibbles(Buffer, nBytes, flip, Levels);
    return true;
}

bool Draws(const uint8_t* Levels, int16_t width, int32_t* draws) {
    const hn::ScalableTag<int8_t> d;
    const int lanes = (int)hn::Lanes(d);
    LevelRow row(width);
    memcpy(row.Levels(), Levels, (size_t)width);
    row.Complete();
    auto all = hn::Zero(d);
    for (int x = 0; x < width; x += lanes) all = hn::Or(all, hn::LoadU(d, row.LevelsAt(x)));
    if (!hn::AllTrue(d, hn::Eq(hn::And(all, hn::Set(d, (int8_t)~15)), hn::Zero(d)))) return false;
    int32_t count = 0;
    for (int x = 0; x < width; x += lanes) {
        hn::Vec<decltype(d)> effective;
        count += (int32_t)hn::CountTrue(d, hn::And(FreshLanes(d, row, x, &effective), InRow(d, width - x)));
    }
    *draws = count;
    return true;
}

#endif  // a vector target

}  // namespace HWY_NAMESPACE
}  // namespace stereo
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
#if HWY_ARCH_X86
#include <cpuid.h>
#endif
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#if HWY_IS_DEBUG_BUILD
// Highway's checks in debug builds report through this, which its library
// would define; the library is not linked.
namespace hwy {
void Abort(const char* file, int line, const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::fprintf(stderr, "Highway check failed at %s:%d: ", file, line);
    std::vfprintf(stderr, format, args);
    va_end(args);
    std::fputc('\n', stderr);
    std::abort();
}
}  // namespace hwy
#endif

namespace stereo {
namespace {

// Every instruction the compiler may use for a target (Highway's target
// attributes for it) must be there. The compilers' feature tests know no
// F16C, so the processor is asked for that one itself.
#if HWY_TARGETS & (HWY_SSE4 | HWY_AVX2 | HWY_AVX3)
bool RunsSse4() {
    return __builtin_cpu_supports("ssse3") && __builtin_cpu_supports("sse4.1") && __builtin_cpu_supports("sse4.2") &&
           __builtin_cpu_supports("pclmul") && __builtin_cpu_supports("aes");
}
#endif

#if HWY_TARGETS & (HWY_AVX2 | HWY_AVX3)
bool HasF16c() {
    unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
    return __get_cpuid(1, &eax, &ebx, &ecx, &edx) && (ecx & bit_F16C);
}

// __builtin_cpu_supports reports AVX only where the system saves its registers.
bool RunsAvx2() {
    return RunsSse4() && __builtin_cpu_supports("avx") && __builtin_cpu_supports("avx2") &&
           __builtin_cpu_supports("bmi") && __builtin_cpu_supports("bmi2") && __builtin_cpu_supports("fma") &&
           HasF16c();
}
#endif

#if HWY_TARGETS & HWY_AVX3
bool RunsAvx3() {
    return RunsAvx2() && __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512vl") &&
           __builtin_cpu_supports("avx512dq") && __builtin_cpu_supports("avx512bw");
}
#endif

struct TargetCode {
    RowTarget target;
    bool (*row8)(uint8_t*, int16_t, int16_t, int16_t);
    bool (*row4)(uint8_t*, int16_t, uint8_t, int16_t, int16_t);
    bool (*levels8)(const uint8_t*, int16_t, uint8_t*);
    bool (*levels4)(const uint8_t*, int16_t, uint8_t, uint8_t*);
    bool (*draws)(const uint8_t*, int16_t, int32_t*);
};

#define VELKORA_TARGET_CODE(name, runs, space) \
    TargetCode { {name, runs}, space::Row8, space::Row4, space::Levels8, space::Levels4, space::Draws }

// Best first; the per-pixel loops, last, run everywhere.
std::vector<TargetCode> CompiledTargets() {
    std::vector<TargetCode> targets;
#if HWY_ARCH_X86
    __builtin_cpu_init();
#endif
#if HWY_TARGETS & HWY_AVX3
    targets.push_back(VELKORA_TARGET_CODE("AVX3", RunsAvx3(), N_AVX3));
#endif
#if HWY_TARGETS & HWY_AVX2
    targets.push_back(VELKORA_TARGET_CODE("AVX2", RunsAvx2(), N_AVX2));
#endif
#if HWY_TARGETS & HWY_SSE4
    targets.push_back(VELKORA_TARGET_CODE("SSE4", RunsSse4(), N_SSE4));
#endif
    targets.push_back(TargetCode{{"scalar", true}, nullptr, nullptr, nullptr, nullptr, nullptr});
    return targets;
}

#undef VELKORA_TARGET_CODE

const std::vector<TargetCode>& Targets() {
    static const std::vector<TargetCode> targets = CompiledTargets();
    return targets;
}

const TargetCode* Best() {
    for (const TargetCode& code : Targets())
        if (code.target.runs) return &code;
    return &Targets().back();
}

const TargetCode* gChosen = nullptr;

const TargetCode& Chosen() {
    if (!gChosen) gChosen = Best();
    return *gChosen;
}

}  // namespace

const std::vector<RowTarget>& RowTargets() {
    static const std::vector<RowTarget> targets = [] {
        std::vector<RowTarget> list;
        for (const TargetCode& code : Targets()) list.push_back(code.target);
        return list;
    }();
    return targets;
}

bool UseRowTarget(const std::string& name) {
    for (const TargetCode& code : Targets()) {
        if (name != code.target.name) continue;
        if (!code.target.runs) return false;
        gChosen = &code;
        return true;
    }
    return false;
}

void UseBestRowTarget() { gChosen = Best(); }

bool FastRow8(uint8_t* Buffer, int16_t width, int16_t USEPATTERN, int16_t NumCols) {
    auto row8 = Chosen().row8;
    return row8 && row8(Buffer, width, USEPATTERN, NumCols);
}

bool FastRow4(uint8_t* Buffer, int16_t nBytes, uint8_t flip, int16_t USEPATTERN, int16_t NumCols) {
    auto row4 = Chosen().row4;
    return row4 && row4(Buffer, nBytes, flip, USEPATTERN, NumCols);
}

bool FastLevels8(const uint8_t* Buffer, int16_t width, uint8_t* Levels) {
    auto levels8 = Chosen().levels8;
    return levels8 && levels8(Buffer, width, Levels);
}

bool FastLevels4(const uint8_t* Buffer, int16_t nBytes, uint8_t flip, uint8_t* Levels) {
    auto levels4 = Chosen().levels4;
    return levels4 && levels4(Buffer, nBytes, flip, Levels);
}

bool FastDraws(const uint8_t* Levels, int16_t width, int32_t* draws) {
    auto countDraws = Chosen().draws;
    return countDraws && countDraws(Levels, width, draws);
}

}  // namespace stereo
#endif  // HWY_ONCE
