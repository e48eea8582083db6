// xwd_image.cpp — the XWD header (big-endian 32-bit fields), the colour
// entries, then the pixels.
#include "xwd_image.h"

#include <cstdint>

namespace vtest {
namespace {

// Decodes a dump held in memory: the header words become host integers, the layout they describe
// is checked against the data's length, and each pixel is then assembled and split by the colour
// masks. The enumerators are word positions in the header, so their order must follow the format.
// The picture is touched only once the checks have passed, so a refused dump leaves it as it was.
enum Field {
    kHeaderSize, kFileVersion, kPixmapFormat, kPixmapDepth, kWidth, kHeight, kXOffset, kByteOrder, kBitmapUnit,
    kBitmapBitOrder, kBitmapPad, kBitsPerPixel, kBytesPerLine, kVisualClass, kRedMask, kGreenMask, kBlueMask,
    kBitsPerRgb, kColormapEntries, kColourCount, kFieldCount = 25
};
constexpr uint32_t kZPixmap = 2, kTrueColor = 4, kLsbFirst = 0, kColourEntryBytes = 12;

// Going through uint8_t keeps a char above 127 from sign-extending over the higher bytes. The
// caller must know that at + 3 is inside the string.
uint32_t BigEndian(const std::string& b, size_t at) {
    auto byte = [&](size_t i) { return static_cast<uint32_t>(static_cast<uint8_t>(b[at + i])); };
    return byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
}

// Moves the masked bits down by the position of the mask's lowest set bit: mask 0x00ff00 and pixel
// 0x123456 give shift 8 and 0x34. A zero mask has no such bit to find, hence the early return.
uint8_t Channel(uint32_t pixel, uint32_t mask) {
    if (mask == 0) return 0;
    int shift = 0;
    while (!((mask >> shift) & 1)) ++shift;
    return static_cast<uint8_t>((pixel & mask) >> shift);
}

}  // namespace

bool ReadXwd(const std::string& bytes, plat::RgbImage* image, std::string* error) {
    if (bytes.size() < kFieldCount * 4) return *error = "too short for an XWD header", false;
    uint32_t h[kFieldCount];
    for (int i = 0; i < kFieldCount; ++i) h[i] = BigEndian(bytes, static_cast<size_t>(i) * 4);
    if (h[kFileVersion] != 7 || h[kPixmapFormat] != kZPixmap || h[kVisualClass] != kTrueColor ||
        (h[kBitsPerPixel] != 32 && h[kBitsPerPixel] != 24))
        return *error = "not a TrueColor ZPixmap dump of 24 or 32 bits", false;
    // The header size in the dump also counts the window name after the fixed fields, so the
    // pixels are located from it and not from 25 * 4.
    const size_t pixelsAt = h[kHeaderSize] + static_cast<size_t>(h[kColourCount]) * kColourEntryBytes;
    const size_t step = h[kBitsPerPixel] / 8;
    if (bytes.size() < pixelsAt + static_cast<size_t>(h[kBytesPerLine]) * h[kHeight] ||
        h[kBytesPerLine] < h[kWidth] * step)
        return *error = "the dump ends before its pixels do", false;
    image->width = static_cast<int>(h[kWidth]);
    image->height = static_cast<int>(h[kHeight]);
    image->pixels.resize(static_cast<size_t>(image->width) * image->height);
    size_t i = 0;
    for (uint32_t y = 0; y < h[kHeight]; ++y) {
        for (uint32_t x = 0; x < h[kWidth]; ++x) {
            // Rows start kBytesPerLine apart, which may exceed width * step when lines are padded.
            const size_t at = pixelsAt + static_cast<size_t>(y) * h[kBytesPerLine] + x * step;
            uint32_t pixel = 0;
            for (size_t b = 0; b < step; ++b) {
                uint32_t byte = static_cast<uint8_t>(bytes[at + b]);
                // Bytes 56 34 12 in LSB-first order and 12 34 56 otherwise both give 0x123456.
                pixel |= h[kByteOrder] == kLsbFirst ? byte << (8 * b) : byte << (8 * (step - 1 - b));
            }
            image->pixels[i++] = plat::Rgb{Channel(pixel, h[kRedMask]), Channel(pixel, h[kGreenMask]),
                                           Channel(pixel, h[kBlueMask])};
        }
    }
    return true;
}

}  // namespace vtest
