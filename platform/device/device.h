// device.h — the device interface: the one place where the platform meets a
// real display (X11) or the scripted memory screen (headless). Each back end
// implements it; nothing above this layer knows which one runs.
//
// All drawing happens in the virtual screen (screen.h); a back end only
// presents changed rectangles, feeds input and time, and mirrors top-level
// windows. Input flows one way: back end -> InputEvent -> USER -> queue.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "device/box.h"
#include "device/surface.h"
#include "image/rgb_image.h"
#include "win16/types.h"

namespace plat {

struct InputEvent {
    enum class Type : uint8_t {
        MouseMove,     // x, y
        ButtonDown,    // x, y, button
        ButtonUp,      // x, y, button
        KeyDown,       // vk, ch, shift/ctrl/alt
        KeyUp,         // vk, shift/ctrl/alt
        Deactivate,    // another program took the activation
        Activate,      // window: the user activated this top-level window
        CloseRequest,  // window: the window manager's close (system menu Close)
    };
    Type type = Type::MouseMove;
    int16_t x = 0, y = 0;  // screen coordinates
    uint8_t button = 0;    // 0 left, 1 right, 2 middle
    uint16_t vk = 0;       // virtual-key code
    uint8_t ch = 0;        // ANSI character the key produced, 0 for none
    bool shift = false, ctrl = false, alt = false;
    HWND window = 0;
};

struct TopLevelWindow {
    HWND hwnd = 0;
    HWND owner = 0;
    RECT rect{};             // screen coordinates, frame included
    std::string caption;
    bool fullScreenPopup = false;  // the saver's window: covers the screen, no caption
    bool systemModal = false;
    bool hasCaption = false;
    RECT captionBar{};       // screen coordinates; empty when it has no caption
};

// One monitor of the screen: the part of the screen it shows, and its
// physical size when the display tells it (0 when unknown).
struct Monitor {
    Box area;
    int widthMm = 0, heightMm = 0;
};

class Device {
public:
    virtual ~Device() = default;

    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual PixelFormat Format() const = 0;
    // The monitors the screen is made of, left to right; never empty.
    virtual std::vector<Monitor> Monitors() const = 0;

    // The desktop as it looks now, as colours from the top-left corner; empty
    // when it cannot be read (the screen then starts black).
    virtual RgbImage CaptureDesktop() = 0;

    // Shows the given screen rectangle (screen coordinates) as it is now.
    virtual void Present(const RECT& changed) = 0;

    // Milliseconds of the run's clock.
    virtual uint32_t Now() = 0;

    // Waits until input arrives or the clock reaches deadline (when hasDeadline),
    // appending what arrived. Returns at once when input is already there.
    virtual void WaitForInput(bool hasDeadline, uint32_t deadline, std::vector<InputEvent>& events) = 0;
    // Takes what input is there without waiting.
    virtual void PollInput(std::vector<InputEvent>& events) = 0;

    virtual POINT CursorPos() = 0;
    virtual void SetCursorVisible(bool visible) = 0;

    virtual void WindowShown(const TopLevelWindow& w) = 0;
    virtual void WindowDestroyed(HWND hwnd) = 0;
    virtual void WindowActivated(HWND hwnd) = 0;
};

// The back end of this run; set once by the platform's start.
Device& TheDevice();
bool HasDevice();
void SetDevice(std::unique_ptr<Device> device);

}  // namespace plat
