// x11_device.cpp — the X11 back end: the virtual screen shown in X windows,
// input from the X connection, the monotonic clock.
#include "x11/x11_device.h"

#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <optional>

#include "device/clock.h"
#include "device/screen.h"
#include "x11/x11_caption_drag.h"
#include "x11/x11_capture.h"
#include "x11/x11_errors.h"
#include "x11/x11_events.h"
#include "x11/x11_fps_overlay.h"
#include "x11/x11_getimage.h"
#include "x11/x11_monitors.h"
#include "x11/x11_screen_image.h"
#include "x11/x11_windows.h"

namespace plat {
namespace {

// Monitors that come, go or move leave the stereogram on the wrong parts of
// the screen: the saver gives way, as when another program takes over.
InputEvent LayoutChanged() {
    InputEvent e;
    e.type = InputEvent::Type::Deactivate;
    return e;
}

// Joins the image, which holds the converted pixels, to the mirror, which knows the X windows and
// the virtual rectangle each one shows. Output is converted into the image first and then put into
// the windows it touches; exposures are served from the image without converting again. Input,
// exposures and upkeep of the windows all run through TakeEvents, so the caller has to keep
// polling or waiting for the windows to stay painted.
class X11Device final : public Device {
public:
    X11Device(::Display* display, const X11Config& config, Window foreignSaver, const Box& shown,
              std::unique_ptr<ScreenImage> image)
        : display_(display),
          root_(DefaultRootWindow(display)),
          foreignSaver_(foreignSaver),
          searchPath_(config.searchPath),
          width_(shown.Width()),
          height_(shown.Height()),
          monitors_(QueryMonitors(display, shown)),
          layout_(display),
          format_(config.format),
          image_(std::move(image)),
          mirror_(std::make_unique<WindowMirror>(display, DefaultScreen(display), foreignSaver_)),
          fps_(config.showFps ? std::make_unique<FpsOverlay>(display, DefaultScreen(display)) : nullptr),
          drag_(display, mirror_->Atoms()) {}

    ~X11Device() override {
        // Members would otherwise be destroyed after this body, with the connection already
        // closed; the overlay, for one, still frees its font and GC through it.
        fps_.reset();
        mirror_.reset();
        image_.reset();
        XCloseDisplay(display_);
    }

    int Width() const override { return width_; }
    int Height() const override { return height_; }
    PixelFormat Format() const override { return format_; }
    std::vector<Monitor> Monitors() const override { return monitors_; }

    RgbImage CaptureDesktop() override;
    void Present(const RECT& changed) override;
    uint32_t Now() override { return MonotonicMilliseconds(); }
    void WaitForInput(bool hasDeadline, uint32_t deadline, std::vector<InputEvent>& events) override;
    // The same drain that WaitForInput uses, without the sleep.
    void PollInput(std::vector<InputEvent>& events) override { TakeEvents(events); }
    POINT CursorPos() override;
    void SetCursorVisible(bool visible) override { mirror_->SetCursorVisible(visible); }
    void WindowShown(const TopLevelWindow& w) override;
    void WindowDestroyed(HWND hwnd) override { mirror_->Destroy(hwnd); }
    void WindowActivated(HWND hwnd) override { mirror_->Activate(hwnd); }

private:
    void TakeEvents(std::vector<InputEvent>& events);
    // True when a palette change made the whole screen convert and go out again.
    bool PresentAllIfPaletteChanged();
    void PutEverywhere(const Box& part);
    void PutInto(const MirroredWindow& m, const Box& part);
    // The frames-per-second box goes over whatever was just put in the saver's window.
    void DrawFps();

