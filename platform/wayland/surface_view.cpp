// surface_view.cpp — presenting changed rows into shm buffers.
#include "wayland/surface_view.h"

#include <algorithm>
#include <cstdint>

#include "device/screen.h"

namespace plat {
namespace {

// Two buffers let us draw while the compositor shows the other; a third
// keeps us going when it is slow to let one go.
constexpr size_t kMaxBuffers = 3;

}  // namespace

// The surface has no role yet and shows nothing until SetShownSize is called. The viewport is
// optional, and viewport_ stays null without it.
SurfaceView::SurfaceView(Globals& globals, XrgbConverter& converter, const Box& area)
    : globals_(globals), converter_(converter), area_(area), surface_(wl_compositor_create_surface(globals.compositor)) {
    if (globals.viewporter) viewport_ = wp_viewporter_get_viewport(globals.viewporter, surface_);
}

// The pending frame callback carries this as its data, so it goes first; the viewport goes before
// the surface it belongs to.
SurfaceView::~SurfaceView() {
    if (frame_) wl_callback_destroy(frame_);
    if (viewport_) wp_viewport_destroy(viewport_);
    wl_surface_destroy(surface_);
}

void SurfaceView::SetArea(const Box& area) {
    area_ = area;
    buffers_.clear();  // a new size wants new buffers
    // The old boxes were relative to the old area's corner and would mark the wrong pixels.
    pending_.clear();
    PresentAll();
}

void SurfaceView::SetShownSize(int width, int height) {
    if (width <= 0 || height <= 0) return;
    shownWidth_ = width;
    shownHeight_ = height;
    if (viewport_) {
        wp_viewport_set_destination(viewport_, width, height);
    } else {
        // Without a viewport, whole scales only.
        wl_surface_set_buffer_scale(surface_, std::max(1, area_.Width() / width));
    }
    PresentAll();
}

// Clips to the area and shifts to buffer coordinates: with the area's left edge at 1920, columns
// 2000 to 2100 become 80 to 180. Changes that cannot go out yet stay in pending_.
void SurfaceView::Present(const Box& screenPart) {
    const Box part = Intersect(screenPart, area_);
    if (part.Empty()) return;
    AddDamage(pending_, Offset(part, -area_.left, -area_.top));
    Flush();
}

// Returns a buffer the compositor is not reading, making one when all are held and fewer than
// kMaxBuffers exist; nullptr means try again later.
ShmBuffer* SurfaceView::FreeBuffer() {
    for (auto& b : buffers_) {
        if (!b->busy) return b.get();
    }
    if (buffers_.size() >= kMaxBuffers) return nullptr;
    auto made = ShmBuffer::Create(globals_.shm, area_.Width(), area_.Height(), area_.Width() * 4, WL_SHM_FORMAT_XRGB8888);
    if (!made) return nullptr;
    // A new buffer has no picture at all, so all of it is missing and the first Flush fills it.
    made->missing.push_back(Box{0, 0, area_.Width(), area_.Height()});
    buffers_.push_back(std::move(made));
    return buffers_.back().get();
}

void SurfaceView::Flush() {
    // Pending changes are kept on each of these returns, and a later Flush sends them together. A
    // frame still on its way calls Flush itself when done.
    if (!Shown() || frame_ || pending_.empty() || !HasScreen()) return;
    ShmBuffer* buffer = FreeBuffer();
    if (!buffer) return;  // the compositor lets one go soon; its release comes with the next dispatch
    // The buffer may be several commits old, so it needs what it missed then as well as what is
    // new now.
    for (const Box& part : pending_) AddDamage(buffer->missing, part);
    const Box screen = BoundsOf(Screen());
    for (const Box& part : buffer->missing) {
        // The area may reach beyond the screen, where there are no pixels to read.
        const Box from = Intersect(Offset(part, area_.left, area_.top), screen);
        if (!from.Empty()) converter_.Convert(Screen(), from, buffer->Pixels(), buffer->Stride(), area_.left, area_.top);
    }
    buffer->missing.clear();
    for (auto& other : buffers_) {
        if (other.get() == buffer) continue;
        // The other buffers do not get these changes now, so each notes them for its next turn.
        for (const Box& part : pending_) AddDamage(other->missing, part);
    }
    wl_surface_attach(surface_, buffer->Buffer(), 0, 0);
    // The damage is what differs from the last commit, so pending_ is right here and not the
    // larger list of what this buffer had missed.
    for (const Box& part : pending_) {
        if (globals_.compositorVersion >= WL_SURFACE_DAMAGE_BUFFER_SINCE_VERSION) {
            wl_surface_damage_buffer(surface_, part.left, part.top, part.Width(), part.Height());
        } else {
            // The older request takes surface units, which differ from buffer pixels when scaled,
            // so the whole surface is marked.
            wl_surface_damage(surface_, 0, 0, INT32_MAX, INT32_MAX);
        }
    }
    pending_.clear();
    static const wl_callback_listener listener = {.done = FrameDone};
    // The callback belongs to the next commit, so it must be requested before it.
    frame_ = wl_surface_frame(surface_);
    wl_callback_add_listener(frame_, &listener, this);
    wl_surface_commit(surface_);
    buffer->busy = true;
}

void SurfaceView::FrameDone(void* data, wl_callback* callback, uint32_t) {
    auto* view = static_cast<SurfaceView*>(data);
    wl_callback_destroy(callback);
    view->frame_ = nullptr;
    // Sends what gathered while frame_ held Flush back, which is why frame_ is cleared first.
    view->Flush();
}

// Scales logical units up to area pixels and adds the corner: an area 3840 wide at left 1920,
// shown at 1920, turns x 100.5 into 201 and then 2121. Before a size is known the factor is 1.
POINT SurfaceView::ToScreen(double x, double y) const {
    const double sx = shownWidth_ > 0 ? static_cast<double>(area_.Width()) / shownWidth_ : 1.0;
    const double sy = shownHeight_ > 0 ? static_cast<double>(area_.Height()) / shownHeight_ : 1.0;
    return POINT{static_cast<int16_t>(area_.left + static_cast<int>(x * sx)),
                 static_cast<int16_t>(area_.top + static_cast<int>(y * sy))};
}

}  // namespace plat
