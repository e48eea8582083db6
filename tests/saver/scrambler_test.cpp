// scrambler_test.cpp — ENCRYPT and XORPROC: the forms stored passwords depend
// on, and the properties callers rely on.
#include "scrambler.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

// Checks ENCRYPT, which scrambles a NUL-terminated buffer in place, and XORPROC, which changes a
// single byte. All the ENCRYPT tests but the empty-text one go through Scrambled, which copies the
// text into a zeroed buffer of at least SCRAMBLE_LIMIT + 1 bytes and reads the result back up to
// its first NUL. A NUL inside a form would therefore come back as a shorter string, which is what
// the length checks look for. Fixed forms guard the stored passwords, while seeded random texts
// check general properties.
std::string Scrambled(const std::string& text) {
    std::vector<char> buffer(std::max<size_t>(text.size() + 1, SCRAMBLE_LIMIT + 1), '\0');
    std::memcpy(buffer.data(), text.c_str(), text.size() + 1);
    ENCRYPT(buffer.data());
    return std::string(buffer.data());
}

// Restates the exclusion rule apart from the scrambler, so a change there shows up here. Between
// 0x7F and 0x9F only 0x91 and 0x92 are permitted.
bool Excluded(uint8_t b) {
    return b <= 0x20 || b == 0x3D || b == 0x5B || b == 0x5D || (b >= 0x7F && b <= 0x90) || (b >= 0x93 && b <= 0x9F);
}

// Stored passwords were scrambled into these forms; they must never change.
struct FormCase {
    std::string typed, form;
};
std::ostream& operator<<(std::ostream& os, const FormCase& c) { return os << ::testing::PrintToString(c.typed); }

class StoredForm : public ::testing::TestWithParam<FormCase> {};

TEST_P(StoredForm, StaysTheSame) { EXPECT_EQ(Scrambled(GetParam().typed), GetParam().form); }

// The fourth text has exactly 20 characters, the longest that is scrambled whole; the last one has
// bytes above 0x7F.
INSTANTIATE_TEST_SUITE_P(
    Passwords, StoredForm,
    ::testing::Values(FormCase{"ab", "\x41\xE5"}, FormCase{"PASSWORD", "\x49\xFC\xF6\x58\xA7\xA9\x4D\xF6"},
                      FormCase{"Velkora 3.1", "\x4E\xF6\xF7\x47\xB5\xAB\x43\xE4\xC3\xF0\xDE"},
                      FormCase{"stereogram-depth-01x",
                               "\xE6\x50\xA6\xA9\x4B\xFB\xF7\x5A\xB7\x30\xD6\x4F\x6F\x26\x62\x36\x7E\xF6\xA8\xD6"},
                      FormCase{"\xE9t\xE9", "\x2C\x2C\x57"}));

struct StepCase {
    uint8_t value, byte, expected;
};
std::ostream& operator<<(std::ostream& os, const StepCase& c) {
    return os << "value=" << +c.value << " byte=" << +c.byte;
}

class Xorproc : public ::testing::TestWithParam<StepCase> {};

TEST_P(Xorproc, KeepsTheByteWhenTheOutcomeIsExcluded) {
    const StepCase& c = GetParam();
    uint8_t byte = c.byte;
    XORPROC(c.value, &byte);
    EXPECT_EQ(byte, c.expected);
}

// With byte 0x41, value 0x7C would give 0x3D, so 0x41 stays; value 0x7F gives 0x3E, which is
// stored. The last row starts from a blank, itself excluded, and 0xDF still turns it into 0xFF.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, Xorproc,
    ::testing::Values(StepCase{0x01, 0x41, 0x40}, StepCase{0x41, 0x41, 0x41},  // NUL
                      StepCase{0x61, 0x41, 0x41}, StepCase{0x60, 0x41, 0x21},  // blank; '!' allowed
                      StepCase{0x7C, 0x41, 0x41}, StepCase{0x7F, 0x41, 0x3E},  // '='; '>' allowed
                      StepCase{0x1A, 0x41, 0x41}, StepCase{0x1D, 0x41, 0x5C},  // '['; '\' allowed
                      StepCase{0x1C, 0x41, 0x41}, StepCase{0x1F, 0x41, 0x5E},  // ']'; '^' allowed
                      StepCase{0x3E, 0x41, 0x41}, StepCase{0x3F, 0x41, 0x7E},  // DEL; '~' allowed
                      StepCase{0xD1, 0x41, 0x41}, StepCase{0xD0, 0x41, 0x91},  // 0x90; 0x91 allowed
                      StepCase{0xD3, 0x41, 0x92}, StepCase{0xD2, 0x41, 0x41},  // 0x92 allowed; 0x93
                      StepCase{0xDE, 0x41, 0x41}, StepCase{0xE1, 0x41, 0xA0},  // 0x9F; 0xA0 allowed
                      StepCase{0x00, 0x20, 0x20}, StepCase{0xDF, 0x20, 0xFF}));

