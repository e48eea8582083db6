// key_strokes_test.cpp — key names and typed characters as key events, and
// the UTF-8 of script text as ISO 8859-1.
#include "headless/key_strokes.h"

#include <gtest/gtest.h>

#include "escaped.h"
#include "kernel/utf8_latin1.h"
#include "win16.h"

namespace plat {
namespace {

// The braces in the table fill a KeyStroke in the order key code, character, shift, ctrl, alt;
// flags left out are false.
struct NamedCase {
    const char* name;
    KeyStroke key;
};

// GoogleTest finds this overload through the type's namespace and prints the key name in its
// messages in place of the raw bytes of the struct.
void PrintTo(const NamedCase& c, std::ostream* os) { *os << c.name; }

class KeyNames : public testing::TestWithParam<NamedCase> {};

TEST_P(KeyNames, GiveTheKeyAndItsCharacter) {
    std::optional<KeyStroke> key = KeyStrokeForName(GetParam().name);
    // Has to be an ASSERT: reading an empty optional on the next line would be undefined.
    ASSERT_TRUE(key.has_value());
    EXPECT_EQ(*key, GetParam().key);
}

// Names and modifiers are matched in any case, so "A" gives a small 'a' and only shift makes the
// capital. Ctrl with a letter gives its control character, 0x03 for C, while ctrl+5 gives none.
// Shift+2 gives '@', as on a US keyboard. "F" alone is the letter key, and VK_F1 + 3 is F4.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyNames,
    testing::Values(NamedCase{"a", {'A', 'a'}}, NamedCase{"A", {'A', 'a'}}, NamedCase{"shift+a", {'A', 'A', true}},
                    NamedCase{"ctrl+c", {'C', 0x03, false, true}}, NamedCase{"alt+o", {'O', 'o', false, false, true}},
                    NamedCase{"SHIFT+alt+x", {'X', 'X', true, false, true}}, NamedCase{"7", {'7', '7'}},
                    NamedCase{"shift+2", {'2', '@', true}}, NamedCase{"ctrl+5", {'5', 0, false, true}},
                    NamedCase{"Enter", {VK_RETURN, '\r'}}, NamedCase{"escape", {VK_ESCAPE, 0x1B}},
                    NamedCase{"shift+Tab", {VK_TAB, '\t', true}}, NamedCase{"Space", {VK_SPACE, ' '}},
                    NamedCase{"Backspace", {VK_BACK, '\b'}}, NamedCase{"Delete", {VK_DELETE, 0}},
                    NamedCase{"Home", {VK_HOME, 0}}, NamedCase{"End", {VK_END, 0}}, NamedCase{"Left", {VK_LEFT, 0}},
                    NamedCase{"Right", {VK_RIGHT, 0}}, NamedCase{"Up", {VK_UP, 0}}, NamedCase{"Down", {VK_DOWN, 0}},
                    NamedCase{"PageUp", {VK_PRIOR, 0}}, NamedCase{"pagedown", {VK_NEXT, 0}},
                    NamedCase{"Insert", {VK_INSERT, 0}}, NamedCase{"F1", {VK_F1, 0}}, NamedCase{"f12", {VK_F12, 0}}, NamedCase{"F", {'F', 'f'}},
                    NamedCase{"alt+F4", {VK_F1 + 3, 0, false, false, true}}));

TEST(KeyNames, UnknownNamesAreRefused) {
    // Function keys run from F1 to F12 without leading zeros, a modifier needs a key after it, and
    // a plus is the only joint. Characters without a key name of their own, such as the semicolon,
    // are refused here although text can contain them.
    for (const char* name : {"", "Foo", "F0", "F13", "F01", "F1x", "shift+", "shift", "ctrl+shift+", "+a", "ab",
                             "shift-a", "\xC3\xA9", ";"}) {
        EXPECT_FALSE(KeyStrokeForName(name).has_value()) << name;
    }
}

// The character is one byte of ISO 8859-1, so 0xE9 stands for an accented e and not for part of a
// UTF-8 sequence.
struct CharacterCase {
    uint8_t ch;
    KeyStroke key;
};

// Written as an int because a uint8_t would go to the stream as a raw character.
void PrintTo(const CharacterCase& c, std::ostream* os) { *os << "character " << int{c.ch}; }

class TypedCharacters : public testing::TestWithParam<CharacterCase> {};

TEST_P(TypedCharacters, AreTypedOnTheirKey) {
    std::optional<KeyStroke> key = KeyStrokeForCharacter(GetParam().ch);
    ASSERT_TRUE(key.has_value());
    EXPECT_EQ(*key, GetParam().key);
}

// Letters, digits, blank and tab have a key code of their own. The others here share VK_OEM_CHAR,
// and only the character tells them apart. A capital brings shift with it, but '*' does not. 0xA0
// is the first character after the upper control range.
INSTANTIATE_TEST_SUITE_P(Characters, TypedCharacters,
                         testing::Values(CharacterCase{'q', {'Q', 'q'}}, CharacterCase{'Q', {'Q', 'Q', true}},
                                         CharacterCase{'0', {'0', '0'}}, CharacterCase{' ', {VK_SPACE, ' '}},
                                         CharacterCase{'\t', {VK_TAB, '\t'}}, CharacterCase{'*', {VK_OEM_CHAR, '*'}},
                                         CharacterCase{0xE9, {VK_OEM_CHAR, 0xE9}},
                                         CharacterCase{0xA0, {VK_OEM_CHAR, 0xA0}}));

TEST(TypedCharacters, ControlCharactersCannotBeTyped) {
    // Takes in both ends of the range 0x80 to 0x9F. 0x0D is refused as text although the key named
    // Enter carries it, so a script has to press Enter by name.
    for (uint8_t ch : {0x00, 0x0A, 0x0D, 0x1B, 0x7F, 0x80, 0x9F}) {
        EXPECT_FALSE(KeyStrokeForCharacter(ch).has_value()) << int{ch};
    }
}

struct Utf8Case {
    const char* utf8;
    const char* latin1;  // nullptr: refused
};

void PrintTo(const Utf8Case& c, std::ostream* os) { *os << Escaped(c.utf8); }

class Utf8Text : public testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8Text, BecomesIso8859_1OrIsRefused) {
    std::string latin1, error;
    bool ok = Utf8ToLatin1(GetParam().utf8, &latin1, &error);
    if (GetParam().latin1) {
        ASSERT_TRUE(ok) << error;
        EXPECT_EQ(latin1, GetParam().latin1);
    } else {
        EXPECT_FALSE(ok);
        // A refusal must also give its reason, since the script parser passes that text on to the
        // user.
        EXPECT_FALSE(error.empty());
    }
}

