// default_desktop.h — the built-in desktop picture of the headless screen,
// for runs that name no VELKORA_DESKTOP file.
#pragma once

#include "image/image_io.h"

namespace plat {

RgbImage DefaultDesktopPicture(int width, int height);

}  // namespace plat
