// picture_input.h — pictures read at their full resolution, as the symmetric
// method and the decoder take them: the depth map (8- and 16-bit greys kept
// whole), the texture and the stereogram to decode, each a PNG or a BMP file
// (by its content) or standard input ("-"), at most kMaxSide pixels a side.
#pragma once

#include <string>

#include "depth_map.h"
#include "rgb_image.h"

namespace render {

// False with a one-line reason that names the file as `name`.
bool ReadPicture(const std::string& path, const std::string& name, sirds::RgbImage* picture, std::string* error);

// z = value / 255 for 8-bit greys, value / 65535 for 16-bit greys,
// (r + g + b) / 765 for any other picture; then turned as orientation says.
bool ReadDepthMap(const std::string& path, sirds::DepthOrientation orientation, sirds::DepthMap* depth,
                  std::string* error);

}  // namespace render
