// image_io.h — whole RGB images in and out of files: PNG through libpng, and
// .BMP through the platform's own DIB decoder. Used for the desktop picture of
// the headless screen and for screenshots.
#pragma once

#include <string>
#include <vector>

#include "gdi/surface.h"

namespace plat {

struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<Rgb> pixels;  // row-major, top row first
};

// Sizes above this many pixels a side are refused rather than allocated.
constexpr int kMaxImageSide = 16384;

// Reads a .PNG (any colour type and depth) or a .BMP (by its content, not its
// name). On failure returns false with a one-line reason in *error.
bool ReadImageFile(const std::string& path, RgbImage* image, std::string* error);
bool ReadPngMemory(const uint8_t* data, size_t size, RgbImage* image, std::string* error);
bool WritePngFile(const std::string& path, const RgbImage& image, std::string* error);

// The screen as colours.
RgbImage ScreenToImage();

}  // namespace plat
