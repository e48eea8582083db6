// desktop_picture.cpp — putting the desktop picture on the screen at start.
#include "gdi/desktop_picture.h"

#include <algorithm>
#include <future>
#include <vector>

#include "gdi/pixel_rows.h"
#include "gdi/system_palette.h"
#include "kernel/processors.h"

namespace plat {
namespace {

// Each thread takes at least this many pixels: fewer cost more than they save.
constexpr size_t kPixelsPerThread = size_t{1} << 18;
constexpr size_t kMostThreads = 8;

int MatchThreads(size_t pixels) { return WorkThreads(pixels, kPixelsPerThread, kMostThreads); }

// The map that matches colours into the screen's palette format, or null.
InverseColourMap* MapFor(PixelFormat format) {
    switch (format) {
        case PixelFormat::Bpp8:
            return &SystemPalette::Instance().NearestMap();
        case PixelFormat::Bpp4:
            return &StandardColourMap();
        case PixelFormat::Bpp24:
            return nullptr;
    }
    return nullptr;
}

// A photo's two million pixels go straight into the screen's bytes in the
// palette formats, which the screen mostly has.
void MatchRow(const Rgb* colours, int count, int y, Surface& screen, InverseColourMap* map) {
    uint8_t* out = screen.Row(y);
    switch (screen.Format()) {
        case PixelFormat::Bpp8:
            map->NearestRow(std::span<const Rgb>(colours, static_cast<size_t>(count)), out);
            break;
        case PixelFormat::Bpp4:
            for (int x = 0; x + 1 < count; x += 2) {
                uint8_t two[2];
                map->NearestRow(std::span<const Rgb>(colours + x, 2), two);
                out[x / 2] = static_cast<uint8_t>(two[0] << 4 | two[1]);
            }
            if (count % 2) screen.Set(count - 1, y, map->Nearest(colours[count - 1]));
            break;
        case PixelFormat::Bpp24:
            for (int x = 0; x < count; ++x) screen.Set(x, y, RgbToPixel(colours[x], PixelFormat::Bpp24));
            break;
    }
}

}  // namespace

// Matching a photo takes milliseconds at start, before the first band: a
// large picture's rows are shared out in bands between threads, each with a
// copy of the map of its own, so that none waits on another.
void DrawDesktopPicture(const RgbImage& picture, Surface& screen) {
    SystemPalette::Instance().Reset();
    const uint32_t black = RgbToPixel(Rgb{}, screen.Format());
    const bool whole = picture.width > 0 && picture.height > 0 &&
                       picture.pixels.size() == static_cast<size_t>(picture.width) * picture.height;
    const int shownWidth = whole ? std::min(picture.width, screen.Width()) : 0;
    const int shownHeight = whole ? std::min(picture.height, screen.Height()) : 0;
    InverseColourMap* map = MapFor(screen.Format());
    auto drawRows = [&](int from, int to, InverseColourMap* rowMap) {
        for (int y = from; y < to; ++y) {
            const int shown = y < shownHeight ? shownWidth : 0;
            if (shown > 0) MatchRow(&picture.pixels[static_cast<size_t>(y) * picture.width], shown, y, screen, rowMap);
            FillPixelBox(screen, Box{shown, y, screen.Width(), y + 1}, black);
        }
    };
    const int threads = map ? MatchThreads(static_cast<size_t>(shownWidth) * shownHeight) : 1;
    std::vector<std::future<void>> bands;
    for (int k = 1; k < threads; ++k)
        bands.push_back(std::async(std::launch::async, [&, k, own = *map]() mutable {
            drawRows(screen.Height() * k / threads, screen.Height() * (k + 1) / threads, &own);
        }));
    drawRows(0, screen.Height() / threads, map);
    for (std::future<void>& band : bands) band.get();
}

}  // namespace plat
