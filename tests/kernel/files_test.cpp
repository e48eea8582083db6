// files_test.cpp — _lopen, _llseek, _hread and _lclose.
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "kernel/live_handles.h"
#include "run_program.h"
#include "win16.h"

namespace {

// The i / 251 term keeps the pattern from repeating every 256 bytes. Bytes 65536 apart differ by 5
// or 6, so a read that wrapped at 64 KB would not match.
std::string Pattern(size_t size) {
    std::string bytes(size, '\0');
    for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 7 + i / 251) & 0xFF);
    return bytes;
}

// The bitmap loader's way: length by seeking to the end, then one read.
TEST(FilesTest, ReadsMoreThan64KbInOneCall) {
    const std::string path = harness::MakeTempDir() + "/big.bmp";
    const std::string content = Pattern(300000);
    harness::WriteFile(path, content);
    HFILE h = _lopen(path.c_str(), OF_READ);
    ASSERT_GT(h, 0);
    // The seek returns the new position, which at the end is the file's length.
    LONG size = _llseek(h, 0, FILE_END);
    EXPECT_EQ(size, 300000);
    // Without going back, the read below would start at the end and return 0.
    EXPECT_EQ(_llseek(h, 0, FILE_BEGIN), 0);
    HGLOBAL block = GlobalAlloc(GMEM_FIXED, static_cast<DWORD>(size));
    char* p = static_cast<char*>(GlobalLock(block));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(_hread(h, p, size), size);
    EXPECT_EQ(std::string(p, static_cast<size_t>(size)), content);
    EXPECT_EQ(_hread(h, p, size), 0);  // at the end
    EXPECT_EQ(_lclose(h), 0);
    GlobalUnlock(block);
    GlobalFree(block);
}

TEST(FilesTest, SeekFromEveryOriginAndShortReadsAtTheEnd) {
    const std::string path = harness::MakeTempDir() + "/ten";
    harness::WriteFile(path, "0123456789");
    HFILE h = _lopen(path.c_str(), OF_READ | OF_SHARE_DENY_NONE);
    ASSERT_GT(h, 0);
    // Zeroed, so that the two bytes read below are followed by a terminator for the string
    // comparison.
    char buf[16] = {};
    EXPECT_EQ(_llseek(h, 3, FILE_BEGIN), 3);
    // Counted from the position the line before left: 3 + 2 = 5. The next seek counts back from
    // the end: 10 - 2 = 8.
    EXPECT_EQ(_llseek(h, 2, FILE_CURRENT), 5);
    EXPECT_EQ(_llseek(h, -2, FILE_END), 8);
    // Two of the ten bytes are left after position 8. A short read returns its count and is not an
    // error.
    EXPECT_EQ(_hread(h, buf, 16), 2);
    EXPECT_STREQ(buf, "89");
    // A target before the start is refused, and so is 3, which is none of the three origins.
    EXPECT_EQ(_llseek(h, -1, FILE_BEGIN), -1);
    EXPECT_EQ(_llseek(h, 0, 3), -1);
    EXPECT_EQ(_llseek(h, 0, FILE_CURRENT), 10);  // failures leave the position
    EXPECT_EQ(_hread(h, buf, -1), -1);
    EXPECT_EQ(_hread(h, nullptr, 4), -1);
    _lclose(h);
}

// A count larger than the block the buffer lies in would write past it.
TEST(FilesTest, AReadBeyondThePlatformBlockIsRefused) {
    const std::string path = harness::MakeTempDir() + "/f";
    harness::WriteFile(path, Pattern(1000));
    HFILE h = _lopen(path.c_str(), OF_READ);
    HLOCAL block = LocalAlloc(LMEM_FIXED, 100);
    char* p = LocalLock(block);
    // The file has 1000 bytes to give, so it is the 100-byte block that refuses the count.
    EXPECT_EQ(_hread(h, p, 101), -1);
    // The room is counted from the pointer, not from the start of the block: 100 - 50 = 50, which
    // just fits.
    EXPECT_EQ(_hread(h, p + 50, 50), 50);
    LocalFree(block);
    _lclose(h);
}

TEST(FilesTest, WhatCannotBeOpenedGivesHfileError) {
    const std::string dir = harness::MakeTempDir();
    ASSERT_EQ(mkfifo((dir + "/fifo").c_str(), 0600), 0);  // would block a plain open
    for (const std::string& path : {dir + "/missing.bmp", dir, dir + "/fifo", std::string()}) {
        EXPECT_EQ(_lopen(path.c_str(), OF_READ), HFILE_ERROR) << path;
    }
    EXPECT_EQ(_lopen(nullptr, OF_READ), HFILE_ERROR);
    harness::WriteFile(dir + "/f", "x");
    EXPECT_EQ(_lopen((dir + "/f").c_str(), 3), HFILE_ERROR);  // no such access mode
}

TEST(FilesTest, WriteAndReadWriteOpensDoNotCreate) {
    const std::string dir = harness::MakeTempDir();
    EXPECT_EQ(_lopen((dir + "/new").c_str(), OF_WRITE), HFILE_ERROR);
    // The failed open must not leave an empty file behind either.
    EXPECT_FALSE(std::filesystem::exists(dir + "/new"));
    harness::WriteFile(dir + "/old", "abc");
    for (int16_t mode : {OF_WRITE, OF_READWRITE}) {
        HFILE h = _lopen((dir + "/old").c_str(), mode);
        EXPECT_GT(h, 0) << mode;
        // Still 3 bytes: opening for writing does not truncate the file.
        EXPECT_EQ(_llseek(h, 0, FILE_END), 3);
        EXPECT_EQ(_lclose(h), 0);
    }
}

TEST(FilesTest, ClosedAndMadeUpHandlesAreRefused) {
    const std::string path = harness::MakeTempDir() + "/f";
    harness::WriteFile(path, "abc");
    HFILE h = _lopen(path.c_str(), OF_READ);
    ASSERT_GT(h, 0);
    EXPECT_NE(plat::LiveHandleReport().find("files=1"), std::string::npos);
    EXPECT_EQ(_lclose(h), 0);
    // This needs no file handle left open in the process, so tests that run before this one in it
    // must close theirs.
    EXPECT_NE(plat::LiveHandleReport().find("files=0"), std::string::npos);
    char buf[4];
    EXPECT_EQ(_lclose(h), HFILE_ERROR);
    EXPECT_EQ(_llseek(h, 0, FILE_END), -1);
    EXPECT_EQ(_hread(h, buf, 1), -1);
    // 2 would be standard error if handles were plain descriptors.
    for (HFILE bogus : {HFILE(0), HFILE(-1), HFILE(2), HFILE(0x7FFF)}) {
        EXPECT_EQ(_hread(bogus, buf, 1), -1) << bogus;
        EXPECT_EQ(_lclose(bogus), HFILE_ERROR) << bogus;
    }
    // The old value must not reach the newly opened file, so the two handles have to differ
    // although the path is the same.
    HFILE again = _lopen(path.c_str(), OF_READ);
    EXPECT_GT(again, 0);
    EXPECT_NE(again, h);  // the reused slot has a new generation
    _lclose(again);
}

}  // namespace
