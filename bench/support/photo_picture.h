// photo_picture.h — a stand-in for a photograph as a desktop: smooth shading,
// finer texture and grain, so that nearly every pixel has a colour of its own
// and all parts of the colour cube are met, as in a real photo.
#pragma once

#include "image/rgb_image.h"

namespace bench {

// The same picture for the same size, every time.
plat::RgbImage PhotoPicture(int width, int height);

}  // namespace bench