// The length is drawn once and may be 0. Rejected bytes are drawn again rather than counted, and
// NUL is outside the range, so the text has exactly the drawn length.
std::string RandomText(std::mt19937& gen, int maxLength, bool permittedOnly) {
    std::uniform_int_distribution<int> length(0, maxLength), byte(1, 255);
    std::string text;
    for (int n = length(gen); (int)text.size() < n;) {
        int b = byte(gen);
        if (!permittedOnly || !Excluded((uint8_t)b)) text.push_back((char)b);
    }
    return text;
}

TEST(Encrypt, PermittedTextGivesNoExcludedByte) {
    std::mt19937 gen(1);
    for (int i = 0; i < 20000; i++) {
        std::string text = RandomText(gen, 30, true);
        std::string form = Scrambled(text);
        // Lengths run to 30, past the limit of 20, so the cut is checked here too.
        ASSERT_EQ(form.size(), std::min<size_t>(text.size(), SCRAMBLE_LIMIT)) << text;
        for (char ch : form) ASSERT_FALSE(Excluded((uint8_t)ch)) << "from " << text;
    }
}

// Blanks and other excluded bytes may stay as typed, but nothing becomes NUL.
TEST(Encrypt, AnyTextKeepsItsLength) {
    std::mt19937 gen(2);
    for (int i = 0; i < 20000; i++) {
        std::string text = RandomText(gen, 30, false);
        ASSERT_EQ(Scrambled(text).size(), std::min<size_t>(text.size(), SCRAMBLE_LIMIT)) << text;
    }
}

// Lengths start at 2 because a single character is not scrambled, so "a" and "A" keep different
// forms. The accented letters listed all have their capital 0x20 below, as 0xE9 has 0xC9; 0xF7 and
// 0xFF have none and must stay out of the list.
TEST(Encrypt, LetterCaseDoesNotMatterFromTwoCharacters) {
    const std::string small = "abcdefghijklmnopqrstuvwxyz\xE0\xE9\xF6\xF8\xFE";
    std::mt19937 gen(3);
    std::uniform_int_distribution<size_t> pick(0, small.size() - 1);
    std::uniform_int_distribution<int> length(2, SCRAMBLE_LIMIT);
    for (int i = 0; i < 2000; i++) {
        std::string lower, upper;
        for (int n = length(gen); (int)lower.size() < n;) {
            char ch = small[pick(gen)];
            lower.push_back(ch);
            upper.push_back((char)((uint8_t)ch - 0x20));  // the ISO 8859-1 capital
        }
        ASSERT_EQ(Scrambled(lower), Scrambled(upper)) << lower;
    }
}

class OneCharacter : public ::testing::TestWithParam<std::string> {};

TEST_P(OneCharacter, IsLeftAsTyped) { EXPECT_EQ(Scrambled(GetParam()), GetParam()); }

INSTANTIATE_TEST_SUITE_P(Characters, OneCharacter, ::testing::Values("a", "Z", "7", " ", "=", "\xE9"));

// Of 25 letters typed, the last five change nothing, and the form ends after the 20th.
TEST(Encrypt, OnlyTheFirst20CharactersCount) {
    const std::string typed = "abcdefghijklmnopqrstuvwxy";
    EXPECT_EQ(Scrambled(typed), Scrambled(typed.substr(0, 20)));
    EXPECT_EQ(Scrambled(typed).size(), 20u);
}

// Works on its own buffer filled with 'x', since a stray NUL written past the terminator would not
// show in the zeroed one of Scrambled.
TEST(Encrypt, EmptyTextLeavesTheBufferUntouched) {
    char buffer[SCRAMBLE_LIMIT + 1];
    std::memset(buffer, 'x', sizeof buffer);
    buffer[0] = '\0';
    ENCRYPT(buffer);
    EXPECT_EQ(buffer[0], '\0');
    for (size_t i = 1; i < sizeof buffer; i++) EXPECT_EQ(buffer[i], 'x') << i;
}

// The second check makes sure the form is more than the text in capitals.
TEST(Encrypt, SameTextSameForm) {
    EXPECT_EQ(Scrambled("Secret 42"), Scrambled("Secret 42"));
    EXPECT_NE(Scrambled("Secret 42"), "SECRET 42");
}

}  // namespace
