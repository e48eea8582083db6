// stereogram_check.cpp — the independent stereogram checker.
#include "stereogram_check.h"

#include <map>
#include <sstream>

#include "gdi/system_palette.h"

namespace vtest {
namespace {

constexpr int kBlock = 64;

int LevelOf(plat::Rgb c, bool reverse) {
    int level = (c.r + c.g + c.b) / 48;
    return reverse ? (level ^ 15) : level;
}

uint32_t Key(plat::Rgb c) { return (uint32_t(c.r) << 16) | (uint32_t(c.g) << 8) | c.b; }

std::string Where(const char* rule, int x, int y) {
    std::ostringstream s;
    s << rule << " at x=" << x << " y=" << y;
    return s.str();
}

}  // namespace

DepthLevels LevelsOn256Colours(const plat::RgbImage& picture, bool reverse) {
    plat::SystemPalette& palette = plat::SystemPalette::Instance();
    palette.Reset();
    DepthLevels d{picture.width, picture.height, {}};
    d.level.reserve(picture.pixels.size());
    for (const plat::Rgb& c : picture.pixels) d.level.push_back(LevelOf(palette.At(palette.Nearest(c)), reverse));
    return d;
}

DepthLevels LevelsOn16Colours(const plat::RgbImage& picture, bool reverse) {
    DepthLevels d{picture.width, picture.height, {}};
    d.level.reserve(picture.pixels.size());
    for (const plat::Rgb& c : picture.pixels) {
        int index = plat::NearestStandardColour(c);
        d.level.push_back(reverse ? (index ^ 15) : index);
    }
    return d;
}

StereogramCheck CheckStereogram(const DepthLevels& depth, const plat::RgbImage& screen, int renderWidth) {
    StereogramCheck result;
    auto fail = [&](std::string why) {
        if (result.ok) result.failure = std::move(why);
        result.ok = false;
    };
    if (screen.width != depth.width || screen.height != depth.height || renderWidth > screen.width) {
        fail("the screen and the depth picture differ in size");
        return result;
    }
    // pattern[r][k]: the colour that pattern byte k of matrix row r showed.
    std::vector<std::map<int, uint32_t>> pattern(kBlock);
    for (int y = 0; y < screen.height && result.ok; ++y) {
        const plat::Rgb* row = &screen.pixels[static_cast<size_t>(y) * screen.width];
        int oldLevel = 0;
        for (int x = 0; x < renderWidth; ++x) {
            int level = depth.At(x, y);
            if (x == 0) oldLevel = 0;
            if (level < oldLevel) {  // the depth falls away: a fresh dot
                oldLevel -= 1;
                continue;
            }
            oldLevel = level;
            int source = x - (kBlock - level);
            if (source >= 0) {
                ++result.copiesChecked;
                if (!(row[x] == row[source])) fail(Where("a copied pixel differs from its source", x, y));
            } else {
                ++result.patternChecks;
                auto [it, inserted] = pattern[y % kBlock].emplace(x + level, Key(row[x]));
                if (!inserted && it->second != Key(row[x]))
                    fail(Where("a row does not start from the pattern row of the row 64 above", x, y));
            }
        }
    }
    return result;
}

}  // namespace vtest
