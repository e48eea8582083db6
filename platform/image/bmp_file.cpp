// bmp_file.cpp — .BMP file images: file header, DIB checks, decoding to colours.
#include "image/bmp_file.h"

#include <cstring>

#include "image/dib_codec.h"
#include "win16/gdi.h"

namespace plat {
namespace {

constexpr WORD kBitmapSignature = 0x4D42;  // "BM"
constexpr size_t kFileHeaderSize = sizeof(BITMAPFILEHEADER);

bool Refuse(std::string* why, const std::string& reason) {
    if (why) *why = reason;
    return false;
}

Rgb ColourOf(const DibInfo& dib, const DecodedDib& picture, size_t i) {
    if (!picture.present[i]) return Rgb{};
    uint32_t v = picture.pixels[i];
    if (!picture.indexed) return Rgb{static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v)};
    if (v >= dib.table.size()) return Rgb{};
    const RGBQUAD& q = dib.table[v];
    return Rgb{q.rgbRed, q.rgbGreen, q.rgbBlue};
}

}  // namespace

bool ReadBmpImage(const uint8_t* data, size_t size, RgbImage* image, std::string* why) {
    if (size < kFileHeaderSize + sizeof(BITMAPINFOHEADER)) return Refuse(why, "too short for a bitmap file");
    BITMAPFILEHEADER file;
    std::memcpy(&file, data, kFileHeaderSize);
    if (file.bfType != kBitmapSignature) return Refuse(why, "not a bitmap file");
    if (file.bfOffBits < kFileHeaderSize + sizeof(BITMAPINFOHEADER) || file.bfOffBits > size)
        return Refuse(why, "pixel data offset " + std::to_string(file.bfOffBits) + " lies outside the file");

    DibInfo dib;
    const auto* info = reinterpret_cast<const BITMAPINFO*>(data + kFileHeaderSize);
    if (!ParseDib(info, size - kFileHeaderSize, data + file.bfOffBits, size - file.bfOffBits, DIB_RGB_COLORS, &dib,
                  why))
        return false;
    if (dib.compression == BI_RGB && dib.bitsSize / dib.stride < static_cast<size_t>(dib.height))
        return Refuse(why, "pixel data is cut short");
    // A run of a byte pair covers at most 255 pixels: a few bytes of run-length
    // data cannot stand for a huge picture, whatever the header says.
    if (dib.compression != BI_RGB &&
        uint64_t(dib.width) * uint64_t(dib.height) > 256 * uint64_t(dib.bitsSize) + 65536)
        return Refuse(why, "run-length data too short for the picture it declares");

    DecodedDib picture = DecodeDib(dib);
    image->width = picture.width;
    image->height = picture.height;
    image->pixels.resize(picture.pixels.size());
    for (size_t i = 0; i < picture.pixels.size(); ++i) image->pixels[i] = ColourOf(dib, picture, i);
    return true;
}

}  // namespace plat
