// x11_display.cpp — the X11 back end: the virtual screen shown in X windows,
// input from the X connection, the monotonic clock.
#include "display/x11/x11_display.h"

#include <poll.h>
#include <time.h>

#include <cerrno>
#include <cstdlib>

#include "display/headless/desktop_picture.h"
#include "display/start_settings.h"
#include "display/x11/x11_capture.h"
#include "display/x11/x11_errors.h"
#include "display/x11/x11_events.h"
#include "display/x11/x11_getimage.h"
#include "display/x11/x11_screen_image.h"
#include "display/x11/x11_windows.h"
#include "gdi/gdi_internal.h"

namespace plat {
namespace {

class X11Display final : public Display {
public:
    X11Display(::Display* display, Window foreignSaver, int width, int height, PixelFormat format,
               std::unique_ptr<ScreenImage> image)
        : display_(display),
          root_(DefaultRootWindow(display)),
          foreignSaver_(foreignSaver),
          width_(width),
          height_(height),
          format_(format),
          image_(std::move(image)),
          mirror_(std::make_unique<WindowMirror>(display, DefaultScreen(display), foreignSaver)) {}

    ~X11Display() override {
        mirror_.reset();
        image_.reset();
        XCloseDisplay(display_);
    }

    int Width() const override { return width_; }
    int Height() const override { return height_; }
    PixelFormat Format() const override { return format_; }

    void CaptureDesktop(Surface& screen) override;
    void Present(const RECT& changed) override;
    uint32_t Now() override;
    void WaitForInput(bool hasDeadline, uint32_t deadline, std::vector<InputEvent>& events) override;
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

