// seat_input.cpp — wl_pointer and wl_keyboard events.
#include "wayland/seat_input.h"

#include <linux/input-event-codes.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "device/clock.h"
#include "device/keysym_keys.h"

namespace plat {
namespace {

// Turns what the compositor reports about the mouse and keyboard into InputEvents appended to a
// queue that the owner passed in. The static handlers are called by libwayland during a dispatch
// with the SeatInput as their data; they look up the surface under the pointer or with the
// keyboard through windows_, update the stored state and queue events. Pointer handlers depend on
// the surface and serial left by the latest enter, and key handlers on the xkb state built from
// the latest keymap. Key repeats and the loss of the keyboard do not come out of the handlers:
// Catch must run after the dispatch to queue them.
constexpr int kCursorSize = 24;
constexpr uint8_t kNoButton = 0xFF;

SeatInput& Self(void* data) { return *static_cast<SeatInput*>(data); }

// Buttons beyond these three, such as the side buttons, give kNoButton, which PointerButton drops.
uint8_t ButtonOf(uint32_t linuxButton) {
    switch (linuxButton) {
        case BTN_LEFT: return 0;
        case BTN_RIGHT: return 1;
        case BTN_MIDDLE: return 2;
        default: return kNoButton;
    }
}

}  // namespace

// Binds to the caller's event list and window table by reference, so both must outlive this
// object. The xkb context gets neither include paths nor environment names, since the compositor
// sends the keymap as complete text.
SeatInput::SeatInput(Globals& globals, WindowSurfaces& windows, std::vector<InputEvent>& events)
    : globals_(globals),
      windows_(windows),
      events_(events),
      xkb_(xkb_context_new(static_cast<xkb_context_flags>(XKB_CONTEXT_NO_DEFAULT_INCLUDES |
                                                          XKB_CONTEXT_NO_ENVIRONMENT_NAMES))) {
    if (!globals.seat) {
        std::fprintf(stderr, "velkora: the compositor offers no wl_seat; the saver sees no input\n");
        return;
    }
    // The callback holds this, which is why the destructor clears it before anything else.
    globals.seatChanged = [this](uint32_t capabilities) { Capabilities(capabilities); };
    // The seat may have announced its capabilities before this object existed, so the stored value
    // is handled at once; later announcements come through the callback.
    Capabilities(globals.seatCapabilities);
}

// The cursor surface goes before the theme, because the buffer attached to it belongs to the
// theme. Likewise the xkb state goes before its keymap, and the keymap before the context.
SeatInput::~SeatInput() {
    globals_.seatChanged = nullptr;
    if (pointer_) wl_pointer_destroy(pointer_);
    if (keyboard_) wl_keyboard_destroy(keyboard_);
    if (cursorSurface_) wl_surface_destroy(cursorSurface_);
    if (cursorTheme_) wl_cursor_theme_destroy(cursorTheme_);
    if (state_) xkb_state_unref(state_);
    if (keymap_) xkb_keymap_unref(keymap_);
    if (xkb_) xkb_context_unref(xkb_);
}

// Runs once from the constructor and again at each later announcement. The null checks keep a
// repeated announcement from making a second pointer or keyboard.
void SeatInput::Capabilities(uint32_t capabilities) {
    SeatInput& s = *this;
    if ((capabilities & WL_SEAT_CAPABILITY_POINTER) && !s.pointer_) {
        s.pointer_ = wl_seat_get_pointer(globals_.seat);
        // libwayland keeps the address of the table and not a copy, hence static. The empty
        // handlers are needed because it aborts on an event whose slot is null.
        static const wl_pointer_listener listener = {
            .enter = PointerEnter,
            .leave = PointerLeave,
            .motion = PointerMotion,
            .button = PointerButton,
            .axis = [](void*, wl_pointer*, uint32_t, uint32_t, wl_fixed_t) {},
            .frame = [](void*, wl_pointer*) {},
            .axis_source = [](void*, wl_pointer*, uint32_t) {},
            .axis_stop = [](void*, wl_pointer*, uint32_t, uint32_t) {},
            .axis_discrete = [](void*, wl_pointer*, uint32_t, int32_t) {},
            .axis_value120 = [](void*, wl_pointer*, uint32_t, int32_t) {},
        };
        wl_pointer_add_listener(s.pointer_, &listener, &s);
    }
    if ((capabilities & WL_SEAT_CAPABILITY_KEYBOARD) && !s.keyboard_) {
        s.keyboard_ = wl_seat_get_keyboard(globals_.seat);
        static const wl_keyboard_listener listener = {
            .keymap = Keymap,
            .enter = KeyboardEnter,
            .leave = KeyboardLeave,
            .key = Key,
            .modifiers = Modifiers,
            .repeat_info = RepeatInfo,
        };
        wl_keyboard_add_listener(s.keyboard_, &listener, &s);
    }
}

// --- the pointer

void SeatInput::Track(wl_fixed_t x, wl_fixed_t y) {
    // Surface-local coordinates mean nothing without the view they belong to, so the position
    // stays as it was when the surface is not found.
    const WindowSurfaces::Found found = windows_.Find(pointerSurface_);
    if (found.view) position_ = found.view->ToScreen(wl_fixed_to_double(x), wl_fixed_to_double(y));
}

// The pointer coming over the first surface is no movement of the mouse: it
// only tells where the mouse is (the saver maps under a pointer at rest).
// Coming over another of ours, from one output to the next, it has moved.
void SeatInput::PointerEnter(void* data, wl_pointer*, uint32_t serial, wl_surface* surface, wl_fixed_t x,
                             wl_fixed_t y) {
    SeatInput& s = Self(data);
    const POINT before = s.position_;
    s.pointerSurface_ = surface;
    // Setting the cursor needs the serial of the latest enter; ApplyCursor and ShowArrow use it,
    // so it is stored before they run.
    s.enterSerial_ = serial;
    s.Track(x, y);
    // A pointer's image is undefined after an enter until the client sets it, so it is set again
    // on each one.
    s.ApplyCursor();
    const bool moved = s.position_.x != before.x || s.position_.y != before.y;
    if (s.positionKnown_ && moved) s.QueueMove();
    // Set after the test above, so that the first enter queues nothing. Once true it stays true,
    // even when the pointer leaves.
    s.positionKnown_ = s.positionKnown_ || s.windows_.Find(surface).view != nullptr;
}

// The comparison lets a leave for an older surface pass without forgetting the one entered since.
// The position is kept, so Position() still answers afterwards.
void SeatInput::PointerLeave(void* data, wl_pointer*, uint32_t, wl_surface* surface) {
    SeatInput& s = Self(data);
    if (s.pointerSurface_ == surface) s.pointerSurface_ = nullptr;
}

void SeatInput::PointerMotion(void* data, wl_pointer*, uint32_t, wl_fixed_t x, wl_fixed_t y) {
    SeatInput& s = Self(data);
    // Without this check Track would leave the position alone and a move to the old place would be
    // queued.
    if (!s.windows_.Find(s.pointerSurface_).view) return;
    s.Track(x, y);
    s.QueueMove();
}

// Only where the mouse is now matters; a burst of motion is one move.
void SeatInput::QueueMove() {
    InputEvent e{.type = InputEvent::Type::MouseMove, .x = position_.x, .y = position_.y};
    // Merging looks at the last event alone, which keeps the order around clicks: move, button
    // down, move stays three events, while move, move, button down becomes two.
    if (!events_.empty() && events_.back().type == InputEvent::Type::MouseMove) {
        events_.back() = e;
    } else {
        events_.push_back(e);
    }
}

// Uses the position from the last enter or motion, since a button event carries no coordinates.
void SeatInput::PointerButton(void* data, wl_pointer*, uint32_t serial, uint32_t, uint32_t button, uint32_t state) {
    SeatInput& s = Self(data);
    const WindowSurfaces::Found found = s.windows_.Find(s.pointerSurface_);
    const uint8_t which = ButtonOf(button);
    if (!found.view || which == kNoButton) return;
    const bool down = state == WL_POINTER_BUTTON_STATE_PRESSED;
    // The press is not queued, so the program sees no button down for a drag. The move request
    // needs the serial of this very press, by which the compositor knows a button is held.
    if (down && which == 0 && found.toplevel && found.captionBar.Holds(s.position_.x, s.position_.y)) {
        // Dragging the caption: the compositor moves the window, and has the
        // pointer until the button goes up.
        found.toplevel->Move(s.globals_.seat, serial);
        return;
    }
    s.events_.push_back(InputEvent{.type = down ? InputEvent::Type::ButtonDown : InputEvent::Type::ButtonUp,
                                   .x = s.position_.x,
                                   .y = s.position_.y,
                                   .button = which});
}

// Returns false when there is no theme, no arrow in it or no buffer, and ApplyCursor then hides
// the cursor. Theme and surface are made at the first need and kept for later calls.
bool SeatInput::ShowArrow() {
    if (!cursorTheme_) cursorTheme_ = wl_cursor_theme_load(nullptr, kCursorSize, globals_.shm);
    wl_cursor* arrow = cursorTheme_ ? wl_cursor_theme_get_cursor(cursorTheme_, "left_ptr") : nullptr;
    if (!arrow || arrow->image_count == 0) return false;
    // The first image alone is used, so an animated arrow stands still.
    wl_cursor_image* image = arrow->images[0];
    // The buffer is owned by the theme and must not be destroyed here.
    wl_buffer* buffer = wl_cursor_image_get_buffer(image);
    if (!buffer) return false;
    if (!cursorSurface_) cursorSurface_ = wl_compositor_create_surface(globals_.compositor);
    wl_surface_attach(cursorSurface_, buffer, 0, 0);
    wl_surface_damage(cursorSurface_, 0, 0, static_cast<int32_t>(image->width), static_cast<int32_t>(image->height));
    wl_surface_commit(cursorSurface_);
    wl_pointer_set_cursor(pointer_, enterSerial_, cursorSurface_, static_cast<int32_t>(image->hotspot_x),
                          static_cast<int32_t>(image->hotspot_y));
    return true;
}

// No cursor over the saver ever (a compositor draws its pointer into
// screenshots otherwise); over other windows the arrow unless the program
// hid it.
void SeatInput::ApplyCursor() {
    // With the pointer over none of our surfaces there is nothing to set; the next enter calls
    // this again and applies the visibility held by then.
    const WindowSurfaces::Found found = windows_.Find(pointerSurface_);
    if (!found.view || !pointer_) return;
    // The order of the tests matters: ShowArrow sets the cursor itself and runs only when the
    // window is not the saver and the cursor is wanted. A null surface hides the pointer.
    if (found.saver || !cursorVisible_ || !ShowArrow()) wl_pointer_set_cursor(pointer_, enterSerial_, nullptr, 0, 0);
}

void SeatInput::SetCursorVisible(bool visible) {
    if (visible == cursorVisible_) return;
    cursorVisible_ = visible;
    ApplyCursor();
}

// --- the keyboard

void SeatInput::Keymap(void* data, wl_keyboard*, uint32_t format, int32_t fd, uint32_t size) {
    // The descriptor is ours from the moment the event arrives, so each path closes it.
    SeatInput& s = Self(data);
    if (format != WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1 || !s.xkb_) {
        close(fd);
        return;
    }
    // A private mapping is required by newer versions of wl_keyboard, where a shared one may fail.
    // It outlives the descriptor closed on the next line.
    void* text = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
    close(fd);
    if (text == MAP_FAILED) return;
    // The size counts the terminating zero, so strnlen finds the text's real length and never
    // reads past the mapping.
    xkb_keymap* keymap = xkb_keymap_new_from_buffer(s.xkb_, static_cast<const char*>(text), strnlen(static_cast<const char*>(text), size),
                                                    XKB_KEYMAP_FORMAT_TEXT_V1, XKB_KEYMAP_COMPILE_NO_FLAGS);
    munmap(text, size);
    // A keymap that does not compile leaves the previous keymap and state in use.
    if (!keymap) return;
    // Every new keymap replaces the last: a virtual keyboard brings its own.
    if (s.state_) xkb_state_unref(s.state_);
    if (s.keymap_) xkb_keymap_unref(s.keymap_);
    s.keymap_ = keymap;
    s.state_ = xkb_state_new(keymap);
    // The held keycode belonged to the old keymap and may mean another key in the new one.
    s.repeatKey_ = 0;
}

void SeatInput::KeyboardEnter(void* data, wl_keyboard*, uint32_t, wl_surface* surface, wl_array*) {
    SeatInput& s = Self(data);
    s.keyboardSurface_ = surface;
    // A leave followed by an enter within one dispatch is a change between our own surfaces, so
    // the pending Deactivate is called off before Catch sees it.
    s.leftSaver_ = false;
    const WindowSurfaces::Found found = s.windows_.Find(surface);
    if (found.toplevel) s.events_.push_back(InputEvent{.type = InputEvent::Type::Activate, .window = found.hwnd});
}

void SeatInput::KeyboardLeave(void* data, wl_keyboard*, uint32_t, wl_surface* surface) {
    SeatInput& s = Self(data);
    // Only noted here, because an enter for another of our surfaces may follow in the same
    // dispatch; Catch decides.
    if (s.windows_.Find(surface).saver) s.leftSaver_ = true;
    if (s.keyboardSurface_ == surface) s.keyboardSurface_ = nullptr;
    // The release of a held key goes to another surface from now on, so the repeat would otherwise
    // run on.
    s.repeatKey_ = 0;
}

// Shared by real key events and by the repeats from Catch; a repeat uses the modifiers as they are
// at that moment. The caller makes sure that state_ is set.
void SeatInput::EmitKey(xkb_keycode_t keycode, bool down) {
    InputEvent e{.type = down ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp};
    e.vk = VirtualKeyOfKeysym(xkb_state_key_get_one_sym(state_, keycode));
    if (down) {
        // The program's character set is ISO 8859-1, the first 256 code points.
        const uint32_t c = xkb_state_key_get_utf32(state_, keycode);
        // For example é is 0xE9 and is passed on, while the euro sign is 0x20AC and leaves ch
        // unset. Zero means that the key gives no character.
        if (c > 0 && c <= 0xFF) e.ch = static_cast<uint8_t>(c);
    }
    // The query returns -1 when the keymap has no such modifier, hence the comparison with zero.
    e.shift = xkb_state_mod_name_is_active(state_, XKB_MOD_NAME_SHIFT, XKB_STATE_MODS_EFFECTIVE) > 0;
    e.ctrl = xkb_state_mod_name_is_active(state_, XKB_MOD_NAME_CTRL, XKB_STATE_MODS_EFFECTIVE) > 0;
    e.alt = xkb_state_mod_name_is_active(state_, XKB_MOD_NAME_ALT, XKB_STATE_MODS_EFFECTIVE) > 0;
    events_.push_back(e);
}

void SeatInput::Key(void* data, wl_keyboard*, uint32_t, uint32_t, uint32_t key, uint32_t state) {
    SeatInput& s = Self(data);
    if (!s.state_) return;
    const xkb_keycode_t keycode = key + 8;  // evdev codes are X keycodes less 8
    const bool down = state == WL_KEYBOARD_KEY_STATE_PRESSED;
    s.EmitKey(keycode, down);
    // The latest repeating key takes over from the one before. A key that does not repeat,
    // commonly Shift, leaves the held one repeating, and so does the release of any other key.
    if (down && s.repeatRate_ > 0 && xkb_keymap_key_repeats(s.keymap_, keycode)) {
        s.repeatKey_ = keycode;
        s.nextRepeat_ = MonotonicMilliseconds() + static_cast<uint32_t>(s.repeatDelay_);
    } else if (!down && keycode == s.repeatKey_) {
        s.repeatKey_ = 0;
    }
}

// The compositor does the bookkeeping of modifiers, so its masks are copied as they are. The group
// goes in as the locked layout, with zero for the depressed and latched ones.
void SeatInput::Modifiers(void* data, wl_keyboard*, uint32_t, uint32_t depressed, uint32_t latched, uint32_t locked,
                          uint32_t group) {
    SeatInput& s = Self(data);
    if (s.state_) xkb_state_update_mask(s.state_, depressed, latched, locked, 0, 0, group);
}

void SeatInput::RepeatInfo(void* data, wl_keyboard*, int32_t rate, int32_t delay) {
    SeatInput& s = Self(data);
    s.repeatRate_ = rate;
    s.repeatDelay_ = delay;
    // A rate of zero turns repeating off. Clearing the key here also keeps Catch from dividing by
    // zero.
    if (rate <= 0) s.repeatKey_ = 0;
}

std::optional<uint32_t> SeatInput::NextRepeat() const {
    // Zero can stand for no key, since Key adds 8 and the keycodes start there.
    if (!repeatKey_) return std::nullopt;
    return nextRepeat_;
}

void SeatInput::Catch(uint32_t now) {
    // The signed difference survives the wrap of the 32-bit clock: with nextRepeat_ at 0xFFFFFFF0
    // and now at 0x10 it is 32, so the repeat is due.
    if (repeatKey_ && state_ && static_cast<int32_t>(now - nextRepeat_) >= 0) {
        EmitKey(repeatKey_, true);
        const uint32_t interval = static_cast<uint32_t>(1000 / repeatRate_);
        // Counting from the due time keeps the rate steady. At 25 a second the interval is 40: due
        // at 1000 and caught at 1010, the next is at 1040; caught at 1100, 1040 has passed too, so
        // the next is at 1140.
        nextRepeat_ += interval;
        // A program that was busy gets one repeat, not a burst.
        if (static_cast<int32_t>(now - nextRepeat_) >= 0) nextRepeat_ = now + interval;
    }
    // Queued only if the saver lost the keyboard and no surface of ours has gained it since.
    if (leftSaver_ && !keyboardSurface_) events_.push_back(InputEvent{.type = InputEvent::Type::Deactivate});
    leftSaver_ = false;
}

}  // namespace plat
