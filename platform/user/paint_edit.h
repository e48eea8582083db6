// paint_edit.h — how a single-line edit field looks: a black border, white
// inside, the text from its first visible character on, and the caret as a
// thin line while the field has the focus.
#pragma once

#include <string>

#include "win16/types.h"

namespace plat {

// Inner margin between the border and the text.
inline constexpr int kEditMargin = 2;

struct EditLook {
    RECT rect{};
    std::string shown;     // the text as shown (placeholders for a password field)
    size_t firstVisible = 0;
    size_t caret = 0;      // index into shown
    HFONT font = 0;
    bool focused = false;
    bool enabled = true;
};

void PaintEdit(HDC hdc, const EditLook& look);

// Width in pixels of the first n characters of text, in font.
int TextWidth(HFONT font, const std::string& text, size_t n);

}  // namespace plat
