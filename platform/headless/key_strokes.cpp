// key_strokes.cpp — script key names and typed characters to key events.
#include "headless/key_strokes.h"

#include <strings.h>

#include <array>
#include <cctype>

#include "win16/user.h"

namespace plat {
namespace {

// Turns script key names and typed characters into KeyStroke values. A name loses its modifier
// prefixes first; the rest is then matched as a letter, a digit, a table entry or a function key,
// and the character is worked out last, from the key and its modifiers together. A typed character
// goes the other way, from its code straight to a key, without these helpers. No state is kept
// between calls.
struct NamedKey {
    const char* name;
    uint16_t vk;
    uint8_t ch;
};

constexpr std::array<NamedKey, 15> kNamedKeys{{
    {"Enter", VK_RETURN, '\r'},
    {"Escape", VK_ESCAPE, 0x1B},
    {"Tab", VK_TAB, '\t'},
    {"Space", VK_SPACE, ' '},
    {"Backspace", VK_BACK, '\b'},
    {"Delete", VK_DELETE, 0},
    {"Home", VK_HOME, 0},
    {"End", VK_END, 0},
    {"Left", VK_LEFT, 0},
    {"Right", VK_RIGHT, 0},
    {"Up", VK_UP, 0},
    {"Down", VK_DOWN, 0},
    {"PageUp", VK_PRIOR, 0},
    {"PageDown", VK_NEXT, 0},
    {"Insert", VK_INSERT, 0},
}};

// What the digit keys give with shift on the US layout, the one we model.
constexpr char kShiftedDigits[] = ")!@#$%^&*(";

// Removes the prefix only when something follows it: a bare "shift+" stays whole and later fails
// as an unknown key.
bool TakePrefix(std::string& name, const char* prefix) {
    size_t n = std::char_traits<char>::length(prefix);
    if (name.size() <= n || strncasecmp(name.c_str(), prefix, n) != 0) return false;
    name.erase(0, n);
    return true;
}

// F1..F12, without leading zeros.
std::optional<KeyStroke> FunctionKey(const std::string& name) {
    if (name.size() < 2 || name.size() > 3 || std::toupper(static_cast<unsigned char>(name[0])) != 'F' || name[1] == '0')
        return std::nullopt;
    int n = 0;
    for (size_t i = 1; i < name.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(name[i]))) return std::nullopt;
        n = n * 10 + (name[i] - '0');
    }
    // F12 gives n = 12 and passes, F13 is refused. The first digit is not 0, so n is at least 1
    // and the code below never falls under VK_F1.
    if (n > VK_F12 - VK_F1 + 1) return std::nullopt;
    return KeyStroke{static_cast<uint16_t>(VK_F1 + n - 1), 0};
}

std::optional<KeyStroke> BareKey(const std::string& name) {
    if (name.size() == 1 && std::isalpha(static_cast<unsigned char>(name[0]))) {
        // The virtual-key code of a letter is its upper-case ASCII code, while ch starts as the
        // lower-case one until the modifiers are applied.
        char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
        return KeyStroke{static_cast<uint16_t>(upper), static_cast<uint8_t>(std::tolower(upper))};
    }
    if (name.size() == 1 && std::isdigit(static_cast<unsigned char>(name[0]))) {
        return KeyStroke{static_cast<uint16_t>(name[0]), static_cast<uint8_t>(name[0])};
    }
    for (const NamedKey& key : kNamedKeys) {
        if (strcasecmp(name.c_str(), key.name) == 0) return KeyStroke{key.vk, key.ch};
    }
    return FunctionKey(name);
}

// The character a key gives under its modifiers: shift selects the upper
// case or the shifted digit, ctrl turns letters into control codes and
// silences the rest.
uint8_t CharacterUnderModifiers(const KeyStroke& key) {
    bool letter = key.vk >= 'A' && key.vk <= 'Z';
    bool digit = key.vk >= '0' && key.vk <= '9';
    // Ctrl is tested before shift and so wins: ctrl+a and ctrl+shift+a both give 0x41 & 0x1F = 1,
    // and ctrl+Enter gives 0.
    if (key.ctrl) return letter ? static_cast<uint8_t>(key.vk & 0x1F) : 0;
    if (key.shift && letter) return static_cast<uint8_t>(key.vk);
    if (key.shift && digit) return static_cast<uint8_t>(kShiftedDigits[key.vk - '0']);
    return key.ch;
}

}  // namespace

std::optional<KeyStroke> KeyStrokeForName(const std::string& fullName) {
    std::string name = fullName;
    bool shift = false, ctrl = false, alt = false;
    // Takes prefixes in any order, repeats included: "alt+ctrl+a" loses alt+ in the first pass and
    // ctrl+ in the second, and the third finds none and ends the loop.
    for (bool again = true; again;) {
        again = false;
        if (TakePrefix(name, "shift+")) again = shift = true;
        if (TakePrefix(name, "ctrl+")) again = ctrl = true;
        if (TakePrefix(name, "alt+")) again = alt = true;
    }
    if (name.empty()) return std::nullopt;
    std::optional<KeyStroke> key = BareKey(name);
    if (!key) return std::nullopt;
    key->shift = shift;
    key->ctrl = ctrl;
    key->alt = alt;
    key->ch = CharacterUnderModifiers(*key);
    return key;
}

std::optional<KeyStroke> KeyStrokeForCharacter(uint8_t ch) {
    if (ch >= 'a' && ch <= 'z') return KeyStroke{static_cast<uint16_t>(ch - 'a' + 'A'), ch};
    if (ch >= 'A' && ch <= 'Z') return KeyStroke{ch, ch, true};
    if (ch >= '0' && ch <= '9') return KeyStroke{ch, ch};
    if (ch == ' ') return KeyStroke{VK_SPACE, ch};
    if (ch == '\t') return KeyStroke{VK_TAB, ch};
    bool control = ch < 0x20 || (ch >= 0x7F && ch < 0xA0);
    if (control) return std::nullopt;
    // Such a key carries no shift, so a typed '!' is not equal to the stroke of the name shift+1.
    return KeyStroke{VK_OEM_CHAR, ch};
}

}  // namespace plat
