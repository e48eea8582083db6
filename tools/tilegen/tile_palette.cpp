// tile_palette.cpp — the colour table and nearest-colour matching.
#include "tile_palette.h"

#include <algorithm>

namespace tilegen {
namespace {

// Builds a table of 256 colours once and turns a canvas into indices by searching that table for
// each pixel. MakePalette lays down 216 cube colours, 12 static ones and 28 greys, and their order
// fixes what an index means. ToPaletteIndices passes each pixel to Nearest, which compares squared
// distances over the whole table.
constexpr size_t kEntries = 256;

// The static colours of the 256-colour screen that the cube lacks.
constexpr Rgb kStaticExtras[] = {
    {0x80, 0x00, 0x00}, {0x00, 0x80, 0x00}, {0x80, 0x80, 0x00}, {0x00, 0x00, 0x80},
    {0x80, 0x00, 0x80}, {0x00, 0x80, 0x80}, {0xC0, 0xC0, 0xC0}, {0xC0, 0xDC, 0xC0},
    {0xA6, 0xCA, 0xF0}, {0xFF, 0xFB, 0xF0}, {0xA0, 0xA0, 0xA4}, {0x80, 0x80, 0x80},
};

std::vector<Rgb> MakePalette() {
    std::vector<Rgb> table;
    // Blue runs fastest, so Cube(r, g, b) lands at index 36r + 6g + b: Cube(5, 3, 0) is entry 198.
    for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 6; ++g)
            for (int b = 0; b < 6; ++b) table.push_back(Cube(r, g, b));
    table.insert(table.end(), std::begin(kStaticExtras), std::end(kStaticExtras));
    // Greys between the cube's levels fill the table.
    size_t greys = kEntries - table.size();
    for (size_t i = 0; i < greys; ++i) {
        // The 28 greys run from 8 to 239. For i = 14 the value is 8 + 3360 / 28 = 128, which
        // repeats a static grey.
        auto v = static_cast<uint8_t>(8 + i * 240 / greys);
        table.push_back(Rgb{v, v, v});
    }
    return table;
}

int Distance(Rgb a, Rgb b) {
    int dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b;
    return dr * dr + dg * dg + db * db;
}

uint8_t Nearest(Rgb c) {
    const std::vector<Rgb>& table = TilePalette();
    // On a tie min_element keeps the first entry, so a repeated colour gets its lower index.
    auto best = std::min_element(table.begin(), table.end(),
                                 [c](Rgb a, Rgb b) { return Distance(a, c) < Distance(b, c); });
    // The table's 256 entries keep the offset within 0 to 255, which fits the byte.
    return static_cast<uint8_t>(best - table.begin());
}

}  // namespace

const std::vector<Rgb>& TilePalette() {
    static const std::vector<Rgb> table = MakePalette();
    return table;
}

std::vector<uint8_t> ToPaletteIndices(const Canvas& canvas) {
    std::vector<uint8_t> indices;
    for (int y = 0; y < canvas.Size(); ++y)
        for (int x = 0; x < canvas.Size(); ++x) indices.push_back(Nearest(canvas.At(x, y)));
    return indices;
}

}  // namespace tilegen
