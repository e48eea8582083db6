// input_file.h — a picture file read whole into memory: a file, or standard
// input for "-", with a bound on its size.
#pragma once

#include <cstdint>
#include <string>

#include "image/image_result.h"

namespace render {

// False with a one-line reason that names the input as `name` ("cannot open
// NAME: ...", "cannot read NAME: ...") when it cannot be read or is larger
// than the largest picture's file.
bool ReadInputFile(const std::string& path, const std::string& name, std::string* bytes, std::string* error);

// How messages name an input: "standard input" for "-".
std::string InputName(const std::string& path);

// Refused, naming the size, when a side is over the largest picture's.
plat::ImageResult WithinMaxSide(int64_t width, int64_t height);

// Whether bytes begin with the PNG signature.
bool StartsAsPng(const std::string& bytes);

}  // namespace render
