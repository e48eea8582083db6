// x11_fps_overlay.cpp — counting frames and drawing the reading.
#include "x11/x11_fps_overlay.h"

#include <cstdio>

namespace plat {
namespace {

constexpr int kMargin = 4;  // between the text and the window's edges

}  // namespace

FpsOverlay::FpsOverlay(::Display* display, int screen)
    : display_(display),
      gc_(XCreateGC(display, RootWindow(display, screen), 0, nullptr)),
      font_(XLoadQueryFont(display, "fixed")) {
    XSetForeground(display, gc_, WhitePixel(display, screen));
    XSetBackground(display, gc_, BlackPixel(display, screen));
    if (font_) XSetFont(display, gc_, font_->fid);
}

FpsOverlay::~FpsOverlay() {
    if (font_) XFreeFont(display_, font_);
    XFreeGC(display_, gc_);
}

void FpsOverlay::CountFrame(uint32_t now) {
    if (!started_) {
        started_ = true;
        since_ = now;
    }
    ++frames_;
}

void FpsOverlay::Update(uint32_t now) {
    if (!started_) {
        started_ = true;
        since_ = now;
        return;
    }
    const uint32_t elapsed = now - since_;
    if (elapsed < kIntervalMs) return;
    char text[32];
    std::snprintf(text, sizeof text, "FPS: %.1f", static_cast<double>(frames_) * 1000.0 / elapsed);
    text_ = text;
    frames_ = 0;
    since_ = now;
}

void FpsOverlay::Draw(Window window, int height) {
    // Without the server's "fixed" font the box is left out, not guessed at.
    if (!font_) return;
    const int baseline = height - kMargin - font_->descent;
    XDrawImageString(display_, window, gc_, kMargin, baseline, text_.data(), static_cast<int>(text_.size()));
}

}  // namespace plat
