// dismissal.h — the default behaviour of a saver window: input and loss of
// activation ask to close, and the password gate answers.
#pragma once

#include "win16.h"

LRESULT DEFSCREENSAVERPROC(HWND hwnd, UINT uiMsg, WPARAM wParam, LPARAM lParam);
