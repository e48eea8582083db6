// desktop_icons.h — the program's icon for Linux desktops: the 32x32 eye of
// resources/icon/ID_APP.bmp as hicolor PNGs of the usual sizes, resampled by
// area with its transparent colour made transparent, and as an SVG of its
// pixels.
#pragma once

#include <filesystem>

#include "canvas.h"

namespace tilegen {

// Writes DIR/hicolor/NxN/apps/velkora.png for each size and
// DIR/hicolor/scalable/apps/velkora.svg. False after a message on failure.
bool WriteDesktopIcons(const Canvas& icon, const std::filesystem::path& dir);

}  // namespace tilegen
