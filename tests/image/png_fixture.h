// png_fixture.h — PNG files of any colour type written with libpng itself,
// as test fixtures for the reader.
#pragma once

#include <cstdint>
#include <vector>

namespace vtest {

struct PngFixture {
    int width = 1, height = 1;
    int colourType = 0;  // PNG_COLOR_TYPE_*
    int bitDepth = 8;
    std::vector<std::vector<uint8_t>> rows;  // packed as in the file, 16-bit samples big-endian
    std::vector<uint8_t> palette;            // red, green, blue triples
    std::vector<uint8_t> paletteAlpha;       // tRNS for palette images
    bool interlaced = false;
    int filters = 0;           // PNG_FILTER_* to choose among; 0: libpng's default
    size_t idatBytes = 0;      // the most image data a chunk holds; 0: libpng's default
};

std::vector<uint8_t> EncodePng(const PngFixture& fixture);

}  // namespace vtest
