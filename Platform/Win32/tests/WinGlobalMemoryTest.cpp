// Scope: global memory blocks: zero-filled allocation, lock counts through lock and unlock,
// freeing, refused handles (null, -1, freed), and the release of a selection handle.
#include "WinGlobalMemory.h"
#include "ZRWinError.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{

TEST(WinGlobalMemory, LockCountsAndZeroFilledBlocks)
{
    HGLOBAL block = GlobalAlloc(GHND, 40);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(GlobalSize(block), 40u);
    EXPECT_EQ(GlobalFlags(block) & GMEM_LOCKCOUNT, 0u);

    auto* first = static_cast<unsigned char*>(GlobalLock(block));
    ASSERT_NE(first, nullptr);
    for (int i = 0; i < 40; ++i)
        EXPECT_EQ(first[i], 0) << i;
    std::memcpy(first, "abc", 4);
    auto* second = static_cast<unsigned char*>(GlobalLock(block));
    EXPECT_EQ(second, first) << "the block does not move while it lives";
    EXPECT_EQ(GlobalFlags(block) & GMEM_LOCKCOUNT, 2u);

    EXPECT_TRUE(GlobalUnlock(block)) << "still locked once";
    EXPECT_FALSE(GlobalUnlock(block));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_SUCCESS)) << "the count reached 0";
    EXPECT_FALSE(GlobalUnlock(block));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_NOT_LOCKED));

    EXPECT_STREQ(static_cast<const char*>(GlobalLock(block)), "abc");
    EXPECT_EQ(GlobalFree(block), nullptr) << "a locked block is freed as well";
}

TEST(WinGlobalMemory, HandlesThatAreNoneAreRefused)
{
    HGLOBAL freed = GlobalAlloc(GMEM_MOVEABLE, 8);
    ASSERT_EQ(GlobalFree(freed), nullptr);
    for (HGLOBAL none : {HGLOBAL(nullptr), zr::ReleasedGlobalHandle(), freed})
    {
        EXPECT_EQ(GlobalLock(none), nullptr);
        EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_HANDLE));
        EXPECT_FALSE(GlobalUnlock(none));
        EXPECT_EQ(GlobalSize(none), 0u);
        EXPECT_EQ(GlobalFlags(none), GMEM_INVALID_HANDLE);
        EXPECT_EQ(GlobalFree(none), none) << "freeing twice fails";
    }
    EXPECT_FALSE(zr::IsUsableGlobalHandle(nullptr));
    EXPECT_FALSE(zr::IsUsableGlobalHandle(zr::ReleasedGlobalHandle()));
    // A block of no bytes exists but has nothing to lock.
    HGLOBAL empty = GlobalAlloc(GHND, 0);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(GlobalLock(empty), nullptr);
    EXPECT_EQ(GlobalFlags(empty), 0u);
    EXPECT_EQ(GlobalFree(empty), nullptr);
}

TEST(WinGlobalMemory, ReleasingASelectionHandleUnlocksFreesAndMarksIt)
{
    HGLOBAL block = GlobalAlloc(GHND, 16);
    GlobalLock(block);
    GlobalLock(block);
    const HGLOBAL before = block;
    zr::ReleaseGlobalHandle(block);
    EXPECT_EQ(block, zr::ReleasedGlobalHandle());
    EXPECT_EQ(GlobalFlags(before), GMEM_INVALID_HANDLE) << "the block is gone";

    HGLOBAL none = nullptr;
    zr::ReleaseGlobalHandle(none);
    EXPECT_EQ(none, nullptr) << "a null handle stays null";
}

} // namespace
