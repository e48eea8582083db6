// text_draw_text.cpp — DrawText: text formatted in a rectangle.
#include <algorithm>
#include <cstring>
#include <string_view>

#include "device/box.h"
#include "gdi/text_run.h"
#include "win16/gdi.h"

namespace plat {
namespace {

// Tab stops every eight average characters, as Windows sets them.
constexpr int kTabChars = 8;

int LineLeft(const RECT& r, int width, UINT format) {
    if (format & DT_CENTER) return r.left + (r.right - r.left - width) / 2;
    if (format & DT_RIGHT) return r.right - width;
    return r.left;
}

// Vertical placement applies to a single line only, as on Windows.
int FirstLineTop(const RECT& r, int height, UINT format) {
    if (!(format & DT_SINGLELINE)) return r.top;
    if (format & DT_VCENTER) return r.top + (r.bottom - r.top - height) / 2;
    if (format & DT_BOTTOM) return r.bottom - height;
    return r.top;
}


}  // namespace

}  // namespace plat

int16_t DrawText(HDC hdc, LPCSTR lpsz, int16_t cb, RECT* lprc, UINT fuFormat) {
    plat::DeviceContext* dc = plat::GetDeviceContext(hdc);
    if (dc == nullptr || lpsz == nullptr || lprc == nullptr) return 0;
    plat::FontFace* face = plat::FaceOfDc(*dc);
    if (face == nullptr) return 0;
    const plat::FontMetrics& m = face->Metrics();
    // A negative cb means the text ends at its NUL; otherwise cb is taken as it stands, so the
    // buffer must hold that many bytes.
    size_t length = cb < 0 ? std::strlen(lpsz) : static_cast<size_t>(cb);

    std::vector<plat::TextCell> cells = plat::ToCells(std::string_view(lpsz, length), !(fuFormat & DT_NOPREFIX));
    plat::LineRules rules;
    rules.singleLine = (fuFormat & DT_SINGLELINE) != 0;
    rules.wordBreak = (fuFormat & DT_WORDBREAK) != 0;
    rules.maxWidth = lprc->right - lprc->left;
    // With an average width of 6, tab stops fall every 48 pixels; 0 stands for no tab expansion.
    rules.tabWidth = (fuFormat & DT_EXPANDTABS) ? plat::kTabChars * m.aveCharWidth : 0;
    // Lines are measured with the advances of the face that draws them. Each line refers to cells
    // by index, so the cells must stay unchanged until the last run is drawn.
    std::vector<plat::TextLine> lines =
        plat::BreakLines(cells, rules, [face](uint8_t ch) { return face->GlyphFor(ch).advance; });
    int height = static_cast<int>(lines.size()) * m.height;

    // Measuring draws nothing and moves only the right and bottom edges; the width becomes that of
    // the widest line, whether narrower or wider than the one passed in.
    if (fuFormat & DT_CALCRECT) {
        int widest = 0;
        for (const plat::TextLine& line : lines) widest = std::max(widest, line.width);
        lprc->right = plat::Clamp16(lprc->left + widest);
        lprc->bottom = plat::Clamp16(lprc->top + height);
        return plat::Clamp16(height);
    }

    const RECT* clip = (fuFormat & DT_NOCLIP) ? nullptr : lprc;
    // One line's height is enough here, since only single-line text is placed vertically.
    int y = plat::FirstLineTop(*lprc, m.height, fuFormat);
    for (const plat::TextLine& line : lines) {
        plat::TextRun run{cells.data() + line.first, line.count, rules.tabWidth};
        plat::DrawRun(*dc, *face, plat::FontOfDc(*dc), plat::LineLeft(*lprc, line.width, fuFormat), y, run, clip);
        y += m.height;
    }
    // The height covers every line, including those below the rectangle's bottom, and leaves out
    // any offset from vertical placement.
    return plat::Clamp16(height);
}
