// profile_overrides_test.cpp — settings a run is given on top of its profile:
// every read sees them, no write stores them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kernel/profile_overrides.h"
#include "kernel_test_dir.h"
#include "run_program.h"
#include "win16.h"

namespace {

// Tests a list of profile entries that is held in the process and laid over what the profile calls
// read from CONTROL.INI. Each test gets a fresh temporary Windows directory, may write a file
// there, installs overrides, and then compares what the read calls return with the bytes that are
// on disk.
constexpr const char* kIni = "CONTROL.INI";

class ProfileOverridesTest : public testing::Test {
protected:
    void SetUp() override { dir_ = vtest::UseTempWindowsDir(); }
    // The overrides belong to the process, not to the fixture, so without this reset they would
    // still be in force for later tests that read the same file name.
    void TearDown() override { plat::SetProfileOverrides({}); }

    std::string FileText() const { return harness::ReadFile(dir_ + "/" + kIni); }
    void File(const std::string& text) const { harness::WriteFile(dir_ + "/" + kIni, text); }
    std::string Dir() const { return dir_; }

    // The fallback "none" marks a key that neither the file nor an override supplies. The local
    // buffer cuts longer values to 63 characters.
    static std::string Read(const char* section, const char* key, const char* fallback = "none") {
        char buffer[64];
        GetPrivateProfileString(section, key, fallback, buffer, sizeof buffer, kIni);
        return buffer;
    }

private:
    std::string dir_;
};

TEST_F(ProfileOverridesTest, ReadsSeeTheOverrideInPlaceOfTheFile) {
    File("[S]\nA=1\nB=file\n");
    ASSERT_TRUE(plat::SetProfileOverrides({{kIni, "S", "A", "7"}, {kIni, "T", "New", "x"}}));
    EXPECT_EQ(GetPrivateProfileInt("S", "A", 0, kIni), 7u);
    EXPECT_EQ(Read("s", "a"), "7") << "names match without regard to case";
    EXPECT_EQ(Read("S", "B"), "file");
    EXPECT_EQ(Read("T", "New"), "x");
    EXPECT_EQ(Read("T", "Other"), "none");
}

TEST_F(ProfileOverridesTest, AMissingFileReadsAsTheOverridesAlone) {
    ASSERT_TRUE(plat::SetProfileOverrides({{kIni, "S", "A", "3"}}));
    EXPECT_EQ(GetPrivateProfileInt("S", "A", 0, kIni), 3u);
    char keys[16] = {};
    // A null key asks for the key names, each ended by a NUL; the count leaves out the extra NUL
    // that closes the list, so "A" and its NUL give 2.
    EXPECT_EQ(GetPrivateProfileString("S", nullptr, "", keys, sizeof keys, kIni), 2);
    EXPECT_STREQ(keys, "A");
}

TEST_F(ProfileOverridesTest, TheLaterOfTwoOverridesOfAKeyWins) {
    ASSERT_TRUE(plat::SetProfileOverrides({{kIni, "S", "A", "1"}, {kIni, "S", "A", "2"}}));
    EXPECT_EQ(Read("S", "A"), "2");
}

TEST_F(ProfileOverridesTest, WritesStoreOnlyWhatIsWrittenAndTheOverrideStillReads) {
    File("[S]\nA=1\n");
    ASSERT_TRUE(plat::SetProfileOverrides({{kIni, "S", "A", "7"}, {kIni, "S", "Z", "9"}}));
    ASSERT_TRUE(WritePrivateProfileString("S", "B", "2", kIni));
    // B is added, but neither A=7 nor Z=9 reaches the disk; a write that saved the merged view
    // would show them here.
    EXPECT_EQ(FileText(), "[S]\nA=1\nB=2\n");
    ASSERT_TRUE(WritePrivateProfileString("S", "A", "5", kIni));
    EXPECT_EQ(FileText(), "[S]\nA=5\nB=2\n");
    EXPECT_EQ(Read("S", "A"), "7");
}

TEST_F(ProfileOverridesTest, OnlyTheNamedFileIsOverridden) {
    harness::WriteFile(Dir() + "/OTHER.INI", "[S]\nA=1\n");
    ASSERT_TRUE(plat::SetProfileOverrides({{kIni, "S", "A", "7"}}));
    EXPECT_EQ(GetPrivateProfileInt("S", "A", 0, "OTHER.INI"), 1u);
    const std::string fullPath = Dir() + "/" + kIni;
    EXPECT_EQ(GetPrivateProfileInt("S", "A", 0, fullPath.c_str()), 7u) << "the same file by its path";
}

TEST_F(ProfileOverridesTest, AnEntryThatNoFileCouldHoldIsRefusedWithTheRest) {
    ASSERT_TRUE(plat::SetProfileOverrides({{kIni, "S", "A", "7"}}));
    EXPECT_FALSE(plat::SetProfileOverrides({{kIni, "S", "A", "1"}, {kIni, "S", "B", "two\nlines"}}));
    // One bad entry refuses the whole list, and the 7 set before is gone as well: after a refused
    // call no override is in force, and with no file the fallback comes back.
    EXPECT_EQ(Read("S", "A"), "none");
    // A ] inside the section name would close the header early when read back.
    EXPECT_FALSE(plat::SetProfileOverrides({{kIni, "S]x", "A", "1"}}));
    EXPECT_FALSE(plat::SetProfileOverrides({{"", "S", "A", "1"}}));
}

}  // namespace
