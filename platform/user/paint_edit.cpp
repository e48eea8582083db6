// paint_edit.cpp — drawing edit fields.
#include "device/box.h"
#include "user/paint_edit.h"

#include <algorithm>

#include "user/paint_tools.h"
#include "win16/gdi.h"
#include "win16/user.h"

namespace plat {
namespace {

// PaintEdit lays down background, border, text and caret in that order, while TextWidth measures
// the start of a string on a screen DC. PaintEdit keeps the field's font selected throughout,
// because the line height from TextHeight and the caret position are both measured on its DC.
// TextHeight gives 0 when the metrics cannot be read.
int TextHeight(HDC hdc) {
    TEXTMETRIC tm{};
    return GetTextMetrics(hdc, &tm) ? tm.tmHeight : 0;
}

}  // namespace

int TextWidth(HFONT font, const std::string& text, size_t n) {
    n = std::min<size_t>({n, text.size(), INT16_MAX});
    if (n == 0) return 0;
    return MeasureInFont(font, 0, [&](HDC hdc) {
        return static_cast<int>(LOWORD(GetTextExtent(hdc, text.c_str(), static_cast<int16_t>(n))));
    });
}

void PaintEdit(HDC hdc, const EditLook& look) {
    const RECT& r = look.rect;
    FillSolid(hdc, r, kWindowBackground);
    FrameSolid(hdc, r, kBlack);
    RECT inside{Clamp16(r.left + kEditMargin), Clamp16(r.top + 1), Clamp16(r.right - kEditMargin), Clamp16(r.bottom - 1)};
    if (inside.right <= inside.left) return;
    HGDIOBJ old = SelectObject(hdc, FontOrSystem(look.font));
    int height = TextHeight(hdc);
    int top = inside.top + std::max(0, (inside.bottom - inside.top - height) / 2);
    // The min keeps substr from throwing when firstVisible lies past the end; nothing is shown
    // then.
    std::string visible = look.shown.substr(std::min(look.firstVisible, look.shown.size()));
    RECT line{inside.left, Clamp16(top), inside.right, Clamp16(std::min<int>(top + height, inside.bottom))};
    DrawLabel(hdc, look.font, visible.c_str(), &line, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX,
              look.enabled ? kWindowText : kGreyText);
    if (look.focused && look.caret >= look.firstVisible) {
        // Measured from the first visible character: firstVisible 3 and caret 5 put the caret
        // after two characters. Beyond the right margin it is not drawn.
        int x = inside.left + LOWORD(GetTextExtent(hdc, visible.c_str(), Clamp16(look.caret - look.firstVisible)));
        if (x < inside.right) FillSolid(hdc, RECT{Clamp16(x), line.top, Clamp16(x + 1), line.bottom}, kBlack);
    }
    if (old) SelectObject(hdc, old);
}

}  // namespace plat
