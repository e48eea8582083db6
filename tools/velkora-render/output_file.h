// output_file.h — putting the finished picture where OUT says, whole or not
// at all.
#pragma once

#include <cstdint>
#include <string>

#include "image/png_encode.h"
#include "index_picture.h"

namespace render {

enum class OutputKind : uint8_t { Png, Bmp, StandardOutput, Unknown };

// By the name: "-", or a name ending in .png or .bmp (any case).
OutputKind OutputKindOf(const std::string& outPath);

// Writes the picture to outPath: a .png as a palette PNG, a .bmp as a 24-bit
// bitmap, "-" as a PNG on standard output. A file goes to a temporary name
// beside outPath first and is renamed over it when complete.
bool WriteOutput(const IndexPicture& picture, const std::string& outPath, std::string* error);

// The same for rows in any form the PNG encoder takes (RGB, greys or palette
// indices), the PNG in that form.
bool WriteOutput(const plat::PngPicture& rows, const std::string& outPath, std::string* error);

}  // namespace render
