// profile_file_test.cpp — a profile's file on disk: modes, atomic
// replacement, and writes that fail without harming the old file.
#include <algorithm>
#include <csignal>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "kernel/windows_directory.h"
#include "kernel_test_dir.h"
#include "run_program.h"
#include "win16.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kIni = "CONTROL.INI";
const std::string kOld = "; mine\n[ScreenSaver]\nPassword=OLD\n";

mode_t ModeOf(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0;
}

// Every name in dir: no temporary file may be left behind.
std::vector<std::string> Names(const std::string& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(ProfileFileTest, NewDirectoryIs0700AndNewFile0600) {
    const std::string windir = harness::MakeTempDir() + "/config/velkora";
    plat::SetWindowsDirectory(windir.c_str());
    umask(022);
    ASSERT_TRUE(WritePrivateProfileString("ScreenSaver", "Password", "X", kIni));
    EXPECT_EQ(ModeOf(windir), 0700u);
    EXPECT_EQ(ModeOf(windir + "/" + kIni), 0600u);
    EXPECT_EQ(Names(windir), std::vector<std::string>{kIni});
}

TEST(ProfileFileTest, AnExistingFileKeepsItsModeAndNoTemporaryIsLeft) {
    const std::string dir = vtest::UseTempWindowsDir();
    const std::string path = dir + "/" + kIni;
    harness::WriteFile(path, "; mine\n[Screen Saver.Stereogram]\nReverse=0\n");
    chmod(path.c_str(), 0640);
    ASSERT_TRUE(WritePrivateProfileString("Screen Saver.Stereogram", "Reverse", "1", kIni));
    EXPECT_EQ(ModeOf(path), 0640u);
    EXPECT_EQ(Names(dir), std::vector<std::string>{kIni});
}

// The screen saver's password makes the file its owner's alone, whatever
// mode it had and whichever key the write was for.
TEST(ProfileFileTest, AFileThatHoldsAPasswordIsMadeTheOwnersAlone) {
    struct Case {
        const char* name;
        const char* before;
        const char* section;
        const char* key;
        const char* value;
        mode_t mode;
    } cases[] = {
        {"the password stored", "[Screen Saver.Stereogram]\nReverse=0\n", "ScreenSaver", "Password", "XYZ", 0600},
        {"another key beside it", "[ScreenSaver]\nPassword=XYZ\n", "Screen Saver.Stereogram", "Reverse", "1", 0600},
        {"the password emptied", "[ScreenSaver]\nPassword=XYZ\n", "ScreenSaver", "Password", "", 0644},
    };
    for (const Case& c : cases) {
        const std::string path = vtest::UseTempWindowsDir() + "/" + kIni;
        harness::WriteFile(path, c.before);
        chmod(path.c_str(), 0644);
        EXPECT_TRUE(WritePrivateProfileString(c.section, c.key, c.value, kIni)) << c.name;
        EXPECT_EQ(ModeOf(path), c.mode) << c.name;
    }
}

// In the Windows directory a link could send the password, or a rewrite,
// anywhere: it is neither read nor replaced, and the write says why.
TEST(ProfileFileTest, ASymbolicLinkInTheWindowsDirectoryIsRefusedAndItsTargetUnchanged) {
    const std::string dir = vtest::UseTempWindowsDir();
    const std::string real = harness::MakeTempDir() + "/real.ini";
    harness::WriteFile(real, kOld);
    fs::create_symlink(real, dir + "/" + kIni);
    char value[8];
    GetPrivateProfileString("ScreenSaver", "Password", "none", value, sizeof value, kIni);
    EXPECT_STREQ(value, "none");
    EXPECT_FALSE(WritePrivateProfileString("ScreenSaver", "Password", "NEW", kIni));
    EXPECT_TRUE(fs::is_symlink(dir + "/" + kIni));
    EXPECT_EQ(harness::ReadFile(real), kOld);
    char reason[300];
    GetProfileWriteError(reason, sizeof reason);
    EXPECT_EQ(std::string(reason), dir + "/" + kIni + " cannot be written: it is a symbolic link, which is not followed there");
}

// A profile the program names by its path is its own business: a link there
// stays a link and its target is replaced.
TEST(ProfileFileTest, ASymbolicLinkNamedByItsPathStaysAndItsTargetIsReplaced) {
    vtest::UseTempWindowsDir();
    const std::string elsewhere = harness::MakeTempDir();
    const std::string real = harness::MakeTempDir() + "/real.ini", link = elsewhere + "/own.ini";
    harness::WriteFile(real, kOld);
    fs::create_symlink(real, link);
    ASSERT_TRUE(WritePrivateProfileString("ScreenSaver", "Password", "NEW", link.c_str()));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(harness::ReadFile(real), "; mine\n[ScreenSaver]\nPassword=NEW\n");
}

// A write that cannot be made returns FALSE and leaves the old file whole,
// with no temporary file beside it. Each runs in a child, whose limits and
// privileges end with it.
class FailingWriteTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = vtest::UseTempWindowsDir();
        path = dir + "/" + kIni;
        harness::WriteFile(path, kOld);
    }

    // before runs in the child first; a non-zero result of it fails the test.
    void WriteInChild(const std::function<int()>& before, vtest::Privileges privileges) {
        status = vtest::RunInChild(
            [&] {
                if (int problem = before()) return problem;
                return WritePrivateProfileString("ScreenSaver", "Password", "NEW", kIni) ? 1 : 0;
            },
            privileges);
    }

    // Once the test has undone its obstacle, so that the file can be read.
    void ExpectOldFileWhole() {
        EXPECT_EQ(status, 0);
        EXPECT_EQ(harness::ReadFile(path), kOld);
        EXPECT_EQ(Names(dir), std::vector<std::string>{kIni});
    }

    std::string dir, path;
    int status = -1;
};

