// text_layout.h — turning a string into lines for DrawText: '&' prefixes,
// line breaks, word wrapping at blanks, tab stops. Knows nothing of fonts
// beyond the advance of each character.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace plat {

struct TextCell {
    uint8_t ch = 0;
    bool mnemonic = false;  // drawn underlined: the character after an '&'
};

// With prefixes, "&x" gives x marked as mnemonic and "&&" a plain '&'; a
// lone '&' at the end is dropped. Without, every byte is a plain cell.
std::vector<TextCell> ToCells(std::string_view text, bool prefixes);

using AdvanceOf = std::function<int(uint8_t)>;

// The x offset of each cell from the start of its run, and the run's width
// last (n + 1 values). With tabWidth > 0 a tab moves to the next multiple of
// tabWidth; otherwise it is an ordinary character.
std::vector<int> CellOffsets(const TextCell* cells, size_t n, int tabWidth, const AdvanceOf& advance);

struct TextLine {
    size_t first = 0;  // index of the first cell
    size_t count = 0;
    int width = 0;
};

struct LineRules {
    bool singleLine = false;  // CR and LF are characters like any other
    bool wordBreak = false;   // wrap at blanks within maxWidth
    int maxWidth = 0;
    int tabWidth = 0;
};

// Lines break at CR, LF or CR LF, and with wordBreak before a word that would
// pass maxWidth; the blanks at such a break are dropped. A word wider than
// maxWidth stands alone on its line.
std::vector<TextLine> BreakLines(const std::vector<TextCell>& cells, const LineRules& rules, const AdvanceOf& advance);

}  // namespace plat