    ::Display* display_;
    Window root_;
    Window foreignSaver_;
    std::string searchPath_;
    int width_, height_;
    std::vector<Monitor> monitors_;  // as they were at the start: a change ends the run
    LayoutWatch layout_;
    PixelFormat format_;
    std::unique_ptr<ScreenImage> image_;
    std::unique_ptr<WindowMirror> mirror_;
    std::unique_ptr<FpsOverlay> fps_;
    // Must stay declared after mirror_: members are initialised in declaration order, and this one
    // takes the mirror's atoms.
    CaptionDrag drag_;
};

RgbImage X11Device::CaptureDesktop() {
    RgbImage picture;
    Window source = root_;
    if (foreignSaver_) {
        // What XScreenSaver's helper paints there, else what the window shows.
        RunXScreenSaverGetImage(foreignSaver_, searchPath_);
        source = foreignSaver_;
    }
    // Set after the helper has run, so that only errors from the capture itself count.
    ErrorTrap trap(display_);
    if (!CaptureWindow(display_, source, width_, height_, image_->Pixels(), &picture) || trap.Failed())
        return RgbImage{};  // the desktop stays black
    return picture;
}

bool X11Device::PresentAllIfPaletteChanged() {
    const Surface& screen = Screen();
    if (!image_->PaletteChanged(screen.Format())) return false;
    // A palette entry can colour pixels anywhere, so a changed rectangle is not enough here.
    // Callers skip their own partial put when this returns true.
    image_->Convert(screen, BoundsOf(screen));
    PutEverywhere(BoundsOf(screen));
    return true;
}

void X11Device::Present(const RECT& changed) {
    if (fps_) fps_->CountFrame(Now());
    if (!PresentAllIfPaletteChanged()) {
        const Box part = ToBox(changed);
        image_->Convert(Screen(), part);
        PutEverywhere(part);
    }
    // Comes last, since the put above may have painted over the box.
    DrawFps();
}

void X11Device::DrawFps() {
    if (!fps_) return;
    // Changes the text only when an interval is over; the drawing below happens on every call.
    fps_->Update(Now());
    for (const MirroredWindow& m : mirror_->Windows()) {
        if (m.saver) fps_->Draw(m.xid, m.rect.Height());
    }
}

void X11Device::PutInto(const MirroredWindow& m, const Box& part) {
    // The source stays in screen coordinates while the target counts from the window's corner. A
    // part from x 100 to 300 and a window over 200 to 500 leave 200 to 300, put at x 0 of the
    // window.
    Box shown = Intersect(part, m.rect);
    if (!shown.Empty()) image_->Put(m.xid, shown, shown.left - m.rect.left, shown.top - m.rect.top);
}

void X11Device::PutEverywhere(const Box& part) {
    for (const MirroredWindow& m : mirror_->Windows()) PutInto(m, part);
}

void X11Device::WindowShown(const TopLevelWindow& w) {
    // Paints the whole window from pixels converted earlier; a null result leaves nothing to
    // paint.
    if (const MirroredWindow* moved = mirror_->Show(w)) PutInto(*moved, moved->rect);
}

POINT X11Device::CursorPos() {
    Window rootReturn, child;
    int rootX = 0, rootY = 0, x, y;
    unsigned mask;
    XQueryPointer(display_, root_, &rootReturn, &child, &rootX, &rootY, &x, &y, &mask);
    return POINT{static_cast<int16_t>(rootX), static_cast<int16_t>(rootY)};
}

void X11Device::TakeEvents(std::vector<InputEvent>& events) {
    std::vector<ExposedArea> exposed;
    // XPending sends buffered requests and reads what has arrived without blocking, so the loop
    // ends once the queue is empty.
    while (XPending(display_) > 0) {
        XEvent e;
        XNextEvent(display_, &e);
        // Asked first: an event the watch claims becomes a Deactivate and never reaches
        // TranslateEvent.
        if (layout_.Changed(e)) {
            events.push_back(LayoutChanged());
            continue;
        }
        TranslateEvent(e, *mirror_, drag_, events, exposed);
    }
    // Runs once per drain, after the mirror has heard of every change in the batch, and ahead of
    // the early return because it is due without exposures too.
    mirror_->Hold(Now());
    if (exposed.empty()) return;
    if (!PresentAllIfPaletteChanged()) {
        for (const ExposedArea& area : exposed) {
            // Looked up again by id, because a later event of the same batch may have removed the
            // window.
            if (const MirroredWindow* m = mirror_->Find(area.xid)) PutInto(*m, area.part);
        }
    }
    DrawFps();
}

void X11Device::WaitForInput(bool hasDeadline, uint32_t deadline, std::vector<InputEvent>& events) {
    // The caller's vector may already hold events; only growth beyond this count ends the wait.
    const size_t before = events.size();
    for (;;) {
        // Has to come before poll: events Xlib has already read into its queue no longer make the
        // socket readable, and poll would sleep on them.
        TakeEvents(events);
        if (events.size() > before) return;
        int timeout = -1;
        if (hasDeadline) {
            // The signed difference survives the wrap of the 32-bit clock: a deadline of 5 at time
            // 0xFFFFFFFB leaves 10 ms. It holds for deadlines less than 2^31 ms away.
            const int32_t left = static_cast<int32_t>(deadline - Now());
            if (left <= 0) return;
            timeout = left;
        }
        if (fps_) {
            // The reading goes on while nothing changes on the screen.
            DrawFps();
            // An endless wait or one of 5000 ms becomes 1000, while one of 300 stays.
            if (timeout < 0 || timeout > static_cast<int>(FpsOverlay::kIntervalMs)) timeout = FpsOverlay::kIntervalMs;
        }
        if (const std::optional<uint32_t> retry = mirror_->NextRetry()) {
            // A retry already due must give 0, since poll takes a negative timeout as no limit.
            // The next round's TakeEvents then calls Hold with the new time.
            const int32_t left = std::max<int32_t>(static_cast<int32_t>(*retry - Now()), 0);
            timeout = timeout < 0 ? left : std::min(timeout, left);
        }
        // poll knows nothing of Xlib's output buffer; without this, requests made since the last
        // flush would wait there during the sleep.
        XFlush(display_);
        pollfd connection{ConnectionNumber(display_), POLLIN, 0};
        // A timeout or a signal just starts another round, which works out the remaining time
        // afresh. Other failures return without events, as a passed deadline does.
        if (poll(&connection, 1, timeout) < 0 && errno != EINTR) return;
    }
}

// The virtual screen, in root coordinates: the X screen, or the window
// XScreenSaver gave us.
bool ShownArea(::Display* display, Window foreign, Box* area, std::string* error) {
    *area = Box{0, 0, DisplayWidth(display, DefaultScreen(display)), DisplayHeight(display, DefaultScreen(display))};
    if (!foreign) return true;
    XWindowAttributes attributes;
    int x = 0, y = 0;
    Window child;
    ErrorTrap trap(display);
    // The id comes from the configuration and may name no window. The position is translated to
    // the root because the window's own x and y are relative to its parent.
    if (!XGetWindowAttributes(display, foreign, &attributes) ||
        !XTranslateCoordinates(display, foreign, attributes.root, 0, 0, &x, &y, &child) || trap.Failed()) {
        char text[80];
        std::snprintf(text, sizeof text, "the window 0x%lx to draw in is no window of the display", foreign);
        *error = text;
        return false;
    }
    *area = Box{x, y, x + attributes.width, y + attributes.height};
    return true;
}

}  // namespace

std::unique_ptr<Device> CreateX11Device(const X11Config& config, std::string* error) {
    // Goes before the first request, so that a bad window id is counted by ErrorTrap instead of
    // ending the process.
    InstallQuietErrorHandler();
    ::Display* display = XOpenDisplay(config.displayName.c_str());
    if (!display) {
        *error = "cannot open the X display \"" + config.displayName + "\"";
        return nullptr;
    }
    // Drawing on the root window is what a display mode of XScreenSaver does
    // when started outside it.
    const Window foreign = config.foreignWindow ? config.foreignWindow
                           : config.rootWindow  ? DefaultRootWindow(display)
                                                : 0;
    Box shown;
    std::unique_ptr<ScreenImage> image;
    // ShownArea goes first because the image is created in the size it finds. Until the device
    // exists, a failure has to close the display here.
    if (!ShownArea(display, foreign, &shown, error) ||
        !(image = ScreenImage::Create(display, DefaultScreen(display), shown.Width(), shown.Height(), error))) {
        XCloseDisplay(display);
        return nullptr;
    }
    // From here on the device owns the connection and closes it in its destructor.
    return std::make_unique<X11Device>(display, config, foreign, shown, std::move(image));
}

}  // namespace plat
