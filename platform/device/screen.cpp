// screen.cpp — the one virtual screen of the run.
#include <memory>

#include "device/screen.h"
#include "device/screen_changes.h"

namespace plat {
namespace {

// Initialized before any code runs, so every drawing call reaches the screen
// without a guard. Before the screen exists, drawing meets the empty surface
// and is clipped away.
constinit std::unique_ptr<Surface> theScreen;
constinit Surface noScreen;

}  // namespace

void CreateScreen(int width, int height, PixelFormat format) {
    theScreen = std::make_unique<Surface>(width, height, format);
    ForgetScreenChanges();
}

bool HasScreen() { return theScreen != nullptr; }

Surface& Screen() { return theScreen ? *theScreen : noScreen; }

PixelFormat ScreenFormat() { return HasScreen() ? Screen().Format() : PixelFormat::Bpp8; }

bool IsScreen(const Surface& s) { return &s == &Screen(); }

}  // namespace plat
