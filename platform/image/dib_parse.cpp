// dib_parse.cpp — checking a DIB header and colour table against the bytes
// that really exist, before anything reads the pixel data.
#include <cstring>
#include <string>

#include "image/dib_codec.h"
#include "win16/gdi.h"

namespace plat {
namespace {

constexpr size_t kInfoHeaderSize = sizeof(BITMAPINFOHEADER);

bool BitCountSupported(int bitCount) { return bitCount == 1 || bitCount == 4 || bitCount == 8 || bitCount == 24; }

bool CompressionFits(uint32_t compression, int bitCount) {
    return compression == BI_RGB || (compression == BI_RLE8 && bitCount == 8) ||
           (compression == BI_RLE4 && bitCount == 4);
}

// Colour-table entries a DIB of this bit count carries: biClrUsed when given
// (at most the bit count allows), else the full table; none for 24 bits.
size_t TableEntries(const BITMAPINFOHEADER& h) {
    if (h.biBitCount > 8) return 0;
    size_t full = size_t{1} << h.biBitCount;
    return (h.biClrUsed == 0 || h.biClrUsed > full) ? full : h.biClrUsed;
}

void ReadTable(const uint8_t* table, size_t entries, UINT colourUse, DibInfo* out) {
    if (colourUse == DIB_PAL_COLORS) {
        out->paletteIndex.resize(entries);
        for (size_t i = 0; i < entries; ++i) std::memcpy(&out->paletteIndex[i], table + 2 * i, 2);
    } else {
        out->table.resize(entries);
        if (entries) std::memcpy(out->table.data(), table, entries * sizeof(RGBQUAD));
    }
}

ImageResult CheckHeader(const BITMAPINFOHEADER& h, size_t infoSize) {
    if (h.biSize < kInfoHeaderSize)
        return ImageResult::Refused("header size " + std::to_string(h.biSize) + " is not supported");
    if (h.biSize > infoSize) return ImageResult::Refused("header runs past the end of the data");
    if (h.biWidth <= 0 || h.biWidth > kMaxDibSide)
        return ImageResult::Refused("width " + std::to_string(h.biWidth) + " is out of range");
    int64_t height = h.biHeight;
    if (height == 0 || height > kMaxDibSide || height < -kMaxDibSide)
        return ImageResult::Refused("height " + std::to_string(height) + " is out of range");
    if (!BitCountSupported(h.biBitCount))
        return ImageResult::Refused(std::to_string(h.biBitCount) + " bits per pixel are not supported");
    if (!CompressionFits(h.biCompression, h.biBitCount))
        return ImageResult::Refused("compression " + std::to_string(h.biCompression) + " is not supported at " +
                                    std::to_string(h.biBitCount) + " bits per pixel");
    return {};
}

}  // namespace

ImageResult ParseDib(const BITMAPINFO* info, size_t infoSize, const void* bits, size_t bitsSize, UINT colourUse,
                     DibInfo* out) {
    if (info == nullptr || out == nullptr) return ImageResult::Refused("no header");
    if (infoSize < kInfoHeaderSize) return ImageResult::Refused("header runs past the end of the data");
    if (colourUse != DIB_RGB_COLORS && colourUse != DIB_PAL_COLORS)
        return ImageResult::Refused("colour use " + std::to_string(colourUse) + " is not supported");
    BITMAPINFOHEADER h;
    std::memcpy(&h, info, kInfoHeaderSize);
    if (ImageResult checked = CheckHeader(h, infoSize); !checked) return checked;

    // Sizes in 64 bits: no product of header fields can wrap.
    uint64_t entries = TableEntries(h);
    uint64_t tableBytes = entries * (colourUse == DIB_PAL_COLORS ? 2 : sizeof(RGBQUAD));
    if (uint64_t{h.biSize} + tableBytes > infoSize)
        return ImageResult::Refused("colour table runs past the end of the data");

    DibInfo dib;
    dib.width = h.biWidth;
    dib.height = h.biHeight < 0 ? -h.biHeight : h.biHeight;
    dib.topDown = h.biHeight < 0;
    dib.bitCount = h.biBitCount;
    dib.compression = h.biCompression;
    ReadTable(reinterpret_cast<const uint8_t*>(info) + h.biSize, entries, colourUse, &dib);
    dib.bits = static_cast<const uint8_t*>(bits);
    dib.bitsSize = bits ? bitsSize : 0;
    dib.stride = ((static_cast<size_t>(dib.width) * dib.bitCount + 31) / 32) * 4;
    *out = std::move(dib);
    return {};
}

}  // namespace plat
