// memory_test.cpp — local and global handles, lock counts and the address map.
#include <cstring>
#include <gtest/gtest.h>

#include "kernel/live_handles.h"
#include "kernel/memory_blocks.h"
#include "win16.h"

namespace {

TEST(LocalMemoryTest, LockGivesTheSameAddressUntilTheBlockIsFreed) {
    HLOCAL h = LocalAlloc(LMEM_MOVEABLE, 100);
    ASSERT_NE(h, 0);
    EXPECT_EQ(LocalSize(h), 100);
    char* first = LocalLock(h);
    ASSERT_NE(first, nullptr);
    std::memset(first, 'x', 100);
    // The result tells whether the block is still locked, so FALSE after the last unlock is
    // success, not failure.
    EXPECT_FALSE(LocalUnlock(h));  // now unlocked
    char* again = LocalLock(h);
    EXPECT_EQ(again, first);
    EXPECT_EQ(again[99], 'x');
    // The second lock without an unlock between takes the count to 2, so it needs two unlocks.
    EXPECT_EQ(LocalLock(h), first);
    EXPECT_TRUE(LocalUnlock(h));  // still locked once
    EXPECT_FALSE(LocalUnlock(h));
    EXPECT_FALSE(LocalUnlock(h));  // was not locked
    // Freeing returns 0 on success and the handle itself on failure.
    EXPECT_EQ(LocalFree(h), 0);
}

TEST(LocalMemoryTest, ZeroInitAndFixedBlocksStartZeroed) {
    // LMEM_FIXED does not ask for zeroed memory, yet this test holds it to the same promise as the
    // two flags that do.
    for (UINT flags : {UINT(LPTR), UINT(LHND), UINT(LMEM_FIXED)}) {
        HLOCAL h = LocalAlloc(flags, 4096);
        const char* p = LocalLock(h);
        ASSERT_NE(p, nullptr);
        for (int i = 0; i < 4096; ++i) ASSERT_EQ(p[i], 0) << flags << " at " << i;
        LocalUnlock(h);
        LocalFree(h);
    }
}

// A stale handle and handles of another kind are refused, never used.
TEST(MemoryHandleTest, StaleAndForeignHandlesAreRefused) {
    HLOCAL local = LocalAlloc(LMEM_FIXED, 16);
    HGLOBAL global = GlobalAlloc(GMEM_FIXED, 16);
    ASSERT_NE(local, 0);
    ASSERT_NE(global, 0);
    EXPECT_EQ(GlobalLock(local), nullptr);
    EXPECT_EQ(LocalLock(global), nullptr);
    // The wrong kind of free returns the handle and must leave the block alive, which the
    // LocalFree below proves by succeeding.
    EXPECT_EQ(GlobalFree(local), local);
    EXPECT_EQ(LocalFree(local), 0);
    // From here the handle is stale: locking gives null, its size is 0, and a second free hands
    // the handle back.
    EXPECT_EQ(LocalLock(local), nullptr);
    EXPECT_EQ(LocalSize(local), 0);
    EXPECT_FALSE(LocalUnlock(local));
    EXPECT_EQ(LocalFree(local), local);
    EXPECT_EQ(LocalLock(0), nullptr);
    EXPECT_EQ(GlobalFree(global), 0);
    EXPECT_EQ(GlobalLock(global), nullptr);
}

// Windows 3.x freed a locked block: the lock count ends with the block.
TEST(MemoryHandleTest, FreeingALockedBlockFreesIt) {
    HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, 32);
    void* p = GlobalLock(h);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(GlobalFree(h), 0);
    EXPECT_EQ(GlobalLock(h), nullptr);
    // p is only looked up as an address here; the memory behind it is gone.
    EXPECT_FALSE(plat::BytesAvailableAt(p).has_value());
}

TEST(GlobalMemoryTest, BlocksBeyond64KbAndAbsurdSizes) {
    // 3 MiB, so both the size and the offsets below need more than 16 bits.
    const DWORD big = 3u << 20;
    HGLOBAL h = GlobalAlloc(GHND, big);
    ASSERT_NE(h, 0);
    EXPECT_EQ(GlobalSize(h), big);
    auto* p = static_cast<unsigned char*>(GlobalLock(h));
    ASSERT_NE(p, nullptr);
    p[big - 1] = 0xAB;
    // Past the first 65536 bytes, to show that GHND's zeroing covers the whole block.
    EXPECT_EQ(p[70000], 0);
    GlobalUnlock(h);
    GlobalFree(h);
    EXPECT_EQ(GlobalAlloc(GMEM_FIXED, 0), 0);
    // One byte over 512 MiB is refused. The next size is the largest a DWORD holds, where adding
    // anything to it in 32 bits would wrap to a small number.
    EXPECT_EQ(GlobalAlloc(GMEM_FIXED, (512u << 20) + 1), 0);
    EXPECT_EQ(GlobalAlloc(GMEM_FIXED, 0xFFFFFFFFu), 0);
    EXPECT_EQ(LocalAlloc(LMEM_FIXED, 0), 0);
}

TEST(BytesAvailableAtTest, InsideAtTheLastByteAndOutside) {
    HGLOBAL g = GlobalAlloc(GMEM_FIXED, 1000);
    HLOCAL l = LocalAlloc(LMEM_FIXED, 10);
    const char* gp = static_cast<const char*>(GlobalLock(g));
    const char* lp = LocalLock(l);
    EXPECT_EQ(plat::BytesAvailableAt(gp), 1000u);
    // What is left from the address to the block's end: 1000 - 400 = 600. The last byte still
    // counts itself, so offset 999 gives 1.
    EXPECT_EQ(plat::BytesAvailableAt(gp + 400), 600u);
    EXPECT_EQ(plat::BytesAvailableAt(gp + 999), 1u);
    EXPECT_EQ(plat::BytesAvailableAt(lp + 3), 7u);
    int onStack = 0;
    static int inData = 0;
    // Stack and static addresses lie in no block. They give no value at all, which is different
    // from a count of 0.
    EXPECT_FALSE(plat::BytesAvailableAt(&onStack).has_value());
    EXPECT_FALSE(plat::BytesAvailableAt(&inData).has_value());
    EXPECT_FALSE(plat::BytesAvailableAt(nullptr).has_value());
    GlobalFree(g);
    LocalFree(l);
    // An address inside a freed block must be forgotten too, not only the address the block began
    // at.
    EXPECT_FALSE(plat::BytesAvailableAt(gp + 10).has_value());
}

TEST(MemoryHandleTest, LiveBlocksAreCounted) {
    HLOCAL a = LocalAlloc(LMEM_FIXED, 8), b = LocalAlloc(LMEM_FIXED, 8);
    HGLOBAL c = GlobalAlloc(GMEM_FIXED, 8);
    std::string report = plat::LiveHandleReport();
    // The counts are exact, so a block left unfreed by an earlier test in the same process would
    // make this fail.
    EXPECT_NE(report.find("local memory=2"), std::string::npos) << report;
    EXPECT_NE(report.find("global memory=1"), std::string::npos) << report;
    LocalFree(a);
    LocalFree(b);
    GlobalFree(c);
    report = plat::LiveHandleReport();
    EXPECT_NE(report.find("local memory=0"), std::string::npos) << report;
    EXPECT_NE(report.find("global memory=0"), std::string::npos) << report;
}

}  // namespace
