// bmp_writer.h — .BMP files for test fixtures, byte for byte as a user's
// paint program would write them.
#pragma once

#include <string>
#include <vector>

#include "gdi/image_io.h"

namespace vtest {

// An 8-bit file with the given colour table (at most 256) and one index per
// pixel (row-major, top row first), rows stored bottom-up.
std::string Bmp8(int width, int height, const std::vector<plat::Rgb>& table, const std::vector<uint8_t>& pixels);
// A 24-bit file, no colour table, bfOffBits 54.
std::string Bmp24(const plat::RgbImage& image);
// A picture filled with one colour.
plat::RgbImage SolidImage(int width, int height, plat::Rgb colour);

}  // namespace vtest
