// windows_directory_test.cpp — the Windows directory holds the password, so
// the run uses it only when it is the user's alone, and never reaches
// through a symbolic link in it: not for the settings, not for the lock.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "kernel/instance.h"
#include "kernel/windows_directory.h"
#include "kernel_test_dir.h"
#include "run_program.h"
#include "win16.h"

namespace {

namespace fs = std::filesystem;

constexpr uid_t kNobody = 65534;

// 0 when StartInstance refused the directory and the settings file was
// neither written nor made; testing in a child, whose descriptors end with it.
int RefusedInChild() {
    return vtest::RunInChild([] {
        HINSTANCE h = 0, prev = 0;
        if (plat::StartInstance(&h, &prev)) return 1;
        return WritePrivateProfileString("S", "K", "1", "CONTROL.INI") ? 2 : 0;
    });
}

struct DirectoryCase {
    const char* name;
    mode_t mode;
    bool otherOwner;
};

class UnsafeDirectoryTest : public ::testing::TestWithParam<DirectoryCase> {};

TEST_P(UnsafeDirectoryTest, IsRefusedWithAReasonNamingIt) {
    if (GetParam().otherOwner && geteuid() != 0) GTEST_SKIP() << "giving the directory away needs root";
    const std::string dir = vtest::UseTempWindowsDir();
    chmod(dir.c_str(), GetParam().mode);
    if (GetParam().otherOwner) {
        ASSERT_EQ(chown(dir.c_str(), kNobody, kNobody), 0);
    }
    std::string problem;
    EXPECT_EQ(plat::WindowsDirectoryFd(true, &problem), -1);
    EXPECT_NE(problem.find("the Windows directory " + dir), std::string::npos) << problem;
    EXPECT_NE(problem.find(GetParam().otherOwner ? "belongs to another user" : "may be written by other users"),
              std::string::npos)
        << problem;
    EXPECT_EQ(RefusedInChild(), 0);
    EXPECT_FALSE(fs::exists(dir + "/CONTROL.INI"));
    EXPECT_FALSE(fs::exists(dir + "/velkora.lock"));
    EXPECT_FALSE(WritePrivateProfileString("S", "K", "1", "CONTROL.INI"));
    char reason[300];
    GetProfileWriteError(reason, sizeof reason);
    EXPECT_EQ(std::string(reason), problem);
}

INSTANTIATE_TEST_SUITE_P(Directories, UnsafeDirectoryTest,
                         ::testing::Values(DirectoryCase{"GroupWritable", 0770, false},
                                           DirectoryCase{"WorldWritableWithStickyBit", 01777, false},
                                           DirectoryCase{"OthersOnlyWritable", 0702, false},
                                           DirectoryCase{"AnotherUsers", 0700, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WindowsDirectoryTest, TheUsersOwnDirectoryIsUsedReadOnlyToo) {
    for (mode_t mode : {0700, 0750, 0755, 0500}) {
        const std::string dir = vtest::UseTempWindowsDir();
        chmod(dir.c_str(), mode);
        std::string problem;
        EXPECT_GE(plat::WindowsDirectoryFd(false, &problem), 0) << std::oct << mode << ": " << problem;
        chmod(dir.c_str(), 0700);
    }
}

// A read finds no directory and makes none; a write makes it 0700.
TEST(WindowsDirectoryTest, OnlyAWriteMakesAMissingDirectory) {
    const std::string dir = harness::MakeTempDir() + "/config/velkora";
    plat::SetWindowsDirectory(dir);
    EXPECT_EQ(GetPrivateProfileInt("S", "K", 7, "CONTROL.INI"), 7u);
    EXPECT_FALSE(fs::exists(dir));
    EXPECT_TRUE(WritePrivateProfileString("S", "K", "1", "CONTROL.INI"));
    EXPECT_EQ(fs::status(dir).permissions(), fs::perms::owner_all);
}

// A link named like the lock could make or lock a file anywhere the user
// may write; the run refuses it and the target stays as it was.
TEST(WindowsDirectoryTest, ASymbolicLinkForTheLockIsRefusedAndItsTargetUntouched) {
    for (bool targetExists : {false, true}) {
        const std::string dir = vtest::UseTempWindowsDir();
        const std::string target = harness::MakeTempDir() + "/elsewhere";
        if (targetExists) harness::WriteFile(target, "keep");
        fs::create_symlink(target, dir + "/velkora.lock");
        EXPECT_EQ(RefusedInChild(), 2) << "the settings may still be written; only the lock is refused";
        EXPECT_EQ(fs::exists(target), targetExists);
        if (targetExists) {
            EXPECT_EQ(harness::ReadFile(target), "keep");
        }
        EXPECT_TRUE(fs::is_symlink(dir + "/velkora.lock"));
    }
}

}  // namespace
