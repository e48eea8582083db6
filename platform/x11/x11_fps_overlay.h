// x11_fps_overlay.h — the frames-per-second box that XScreenSaver's display
// modes show with --fps, in the lower-left corner of the saver's window. It
// is drawn on the X window only, never into the virtual screen, so the saver
// never reads it back as part of its picture.
#pragma once

#include <X11/Xlib.h>

#include <cstdint>
#include <string>

namespace plat {

class FpsOverlay {
public:
    FpsOverlay(::Display* display, int screen);
    ~FpsOverlay();
    FpsOverlay(const FpsOverlay&) = delete;
    FpsOverlay& operator=(const FpsOverlay&) = delete;

    // A frame (a changed part of the screen) went out at now, in milliseconds.
    void CountFrame(uint32_t now);
    // Takes a new reading once a second has passed.
    void Update(uint32_t now);
    // Draws the box into window, whose height is height.
    void Draw(Window window, int height);

    static constexpr uint32_t kIntervalMs = 1000;

private:
    ::Display* display_;
    GC gc_;
    XFontStruct* font_;
    uint32_t since_ = 0;
    bool started_ = false;
    long frames_ = 0;
    std::string text_ = "FPS: --";
};

}  // namespace plat
