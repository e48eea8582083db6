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
};

std::vector<uint8_t> EncodePng(const PngFixture& fixture);

}  // namespace vtest
