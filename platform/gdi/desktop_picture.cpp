// desktop_picture.cpp — putting the desktop picture on the screen at start.
#include "gdi/desktop_picture.h"

#include <algorithm>

#include "gdi/pixel_rows.h"
#include "gdi/system_palette.h"

namespace plat {
namespace {

// A photo's two million pixels go straight into the screen's bytes in the
// palette formats, which the screen mostly has.
void MatchRow(const Rgb* colours, int count, int y, Surface& screen) {
    uint8_t* out = screen.Row(y);
    switch (screen.Format()) {
        case PixelFormat::Bpp8: {
            InverseColourMap& map = SystemPalette::Instance().NearestMap();
            for (int x = 0; x < count; ++x) out[x] = map.Nearest(colours[x]);
            break;
        }
        case PixelFormat::Bpp4: {
            InverseColourMap& map = StandardColourMap();
            for (int x = 0; x + 1 < count; x += 2)
                out[x / 2] = static_cast<uint8_t>(map.Nearest(colours[x]) << 4 | map.Nearest(colours[x + 1]));
            if (count % 2) screen.Set(count - 1, y, map.Nearest(colours[count - 1]));
            break;
        }
        case PixelFormat::Bpp24:
            for (int x = 0; x < count; ++x) screen.Set(x, y, RgbToPixel(colours[x], PixelFormat::Bpp24));
            break;
    }
}

}  // namespace

void DrawDesktopPicture(const RgbImage& picture, Surface& screen) {
    SystemPalette::Instance().Reset();
    const uint32_t black = RgbToPixel(Rgb{}, screen.Format());
    const bool whole = picture.width > 0 && picture.height > 0 &&
                       picture.pixels.size() == static_cast<size_t>(picture.width) * picture.height;
    const int shownWidth = whole ? std::min(picture.width, screen.Width()) : 0;
    const int shownHeight = whole ? std::min(picture.height, screen.Height()) : 0;
    for (int y = 0; y < screen.Height(); ++y) {
        const int shown = y < shownHeight ? shownWidth : 0;
        if (shown > 0) MatchRow(&picture.pixels[static_cast<size_t>(y) * picture.width], shown, y, screen);
        FillPixelBox(screen, Box{shown, y, screen.Width(), y + 1}, black);
    }
}

}  // namespace plat
