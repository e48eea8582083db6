// strings_test.cpp — KERNEL's string calls and the ISO 8859-1 case rule.
#include <cstring>
#include <gtest/gtest.h>
#include <string>

#include "win16.h"

namespace {

// Checks the string calls against tables of inputs and expected results: case mapping, bounded
// copying, comparison and number formatting. The rows pair ordinary values with the points where a
// rule changes, such as the ends of the letter ranges, sizes of zero and below, null pointers and
// the limits of a 16-bit integer.
struct CaseRow {
    unsigned char small, capital;  // equal where the byte has no partner
};

// The edges of every range of the rule, and the bytes it leaves alone.
const CaseRow kCaseRows[] = {
    {'a', 'A'}, {'z', 'Z'}, {0xE0, 0xC0}, {0xE9, 0xC9}, {0xF6, 0xD6}, {0xF8, 0xD8}, {0xFE, 0xDE},
    {0xF7, 0xF7},  // division sign
    {0xD7, 0xD7},  // multiplication sign
    {0xDF, 0xDF},  // sharp s: no capital in the set
    {0xFF, 0xFF},  // y diaeresis: its capital is not in the set
    {'@', '@'},   {'[', '['},   {'`', '`'},   {'{', '{'},   {'0', '0'},   {0xBF, 0xBF}, {0x80, 0x80},
};

TEST(AnsiCaseTest, UpperAndLowerFollowIso8859_1) {
    for (const CaseRow& row : kCaseRows) {
        // The case calls change the string in place, so each byte is put in a writable string of
        // its own.
        char up[2] = {static_cast<char>(row.small), 0};
        char down[2] = {static_cast<char>(row.capital), 0};
        // Plain char may be signed, and 0xC0 would then compare as -64 and not as 192; the cast
        // prevents that.
        EXPECT_EQ(static_cast<unsigned char>(AnsiUpper(up)[0]), row.capital) << int(row.small);
        EXPECT_EQ(static_cast<unsigned char>(AnsiLower(down)[0]), row.small) << int(row.capital);
    }
}

TEST(AnsiCaseTest, EveryByteKeepsItsPlaceAndLengthInAString) {
    char all[256];
    // Bytes 1 to 255 go to places 0 to 254; 0 is left out because it would end the string.
    for (int i = 1; i < 256; ++i) all[i - 1] = static_cast<char>(i);
    all[255] = '\0';
    AnsiUpper(all);
    EXPECT_EQ(std::strlen(all), 255u);
    for (int i = 1; i < 256; ++i) {
        char one[2] = {static_cast<char>(i), 0};
        // Each byte must map the same alone as among its neighbours.
        EXPECT_EQ(all[i - 1], AnsiUpper(one)[0]) << i;
    }
}

TEST(AnsiCaseTest, NullIsRefused) {
    EXPECT_EQ(AnsiUpper(nullptr), nullptr);
    EXPECT_EQ(AnsiLower(nullptr), nullptr);
}

struct CopyRow {
    const char* src;
    // Room in the destination with the NUL counted: 5 takes "pass" from "password", 1 takes only
    // the NUL, and 0 or less takes nothing.
    int16_t cchMax;
    const char* expected;  // nullptr: the destination is left untouched
};

const CopyRow kCopyRows[] = {
    {"password", 5, "pass"}, {"abc", 4, "abc"}, {"abc", 3, "ab"}, {"abc", 100, "abc"},
    {"abc", 1, ""},          {"", 8, ""},       {"abc", 0, nullptr}, {"abc", -7, nullptr},
};

TEST(LstrcpynTest, CopiesAtMostCchMaxMinusOneAndNeverWritesBeyond) {
    for (const CopyRow& row : kCopyRows) {
        char buf[16];
        std::memset(buf, 0x55, sizeof buf);
        // The destination comes back even when nothing was copied into it.
        EXPECT_EQ(lstrcpyn(buf, row.src, row.cchMax), buf);
        if (row.expected) {
            EXPECT_STREQ(buf, row.expected) << row.src << " " << row.cchMax;
        }
        // The copied characters and their NUL, or 0 for an untouched buffer. The fill must survive
        // from there on, so "abc" with room for 100 may not be padded with NULs as strncpy would
        // do.
        size_t written = row.expected ? std::strlen(row.expected) + 1 : 0;
        for (size_t i = written; i < sizeof buf; ++i) EXPECT_EQ(buf[i], 0x55) << row.src << " byte " << i;
    }
}

TEST(StringCallsTest, CopyConcatenateAndLength) {
    char buf[32];
    EXPECT_EQ(lstrcpy(buf, "Screen "), buf);
    EXPECT_EQ(lstrcat(buf, "Saver"), buf);
    EXPECT_STREQ(buf, "Screen Saver");
    EXPECT_EQ(lstrlen(buf), 12);
    EXPECT_EQ(lstrlen(""), 0);
    EXPECT_EQ(lstrlen(nullptr), 0);
    EXPECT_EQ(lstrcpy(nullptr, "x"), nullptr);
    // A null source makes the result null, although the destination itself is valid.
    EXPECT_EQ(lstrcat(buf, nullptr), nullptr);
}

TEST(StringCallsTest, LengthOfAStringBeyondInt16IsCapped) {
    std::string huge(40000, 'x');
    // The greatest int16_t; simply cutting 40000 to 16 bits would give 40000 - 65536 = -25536.
    EXPECT_EQ(lstrlen(huge.c_str()), 32767);
}

struct CompareRow {
    const char* a;
    const char* b;
    int exact;  // sign of lstrcmp
    int blind;  // sign of lstrcmpi
};

// "abc" sorts after "ABC" because small letters have the higher codes. A null string counts as
// empty: equal to "" and below "a".
const CompareRow kCompareRows[] = {
    {"abc", "abc", 0, 0},     {"abc", "ABC", 1, 0},          {"abc", "abd", -1, -1},
    {"ab", "abc", -1, -1},    {"\xe9t\xe9", "\xc9T\xc9", 1, 0},  // é vs É
    {"\xdf", "\xff", -1, -1}, {"\x80", "a", 1, 1},           // bytes compare unsigned
    {"", nullptr, 0, 0},      {nullptr, "a", -1, -1},
};

TEST(StringCallsTest, CompareExactAndWithoutCase) {
    for (const CompareRow& row : kCompareRows) {
        int exact = lstrcmp(row.a, row.b), blind = lstrcmpi(row.a, row.b);
        // Reduces the result to -1, 0 or 1, since only its sign is expected. The null checks keep
        // a null pointer out of the message stream.
        EXPECT_EQ((exact > 0) - (exact < 0), row.exact) << (row.a ? row.a : "NULL") << " " << (row.b ? row.b : "NULL");
        EXPECT_EQ((blind > 0) - (blind < 0), row.blind) << (row.a ? row.a : "NULL") << " " << (row.b ? row.b : "NULL");
    }
}

struct ItoaRow {
    int16_t value;
    int16_t radix;
    const char* text;
};

// Only radix 10 shows a sign; radix 16 shows the 16-bit pattern, so -1 is ffff. Radixes 1 and 37
// lie just outside 2 to 36 and give an empty string.
const ItoaRow kItoaRows[] = {
    {0, 10, "0"},      {1, 10, "1"},       {2, 10, "2"},      {-5, 10, "-5"},   {32767, 10, "32767"},
    {-32768, 10, "-32768"}, {255, 16, "ff"}, {-1, 16, "ffff"}, {5, 2, "101"},   {7, 1, ""},
    {7, 37, ""},
};

TEST(ItoaTest, SignedDecimalAndUnsignedOtherRadixes) {
    for (const ItoaRow& row : kItoaRows) {
        char buf[20];
        // The fill leaves no NUL in the buffer, so the empty text expected for a refused radix
        // must have been written by the call.
        std::memset(buf, 'x', sizeof buf);
        EXPECT_EQ(itoa(row.value, buf, row.radix), buf);
        EXPECT_STREQ(buf, row.text) << row.value << " radix " << row.radix;
    }
    EXPECT_EQ(itoa(1, nullptr, 10), nullptr);
}

}  // namespace
