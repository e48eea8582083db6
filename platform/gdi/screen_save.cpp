// screen_save.cpp — save-under for pop-up windows.
#include "device/box.h"
#include "gdi/gdi_internal.h"
#include "gdi/pixel_rows.h"

namespace plat {

// Only the part of r on the screen is kept; RestoreScreenRect clips r the same way.
Surface SaveScreenRect(const RECT& r) {
    Surface& screen = Screen();
    Box part = Intersect(ToBox(r), BoundsOf(screen));
    if (part.Empty()) return Surface();
    Surface saved(part.Width(), part.Height(), screen.Format());
    CopyPixelBox(screen, part.left, part.top, saved, BoundsOf(saved));
    return saved;
}

void RestoreScreenRect(const RECT& r, const Surface& saved) {
    Surface& screen = Screen();
    Box part = Intersect(ToBox(r), BoundsOf(screen));
    if (part.Empty() || saved.Format() != screen.Format()) return;
    part.right = std::min(part.right, part.left + saved.Width());
    part.bottom = std::min(part.bottom, part.top + saved.Height());
    CopyPixelBox(saved, 0, 0, screen, part);
    ScreenChanged(ToRect(part));
}

}  // namespace plat
