// bmp_file.h — a whole .BMP file image in memory as colours: the desktop
// picture, LoadBitmap and LoadIcon all read their .BMP images through here.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "image/image_io.h"

namespace plat {

// Refused, with a one-line reason, for a file that is not a usable bitmap or
// whose uncompressed pixel rows are cut short. Pixels that run-length data
// never reaches are black. A picture too large for memory throws std::bad_alloc.
ImageResult ReadBmpImage(const uint8_t* data, size_t size, RgbImage* image);

}  // namespace plat
