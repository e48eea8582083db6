// seat_input.h — the seat's pointer and keyboard as input events: pointer
// positions in screen coordinates, keys through the compositor's keymap
// (xkbcommon) as virtual keys and ISO 8859-1 characters, repeated at the
// compositor's rate.
#pragma once

#include <wayland-client.h>
#include <wayland-cursor.h>
#include <xkbcommon/xkbcommon.h>

#include <optional>
#include <vector>

#include "device/device.h"
#include "wayland/wayland_connection.h"
#include "wayland/window_surfaces.h"

namespace plat {

class SeatInput {
public:
    SeatInput(Globals& globals, WindowSurfaces& windows, std::vector<InputEvent>& events);
    ~SeatInput();
    SeatInput(const SeatInput&) = delete;
    SeatInput& operator=(const SeatInput&) = delete;

    // Where the pointer was last seen over one of our surfaces.
    POINT Position() const { return position_; }
    void SetCursorVisible(bool visible);

    // When the held key repeats next, if one does.
    std::optional<uint32_t> NextRepeat() const;
    // Repeats the held key as often as is due by now; and, after a dispatch,
    // tells that the keyboard has gone to another client.
    void Catch(uint32_t now);

private:
    void Capabilities(uint32_t capabilities);
    static void PointerEnter(void* data, wl_pointer* pointer, uint32_t serial, wl_surface* surface, wl_fixed_t x,
                             wl_fixed_t y);
    static void PointerLeave(void* data, wl_pointer* pointer, uint32_t serial, wl_surface* surface);
    static void PointerMotion(void* data, wl_pointer* pointer, uint32_t time, wl_fixed_t x, wl_fixed_t y);
    static void PointerButton(void* data, wl_pointer* pointer, uint32_t serial, uint32_t time, uint32_t button,
                              uint32_t state);
    static void Keymap(void* data, wl_keyboard* keyboard, uint32_t format, int32_t fd, uint32_t size);
    static void KeyboardEnter(void* data, wl_keyboard* keyboard, uint32_t serial, wl_surface* surface, wl_array* keys);
    static void KeyboardLeave(void* data, wl_keyboard* keyboard, uint32_t serial, wl_surface* surface);
    static void Key(void* data, wl_keyboard* keyboard, uint32_t serial, uint32_t time, uint32_t key, uint32_t state);
    static void Modifiers(void* data, wl_keyboard* keyboard, uint32_t serial, uint32_t depressed, uint32_t latched,
                          uint32_t locked, uint32_t group);
    static void RepeatInfo(void* data, wl_keyboard* keyboard, int32_t rate, int32_t delay);

    void Track(wl_fixed_t x, wl_fixed_t y);
    void QueueMove();
    void ApplyCursor();
    bool ShowArrow();
    void EmitKey(xkb_keycode_t keycode, bool down);

    Globals& globals_;
    WindowSurfaces& windows_;
    std::vector<InputEvent>& events_;
    wl_pointer* pointer_ = nullptr;
    wl_keyboard* keyboard_ = nullptr;
    wl_surface* pointerSurface_ = nullptr;
    uint32_t enterSerial_ = 0;
    POINT position_{};
    bool positionKnown_ = false;  // the pointer has been over one of our surfaces
    bool cursorVisible_ = true;
    wl_cursor_theme* cursorTheme_ = nullptr;
    wl_surface* cursorSurface_ = nullptr;

    xkb_context* xkb_ = nullptr;
    xkb_keymap* keymap_ = nullptr;
    xkb_state* state_ = nullptr;
    wl_surface* keyboardSurface_ = nullptr;
    bool leftSaver_ = false;
    int32_t repeatRate_ = 25, repeatDelay_ = 600;  // until the compositor tells
    xkb_keycode_t repeatKey_ = 0;
    uint32_t nextRepeat_ = 0;
};

}  // namespace plat
