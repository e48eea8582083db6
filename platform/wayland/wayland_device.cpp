// wayland_device.cpp — the Wayland back end: the compositor's events as input,
// the monotonic clock, waiting on the display's socket and the key repeat.
#include "wayland/wayland_device.h"

#include <cstdio>

#include "device/clock.h"
#include "device/screen.h"
#include "image/default_desktop.h"
#include "wayland/screencopy_capture.h"
#include "wayland/seat_input.h"
#include "wayland/wayland_connection.h"
#include "wayland/window_surfaces.h"

namespace plat {
namespace {

std::vector<OutputInfo> InfoOf(const Globals& g) {
    std::vector<OutputInfo> infos;
    for (const auto& o : g.outputs) infos.push_back(o->info);
    return infos;
}

class WaylandDevice final : public Device {
public:
    WaylandDevice(std::unique_ptr<Connection> connection, PixelFormat format)
        : connection_(std::move(connection)),
          layout_(LayOutOutputs(InfoOf(connection_->G()))),
          format_(format),
          windows_(connection_->G(), converter_, layout_, queued_),
          seat_(connection_->G(), windows_, queued_) {
        connection_->Roundtrip();  // the seat's devices and keymap
    }

    int Width() const override { return layout_.width; }
    int Height() const override { return layout_.height; }
    PixelFormat Format() const override { return format_; }
    std::vector<Monitor> Monitors() const override { return layout_.monitors; }

    RgbImage CaptureDesktop() override;
    void Present(const RECT& changed) override;
    uint32_t Now() override { return MonotonicMilliseconds(); }
    void WaitForInput(bool hasDeadline, uint32_t deadline, std::vector<InputEvent>& events) override;
    void PollInput(std::vector<InputEvent>& events) override { TakeEvents(events); }
    POINT CursorPos() override { return seat_.Position(); }
    void SetCursorVisible(bool visible) override { seat_.SetCursorVisible(visible); }
    void WindowShown(const TopLevelWindow& w) override;
    void WindowDestroyed(HWND hwnd) override { windows_.Destroy(hwnd); }
    // Wayland leaves the activation to the compositor and the user.
    void WindowActivated(HWND) override {}

private:
    void TakeEvents(std::vector<InputEvent>& events);

    std::unique_ptr<Connection> connection_;
    ScreenLayout layout_;
    PixelFormat format_;
    XrgbConverter converter_;
    std::vector<InputEvent> queued_;  // what the handlers made of the events so far
    WindowSurfaces windows_;
    SeatInput seat_;
};

RgbImage WaylandDevice::CaptureDesktop() {
    std::string why;
    RgbImage picture = CaptureOutputs(*connection_, layout_, &why);
    if (!picture.pixels.empty()) return picture;
    std::fprintf(stderr, "velkora: %s; the saver shows the built-in desktop picture\n", why.c_str());
    return DefaultDesktopPicture(layout_.width, layout_.height);
}

void WaylandDevice::Present(const RECT& changed) {
    if (converter_.PaletteChanged(Screen().Format())) {
        windows_.PresentAll();
    } else {
        windows_.Present(ToBox(changed));
    }
}

void WaylandDevice::WindowShown(const TopLevelWindow& w) {
    if (!windows_.Show(w)) return;
    // The saver's surfaces: their size comes back with the first round trip
    // and they show the screen; with the second the compositor has mapped
    // them and tells where the pointer is over them, before the saver asks.
    connection_->Roundtrip();
    connection_->Roundtrip();
}

void WaylandDevice::TakeEvents(std::vector<InputEvent>& events) {
    connection_->Dispatch();
    seat_.Catch(Now());
    windows_.Flush();
    events.insert(events.end(), queued_.begin(), queued_.end());
    queued_.clear();
}

void WaylandDevice::WaitForInput(bool hasDeadline, uint32_t deadline, std::vector<InputEvent>& events) {
    const size_t before = events.size();
    for (;;) {
        TakeEvents(events);
        if (events.size() > before) return;
        int timeout = -1;
        const uint32_t now = Now();
        if (hasDeadline) {
            const int32_t left = static_cast<int32_t>(deadline - now);
            if (left <= 0) return;
            timeout = left;
        }
        if (const std::optional<uint32_t> repeat = seat_.NextRepeat()) {
            const int32_t untilRepeat = std::max<int32_t>(static_cast<int32_t>(*repeat - now), 0);
            if (timeout < 0 || untilRepeat < timeout) timeout = untilRepeat;
        }
        connection_->Wait(timeout);
    }
}

}  // namespace

std::unique_ptr<Device> CreateWaylandDevice(const WaylandConfig& config, std::string* error) {
    std::unique_ptr<Connection> connection = Connection::Open(config.socketPath, config.displayName, error);
    if (!connection) return nullptr;
    return std::make_unique<WaylandDevice>(std::move(connection), config.format);
}

}  // namespace plat
