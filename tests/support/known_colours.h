// known_colours.h — the few colours the test desktops and bitmaps are drawn
// with, and the depth level of each, worked out by hand.
//
// Each is shown exactly on both kinds of screen: it is one of the static
// colours of the 256-colour system palette and one of the 16 standard
// colours. On the 256-colour screen a colour's level is its brightness,
// (r + g + b) div 48; on the 16-colour screen it is the colour's place in the
// standard order 000000, 800000, 008000, 808000, 000080, 800080, 008080,
// 808080, C0C0C0, FF0000, 00FF00, FFFF00, 0000FF, FF00FF, 00FFFF, FFFFFF.
#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "image/rgb_image.h"

namespace vtest {

struct KnownColour {
    plat::Rgb rgb;
    int on256;  // level on the 256-colour screen
    int on16;   // level on the 16-colour screen
};

namespace colour {
inline constexpr plat::Rgb kBlack{0, 0, 0};
inline constexpr plat::Rgb kMaroon{128, 0, 0};
inline constexpr plat::Rgb kRed{255, 0, 0};
inline constexpr plat::Rgb kGrey{128, 128, 128};
inline constexpr plat::Rgb kYellow{255, 255, 0};
inline constexpr plat::Rgb kSilver{192, 192, 192};
inline constexpr plat::Rgb kWhite{255, 255, 255};
}  // namespace colour

// Darkest first on the 256-colour screen.
inline const std::vector<KnownColour>& KnownColours() {
    static const std::vector<KnownColour> colours = {
        {colour::kBlack, 0, 0},    //   0 div 48 = 0; standard colour 0
        {colour::kMaroon, 2, 1},   // 128 div 48 = 2; standard colour 1
        {colour::kRed, 5, 9},      // 255 div 48 = 5; standard colour 9
        {colour::kGrey, 8, 7},     // 384 div 48 = 8; standard colour 7
        {colour::kYellow, 10, 11}, // 510 div 48 = 10; standard colour 11
        {colour::kSilver, 12, 8},  // 576 div 48 = 12; standard colour 8
        {colour::kWhite, 15, 15},  // 765 div 48 = 15; standard colour 15
    };
    return colours;
}

// A colour and the level it stands for.
using LevelTable = std::vector<std::pair<plat::Rgb, int>>;

inline LevelTable LevelsOn256Colours() {
    LevelTable table;
    for (const KnownColour& c : KnownColours()) table.emplace_back(c.rgb, c.on256);
    return table;
}

inline LevelTable LevelsOn16Colours() {
    LevelTable table;
    for (const KnownColour& c : KnownColours()) table.emplace_back(c.rgb, c.on16);
    return table;
}

// The table for a screen of that many colours: 256, else the 16-colour rule
// (true-colour screens render like 16-colour ones).
inline LevelTable LevelsOnScreenOf(int colours) { return colours == 256 ? LevelsOn256Colours() : LevelsOn16Colours(); }

// Every colour of picture with its brightness, (r + g + b) div 48: the level
// of any colour the 256-colour screen shows as it is (a screen already turned
// into a stereogram, say, when it is the depth of the next one).
inline LevelTable BrightnessLevels(const plat::RgbImage& picture) {
    LevelTable table;
    for (const plat::Rgb& c : picture.pixels) {
        if (std::none_of(table.begin(), table.end(), [&](const auto& entry) { return entry.first == c; }))
            table.emplace_back(c, (c.r + c.g + c.b) / 48);
    }
    return table;
}

}  // namespace vtest
