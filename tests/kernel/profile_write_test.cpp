// profile_write_test.cpp — how WritePrivateProfileString edits a profile:
// only the lines it must, in the file's own line ends.
#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "kernel_test_dir.h"
#include "run_program.h"
#include "win16.h"

namespace {

// Runs WritePrivateProfileString on files of known content and compares the whole file afterwards,
// so that a lost comment, a changed line end or a moved line shows. A table covers adding,
// replacing and deleting; the tests after it cover deletions that must not create a file, entries
// that must be refused, and values that the read calls must give back.
constexpr const char* kIni = "CONTROL.INI";

// The arguments of one call. An empty value is not a null one: "" keeps the key with nothing after
// its equals sign, while null removes the line.
struct Write {
    const char* section;
    const char* key;    // nullptr deletes the section
    const char* value;  // nullptr deletes the key
};

// The writes run in order on one file and only the final bytes are compared, so a row with several
// writes also shows that each copes with what the one before it left.
struct WriteRow {
    const char* name;
    std::string before;  // "" with exists false: no file at all
    bool exists;
    std::vector<Write> writes;
    std::string after;
};

// The length is given because a NUL stands among the bytes; without it the string would end there
// after two bytes.
const std::string kBinary("\x01\xfe\0\x80 odd\n", 9);

// A new key goes right after the section's last key, ahead of comments and blank lines that follow
// it. A replaced line takes the caller's spelling of the key. Replacing changes the first match
// only, while deleting a key removes each match in the section, and deleting a section removes its
// duplicates too. A new section is set off by one blank line, which is not doubled if the file
// already ends in one.
const WriteRow kWriteRows[] = {
    {"new file", "", false, {{"S", "K", "v"}}, "[S]\nK=v\n"},
    {"written spelling replaces the line, the rest kept byte for byte",
     "; settings\n[Screen Saver.Stereogram]\nUseBitmap=1\n  ; note\n\n[Other]\nX = 1 \n", true,
     {{"Screen Saver.Stereogram", "UseBitMap", "0"}},
     "; settings\n[Screen Saver.Stereogram]\nUseBitMap=0\n  ; note\n\n[Other]\nX = 1 \n"},
    {"added after the section's last key", "[S]\nA=1\n; c\n\n[T]\nB=1\n", true, {{"S", "N", "2"}},
     "[S]\nA=1\nN=2\n; c\n\n[T]\nB=1\n"},
    {"added under a header without keys", "[S]\n; only a comment\n", true, {{"s", "K", "1"}},
     "[S]\nK=1\n; only a comment\n"},
    {"new section after a blank line", "[S]\nA=1\n", true, {{"T", "B", "2"}}, "[S]\nA=1\n\n[T]\nB=2\n"},
    {"no second blank line", "[S]\nA=1\n\n", true, {{"T", "B", "2"}}, "[S]\nA=1\n\n[T]\nB=2\n"},
    {"CRLF kept", "[S]\r\nA=1\r\n", true, {{"S", "B", "2"}, {"T", "C", "3"}},
     "[S]\r\nA=1\r\nB=2\r\n\r\n[T]\r\nC=3\r\n"},
    {"CR kept", "[S]\rA=1\r", true, {{"S", "A", "5"}, {"S", "B", "2"}}, "[S]\rA=5\rB=2\r"},
    {"no final newline: replace", "[S]\nA=1", true, {{"S", "A", "9"}}, "[S]\nA=9"},
    {"no final newline: add", "[S]\nA=1", true, {{"S", "B", "2"}}, "[S]\nA=1\nB=2"},
    {"no final newline: new section", "[S]\nA=1", true, {{"T", "B", "2"}}, "[S]\nA=1\n\n[T]\nB=2\n"},
    {"first duplicate replaced", "[S]\nK=1\nK=2\n[s]\nK=3\n", true, {{"S", "k", "9"}},
     "[S]\nk=9\nK=2\n[s]\nK=3\n"},
    {"empty value kept as a key", "[S]\nBitMap=x\n", true, {{"S", "BitMap", ""}}, "[S]\nBitMap=\n"},
    {"delete key: every line of it in the section", "[S]\nA=1\nK=1\n; c\nk = 2\n[T]\nK=3\n", true,
     {{"S", "K", nullptr}}, "[S]\nA=1\n; c\n[T]\nK=3\n"},
    {"delete missing key changes nothing", "[S]\nA=1", true, {{"S", "K", nullptr}, {"X", "K", nullptr}}, "[S]\nA=1"},
    {"delete section with its comments, duplicates too", "; top\n[S]\nA=1\n; c\n[T]\nB=1\n[s]\nC=1\n", true,
     {{"S", nullptr, nullptr}}, "; top\n[T]\nB=1\n"},
    {"binary lines kept", kBinary + "[S]\nA=1\n" + kBinary, true, {{"S", "A", "2"}},
     kBinary + "[S]\nA=2\n" + kBinary},
    {"written twice, same file", "", false, {{"S", "A", "1"}, {"S", "B", "2"}, {"S", "A", "1"}, {"S", "B", "2"}},
     "[S]\nA=1\nB=2\n"},
    {"ANSI case of names", "[\xc9T\xc9]\nCL\xc9=1\n", true, {{"\xe9t\xe9", "cl\xe9", "2"}}, "[\xc9T\xc9]\ncl\xe9=2\n"},
};

TEST(ProfileWriteTest, TableOfCases) {
    const std::string dir = vtest::UseTempWindowsDir();
    const std::string path = dir + "/" + kIni;
    for (const WriteRow& row : kWriteRows) {
        SCOPED_TRACE(row.name);
        // All rows share one path, so the file of the row before must go, or a row that starts
        // without a file would find one.
        std::remove(path.c_str());
        if (row.exists) harness::WriteFile(path, row.before);
        // Deleting a key or section that is not there counts as success too, so true is expected
        // throughout.
        for (const Write& w : row.writes) EXPECT_TRUE(WritePrivateProfileString(w.section, w.key, w.value, kIni));
        EXPECT_EQ(harness::ReadFile(path), row.after);
    }
}

TEST(ProfileWriteTest, DeletingFromAMissingFileMakesNoFile) {
    const std::string dir = vtest::UseTempWindowsDir();
    EXPECT_TRUE(WritePrivateProfileString("S", "K", nullptr, kIni));
    EXPECT_TRUE(WritePrivateProfileString("S", nullptr, nullptr, kIni));
    // Both deletions succeed because there is nothing to remove, and neither may leave an empty
    // file behind.
    EXPECT_FALSE(std::filesystem::exists(dir + "/" + kIni));
}

// Entries that would not read back as written (or would write another key
// into the file) are refused and the file left alone.
TEST(ProfileWriteTest, EntriesThatWouldBreakTheFileAreRefused) {
    const std::string dir = vtest::UseTempWindowsDir();
    const std::string path = dir + "/" + kIni;
    const std::string before = "[S]\nA=1\n";
    harness::WriteFile(path, before);
    // A line break in a section, key or value would start a line of its own; an equals sign would
    // end the key early, and ] the header. A key that begins with ; or [ would read as a comment
    // or a header, and a blank one trims to nothing.
    const Write refused[] = {
        {"S", "K", "x\nPassword=EVIL"}, {"S", "K", "x\ry"}, {"S", "K=", "v"},  {"S", "K\n", "v"},
        {"S", ";K", "v"},               {"S", "[K", "v"},   {"S", "  ", "v"},  {"S]", "K", "v"},
        {"S\n[T", "K", "v"},            {"", "K", "v"},     {nullptr, "K", "v"},
    };
    for (const Write& w : refused) {
        // The message streams w.value without a check, so values in this table must not be null.
        EXPECT_FALSE(WritePrivateProfileString(w.section, w.key, w.value, kIni)) << (w.key ? w.key : "") << w.value;
    }
    EXPECT_FALSE(WritePrivateProfileString("S", "K", "v", nullptr));
    EXPECT_FALSE(WritePrivateProfileString("S", "K", "v", ""));
    // One comparison after all the refusals is enough, since a stray write by an earlier call
    // would still be in the file.
    EXPECT_EQ(harness::ReadFile(path), before);
}

// The store's own round trip: what is written is read back, through the
// other spelling of the key.
TEST(ProfileWriteTest, WrittenValuesReadBack) {
    vtest::UseTempWindowsDir();
    ASSERT_TRUE(WritePrivateProfileString("Screen Saver.Stereogram", "UseBitMap", "2", kIni));
    // The blank inside the path needs no quotes, because reading trims blanks only at the ends of
    // a value.
    ASSERT_TRUE(WritePrivateProfileString("Screen Saver.Stereogram", "BitMap", "/pictures/a b.bmp", kIni));
    ASSERT_TRUE(WritePrivateProfileString("ScreenSaver", "Password", "SECRET", kIni));
    EXPECT_EQ(GetPrivateProfileInt("Screen Saver.Stereogram", "UseBitmap", 0, kIni), 2u);
    char buf[200];
    GetPrivateProfileString("Screen Saver.Stereogram", "BitMap", "", buf, sizeof buf, kIni);
    EXPECT_STREQ(buf, "/pictures/a b.bmp");
    GetPrivateProfileString("ScreenSaver", "Password", "", buf, 21, kIni);
    EXPECT_STREQ(buf, "SECRET");
}

}  // namespace
