// desktop_picture.cpp — putting the desktop picture on the screen at start.
#include "gdi/desktop_picture.h"

#include <algorithm>
#include <unordered_map>

#include "gdi/system_palette.h"

namespace plat {

void DrawDesktopPicture(const RgbImage& picture, Surface& screen) {
    SystemPalette::Instance().Reset();
    // Pictures hold few distinct colours next to their pixel count, and
    // matching a colour against the palette is the costly part.
    std::unordered_map<uint32_t, uint32_t> pixelOf;
    auto pixelFor = [&](Rgb c) {
        uint32_t key = (uint32_t{c.r} << 16) | (uint32_t{c.g} << 8) | c.b;
        auto [it, added] = pixelOf.try_emplace(key, 0);
        if (added) it->second = RgbToPixel(c, screen.Format());
        return it->second;
    };
    const uint32_t black = pixelFor(Rgb{});
    const bool whole = picture.width > 0 && picture.height > 0 &&
                       picture.pixels.size() == static_cast<size_t>(picture.width) * picture.height;
    const int shownWidth = whole ? std::min(picture.width, screen.Width()) : 0;
    const int shownHeight = whole ? std::min(picture.height, screen.Height()) : 0;
    for (int y = 0; y < screen.Height(); ++y) {
        const Rgb* row = y < shownHeight ? &picture.pixels[static_cast<size_t>(y) * picture.width] : nullptr;
        for (int x = 0; x < screen.Width(); ++x) {
            screen.Set(x, y, (row && x < shownWidth) ? pixelFor(row[x]) : black);
        }
    }
}

}  // namespace plat
