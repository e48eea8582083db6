// key_strokes.h — keys and characters of the headless script as the key
// events a keyboard would send: virtual-key code, the ANSI character the key
// produces with its shift state, and the modifiers held.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace plat {

struct KeyStroke {
    uint16_t vk = 0;
    uint8_t ch = 0;  // 0: the key produces no character
    bool shift = false, ctrl = false, alt = false;
    friend bool operator==(const KeyStroke&, const KeyStroke&) = default;
};

// A key name: a letter, a digit, Enter, Escape, Tab, Space, Backspace, Delete,
// Insert, Home, End, PageUp, PageDown, Left, Right, Up, Down or F1..F12 (names
// in any case), after any of the prefixes shift+, ctrl+ and alt+. Nothing for
// an unknown name.
std::optional<KeyStroke> KeyStrokeForName(const std::string& name);

// The key that types an ANSI (ISO 8859-1) character. Nothing for control
// characters other than tab.
std::optional<KeyStroke> KeyStrokeForCharacter(uint8_t ch);

}  // namespace plat
