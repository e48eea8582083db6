// renderer.h — the saver window's procedure: the progressive renderer.
#pragma once

#include "win16.h"

LRESULT SCREENSAVERPROC(HWND hwnd, UINT uiMsg, WPARAM wParam, LPARAM lParam);
