// bmp_forms.h — a picture written in the .BMP forms that image programs of
// today write by default (GIMP, ImageMagick and others), and in the plain
// form of the saver's own time, to show that every form reads the same.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "image/rgb_image.h"

namespace vtest {

enum class BmpForm {
    Info24,         // the 40-byte header, 24 bits, bottom-up: the plain form
    TopDown24,      // a negative height: rows top row first
    V4Rgb24,        // the 108-byte header with an sRGB colour space
    V5Rgb24,        // the 124-byte header, as GIMP and ImageMagick write 24-bit pictures
    V5Masks32,      // 124 bytes, BI_BITFIELDS with alpha: GIMP's and ImageMagick's 32-bit pictures
    Masks32,        // the 40-byte header with three masks after it
    Masks565,       // 16 bits, 5-6-5, masks after a 40-byte header
    V5Masks565,     // 16 bits, 5-6-5, in the 124-byte header
    Rgb555,         // 16 bits, BI_RGB: 5-5-5
    Rgb32,          // 32 bits, BI_RGB: blue, green, red and a byte unused
    Core24,         // the 12-byte OS/2 1.x header
};

std::string FormName(BmpForm form);
std::vector<BmpForm> AllBmpForms();
bool SixteenBits(BmpForm form);  // colours keep 5 or 6 bits a channel

// The DIB (header, masks, rows) as a program holds it in memory; bitsOffset
// says where its rows begin.
std::vector<uint8_t> PackedDibOf(const plat::RgbImage& picture, BmpForm form, size_t* bitsOffset);
// A whole .BMP file.
std::vector<uint8_t> BmpFileOf(const plat::RgbImage& picture, BmpForm form);

}  // namespace vtest
