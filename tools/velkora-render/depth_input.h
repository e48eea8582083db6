// depth_input.h — the depth picture as the saver's bitmap file: a .BMP as
// given, or a PNG (or anything on standard input) made into an 8-bit .BMP of
// sixteen levels in the colours the screen reads back as those levels.
#pragma once

#include <string>

namespace render {

struct DepthPicture {
    std::string bmpFile;  // the bytes the saver loads
    int width = 0;        // the picture's size; 0 when a .BMP's header tells none
    int height = 0;
};

// False with a one-line reason (naming the picture) when the picture cannot
// be read or is not one; path "-" is standard input. colours is 256 or 16.
bool ReadDepthPicture(const std::string& path, int colours, DepthPicture* picture, std::string* error);

}  // namespace render
