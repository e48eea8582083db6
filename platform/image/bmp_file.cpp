// bmp_file.cpp — .BMP file images: file header, DIB checks, decoding to colours.
#include "image/bmp_file.h"

#include <cstring>

#include "image/dib_codec.h"
#include "win16/gdi.h"

namespace plat {
namespace {

// Reads a .BMP file in memory into plain colours. The file header is checked first, then ParseDib
// checks the bitmap header and colour table, then the place and length of the pixel data are
// checked, and only then is the picture decoded and each pixel turned into a colour. A refusal at
// any step leaves the caller's image untouched.
constexpr WORD kBitmapSignature = 0x4D42;  // "BM"
constexpr size_t kFileHeaderSize = sizeof(BITMAPFILEHEADER);

// Pixels that the data never reached, and indices past the end of the colour table, get the
// default Rgb.
Rgb ColourOf(const DibInfo& dib, const DecodedDib& picture, size_t i) {
    if (!picture.present[i]) return Rgb{};
    uint32_t v = picture.pixels[i];
    if (!picture.indexed)
        return Rgb{static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v)};
    if (v >= dib.table.size()) return Rgb{};
    const RGBQUAD& q = dib.table[v];
    return Rgb{q.rgbRed, q.rgbGreen, q.rgbBlue};
}

}  // namespace

ImageResult ReadBmpImage(const uint8_t* data, size_t size, RgbImage* image) {
    if (size < kFileHeaderSize + sizeof(DWORD))
        return ImageResult::Refused("the file is cut short: it ends inside its headers");
    BITMAPFILEHEADER file;
    std::memcpy(&file, data, kFileHeaderSize);
    if (file.bfType != kBitmapSignature) return ImageResult::Refused("not a bitmap file");

    DibInfo dib;
    const auto* info = reinterpret_cast<const BITMAPINFO*>(data + kFileHeaderSize);
    if (ImageResult parsed = ParseDib(info, size - kFileHeaderSize, nullptr, 0, DIB_RGB_COLORS, &dib); !parsed)
        return parsed;
    DWORD headerSize;
    std::memcpy(&headerSize, info, sizeof headerSize);
    // The 64-bit sum cannot wrap, however large the header claims to be. The upper limit keeps the
    // subtraction for bitsSize from going below zero.
    if (file.bfOffBits < kFileHeaderSize + uint64_t{headerSize} || file.bfOffBits > size)
        return ImageResult::Refused("pixel data offset " + std::to_string(file.bfOffBits) + " lies outside the file");
    dib.bits = data + file.bfOffBits;
    dib.bitsSize = size - file.bfOffBits;
    // Counts whole rows, padding included: 9999 bytes at a stride of 100 hold 99 rows, too few for
    // a height of 100.
    if (dib.compression == BI_RGB && dib.bitsSize / dib.stride < static_cast<size_t>(dib.height))
        return ImageResult::Refused("the file is cut short: its pixel rows end early");
    // A run of a byte pair covers at most 255 pixels: a few bytes of run-length
    // data cannot stand for a huge picture, whatever the header says.
    if (dib.compression != BI_RGB && uint64_t(dib.width) * uint64_t(dib.height) > 256 * uint64_t(dib.bitsSize) + 65536)
        return ImageResult::Refused("run-length data too short for the picture it declares");

    DecodedDib picture = DecodeDib(dib);
    image->width = picture.width;
    image->height = picture.height;
    image->pixels.resize(picture.pixels.size());
    for (size_t i = 0; i < picture.pixels.size(); ++i) image->pixels[i] = ColourOf(dib, picture, i);
    return {};
}

}  // namespace plat
