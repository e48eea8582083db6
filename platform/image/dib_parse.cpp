// dib_parse.cpp — checking a DIB header and colour table against the bytes
// that really exist, before anything reads the pixel data.
//
// Headers come in the Windows forms (40 bytes, and the longer forms of later
// versions, which begin with the same fields and carry the colour masks from
// the 52-byte form on) and in the 12-byte form of OS/2 1.x, whose colour
// table has three bytes an entry.
#include <bit>
#include <cstring>
#include <string>

#include "image/dib_codec.h"
#include "win16/gdi.h"

namespace plat {
namespace {

constexpr uint32_t kCoreHeaderSize = sizeof(BITMAPCOREHEADER);
constexpr uint32_t kInfoHeaderSize = sizeof(BITMAPINFOHEADER);
constexpr uint32_t kV2HeaderSize = 52;  // the first form whose fields hold the masks
constexpr uint32_t kV3HeaderSize = 56;
constexpr uint32_t kV4HeaderSize = 108;
constexpr uint32_t kV5HeaderSize = 124;
constexpr uint32_t kLargestOs2HeaderSize = 64;
constexpr uint32_t kAlphaBitFields = 6;  // masks for red, green, blue and alpha
constexpr uint32_t kCmykFirst = 11, kCmykLast = 13;

// The fields the forms share, wherever the form keeps them.
struct Header {
    uint32_t size = 0;
    int64_t width = 0, height = 0;
    int bitCount = 0;
    uint32_t compression = BI_RGB;
    uint32_t clrUsed = 0;
    uint32_t sizeImage = 0;
    size_t entryBytes = sizeof(RGBQUAD);  // of the colour table, for DIB_RGB_COLORS
};

ImageResult NotRead(const std::string& what) {
    return ImageResult::Refused("the bitmap " + what + ", which Velkora does not read");
}

uint32_t Dword(const uint8_t* p) {
    uint32_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

bool KnownWindowsSize(uint32_t size) {
    return size == kInfoHeaderSize || size == kV2HeaderSize || size == kV3HeaderSize || size == kV4HeaderSize ||
           size >= kV5HeaderSize;
}

ImageResult CheckHeaderForm(uint32_t size, size_t infoSize) {
    if (size == kCoreHeaderSize || KnownWindowsSize(size)) {
        if (size > infoSize) return ImageResult::Refused("header runs past the end of the data");
        return {};
    }
    if (size > kCoreHeaderSize && size <= kLargestOs2HeaderSize) return NotRead("has an OS/2 2.x header");
    return NotRead("has a header of " + std::to_string(size) + " bytes");
}

Header ReadHeader(const uint8_t* info, uint32_t size) {
    Header h;
    h.size = size;
    if (size == kCoreHeaderSize) {
        BITMAPCOREHEADER c;
        std::memcpy(&c, info, sizeof c);
        h.width = c.bcWidth;
        h.height = c.bcHeight;
        h.bitCount = c.bcBitCount;
        h.entryBytes = sizeof(RGBTRIPLE);
        return h;
    }
    BITMAPINFOHEADER b;
    std::memcpy(&b, info, sizeof b);
    h.width = b.biWidth;
    h.height = b.biHeight;
    h.bitCount = b.biBitCount;
    h.compression = b.biCompression;
    h.clrUsed = b.biClrUsed;
    h.sizeImage = b.biSizeImage;
    return h;
}

bool BitCountSupported(int bitCount) {
    return bitCount == 1 || bitCount == 4 || bitCount == 8 || bitCount == 16 || bitCount == 24 || bitCount == 32;
}

bool HasMasks(const Header& h) { return h.compression == BI_BITFIELDS || h.compression == kAlphaBitFields; }

ImageResult CheckCompression(const Header& h) {
    // Made only for a refusal: the calls that draw rows check a header a row.
    auto at = [&h] { return " at " + std::to_string(h.bitCount) + " bits per pixel"; };
    switch (h.compression) {
        case BI_RGB:
            return {};
        case BI_RLE8:
        case BI_RLE4:
            if (h.bitCount == (h.compression == BI_RLE8 ? 8 : 4)) return {};
            return NotRead("uses run-length compression" + at());
        case BI_BITFIELDS:
        case kAlphaBitFields:
            if (h.bitCount == 16 || h.bitCount == 32) return {};
            return NotRead("uses colour masks" + at());
        case BI_JPEG:
            return NotRead("uses JPEG compression");
        case BI_PNG:
            return NotRead("uses PNG compression");
        default:
            if (h.compression >= kCmykFirst && h.compression <= kCmykLast) return NotRead("has CMYK colours");
            return NotRead("uses compression " + std::to_string(h.compression));
    }
}

ImageResult CheckHeader(const Header& h) {
    if (h.width <= 0 || h.width > kMaxDibSide)
        return ImageResult::Refused("width " + std::to_string(h.width) + " is out of range");
    if (h.height == 0 || h.height > kMaxDibSide || h.height < -kMaxDibSide)
        return ImageResult::Refused("height " + std::to_string(h.height) + " is out of range");
    if (!BitCountSupported(h.bitCount)) return NotRead("has " + std::to_string(h.bitCount) + " bits per pixel");
    return CheckCompression(h);
}

// Colour-table entries a DIB of this bit count carries: biClrUsed when given
// (at most the bit count allows), else the full table; none above 8 bits,
// where a table would only be a hint for palette screens.
size_t TableEntries(const Header& h) {
    if (h.bitCount > 8) return 0;
    size_t full = size_t{1} << h.bitCount;
    return (h.clrUsed == 0 || h.clrUsed > full) ? full : h.clrUsed;
}

// Bytes between the header and the colour table: the masks, when the 40-byte
// form uses them.
size_t MaskBytesAfter(const Header& h) {
    if (!HasMasks(h) || h.size != kInfoHeaderSize) return 0;
    return (h.compression == kAlphaBitFields ? 4 : 3) * sizeof(uint32_t);
}

void DefaultMasks(int bitCount, uint32_t* masks) {
    if (bitCount == 16) {
        masks[0] = 0x7C00, masks[1] = 0x03E0, masks[2] = 0x001F;  // 5 bits each
    } else {
        masks[0] = 0xFF0000, masks[1] = 0x00FF00, masks[2] = 0x0000FF;
    }
}

// The masks lie at offset 40 in every form: right after the 40-byte header,
// or in the fields of the longer ones. Each must be one run of bits within
// the pixel; a channel without bits is black.
ImageResult ReadMasks(const uint8_t* info, const Header& h, uint32_t* masks) {
    DefaultMasks(h.bitCount, masks);
    if (!HasMasks(h)) return {};
    const uint64_t pixelValues = uint64_t{1} << h.bitCount;
    for (int i = 0; i < 3; ++i) {
        const uint32_t m = Dword(info + kInfoHeaderSize + 4 * i);
        if (m >= pixelValues) return NotRead("has colour masks wider than its pixels");
        if (m != 0 && !std::has_single_bit((uint64_t{m} >> std::countr_zero(m)) + 1))
            return NotRead("has colour masks with gaps");
        masks[i] = m;
    }
    return {};
}

void ReadTable(const uint8_t* table, size_t entries, size_t entryBytes, UINT colourUse, DibInfo* out) {
    if (colourUse == DIB_PAL_COLORS) {
        out->paletteIndex.resize(entries);
        for (size_t i = 0; i < entries; ++i) std::memcpy(&out->paletteIndex[i], table + 2 * i, 2);
        return;
    }
    out->table.resize(entries);
    for (size_t i = 0; i < entries; ++i) {
        const uint8_t* e = table + i * entryBytes;
        out->table[i] = RGBQUAD{e[0], e[1], e[2], entryBytes == sizeof(RGBQUAD) ? e[3] : uint8_t{0}};
    }
}

}  // namespace

ImageResult ParseDib(const BITMAPINFO* info, size_t infoSize, const void* bits, size_t bitsSize, UINT colourUse,
                     DibInfo* out) {
    if (info == nullptr || out == nullptr) return ImageResult::Refused("no header");
    if (infoSize < sizeof(uint32_t)) return ImageResult::Refused("header runs past the end of the data");
    if (colourUse != DIB_RGB_COLORS && colourUse != DIB_PAL_COLORS)
        return ImageResult::Refused("colour use " + std::to_string(colourUse) + " is not supported");
    const auto* bytes = reinterpret_cast<const uint8_t*>(info);
    const uint32_t size = Dword(bytes);
    if (ImageResult form = CheckHeaderForm(size, infoSize); !form) return form;
    const Header h = ReadHeader(bytes, size);
    if (ImageResult checked = CheckHeader(h); !checked) return checked;

    // Sizes in 64 bits: no product of header fields can wrap.
    const uint64_t maskBytes = MaskBytesAfter(h);
    const uint64_t entries = TableEntries(h);
    const uint64_t tableBytes = entries * (colourUse == DIB_PAL_COLORS ? 2 : h.entryBytes);
    if (uint64_t{h.size} + maskBytes + tableBytes > infoSize)
        return ImageResult::Refused("colour table runs past the end of the data");

    DibInfo dib;
    if (h.bitCount == 16 || h.bitCount == 32) {
        if (ImageResult masks = ReadMasks(bytes, h, dib.masks); !masks) return masks;
    }
    dib.width = static_cast<int>(h.width);
    dib.height = static_cast<int>(h.height < 0 ? -h.height : h.height);
    dib.topDown = h.height < 0;
    dib.bitCount = h.bitCount;
    dib.compression = HasMasks(h) ? BI_RGB : h.compression;  // the masks say all there is to say
    dib.sizeImage = h.sizeImage;
    ReadTable(bytes + h.size + maskBytes, entries, h.entryBytes, colourUse, &dib);
    dib.bits = static_cast<const uint8_t*>(bits);
    dib.bitsSize = bits ? bitsSize : 0;
    dib.stride = ((static_cast<size_t>(dib.width) * dib.bitCount + 31) / 32) * 4;
    *out = std::move(dib);
    return {};
}

}  // namespace plat
