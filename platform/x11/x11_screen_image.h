// x11_screen_image.h — the virtual screen as the X server's pixels: one image
// of the whole screen, kept up to date a changed rectangle at a time and put
// into windows from there. Through MIT-SHM when the server shares memory with
// us, else through ordinary requests.
#pragma once

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>

#include <array>
#include <memory>
#include <string>

#include "device/box.h"
#include "device/surface.h"
#include "x11/x11_pixels.h"

namespace plat {

class ScreenImage {
public:
    // nullptr with a reason when the visual is not one we can draw into.
    static std::unique_ptr<ScreenImage> Create(::Display* display, int screen, int width, int height,
                                               std::string* error);
    ~ScreenImage();
    ScreenImage(const ScreenImage&) = delete;
    ScreenImage& operator=(const ScreenImage&) = delete;

    // True when the palette the image was converted with has changed since,
    // so the whole screen must be converted again.
    bool PaletteChanged(PixelFormat format) const;
    // Converts part of the virtual screen (screen coordinates) into the image.
    void Convert(const Surface& screen, const Box& part);
    // Puts part of the image (screen coordinates) into window at (x, y).
    void Put(Window window, const Box& part, int x, int y);

    bool Shared() const { return shared_; }
    const TrueColourPixels& Pixels() const { return pixels_; }

private:
    ScreenImage(::Display* display, Visual* visual, int depth, int width, int height);
    bool AttachShared();
    void AllocatePlain();
    void RebuildTable(PixelFormat format);
    template <typename Store>
    void ConvertRows(const Surface& screen, const Box& part, Store store);

    ::Display* display_;
    Visual* visual_;
    int depth_;
    int width_, height_;
    TrueColourPixels pixels_;
    GC gc_;
    XImage* image_ = nullptr;
    XShmSegmentInfo shm_{};
    bool shared_ = false;
    std::array<uint32_t, 256> indexed_{};  // palette index -> X pixel
    uint32_t tableVersion_ = 0;
    PixelFormat tableFormat_ = PixelFormat::Bpp24;  // none built yet
    bool tableBuilt_ = false;
};

}  // namespace plat
