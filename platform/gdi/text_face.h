// text_face.h — one font at one size through FreeType: its metrics in pixels
// and its glyphs, rendered in monochrome (no anti-aliasing) and kept.
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "gdi/text_font_match.h"

namespace plat {

struct Glyph {
    int left = 0;  // from the pen position to the first column
    int top = 0;   // from the baseline up to the first row
    int width = 0;
    int rows = 0;
    int advance = 0;           // pen movement, whole pixels
    std::vector<uint8_t> ink;  // rows x width, 1 where the glyph is drawn
};

struct FontMetrics {
    int height = 0;  // the cell: ascent + descent
    int ascent = 0;
    int descent = 0;
    int internalLeading = 0;  // cell height less the character height
    int aveCharWidth = 0;     // average advance of A-Z and a-z
    int maxCharWidth = 0;
    bool fixedPitch = false;
};

// Text sizes are capped, so that a wild lfHeight cannot ask for glyphs of
// thousands of pixels.
constexpr int kMaxFontPixels = 256;
// lfHeight 0 asks for the default size: the system font's cell.
constexpr int kDefaultCellHeight = 16;

class FontFace {
public:
    // lfHeight as in LOGFONT: below 0 the character height in pixels, above 0
    // the cell height, 0 the default. nullptr when the file cannot be used.
    static std::unique_ptr<FontFace> Open(FT_Library library, const FontFile& file, int lfHeight);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    const FontMetrics& Metrics() const { return metrics_; }
    // ISO 8859-1: a byte is its own code point. Characters the font lacks
    // show its missing-glyph box.
    const Glyph& GlyphFor(uint8_t ch);

private:
    FontFace(FT_Face face, bool embolden) : face_(face), embolden_(embolden) {}
    bool SetSize(int lfHeight);
    void MeasureWidths();
    Glyph Render(uint8_t ch) const;

    FT_Face face_;
    bool embolden_;
    FontMetrics metrics_;
    std::array<std::optional<Glyph>, 256> glyphs_;
};

}  // namespace plat
