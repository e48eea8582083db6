// stereogram_check.cpp — the stereogram rule, written from what the saver
// promises its users, not from its code.
#include "stereogram_check.h"

#include <algorithm>
#include <map>
#include <sstream>
#include <stdexcept>

namespace vtest {
namespace {

// The pattern repeats every 64 pixels: a pixel of depth level L shows the
// colour of the pixel 64 - L to its left.
constexpr int kPeriod = 64;

std::string Where(const char* rule, int x, int y) {
    std::ostringstream s;
    s << rule << " at x=" << x << " y=" << y;
    return s.str();
}

uint32_t Key(plat::Rgb c) { return (uint32_t(c.r) << 16) | (uint32_t(c.g) << 8) | c.b; }

}  // namespace

DepthLevels LevelsOf(const plat::RgbImage& picture, const LevelTable& table) {
    DepthLevels depth{picture.width, picture.height, {}};
    depth.level.reserve(picture.pixels.size());
    for (const plat::Rgb& c : picture.pixels) {
        auto known = std::find_if(table.begin(), table.end(), [&](const auto& entry) { return entry.first == c; });
        if (known == table.end()) {
            std::ostringstream s;
            s << "the picture has the colour " << int(c.r) << "," << int(c.g) << "," << int(c.b)
              << ", which the level table does not hold";
            throw std::invalid_argument(s.str());
        }
        depth.level.push_back(known->second);
    }
    return depth;
}

DepthLevels Reversed(DepthLevels depth) {
    for (int& level : depth.level) level = 15 - level;
    return depth;
}

StereogramCheck CheckStereogram(const DepthLevels& depth, const plat::RgbImage& screen, ScreenArea area) {
    StereogramCheck result;
    auto fail = [&](std::string why) {
        if (result.ok) result.failure = std::move(why);
        result.ok = false;
    };
    if (screen.width != depth.width || screen.height != depth.height) {
        fail("the screen and the depth picture differ in size");
        return result;
    }
    if (area.left < 0 || area.top < 0 || area.left + area.width > screen.width ||
        area.top + area.height > screen.height) {
        fail("the area lies outside the screen");
        return result;
    }
    // Dots are what a stereogram is made of: an area of one colour obeys the
    // rule below trivially, and is a screen not yet drawn.
    const plat::Rgb first = screen.pixels[static_cast<size_t>(area.top) * screen.width + area.left];
    bool dotted = false;
    for (int y = area.top; y < area.top + area.height && !dotted; ++y) {
        for (int x = area.left; x < area.left + area.width && !dotted; ++x)
            dotted = !(screen.pixels[static_cast<size_t>(y) * screen.width + x] == first);
    }
    if (!dotted) {
        fail("the area shows one colour only, no dots");
        return result;
    }
    // The rule, along each row from its left end. Where the depth falls away
    // the row cannot follow at once: the depth it follows sinks by one a
    // pixel, each of those pixels a fresh dot bound by nothing, until it is
    // back at the picture's level. A rise is followed at once. Every other
    // pixel, followed depth f, repeats the pixel 64 - f to its left; near the
    // row's start, where there is none, it shows byte x + f of the pattern row,
    // the same in every row the same distance from a multiple of 64 rows.
    std::vector<std::map<int, uint32_t>> patternRows(kPeriod);  // byte -> the colour it showed
    for (int row = 0; row < area.height && result.ok; ++row) {
        const int y = area.top + row;
        const plat::Rgb* pixels = &screen.pixels[static_cast<size_t>(y) * screen.width + area.left];
        int followed = 0;
        for (int x = 0; x < area.width; ++x) {
            const int level = depth.At(area.left + x, y);
            if (level < followed) {
                --followed;
                continue;
            }
            followed = level;
            const int source = x - (kPeriod - followed);
            if (source >= 0) {
                ++result.copiesChecked;
                if (!(pixels[x] == pixels[source])) fail(Where("a pixel differs from the one it repeats", x, row));
            } else {
                ++result.patternChecks;
                auto [seen, first] = patternRows[row % kPeriod].emplace(x + followed, Key(pixels[x]));
                if (!first && seen->second != Key(pixels[x]))
                    fail(Where("a row does not start from the pattern row of the row 64 above", x, row));
            }
        }
    }
    return result;
}

StereogramCheck CheckStereogram(const DepthLevels& depth, const plat::RgbImage& screen, int renderWidth) {
    return CheckStereogram(depth, screen, ScreenArea{0, 0, renderWidth, screen.height});
}

}  // namespace vtest
