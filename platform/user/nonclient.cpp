// nonclient.cpp — caption bars and frames of top-level windows.
#include "user/window_internal.h"

namespace plat {

void PaintNonClient(HWND, bool) {}

}  // namespace plat
