// text_run.h — drawing one line of text cells at a cell's top-left corner:
// the background when the DC is OPAQUE, the glyphs in the text colour, and
// underlines for mnemonics and underlined fonts.
#pragma once

#include "gdi/text_fonts.h"
#include "gdi/text_layout.h"

namespace plat {

struct TextRun {
    const TextCell* cells = nullptr;
    size_t count = 0;
    int tabWidth = 0;
};

// The run's width in pixels.
int RunWidth(FontFace& face, const TextRun& run);

// x, y: the top-left of the run's cell, logical coordinates. clip, when given,
// is a logical rectangle nothing is drawn outside of.
void DrawRun(DeviceContext& dc, FontFace& face, const LOGFONT& font, int x, int y, const TextRun& run,
             const RECT* clip);

}  // namespace plat
