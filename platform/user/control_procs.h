// control_procs.h — the window procedures of the standard control classes.
#pragma once

#include "win16/types.h"

namespace plat {

LRESULT ButtonProc(HWND hwnd, UINT uMsg, WPARAM wParam, LPARAM lParam);
LRESULT EditProc(HWND hwnd, UINT uMsg, WPARAM wParam, LPARAM lParam);
LRESULT StaticProc(HWND hwnd, UINT uMsg, WPARAM wParam, LPARAM lParam);
LRESULT ListBoxProc(HWND hwnd, UINT uMsg, WPARAM wParam, LPARAM lParam);

}  // namespace plat
