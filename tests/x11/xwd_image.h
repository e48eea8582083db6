// xwd_image.h — reading the X Window Dump files that `xwd` writes.
#pragma once

#include <string>

#include "image/image_io.h"

namespace vtest {

// A TrueColor ZPixmap dump of 24 or 32 bits a pixel, as Xvfb gives. False
// with the reason for anything else.
bool ReadXwd(const std::string& bytes, plat::RgbImage* image, std::string* error);

}  // namespace vtest
