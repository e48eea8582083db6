// default_desktop.h — the built-in desktop picture, for runs that have no
// desktop to capture: headless without VELKORA_DESKTOP, or a compositor that
// offers no screen capture.
#pragma once

#include "image/image_io.h"

namespace plat {

RgbImage DefaultDesktopPicture(int width, int height);

}  // namespace plat
