// msgbox_icon.h — the exclamation icon of message boxes: a yellow warning
// triangle with a black '!'.
#pragma once

#include "win16/types.h"

namespace plat {

inline constexpr int kMessageIconSize = 32;

void PaintExclamationIcon(HDC hdc, int left, int top);

}  // namespace plat
