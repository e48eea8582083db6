// image_io.h — whole RGB images in and out of files: PNG through libspng and
// libdeflate (png_encode.h), and .BMP through the platform's own DIB decoder.
// Used for the desktop picture of the headless screen, for screenshots and by
// velkora-render.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "image/image_result.h"
#include "image/rgb_image.h"

namespace plat {

// Reads a .PNG (any colour type and depth) or a .BMP (by its content, not its
// name). A refusal's reason names the file.
ImageResult ReadImageFile(const std::string& path, RgbImage* image);
ImageResult ReadPngMemory(const uint8_t* data, size_t size, RgbImage* image);

// The same a row at a time, for readers that keep no copy of the colours:
// start(width, height) once the header has passed every check (a refusal
// from it ends the reading), then row(y, colours) for each row, top first;
// with greyRow set, a picture of 8-bit greys hands its rows there instead,
// as they are stored; with grey16Row set, a picture of 16-bit greys without
// transparency hands its samples there, whole (not rounded to 8 bits).
struct PngSink {
    std::function<ImageResult(int width, int height)> start;
    std::function<void(int y, const Rgb* colours)> row;
    std::function<void(int y, const uint8_t* greys)> greyRow;
    std::function<void(int y, const uint16_t* greys)> grey16Row;
};
ImageResult ReadPngRows(const uint8_t* data, size_t size, const PngSink& sink);
ImageResult WritePngFile(const std::string& path, const RgbImage& image);

}  // namespace plat
