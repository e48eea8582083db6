// settings_test.cpp — GETPROFILE and SETPROFILE against CONTROL.INI in a
// Windows directory of the test's own.
#include "kernel/windows_directory.h"
#include "settings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Runs GETPROFILE and SETPROFILE against a real CONTROL.INI, one fresh temporary directory for
// each test. Settings travel between that file and global variables: a test writes the file or
// sets the globals, calls one of the two functions, then looks at the other side. The globals
// outlive a test and the fixture does not reset them, so tests that read usually first set them to
// something other than the expected result. The first test is the exception: it must run before
// anything changes the globals, because it checks their starting values.
class Settings : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "velkora-settings-XXXXXX").string();
        // mkdtemp replaces the X's in the string itself, so the directory's real name is known
        // only after this call.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        plat::SetWindowsDirectory(dir_.c_str());
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path Ini() const { return dir_ / "CONTROL.INI"; }
    // The stream is a temporary, closed at the end of the statement, so the text is on disk before
    // GETPROFILE reads it. Binary mode keeps line ends as given.
    void WriteIni(const std::string& text) const { std::ofstream(Ini(), std::ios::binary) << text; }
    std::string ReadIni() const {
        std::ifstream in(Ini(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Compares whole lines, case included, and accepts LF or CR LF ends: "Reverse=1" does not
    // match "Reverse=10". It ignores which section the line is in.
    bool HasLine(const std::string& line) const {
        std::istringstream in(ReadIni());
        for (std::string l; std::getline(in, l);)
            if (l == line || l == line + "\r") return true;
        return false;
    }

    fs::path dir_;
};

// The order of the members matters: Flags, kDefaults and kAllOn fill them by position.
struct FlagValues {
    int16_t bPassword, USEDESKTOP, USEBITMAP, USEBOTH, REVERSE, MAGNIFY, ASPECT, USERANDOM, USEPATTERN, USEDEFAULT;
    bool operator==(const FlagValues&) const = default;
};

FlagValues Flags() {
    return {bPassword, USEDESKTOP, USEBITMAP, USEBOTH, REVERSE, MAGNIFY, ASPECT, USERANDOM, USEPATTERN, USEDEFAULT};
}

void SetFlags(const FlagValues& f) {
    bPassword = f.bPassword;
    USEDESKTOP = f.USEDESKTOP;
    USEBITMAP = f.USEBITMAP;
    USEBOTH = f.USEBOTH;
    REVERSE = f.REVERSE;
    MAGNIFY = f.MAGNIFY;
    ASPECT = f.ASPECT;
    USERANDOM = f.USERANDOM;
    USEPATTERN = f.USEPATTERN;
    USEDEFAULT = f.USEDEFAULT;
}

const FlagValues kDefaults = {0, 1, 0, 0, 0, 0, 0, 0, 0, 1};
// Each flag is the opposite of its default, so USEDESKTOP and USEDEFAULT are 0 here despite the
// name. A flag that GETPROFILE failed to set would stand out.
const FlagValues kAllOn = {1, 0, 1, 1, 1, 1, 1, 1, 1, 0};

TEST_F(Settings, InitialValuesAreTheDefaults) {
    EXPECT_EQ(Flags(), kDefaults);
    EXPECT_STREQ(BitMapName, "");
    EXPECT_EQ(BITMAPRESET, 1);
    EXPECT_STREQ(szAppName, "Screen Saver.Stereogram");
}

TEST_F(Settings, MissingFileGivesTheDefaults) {
    SetFlags(kAllOn);
    strcpy(BitMapName, "C:\\OLD.BMP");
    GETPROFILE();
    EXPECT_EQ(Flags(), kDefaults);
    EXPECT_STREQ(BitMapName, "");
    EXPECT_FALSE(fs::exists(Ini())) << "reading creates nothing";
}

// The other section's name begins like ours and holds values that differ from the defaults, so a
// loose match of section names would fail here.
TEST_F(Settings, MissingSectionGivesTheDefaults) {
    WriteIni("[ScreenSaver]\nPassword=XYZ\n[Screen Saver.Other]\nReverse=1\nUseDeskTop=0\n");
    SetFlags(kAllOn);
    GETPROFILE();
    EXPECT_EQ(Flags(), kDefaults);
}

// Sets no flags before saving, so it needs the globals at their defaults, as the GETPROFILE of the
// test before leaves them. The list is the section line and the eleven keys.
TEST_F(Settings, SavedDefaultsHoldAllElevenKeys) {
    SETPROFILE();
    for (const char* line : {"[Screen Saver.Stereogram]", "PWProtected=0", "BitMap=", "UseDeskTop=1", "UseBitMap=0",
                             "UseBoth=0", "Reverse=0", "Magnify=0", "Aspect=0", "Random=0", "Pattern=0", "Default=1"})
        EXPECT_TRUE(HasLine(line)) << line << " in\n" << ReadIni();
    SetFlags(kAllOn);
    GETPROFILE();
    EXPECT_EQ(Flags(), kDefaults);
}

// Written as "UseBitMap", read as "UseBitmap": the case-blind match keeps the choice.
TEST_F(Settings, BitmapChoiceSurvivesTheTwoSpellings) {
    USEBITMAP = 1;
    USEDESKTOP = 0;
    SETPROFILE();
    EXPECT_TRUE(HasLine("UseBitMap=1")) << ReadIni();
    EXPECT_EQ(ReadIni().find("UseBitmap"), std::string::npos);
    // Cleared so that the 1 checked below can only come from the file.
    USEBITMAP = 0;
    GETPROFILE();
    EXPECT_EQ(USEBITMAP, 1);
}

// Both the flags and the name are changed between saving and reading, so each must be restored
// from the file. The blank in the path must survive as well.
TEST_F(Settings, EveryFlagGoesToItsOwnKey) {
    SetFlags(kAllOn);
    strcpy(BitMapName, "/home/user/Pictures/relief map.bmp");
    SETPROFILE();
    SetFlags(kDefaults);
    BitMapName[0] = '\0';
    GETPROFILE();
    EXPECT_EQ(Flags(), kAllOn);
    EXPECT_STREQ(BitMapName, "/home/user/Pictures/relief map.bmp");
}

struct ReadCase {
    std::string text;
    int16_t value;
};
// Prints the text quoted, so that an empty value or blanks around a digit can be seen in a
// failure.
std::ostream& operator<<(std::ostream& os, const ReadCase& c) { return os << ::testing::PrintToString(c.text); }

// Settings already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class SettingsRead : public Settings, public ::testing::WithParamInterface<ReadCase> {};

// "UseDeskTop" defaults to 1, so an empty value (default) differs from one without digits (0).
TEST_P(SettingsRead, ValueTextReadsAsTheWindowsReaderDoes) {
    WriteIni("[Screen Saver.Stereogram]\nUseDeskTop=" + GetParam().text + "\n");
    GETPROFILE();
    EXPECT_EQ(USEDESKTOP, GetParam().value) << "\"" << GetParam().text << "\"";
}

// Reading stops at the first character that is no digit, so "12abc" gives 12 and "abc" gives 0.
INSTANTIATE_TEST_SUITE_P(Texts, SettingsRead,
                         ::testing::Values(ReadCase{"2", 2}, ReadCase{"-5", -5}, ReadCase{"abc", 0}, ReadCase{"", 1},
                                           ReadCase{" 7 ", 7}, ReadCase{"0", 0}, ReadCase{"12abc", 12},
                                           ReadCase{"+3", 3}));

struct WriteCase {
    int16_t value;
    std::string text;
};
std::ostream& operator<<(std::ostream& os, const WriteCase& c) { return os << c.value; }

class SettingsWrite : public Settings, public ::testing::WithParamInterface<WriteCase> {};

TEST_P(SettingsWrite, FlagIsWrittenAsSignedDecimalAndReadBack) {
    REVERSE = GetParam().value;
    SETPROFILE();
    EXPECT_TRUE(HasLine("Reverse=" + GetParam().text)) << ReadIni();
    // 99 is none of the values tested, so a read that leaves REVERSE alone fails.
    REVERSE = 99;
    GETPROFILE();
    EXPECT_EQ(REVERSE, GetParam().value);
}

// The last two are the limits of int16_t.
INSTANTIATE_TEST_SUITE_P(Values, SettingsWrite,
                         ::testing::Values(WriteCase{0, "0"}, WriteCase{1, "1"}, WriteCase{2, "2"}, WriteCase{-5, "-5"},
                                           WriteCase{32767, "32767"}, WriteCase{-32768, "-32768"}));

// Flags that contradict each other are loaded just as stored; GETPROFILE does not settle which one
// wins.
TEST_F(Settings, StoreChoosesNothingBetweenFlagsOfAGroup) {
    WriteIni("[Screen Saver.Stereogram]\nUseDeskTop=0\nUseBitmap=1\nUseBoth=1\nRandom=1\nPattern=1\nDefault=1\n");
    GETPROFILE();
    EXPECT_EQ(USEDESKTOP, 0);
    EXPECT_EQ(USEBITMAP, 1);
    EXPECT_EQ(USEBOTH, 1);
    EXPECT_EQ(USERANDOM, 1);
    EXPECT_EQ(USEPATTERN, 1);
    EXPECT_EQ(USEDEFAULT, 1);
}

TEST_F(Settings, OtherSectionsKeysAndCommentsSurviveASave) {
    WriteIni(
        "; written by hand\n"
        "[ScreenSaver]\n"
        "Password=XYZ\n"
        "\n"
        "[Screen Saver.Stereogram]\n"
        "; our section\n"
        "Extra=keep me\n"
        "Reverse=1\n"
        "[Other]\n"
        "A=b\n");
    // Loads the file's values first, since SETPROFILE writes all the globals and would otherwise
    // save what an earlier test left in them.
    GETPROFILE();
    REVERSE = 0;
    SETPROFILE();
    for (const char* line : {"; written by hand", "[ScreenSaver]", "Password=XYZ", "; our section", "Extra=keep me",
                             "[Other]", "A=b", "Reverse=0"})
        EXPECT_TRUE(HasLine(line)) << line << " in\n" << ReadIni();
    // Set back to 1 so that the 0 must be read from the file; an old "Reverse=1" line still in
    // effect would show.
    REVERSE = 1;
    GETPROFILE();
    EXPECT_EQ(REVERSE, 0);
}

// BitMapName holds 199 characters and the terminator; a longer stored path is cut.
TEST_F(Settings, LongBitmapPathIsCutTo199Characters) {
    // 250 characters in all, 51 more than are kept.
    std::string path = "/" + std::string(249, 'p');
    WriteIni("[Screen Saver.Stereogram]\nBitMap=" + path + "\nReverse=1\n");
    GETPROFILE();
    EXPECT_EQ(std::string(BitMapName), path.substr(0, 199));
    EXPECT_EQ(REVERSE, 1) << "the keys after it are still read";
}

// The first save has to add the section to a file without it; the second must replace its lines,
// not append them again.
TEST_F(Settings, SavingTwiceLeavesTheSameFile) {
    WriteIni("[Other]\nA=b\n");
    USEBOTH = 2;
    strcpy(BitMapName, "C:\\PICS\\DEPTH.BMP");
    SETPROFILE();
    std::string first = ReadIni();
    SETPROFILE();
    EXPECT_EQ(ReadIni(), first);
}

// Flags are numbers, not booleans: a 2 must not be turned into 1 on the way in or out.
TEST_F(Settings, FlagStoredAsTwoIsWrittenBackAsTwo) {
    WriteIni("[Screen Saver.Stereogram]\nUseBoth=2\n");
    GETPROFILE();
    EXPECT_EQ(USEBOTH, 2);
    SETPROFILE();
    EXPECT_TRUE(HasLine("UseBoth=2")) << ReadIni();
}

}  // namespace
