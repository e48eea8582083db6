// control_button.h — what the dialog manager asks of buttons.
#pragma once

#include "win16/types.h"

namespace plat {

// The button kind, the low four bits of its style.
inline DWORD ButtonKind(DWORD style) { return style & 0x0F; }

// Does what a click on the button does: an automatic box moves to its next
// state, then the parent gets BN_CLICKED. Nothing for a disabled button or a
// group box.
void ClickButton(HWND button);

}  // namespace plat
