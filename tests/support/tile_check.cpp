// tile_check.cpp — recognising a pattern tile on the screen.
#include "tile_check.h"

#include <cstdlib>
#include <map>
#include <stdexcept>
#include <string>

#include "image/image_io.h"

namespace vtest {
namespace {

constexpr int kTileSide = 64;
constexpr int kFirstTile = 791, kTileCount = 7;

uint32_t Key(plat::Rgb c) { return (uint32_t(c.r) << 16) | (uint32_t(c.g) << 8) | c.b; }

// How far a shown colour may lie from the tile's in each channel: the
// 256-colour palette has a colour cube of steps of 51 besides its static
// colours; the 16 standard colours lie up to 127 from the tiles' colours.
int Tolerance(int screenColours) { return screenColours == 256 ? 40 : 128; }

bool Near(plat::Rgb a, plat::Rgb b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

}  // namespace

const std::vector<plat::RgbImage>& PatternTiles() {
    static const std::vector<plat::RgbImage> tiles = [] {
        std::vector<plat::RgbImage> read;
        for (int number = kFirstTile; number < kFirstTile + kTileCount; ++number) {
            std::string path = std::string(VELKORA_SOURCE_DIR) + "/resources/tiles/" + std::to_string(number) + ".bmp";
            plat::RgbImage tile;
            if (plat::ImageResult result = plat::ReadImageFile(path, &tile); !result)
                throw std::runtime_error(path + ": " + result.Reason());
            read.push_back(std::move(tile));
        }
        return read;
    }();
    return tiles;
}

bool ShowsTile(const plat::RgbImage& screen, const plat::RgbImage& tile, bool upsideDown, int screenColours) {
    const int tolerance = Tolerance(screenColours);
    std::map<uint32_t, plat::Rgb> shownAs;  // tile colour -> the screen colour it shows as
    for (int y = 0; y < screen.height; ++y) {
        const int ty = upsideDown ? kTileSide - 1 - y % kTileSide : y % kTileSide;
        for (int x = 0; x < screen.width; ++x) {
            const plat::Rgb want = tile.pixels[static_cast<size_t>(ty) * kTileSide + x % kTileSide];
            const plat::Rgb got = screen.pixels[static_cast<size_t>(y) * screen.width + x];
            auto [seen, first] = shownAs.emplace(Key(want), got);
            if (!(seen->second == got) || (first && !Near(want, got, tolerance))) return false;
        }
    }
    return true;
}

bool ShowsAnyTile(const plat::RgbImage& screen, int screenColours) {
    for (const plat::RgbImage& tile : PatternTiles()) {
        if (ShowsTile(screen, tile, false, screenColours) || ShowsTile(screen, tile, true, screenColours)) return true;
    }
    return false;
}

}  // namespace vtest
