// screen.cpp — the one virtual screen of the run.
#include <memory>

#include "gdi/gdi_internal.h"
#include "gdi/screen_access.h"
#include "gdi/screen_changes.h"
#include "win16/gdi.h"

namespace plat {
namespace {

std::unique_ptr<Surface>& TheScreen() {
    static std::unique_ptr<Surface> screen;
    return screen;
}

}  // namespace

void CreateScreen(int width, int height, PixelFormat format) {
    TheScreen() = std::make_unique<Surface>(width, height, format);
    ForgetScreenChanges();
}

bool HasScreen() { return TheScreen() != nullptr; }

// Before the screen exists, drawing meets an empty surface and is clipped away.
Surface& Screen() {
    static Surface none;
    return TheScreen() ? *TheScreen() : none;
}

PixelFormat ScreenFormat() { return HasScreen() ? Screen().Format() : PixelFormat::Bpp8; }

bool IsScreen(const Surface& s) { return &s == &Screen(); }

}  // namespace plat
