// depth_pictures.h — desktop pictures with a clear relief for the saver's
// runs, drawn only with the known colours (known_colours.h).
#pragma once

#include "image/rgb_image.h"

namespace vtest {

// Steps, a staircase up and down, and a near disc.
plat::RgbImage ReliefPicture(int width, int height);

// Rows [0, n) that differ from the desktop; the rest must equal it.
int ConvertedRows(const plat::RgbImage& shot, const plat::RgbImage& desktop, int renderWidth);

}  // namespace vtest