// Two bytes carry 5 and 6 bits: C3 A9 is 3 * 64 + 0x29 = 0xE9, and C3 BF is 3 * 64 + 0x3F = 0xFF,
// the last character that fits in one byte.
INSTANTIATE_TEST_SUITE_P(
    Text, Utf8Text,
    testing::Values(Utf8Case{"plain", "plain"}, Utf8Case{"caf\xC3\xA9", "caf\xE9"}, Utf8Case{"\xC3\xBF", "\xFF"},
                    Utf8Case{"\xC2\xA0", "\xA0"},
                    Utf8Case{"\xE2\x82\xAC", nullptr},      // the euro sign is not in ISO 8859-1
                    Utf8Case{"\xE9", nullptr},              // a bare ISO 8859-1 byte
                    Utf8Case{"\xC3", nullptr},              // cut short
                    Utf8Case{"\xC1\xA9", nullptr},          // overlong
                    Utf8Case{"\xE0\x80\xA9", nullptr},      // overlong
                    Utf8Case{"\x80", nullptr},              // stray continuation
                    Utf8Case{"\xF5\x80\x80\x80", nullptr},  // beyond U+10FFFF
                    Utf8Case{"\xF0\x9F\x98\x80", nullptr}));

TEST(Utf8Text, NamesTheCharacterThatIsMissing) {
    std::string latin1, error;
    // The three bytes carry 4, 6 and 6 bits: 0x2000 + 0x80 + 0x2C = 0x20AC. The 'a' before them
    // does not save the text; one character that does not fit refuses the whole.
    ASSERT_FALSE(Utf8ToLatin1("a\xE2\x82\xAC", &latin1, &error));
    EXPECT_EQ(error, "the character U+20AC is not in ISO 8859-1");
}

}  // namespace
}  // namespace plat
