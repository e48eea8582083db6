// paint_button.h — how buttons look: push buttons with a bevel (a thicker
// border for the default one), check boxes with a box that shows a cross
// when checked and grey when in the third state, group boxes as a frame
// with the caption set into its top line.
#pragma once

#include <string>

#include "win16/types.h"

namespace plat {

struct ButtonLook {
    DWORD kind = 0;  // BS_PUSHBUTTON ... BS_GROUPBOX
    RECT rect{};     // client rectangle
    std::string text;
    HFONT font = 0;
    UINT check = 0;
    bool pushed = false;
    bool focused = false;
    bool enabled = true;
};

void PaintButton(HDC hdc, const ButtonLook& look);

}  // namespace plat
