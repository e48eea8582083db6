// dib_image.h — DIBs built in memory for the drawing tests: a packed header,
// colour table and rows, and copies of it in global memory blocks.
#pragma once

#include <cstring>
#include <functional>
#include <vector>

#include "win16.h"

namespace vtest {

// A packed DIB: the bytes of a .BMP file after its 14-byte file header.
struct Dib {
    std::vector<uint8_t> bytes;
    size_t bitsOffset = 0;
    const BITMAPINFO* Info() const { return reinterpret_cast<const BITMAPINFO*>(bytes.data()); }
    const uint8_t* Bits() const { return bytes.data() + bitsOffset; }
    size_t RowBytes() const {
        const auto& h = Info()->bmiHeader;
        return (static_cast<size_t>(h.biWidth) * h.biBitCount + 31) / 32 * 4;
    }
};

// value(x, y) of the picture, top row first: a colour 0xRRGGBB for 24 bits,
// a table index otherwise. A negative height makes a top-down DIB.
inline Dib MakeDib(int width, int height, int bits, const std::vector<RGBQUAD>& table,
                   const std::function<uint32_t(int, int)>& value) {
    int rows = height < 0 ? -height : height;
    BITMAPINFOHEADER h{};
    h.biSize = sizeof h;
    h.biWidth = width;
    h.biHeight = height;
    h.biPlanes = 1;
    h.biBitCount = static_cast<WORD>(bits);
    h.biClrUsed = static_cast<DWORD>(table.size());
    Dib dib;
    dib.bitsOffset = sizeof h + table.size() * sizeof(RGBQUAD);
    size_t stride = (static_cast<size_t>(width) * bits + 31) / 32 * 4;
    dib.bytes.assign(dib.bitsOffset + stride * rows, 0);
    std::memcpy(dib.bytes.data(), &h, sizeof h);
    if (!table.empty()) std::memcpy(dib.bytes.data() + sizeof h, table.data(), table.size() * sizeof(RGBQUAD));
    for (int scan = 0; scan < rows; ++scan) {
        uint8_t* row = dib.bytes.data() + dib.bitsOffset + scan * stride;
        int y = height < 0 ? scan : rows - 1 - scan;
        for (int x = 0; x < width; ++x) {
            uint32_t v = value(x, y);
            if (bits == 24) {
                row[3 * x] = static_cast<uint8_t>(v);
                row[3 * x + 1] = static_cast<uint8_t>(v >> 8);
                row[3 * x + 2] = static_cast<uint8_t>(v >> 16);
            } else if (bits == 8) {
                row[x] = static_cast<uint8_t>(v);
            } else if (bits == 4) {
                row[x / 2] |= static_cast<uint8_t>((x & 1) ? v & 0x0F : (v & 0x0F) << 4);
            }
        }
    }
    return dib;
}

// A global block holding the first size bytes of the DIB, locked.
class DibBlock {
public:
    DibBlock(const Dib& dib, size_t size) : handle_(GlobalAlloc(GMEM_FIXED, static_cast<DWORD>(size))) {
        data_ = static_cast<uint8_t*>(GlobalLock(handle_));
        std::memcpy(data_, dib.bytes.data(), std::min(size, dib.bytes.size()));
        offset_ = dib.bitsOffset;
    }
    ~DibBlock() {
        GlobalUnlock(handle_);
        GlobalFree(handle_);
    }
    BITMAPINFO* Info() { return reinterpret_cast<BITMAPINFO*>(data_); }
    const uint8_t* Bits() { return data_ + offset_; }

private:
    HGLOBAL handle_;
    uint8_t* data_;
    size_t offset_;
};

}  // namespace vtest
