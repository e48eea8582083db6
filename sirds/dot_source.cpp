// dot_source.cpp — random dots from a counter-based hash: any column's dot
// costs the same, in any order, on any thread.
#include "dot_source.h"

namespace sirds {

namespace {

// SplitMix64's finalizer: a bijection that mixes every input bit into every output bit.
uint64_t Mix(uint64_t v) {
    v ^= v >> 30;
    v *= 0xBF58476D1CE4E5B9ull;
    v ^= v >> 27;
    v *= 0x94D049BB133111EBull;
    v ^= v >> 31;
    return v;
}

constexpr uint64_t kGolden = 0x9E3779B97F4A7C15ull;

}  // namespace

DotSource::DotSource(const Params& params, uint64_t seed, int y)
    : style_(params.dots), rowKey_(Mix(Mix(seed) + kGolden * (static_cast<uint64_t>(y) + 1))) {
    if (const RgbImage* texture = params.texture) {
        textureRow_ = texture->Row(y % texture->height);
        textureWidth_ = texture->width;
    }
}

Rgb DotSource::RandomDot(int x) const {
    uint64_t bits = Mix(rowKey_ + kGolden * static_cast<uint64_t>(x));
    switch (style_) {
        case DotStyle::Grey: {
            auto v = static_cast<uint8_t>(bits >> 56);
            return Rgb{v, v, v};
        }
        case DotStyle::BlackWhite: {
            uint8_t v = (bits >> 63) ? 255 : 0;
            return Rgb{v, v, v};
        }
        case DotStyle::Colour:
            break;
    }
    return Rgb{static_cast<uint8_t>(bits >> 56), static_cast<uint8_t>(bits >> 48), static_cast<uint8_t>(bits >> 40)};
}

}  // namespace sirds
