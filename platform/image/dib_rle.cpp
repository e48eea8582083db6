// dib_rle.cpp — the run-length encodings BI_RLE8 and BI_RLE4.
//
// A pair (count > 0, value) is a run; (0, 0) ends the line, (0, 1) the bitmap,
// (0, 2, dx, dy) moves the pen, (0, n >= 3) starts n literal pixels padded to
// a whole word. Pixels right of the picture are dropped; a move below the band
// or data that ends early stops the decoding.
#include <algorithm>

#include "image/dib_band.h"
#include "win16/gdi.h"

namespace plat {
namespace {

constexpr uint8_t kEscape = 0;
constexpr uint8_t kEndOfLine = 0;
constexpr uint8_t kEndOfBitmap = 1;
constexpr uint8_t kDelta = 2;

class RleDecoder {
public:
    RleDecoder(const DibInfo& dib, DibBand& band)
        : band_(band), data_(dib.bits), size_(dib.bitsSize), width_(dib.width), fourBit_(dib.compression == BI_RLE4) {}

    void Run() {
        while (scan_ < band_.scanCount && Left() >= 2) {
            uint8_t count = data_[pos_];
            uint8_t value = data_[pos_ + 1];
            pos_ += 2;
            if (count != kEscape) {
                Repeat(count, value);
            } else if (value == kEndOfLine) {
                x_ = 0;
                ++scan_;
            } else if (value == kEndOfBitmap || !(value == kDelta ? Move() : Literal(value))) {
                return;
            }
        }
    }

private:
    size_t Left() const { return size_ - pos_; }

    // The k-th pixel of a run or literal: alternate nibbles in 4 bits.
    uint32_t Nibble(uint8_t byte, int k) const { return (k & 1) ? (byte & 0x0F) : (byte >> 4); }

    void Draw(int k, uint32_t value) { band_.Put(scan_, x_ + k, value); }

    void Advance(int pixels) { x_ = std::min(x_ + pixels, width_); }

    void Repeat(int count, uint8_t value) {
        for (int k = 0; k < count && x_ + k < width_; ++k) Draw(k, fourBit_ ? Nibble(value, k) : value);
        Advance(count);
    }

    bool Move() {
        if (Left() < 2) return false;
        Advance(data_[pos_]);
        scan_ += data_[pos_ + 1];
        pos_ += 2;
        return true;
    }

    // False when the data ends inside the literal pixels.
    bool Literal(int count) {
        size_t bytes = fourBit_ ? (count + 1) / 2 : count;
        size_t padded = bytes + (bytes & 1);
        size_t have = std::min(bytes, Left());
        int drawable = static_cast<int>(std::min<size_t>(count, fourBit_ ? have * 2 : have));
        const uint8_t* p = data_ + pos_;
        for (int k = 0; k < drawable && x_ + k < width_; ++k) Draw(k, fourBit_ ? Nibble(p[k / 2], k) : p[k]);
        Advance(count);
        pos_ += std::min(padded, Left());
        return have == bytes;
    }

    DibBand& band_;
    const uint8_t* data_;
    size_t size_;
    size_t pos_ = 0;
    int width_;
    bool fourBit_;
    int x_ = 0;
    int scan_ = 0;
};

}  // namespace

void DecodeRle(const DibInfo& dib, DibBand& band) {
    RleDecoder decoder(dib, band);
    decoder.Run();
}

}  // namespace plat
