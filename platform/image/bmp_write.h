// bmp_write.h — .BMP files in memory, byte for byte as a paint program of the
// time writes them: a 40-byte header, rows bottom-up, padded to 4 bytes.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "image/rgb_image.h"

namespace plat {

// An 8-bit file with the given colour table (at most 256) and one index per
// pixel (row-major, top row first), rows stored bottom-up.
std::string Bmp8(int width, int height, const std::vector<Rgb>& table, const std::vector<uint8_t>& pixels);
// The same with every index 0, to be filled in place: the indices of row y
// (counted from the top) of such a file go at Bmp8Row.
std::string Bmp8Blank(int width, int height, const std::vector<Rgb>& table);
uint8_t* Bmp8Row(std::string& file, int width, int height, int y);
// A 24-bit file, no colour table, bfOffBits 54.
std::string Bmp24(const RgbImage& image);
// The same in pieces, for writers that keep no whole copy: the headers, then
// the rows from the bottom up, each Bmp24Stride bytes: the blue, green and
// red bytes of its pixels, then zeros.
std::string Bmp24Headers(int width, int height);
size_t Bmp24Stride(int width);

}  // namespace plat