    ::Display* display_;
    Window root_;
    Window foreignSaver_;
    int width_, height_;
    PixelFormat format_;
    std::unique_ptr<ScreenImage> image_;
    std::unique_ptr<WindowMirror> mirror_;
};

void X11Display::CaptureDesktop(Surface& screen) {
    RgbImage picture;
    Window source = root_;
    if (foreignSaver_) {
        // What XScreenSaver's helper paints there, else what the window shows.
        RunXScreenSaverGetImage(foreignSaver_);
        source = foreignSaver_;
    }
    ErrorTrap trap(display_);
    if (!CaptureWindow(display_, source, width_, height_, image_->Pixels(), &picture) || trap.Failed())
        picture = RgbImage{};  // the desktop stays black
    DrawDesktopPicture(picture, screen);
    image_->Convert(screen, BoundsOf(screen));
}

bool X11Display::PresentAllIfPaletteChanged() {
    const Surface& screen = Screen();
    if (!image_->PaletteChanged(screen.Format())) return false;
    image_->Convert(screen, BoundsOf(screen));
    PutEverywhere(BoundsOf(screen));
    return true;
}

void X11Display::Present(const RECT& changed) {
    if (PresentAllIfPaletteChanged()) return;
    const Box part = ToBox(changed);
    image_->Convert(Screen(), part);
    PutEverywhere(part);
}

void X11Display::PutInto(const MirroredWindow& m, const Box& part) {
    Box shown = Intersect(part, m.rect);
    if (!shown.Empty()) image_->Put(m.xid, shown, shown.left - m.rect.left, shown.top - m.rect.top);
}

void X11Display::PutEverywhere(const Box& part) {
    for (const MirroredWindow& m : mirror_->Windows()) PutInto(m, part);
}

void X11Display::WindowShown(const TopLevelWindow& w) {
    if (const MirroredWindow* moved = mirror_->Show(w)) PutInto(*moved, moved->rect);
}

uint32_t X11Display::Now() {
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<uint32_t>(static_cast<uint64_t>(t.tv_sec) * 1000 + static_cast<uint64_t>(t.tv_nsec) / 1000000);
}

POINT X11Display::CursorPos() {
    Window rootReturn, child;
    int rootX = 0, rootY = 0, x, y;
    unsigned mask;
    XQueryPointer(display_, root_, &rootReturn, &child, &rootX, &rootY, &x, &y, &mask);
    return POINT{static_cast<int16_t>(rootX), static_cast<int16_t>(rootY)};
}

void X11Display::TakeEvents(std::vector<InputEvent>& events) {
    std::vector<ExposedArea> exposed;
    while (XPending(display_) > 0) {
        XEvent e;
        XNextEvent(display_, &e);
        TranslateEvent(display_, e, *mirror_, events, exposed);
    }
    if (exposed.empty() || PresentAllIfPaletteChanged()) return;
    for (const ExposedArea& area : exposed) {
        if (const MirroredWindow* m = mirror_->Find(area.xid)) PutInto(*m, area.part);
    }
}

void X11Display::WaitForInput(bool hasDeadline, uint32_t deadline, std::vector<InputEvent>& events) {
    const size_t before = events.size();
    for (;;) {
        TakeEvents(events);
        if (events.size() > before) return;
        int timeout = -1;
        if (hasDeadline) {
            const int32_t left = static_cast<int32_t>(deadline - Now());
            if (left <= 0) return;
            timeout = left;
        }
        XFlush(display_);
        pollfd connection{ConnectionNumber(display_), POLLIN, 0};
        if (poll(&connection, 1, timeout) < 0 && errno != EINTR) return;
    }
}

// $XSCREENSAVER_WINDOW, decimal or 0x hexadecimal; 0 when not set.
bool ForeignSaverWindow(Window* window, std::string* error) {
    const char* value = std::getenv("XSCREENSAVER_WINDOW");
    *window = 0;
    if (!value || !*value) return true;
    const std::string text = value;
    const bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
    char* end = nullptr;
    errno = 0;
    unsigned long id = std::strtoul(text.c_str() + (hex ? 2 : 0), &end, hex ? 16 : 10);
    if (errno != 0 || *end != '\0' || id == 0 || text[hex ? 2 : 0] == '-' || text[hex ? 2 : 0] == '+') {
        *error = "XSCREENSAVER_WINDOW must be a window id (decimal or 0x hexadecimal), not \"" + text + "\"";
        return false;
    }
    *window = static_cast<Window>(id);
    return true;
}

// The virtual screen: the X screen, or the window XScreenSaver gave us.
bool ScreenSize(::Display* display, Window foreign, int* width, int* height, std::string* error) {
    *width = DisplayWidth(display, DefaultScreen(display));
    *height = DisplayHeight(display, DefaultScreen(display));
    if (!foreign) return true;
    XWindowAttributes attributes;
    ErrorTrap trap(display);
    if (!XGetWindowAttributes(display, foreign, &attributes) || trap.Failed()) {
        *error = "XSCREENSAVER_WINDOW names no window of the display";
        return false;
    }
    *width = attributes.width;
    *height = attributes.height;
    return true;
}

PixelFormat VirtualScreenFormat() {
    StartSettings settings;
    std::string ignored;  // the platform's start has checked the environment already
    ReadStartSettings(true, &settings, &ignored);
    return settings.headless.format;
}

}  // namespace

std::unique_ptr<Display> CreateX11Display(std::string* error) {
    const char* name = std::getenv("DISPLAY");
    InstallQuietErrorHandler();
    ::Display* display = XOpenDisplay(nullptr);
    if (!display) {
        *error = std::string("cannot open the X display \"") + (name ? name : "") + "\"";
        return nullptr;
    }
    Window foreign = 0;
    int width = 0, height = 0;
    std::unique_ptr<ScreenImage> image;
    if (!ForeignSaverWindow(&foreign, error) || !ScreenSize(display, foreign, &width, &height, error) ||
        !(image = ScreenImage::Create(display, DefaultScreen(display), width, height, error))) {
        XCloseDisplay(display);
        return nullptr;
    }
    return std::make_unique<X11Display>(display, foreign, width, height, VirtualScreenFormat(), std::move(image));
}

}  // namespace plat
