// depth_pictures.h — desktop pictures with a clear relief for the saver's runs.
#pragma once

#include "image/image_io.h"

namespace vtest {

// Steps, a slope and drops: grey bands, a bright disc and a ramp.
plat::RgbImage ReliefPicture(int width, int height);

// The picture as the 256-colour screen shows it (each colour matched to the
// initial system palette).
plat::RgbImage AsShownOn256Colours(const plat::RgbImage& picture);

// Rows [0, n) that differ from the desktop; the rest must equal it.
int ConvertedRows(const plat::RgbImage& shot, const plat::RgbImage& desktop, int renderWidth);

}  // namespace vtest
