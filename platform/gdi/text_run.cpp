// text_run.cpp — glyphs onto a DC, pixel by pixel through its clip.
#include "gdi/text_run.h"

#include <algorithm>

#include "win16/gdi.h"

namespace plat {
namespace {

// Measures and paints a run of cells. RunWidth and DrawRun both take their positions from
// CellOffsets with the face's glyph advances, so measured and drawn widths agree. DrawRun then
// sends background, glyphs and lines through a RunPainter, which applies the optional clip before
// touching the DC.
AdvanceOf AdvancesOf(FontFace& face) {
    return [&face](uint8_t ch) { return face.GlyphFor(ch).advance; };
}

class RunPainter {
public:
    RunPainter(DeviceContext& dc, const RECT* clip) : dc_(dc), clip_(clip) {}

    // A rectangle left empty by the clip is dropped. Right and bottom are exclusive, as in Plot.
    void Fill(RECT r, uint32_t value) {
        if (clip_ != nullptr) {
            r.left = std::max(r.left, clip_->left);
            r.top = std::max(r.top, clip_->top);
            r.right = std::min(r.right, clip_->right);
            r.bottom = std::min(r.bottom, clip_->bottom);
        }
        if (r.left < r.right && r.top < r.bottom) FillPixels(dc_, r, value);
    }

    void Plot(int x, int y, uint32_t value) {
        if (clip_ != nullptr && (x < clip_->left || x >= clip_->right || y < clip_->top || y >= clip_->bottom)) return;
        PlotPixel(dc_, x, y, value);
    }

    void DrawGlyph(const Glyph& g, int penX, int baseline, uint32_t value) {
        // The ink is stored row by row, g.width entries each, and g.top counts upwards from the
        // baseline: with baseline 20 and top 12, row 0 lands on y = 8.
        for (int row = 0; row < g.rows; ++row)
            for (int col = 0; col < g.width; ++col)
                if (g.ink[static_cast<size_t>(row) * g.width + col]) Plot(penX + g.left + col, baseline - g.top + row, value);
    }

    void HorizontalLine(int x0, int x1, int y, uint32_t value) {
        for (int x = x0; x < x1; ++x) Plot(x, y, value);
    }

private:
    DeviceContext& dc_;
    const RECT* clip_;
};

RECT CellRect(int x, int y, int width, int height) {
    // RECT holds 16-bit values. Unclamped, x = 32000 plus a width of 2000 would wrap to -31536 and
    // the background would vanish.
    auto c = [](int v) { return static_cast<int16_t>(std::clamp(v, -32768, 32767)); };
    return RECT{c(x), c(y), c(x + width), c(y + height)};
}

}  // namespace

int RunWidth(FontFace& face, const TextRun& run) {
    return CellOffsets(run.cells, run.count, run.tabWidth, AdvancesOf(face)).back();
}

void DrawRun(DeviceContext& dc, FontFace& face, const LOGFONT& font, int x, int y, const TextRun& run,
             const RECT* clip) {
    const FontMetrics& m = face.Metrics();
    std::vector<int> offsets = CellOffsets(run.cells, run.count, run.tabWidth, AdvancesOf(face));
    RunPainter painter(dc, clip);
    // The background goes first, or it would cover the glyphs.
    if (dc.bkMode == OPAQUE) painter.Fill(CellRect(x, y, offsets.back(), m.height), PixelForColour(dc, dc.bkColour));

    uint32_t ink = PixelForColour(dc, dc.textColour);
    int baseline = y + m.ascent;
    // The underline sits a row below the baseline where the descent leaves room.
    int underline = baseline + (m.descent > 1 ? 1 : 0);
    for (size_t i = 0; i < run.count; ++i) {
        // offsets has count + 1 entries, so i + 1 is valid for the last cell too.
        int left = x + offsets[i], right = x + offsets[i + 1];
        bool tab = run.tabWidth > 0 && run.cells[i].ch == '\t';
        // An expanded tab has no glyph, but underline and strikeout still run across its gap.
        if (!tab) painter.DrawGlyph(face.GlyphFor(run.cells[i].ch), left, baseline, ink);
        if (run.cells[i].mnemonic || font.lfUnderline) painter.HorizontalLine(left, right, underline, ink);
        if (font.lfStrikeOut) painter.HorizontalLine(left, right, baseline - m.ascent / 3, ink);
    }
}

}  // namespace plat
