// The inverse colour map against the plain search over every entry: the same
// entry for every colour, ties included.
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <vector>

#include "device/screen_colours.h"
#include "gdi/inverse_colour_map.h"

namespace {

using plat::Rgb;

struct Palette {
    std::vector<Rgb> colours;
    std::array<bool, 256> preferred{};
};

// The rule spelled out: least squared distance, then preferred, then lowest index.
uint8_t SearchAll(const Palette& p, Rgb c) {
    int best = 0;
    long bestKey = -1;
    for (size_t i = 0; i < p.colours.size(); ++i) {
        const int dr = p.colours[i].r - c.r, dg = p.colours[i].g - c.g, db = p.colours[i].b - c.b;
        const long key = (static_cast<long>(dr * dr + dg * dg + db * db) * 2 + (p.preferred[i] ? 0 : 1)) * 256 +
                         static_cast<long>(i);
        if (bestKey < 0 || key < bestKey) {
            bestKey = key;
            best = static_cast<int>(i);
        }
    }
    return static_cast<uint8_t>(best);
}

plat::InverseColourMap MapOf(const Palette& p) {
    plat::InverseColourMap map;
    map.Load(p.colours, std::span<const bool>(p.preferred.data(), p.colours.size()));
    return map;
}

// Every colour whose channels are on the grid: cell edges (multiples of 8
// and one below) and points between them.
void ExpectSameAsSearchingAll(const Palette& p) {
    plat::InverseColourMap map = MapOf(p);
    std::vector<int> levels;
    for (int v = 0; v < 256; v += 8) levels.insert(levels.end(), {v, v + 3, v + 7});
    int wrong = 0;
    for (int r : levels)
        for (int g : levels)
            for (int b : levels) {
                const Rgb c{uint8_t(r), uint8_t(g), uint8_t(b)};
                if (map.Nearest(c) != SearchAll(p, c) && ++wrong <= 5)
                    ADD_FAILURE() << "colour " << r << "," << g << "," << b << ": map " << int(map.Nearest(c))
                                  << ", search " << int(SearchAll(p, c));
            }
}

Palette StartingPalette() {
    Palette p;
    const auto& colours = plat::HardwarePalette::StartingColours();
    for (int i = 0; i < 256; ++i) {
        p.colours.push_back(colours[i]);
        p.preferred[i] = i < 10 || i > 245;
    }
    return p;
}

Palette RandomPalette(unsigned seed, int size, int levels) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> channel(0, levels - 1), coin(0, 1);
    const int step = 255 / (levels - 1);
    Palette p;
    for (int i = 0; i < size; ++i) {
        p.colours.push_back(Rgb{uint8_t(channel(random) * step), uint8_t(channel(random) * step),
                                uint8_t(channel(random) * step)});
        p.preferred[i] = coin(random) != 0;
    }
    return p;
}

TEST(InverseColourMapTest, MatchesTheStartingPaletteAsTheFullSearchDoes) { ExpectSameAsSearchingAll(StartingPalette()); }

// Few levels per channel: many repeated colours and many colours half-way
// between two entries, so ties everywhere.
TEST(InverseColourMapTest, BreaksTiesAsTheFullSearchDoes) {
    for (unsigned seed : {1u, 2u, 3u}) ExpectSameAsSearchingAll(RandomPalette(seed, 256, 3));
    ExpectSameAsSearchingAll(RandomPalette(4, 40, 5));
}

TEST(InverseColourMapTest, MatchesRandomPalettesOfAnySize) {
    for (int size : {1, 2, 16, 100, 256}) ExpectSameAsSearchingAll(RandomPalette(static_cast<unsigned>(size), size, 256));
}

// Colours anywhere, not only on the grid, in random order so that cells are
// found in any order too; a whole row at once (an odd number of colours) as
// one at a time.
TEST(InverseColourMapTest, MatchesRandomColoursAsTheFullSearchDoes) {
    struct Case {
        unsigned seed;
        int size, levels;  // few levels: repeated entries and ties
    };
    for (const Case& c : {Case{11, 256, 256}, Case{12, 256, 3}, Case{13, 60, 4}, Case{14, 7, 256}, Case{15, 2, 2},
                          Case{16, 256, 6}}) {
        const Palette p = RandomPalette(c.seed, c.size, c.levels);
        std::mt19937 random(c.seed * 31);
        std::uniform_int_distribution<int> channel(0, 255);
        std::vector<Rgb> row(20001);
        for (Rgb& colour : row) colour = Rgb{uint8_t(channel(random)), uint8_t(channel(random)), uint8_t(channel(random))};
        std::vector<uint8_t> inRow(row.size());
        MapOf(p).NearestRow(row, inRow.data());
        plat::InverseColourMap map = MapOf(p);
        int wrong = 0;
        for (size_t i = 0; i < row.size(); ++i) {
            const Rgb colour = row[i];
            const uint8_t searched = SearchAll(p, colour), alone = map.Nearest(colour);
            if ((alone != searched || inRow[i] != searched) && ++wrong <= 5)
                ADD_FAILURE() << "seed " << c.seed << ", colour " << int(colour.r) << "," << int(colour.g) << ","
                              << int(colour.b) << ": alone " << int(alone) << ", in the row " << int(inRow[i])
                              << ", search " << int(searched);
        }
    }
}

TEST(InverseColourMapTest, APreferredEntryWinsOverALowerOneOfTheSameColour) {
    Palette p{{Rgb{255, 255, 255}, Rgb{10, 10, 10}, Rgb{255, 255, 255}}};
    p.preferred[2] = true;
    EXPECT_EQ(MapOf(p).Nearest(Rgb{250, 250, 250}), 2);
    p.preferred[2] = false;
    EXPECT_EQ(MapOf(p).Nearest(Rgb{250, 250, 250}), 0);
}

// Loading a new palette forgets what the old one found.
TEST(InverseColourMapTest, ALoadReplacesEverythingFound) {
    plat::InverseColourMap map = MapOf(Palette{{Rgb{0, 0, 0}, Rgb{255, 255, 255}}});
    EXPECT_EQ(map.Nearest(Rgb{200, 200, 200}), 1);
    const std::array<bool, 2> none{};
    const std::array<Rgb, 2> swapped{Rgb{255, 255, 255}, Rgb{0, 0, 0}};
    map.Load(swapped, none);
    EXPECT_EQ(map.Nearest(Rgb{200, 200, 200}), 0);
}

}  // namespace
