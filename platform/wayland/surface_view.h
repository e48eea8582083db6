// surface_view.h — a wl_surface that shows a part of the virtual screen: the
// part's changed rows go into a free buffer, are marked damaged and committed,
// at most once a frame of the compositor's.
#pragma once

#include <wayland-client.h>

#include <memory>
#include <vector>

#include "device/box.h"
#include "wayland/shm_buffer.h"
#include "wayland/wayland_connection.h"
#include "wayland/xrgb_converter.h"

namespace plat {

class SurfaceView {
public:
    SurfaceView(Globals& globals, XrgbConverter& converter, const Box& area);
    ~SurfaceView();
    SurfaceView(const SurfaceView&) = delete;
    SurfaceView& operator=(const SurfaceView&) = delete;

    wl_surface* Surface() const { return surface_; }
    const Box& Area() const { return area_; }
    // Shows another part of the screen from now on.
    void SetArea(const Box& area);
    // The compositor's size of the surface, in its logical units: the
    // buffer (of the area's pixels) is shown at that size. The first one
    // lets the picture out.
    void SetShownSize(int width, int height);
    bool Shown() const { return shownWidth_ > 0; }

    // Part of the screen (screen coordinates) has changed.
    void Present(const Box& screenPart);
    void PresentAll() { Present(area_); }
    // Commits what has changed when a buffer is free and the last frame is out.
    void Flush();

    // A point of the surface (logical units) on the screen.
    POINT ToScreen(double x, double y) const;

private:
    ShmBuffer* FreeBuffer();
    static void FrameDone(void* data, wl_callback* callback, uint32_t time);

    Globals& globals_;
    XrgbConverter& converter_;
    Box area_;
    wl_surface* surface_ = nullptr;
    wp_viewport* viewport_ = nullptr;
    int shownWidth_ = 0, shownHeight_ = 0;
    std::vector<std::unique_ptr<ShmBuffer>> buffers_;
    std::vector<Box> pending_;  // changed since the last commit, buffer coordinates
    wl_callback* frame_ = nullptr;
};

}  // namespace plat