TEST_F(FailingWriteTest, ReadOnlyDirectory) {
    chmod(dir.c_str(), 0500);
    const std::string expected = path + " cannot be written: Permission denied";
    WriteInChild([] { return 0; }, vtest::Privileges::Dropped);
    // The reason the saver shows, as the write that failed left it.
    const int reason = vtest::RunInChild(
        [&expected] {
            if (WritePrivateProfileString("ScreenSaver", "Password", "NEW", kIni)) return 1;
            char text[300];
            GetProfileWriteError(text, sizeof text);
            return expected == text ? 0 : 2;
        },
        vtest::Privileges::Dropped);
    chmod(dir.c_str(), 0700);
    EXPECT_EQ(reason, 0);
    ExpectOldFileWhole();
}

// A full disk, as far as the writer can tell: the file size limit stops the
// temporary file short.
TEST_F(FailingWriteTest, FullDisk) {
    WriteInChild(
        [] {
            signal(SIGXFSZ, SIG_IGN);
            rlimit limit{16, 16};
            return setrlimit(RLIMIT_FSIZE, &limit) == 0 ? 0 : 2;
        },
        vtest::Privileges::Kept);
    ExpectOldFileWhole();
}

// Rewriting what could not be read would lose it.
TEST_F(FailingWriteTest, UnreadableFile) {
    chmod(path.c_str(), 0200);
    WriteInChild(
        [] {
            char buf[8];
            GetPrivateProfileString("ScreenSaver", "Password", "dflt", buf, sizeof buf, kIni);
            return std::string(buf) == "dflt" ? 0 : 2;
        },
        vtest::Privileges::Dropped);
    chmod(path.c_str(), 0600);
    ExpectOldFileWhole();
}

// A FIFO or a directory under the profile's name is refused at once.
TEST(ProfileFileTest, NotARegularFileReadsAsDefaultsAndIsNotReplaced) {
    const std::string dir = vtest::UseTempWindowsDir();
    ASSERT_EQ(mkfifo((dir + "/fifo.ini").c_str(), 0600), 0);
    fs::create_directory(dir + "/dir.ini");
    for (const char* name : {"fifo.ini", "dir.ini"}) {
        EXPECT_EQ(GetPrivateProfileInt("S", "K", 3, name), 3u) << name;
        EXPECT_FALSE(WritePrivateProfileString("S", "K", "1", name)) << name;
    }
}

TEST(ProfileFileTest, AProfileInAMissingDirectoryIsNotCreated) {
    vtest::UseTempWindowsDir();
    const std::string path = harness::MakeTempDir() + "/missing/own.ini";
    EXPECT_FALSE(WritePrivateProfileString("S", "K", "1", path.c_str()));
    EXPECT_FALSE(fs::exists(path));
}

}  // namespace
