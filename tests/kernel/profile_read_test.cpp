// profile_read_test.cpp — how private profiles are read: names without case,
// blanks, quotes, duplicates, integers, line ends and odd bytes.
#include <cstring>
#include <gtest/gtest.h>
#include <string>

#include "kernel/windows_directory.h"
#include "kernel_test_dir.h"
#include "run_program.h"
#include "win16.h"

namespace {

// Writes profiles of known content into a temporary Windows directory and reads them back through
// GetPrivateProfileString and GetPrivateProfileInt. A table holds the parsing rules, one file and
// one lookup to a row; the tests after it cover missing files, names with a directory, buffer
// bounds and the listing of keys. Where a bound matters, the buffer is filled with a marker byte
// first, so that a write past the end shows.
constexpr const char* kIni = "CONTROL.INI";
// Not 0, so that a value which parses to 0, such as abc, can be told from a missing or empty one,
// which gives 7.
constexpr int16_t kIntDefault = 7;
// No row's file holds this text, so getting it back means the key was not found, as opposed to
// found and empty.
constexpr const char* kTextDefault = "<default>";

// One file and one lookup in it, made both as text and as a number. The two can disagree: an empty
// value gives "" as text but the default as a number.
struct ReadRow {
    const char* name;
    std::string file;
    const char* section;
    const char* key;
    std::string text;  // what GetPrivateProfileString gives, bound 200
    // The low 16 bits taken as unsigned: -5 is expected as 65536 - 5 = 65531, and 65537 as 1.
    UINT number;       // what GetPrivateProfileInt gives, default 7
};

// 1048576 characters, more than a 16-bit length can count. It must stand above kReadRows, whose
// initialiser uses it.
const std::string kMegabyte(1 << 20, 'q');

// The bytes of a literal, NULs included.
template <size_t N>
std::string Bytes(const char (&s)[N]) {
    // N counts the literal's closing NUL, so N - 1 drops that one and keeps those inside; a string
    // built from the bare pointer would end at the first NUL.
    return std::string(s, N - 1);
}

// Text without leading digits gives the number 0, not the default, and "- 3" does too because the
// blank ends the number right after the sign. Of sections with the same name only the first is
// searched, so L in a second [s] is not found. Quotes are removed only as a matching pair, and
// blanks inside them stay.
const ReadRow kReadRows[] = {
    {"written spelling read back", "[Screen Saver.Stereogram]\nUseBitMap=1\n", "Screen Saver.Stereogram", "UseBitmap",
     "1", 1},
    {"section without case", "[screen saver.STEREOGRAM]\nUseBitmap=1\n", "Screen Saver.Stereogram", "UseBitmap", "1",
     1},
    {"ANSI capitals in names", "[\xc9T\xc9]\nCL\xc9=3\n", "\xe9t\xe9", "cl\xe9", "3", 3},
    {"two", "[S]\nK=2\n", "S", "K", "2", 2},
    {"minus five wraps to 16 bits", "[S]\nK=-5\n", "S", "K", "-5", 65531},
    {"plus sign", "[S]\nK=+12\n", "S", "K", "+12", 12},
    {"letters read as 0", "[S]\nK=abc\n", "S", "K", "abc", 0},
    {"digits up to the first other char", "[S]\nK=12abc\n", "S", "K", "12abc", 12},
    {"a sign alone", "[S]\nK=- 3\n", "S", "K", "- 3", 0},
    {"beyond 16 bits wraps", "[S]\nK=65537\n", "S", "K", "65537", 1},
    {"above 32767 keeps its pattern", "[S]\nK=40000\n", "S", "K", "40000", 40000},
    {"empty value: empty text, default number", "[S]\nK=\n", "S", "K", "", kIntDefault},
    {"blanks trimmed", "[S]\nK=  \t 7 \t\n", "S", "K", "7", 7},
    {"blanks around names", "  [  S  ]  \n   K   = v\n", "S", "K", "v", 0},
    {"caller's blanks trimmed", "[S]\nK=v\n", " S ", " K ", "v", 0},
    {"double quotes", "[S]\nK=\"  two words \"\n", "S", "K", "  two words ", 0},
    {"single quotes", "[S]\nK='x'\n", "S", "K", "x", 0},
    {"quoted number", "[S]\nK=\"42\"\n", "S", "K", "42", 42},
    {"empty quotes", "[S]\nK=\"\"\n", "S", "K", "", kIntDefault},
    {"unmatched quotes kept", "[S]\nK=\"x'\n", "S", "K", "\"x'", 0},
    {"first duplicate key wins", "[S]\nK=1\nk=2\n", "S", "K", "1", 1},
    {"first duplicate section wins", "[S]\nK=1\n[T]\nK=5\n[s]\nK=2\nL=3\n", "S", "K", "1", 1},
    {"a later duplicate section is not looked at", "[S]\nK=1\n[s]\nL=3\n", "S", "L", kTextDefault, kIntDefault},
    {"comment is no key", "[S]\n;K=5\n", "S", "K", kTextDefault, kIntDefault},
    {"key of another section", "[S]\nA=1\n[T]\nK=5\n", "S", "K", kTextDefault, kIntDefault},
    {"missing section", "[T]\nK=5\n", "S", "K", kTextDefault, kIntDefault},
    {"bracket without close is no section", "[S\nK=5\n", "S", "K", kTextDefault, kIntDefault},
    {"CRLF", "[S]\r\nA=1\r\nK=9\r\n", "S", "K", "9", 9},
    {"CR only", "[S]\rA=1\rK=9\r", "S", "K", "9", 9},
    {"mixed ends", "[T]\r\nX=1\r[S]\nK=9\r\n", "S", "K", "9", 9},
    {"no final newline", "[S]\nK=9", "S", "K", "9", 9},
    {"binary bytes around", Bytes("\x01\xff\x80\0junk\n[S]\n\x7f\0=zz\nK=\xe9t\xe9\n"), "S", "K",
     "\xe9t\xe9", 0},
    {"value cut at a NUL", Bytes("[S]\nK=ab\0cd\n"), "S", "K", "ab", 0},
    {"1 MB line before", kMegabyte + "\n[S]\nK=4\n", "S", "K", "4", 4},
    {"1 MB value cut at the bound", "[S]\nK=" + kMegabyte + "\n", "S", "K", std::string(199, 'q'), 0},
    {"empty file", "", "S", "K", kTextDefault, kIntDefault},
};

TEST(ProfileReadTest, TableOfCases) {
    const std::string dir = vtest::UseTempWindowsDir();
    for (const ReadRow& row : kReadRows) {
        SCOPED_TRACE(row.name);
        harness::WriteFile(dir + "/" + kIni, row.file);
        // 200 bytes take 199 characters and the NUL, hence the 199 letters expected of the 1 MB
        // value.
        char buf[200];
        int16_t n = GetPrivateProfileString(row.section, row.key, kTextDefault, buf, sizeof buf, kIni);
        EXPECT_EQ(std::string(buf), row.text);
        EXPECT_EQ(n, static_cast<int16_t>(row.text.size()));
        EXPECT_EQ(GetPrivateProfileInt(row.section, row.key, kIntDefault, kIni), row.number);
    }
}

TEST(ProfileReadTest, MissingFileGivesDefaults) {
    vtest::UseTempWindowsDir();
    char buf[10];
    EXPECT_EQ(GetPrivateProfileString("S", "K", "dflt", buf, sizeof buf, kIni), 4);
    EXPECT_STREQ(buf, "dflt");
    // A null default acts as an empty one, and the buffer is still terminated.
    EXPECT_EQ(GetPrivateProfileString("S", "K", nullptr, buf, sizeof buf, kIni), 0);
    EXPECT_STREQ(buf, "");
    // The default takes the same unsigned 16-bit form as a stored number: 65536 - 3 = 65533.
    EXPECT_EQ(GetPrivateProfileInt("S", "K", -3, kIni), 65533);
    EXPECT_EQ(GetPrivateProfileInt("S", "K", 1, kIni), 1u);
}

TEST(ProfileReadTest, ANameWithADirectoryIsUsedAsGiven) {
    vtest::UseTempWindowsDir();
    // This is a second temporary directory, not the Windows directory set above, so the file can
    // be found only through its full path.
    std::string other = harness::MakeTempDir() + "/own.ini";
    harness::WriteFile(other, "[S]\nK=11\n");
    EXPECT_EQ(GetPrivateProfileInt("S", "K", 0, other.c_str()), 11u);
    // A bare name is looked up in the Windows directory, which has no own.ini, so the default 0
    // comes back and not 11.
    EXPECT_EQ(GetPrivateProfileInt("S", "K", 0, "own.ini"), 0u);
}

// Guard bytes after the bound show that nothing is written past it.
struct BoundRow {
    const char* value;
    // The size told to the call, NUL included: bound 8 copies 7 characters, and ten digits need
    // 11.
    int16_t bound;
    const char* copied;
};

const BoundRow kBoundRows[] = {
    {"0123456789", 8, "0123456"}, {"0123456789", 11, "0123456789"}, {"0123456789", 10, "012345678"},
    {"0123456789", 1, ""},        {"", 4, ""},
};

TEST(ProfileBoundTest, ValueAndDefaultStayInsideTheBuffer) {
    const std::string dir = vtest::UseTempWindowsDir();
    for (const BoundRow& row : kBoundRows) {
        SCOPED_TRACE(std::string(row.value) + " bound " + std::to_string(row.bound));
        harness::WriteFile(dir + "/" + kIni, std::string("[S]\nK=") + row.value + "\n");
        // The same text is both the stored value and the default, so one expected result covers
        // the key that is found and the one that is not.
        for (const char* key : {"K", "Missing"}) {
            char buf[32];
            // The marker byte occurs in none of the values, so a changed byte past the bound
            // cannot go unnoticed.
            std::memset(buf, 0x5A, sizeof buf);
            int16_t n = GetPrivateProfileString("S", key, row.value, buf, row.bound, kIni);
            EXPECT_STREQ(buf, row.copied);
            EXPECT_EQ(n, static_cast<int16_t>(std::strlen(row.copied)));
            for (int i = row.bound; i < 32; ++i) ASSERT_EQ(buf[i], 0x5A) << key << " byte " << i;
        }
    }
}

TEST(ProfileBoundTest, NoBufferOrNoRoomWritesNothing) {
    const std::string dir = vtest::UseTempWindowsDir();
    harness::WriteFile(dir + "/" + kIni, "[S]\nK=v\n");
    char buf[4] = {'x', 'x', 'x', 'x'};
    EXPECT_EQ(GetPrivateProfileString("S", "K", "", buf, 0, kIni), 0);
    EXPECT_EQ(GetPrivateProfileString("S", "K", "", buf, -5, kIni), 0);
    EXPECT_EQ(GetPrivateProfileString("S", "K", "", nullptr, 4, kIni), 0);
    // With a bound of 0 or less there is no room even for a NUL, so the buffer stays unterminated
    // and has to be compared by its length of 4.
    EXPECT_EQ(std::string(buf, 4), "xxxx");
}

// The password as the gate reads it: bound 21, at most 20 characters.
TEST(ProfileBoundTest, PasswordReadWithItsBound) {
    const std::string dir = vtest::UseTempWindowsDir();
    harness::WriteFile(dir + "/" + kIni, "[ScreenSaver]\nPassword=ABCDEFGHIJKLMNOPQRSTUVWXYZ\n");
    char szPassword[21];
    EXPECT_EQ(GetPrivateProfileString("ScreenSaver", "Password", "", szPassword, sizeof szPassword, kIni), 20);
    // T is the 20th letter; the six from U on are cut off.
    EXPECT_STREQ(szPassword, "ABCDEFGHIJKLMNOPQRST");
}

TEST(ProfileKeyListTest, NullKeyListsTheKeysOnceEach) {
    const std::string dir = vtest::UseTempWindowsDir();
    harness::WriteFile(dir + "/" + kIni, "[S]\nAlpha=1\n;Hidden=2\nbeta=2\nALPHA=3\n\n[T]\nGamma=1\n");
    char buf[32];
    std::memset(buf, 0x5A, sizeof buf);
    // Alpha with its NUL takes 6 bytes and beta 5, together 11. The comment line is no key, ALPHA
    // repeats Alpha without regard to case, and Gamma belongs to another section.
    EXPECT_EQ(GetPrivateProfileString("S", nullptr, "", buf, sizeof buf, kIni), 11);
    // Byte 12 is the extra NUL that closes the list; it is written but not counted.
    EXPECT_EQ(std::string(buf, 12), std::string("Alpha\0beta\0\0", 12));
    EXPECT_EQ(buf[12], 0x5A);
}

TEST(ProfileKeyListTest, ATooSmallBufferEndsInTwoNuls) {
    const std::string dir = vtest::UseTempWindowsDir();
    harness::WriteFile(dir + "/" + kIni, "[S]\nAlpha=1\nbeta=2\n");
    char buf[16];
    std::memset(buf, 0x5A, sizeof buf);
    // Two closing NULs leave 7 of the 9 bytes for names: Alpha, its NUL and the b of beta. A name
    // may thus be cut in the middle.
    EXPECT_EQ(GetPrivateProfileString("S", nullptr, "", buf, 9, kIni), 7);
    EXPECT_EQ(std::string(buf, 9), std::string("Alpha\0b\0\0", 9));
    EXPECT_EQ(buf[9], 0x5A);
    EXPECT_EQ(GetPrivateProfileString("Missing", nullptr, "", buf, 9, kIni), 0);
    EXPECT_EQ(buf[0], '\0');
}

TEST(WindowsDirectoryTest, ASmallBufferGetsTheSizeNeeded) {
    plat::SetWindowsDirectory("/some/where");
    char buf[8];
    std::memset(buf, 0x5A, sizeof buf);
    // The path has 11 characters, so 12 is the buffer size it needs with its NUL, not the number
    // of characters copied.
    EXPECT_EQ(GetWindowsDirectory(buf, 5), 12);
    EXPECT_STREQ(buf, "/som");
    EXPECT_EQ(buf[5], 0x5A);
}

}  // namespace
