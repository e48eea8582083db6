// display_mirror.cpp — what the back end learns about top-level windows.
#include "device/device.h"
#include "user/window_internal.h"
#include "user/window_manager.h"
#include "user/window_tree.h"
#include "win16/user.h"

namespace plat {

// Describes a visible top-level window to the device: place, owner, caption and modal state.
// Hidden and child windows return before the device is reached.
void ReportWindowShown(HWND hwnd) {
    const Window* w = GetWindowPtr(hwnd);
    if (!w || !w->visible || !IsTopLevel(*w)) return;
    TopLevelWindow shown;
    shown.hwnd = hwnd;
    shown.owner = w->owner;
    shown.rect = w->rect;
    shown.caption = w->text;
    shown.hasCaption = (w->style & WS_CAPTION) == WS_CAPTION;
    shown.systemModal = GetSystemModalWindow() == hwnd;
    if (shown.hasCaption) {
        // Where dragging moves the window: the bar between the frame's sides.
        const RECT in = FrameInsets(w->style);
        // The bar starts below the top border, taken to be as thick as the left one. With insets
        // of 4 at the left and 24 at the top, a window at y 50 has its bar from 54 to 74.
        shown.captionBar = RECT{static_cast<int16_t>(w->rect.left + in.left), static_cast<int16_t>(w->rect.top + in.left),
                                static_cast<int16_t>(w->rect.right - in.right), static_cast<int16_t>(w->rect.top + in.top)};
    }
    Box frame = ToBox(w->rect);
    Box screen = ScreenBox();
    bool coversScreen = frame.left <= screen.left && frame.top <= screen.top && frame.right >= screen.right &&
                        frame.bottom >= screen.bottom;
    // A pop-up larger than the screen counts too, but one with a caption does not.
    shown.fullScreenPopup = (w->style & WS_POPUP) && !shown.hasCaption && coversScreen;
    TheDevice().WindowShown(shown);
}

}  // namespace plat
