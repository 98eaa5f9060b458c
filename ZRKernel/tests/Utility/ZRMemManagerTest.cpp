// Memory pools: chunk layout, reuse of given-back elements, free-list overflow, copies and the
// idle-time step.
#include "ZRMemManager.h"

#include "ZREntity.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <thread>
#include <vector>

namespace
{

std::uintptr_t Address(const void* p)
{
    return reinterpret_cast<std::uintptr_t>(p);
}

TEST(ZRMemManagerTest, ChunkHandsOutItsElementsFromTheTopDown)
{
    ZRMemManager pool(nullptr, 16, 4);
    void* first = pool.GetMemory(16);
    // The first element is the last one of a 64-byte chunk, the next three lie below it.
    std::vector<void*> chunk{first};
    for (int i = 1; i < 4; ++i)
    {
        chunk.push_back(pool.GetMemory(16));
        EXPECT_EQ(Address(first) - 16u * i, Address(chunk.back()));
    }
    const std::uintptr_t low = Address(chunk.back());
    // The fifth comes from a second chunk.
    void* fifth = pool.GetMemory(16);
    EXPECT_TRUE(Address(fifth) < low || Address(fifth) >= low + 64);
    // All elements are usable at their full size.
    for (void* p : chunk)
        std::memset(p, 0xAB, 16);
    std::memset(fifth, 0xCD, 16);
}

TEST(ZRMemManagerTest, GivenBackElementIsTheNextOneOut)
{
    ZRMemManager pool(nullptr, 24, 8);
    void* a = pool.GetMemory(0);
    void* b = pool.GetMemory(0);
    pool.FreeMemory(a);
    EXPECT_EQ(a, pool.GetMemory(0));
    pool.FreeMemory(b);
    pool.FreeMemory(a);
    EXPECT_EQ(a, pool.GetMemory(0));
    EXPECT_EQ(b, pool.GetMemory(0));
    pool.FreeMemory(nullptr); // ignored: null is never handed out
    EXPECT_NE(nullptr, pool.GetMemory(0));
}

TEST(ZRMemManagerTest, ManyGivenBackElementsOverflowIntoNewFreeLists)
{
    // More elements given back than one free list holds: all come out again, last first.
    ZRMemManager pool(nullptr, 8, 3);
    std::vector<void*> out;
    for (int i = 0; i < 10; ++i)
        out.push_back(pool.GetMemory(0));
    EXPECT_EQ(10u, std::set<void*>(out.begin(), out.end()).size());
    for (void* p : out)
        pool.FreeMemory(p);
    for (int i = 9; i >= 0; --i)
        EXPECT_EQ(out[i], pool.GetMemory(0)) << i;
}

TEST(ZRMemManagerTest, ClearFreeArrayForgetsGivenBackElements)
{
    ZRMemManager pool(nullptr, 16, 4);
    void* a = pool.GetMemory(0);
    pool.FreeMemory(a);
    pool.ClearFreeArray();
    void* b = pool.GetMemory(0);
    EXPECT_NE(a, b);
    // b is the top element of a new chunk, not one of the first chunk's remaining three.
    EXPECT_TRUE(Address(b) > Address(a) || Address(b) < Address(a) - 48);
}

TEST(ZRMemManagerTest, CacheSizeAppliesToLaterChunks)
{
    ZRMemManager pool(nullptr, 16, 2);
    pool.GetMemory(0);
    pool.GetMemory(0);
    pool.SetCacheSize(5);
    EXPECT_EQ(5, pool.GetCacheSize());
    void* top = pool.GetMemory(0);
    for (int i = 1; i < 5; ++i)
        EXPECT_EQ(Address(top) - 16u * i, Address(pool.GetMemory(0)));
}

TEST(ZRMemManagerTest, CopiesShareNothing)
{
    ZRMemManager pool(RUNTIME_CLASS(ZREntity), 32, 4);
    void* a = pool.GetMemory(0);
    ZRMemManager copy(pool);
    EXPECT_EQ(nullptr, copy.GetRuntimeClass());
    EXPECT_EQ(32, copy.GetElementSize());
    EXPECT_EQ(4, copy.GetCacheSize());
    pool.FreeMemory(a);
    EXPECT_NE(a, copy.GetMemory(0)); // the copy has its own chunks and free lists
    EXPECT_EQ(a, pool.GetMemory(0));

    ZRMemManager assigned(nullptr, 32, 2);
    void* b = assigned.GetMemory(0);
    assigned.FreeMemory(b);
    assigned = pool;
    EXPECT_EQ(RUNTIME_CLASS(ZREntity), assigned.GetRuntimeClass());
    EXPECT_EQ(b, assigned.GetMemory(0)); // same element size: its free elements stay
    // Destroying all three frees each chunk once.
}

TEST(ZRMemManagerTest, AssigningAnotherElementSizeForgetsSmallerElements)
{
    ZRMemManager small(nullptr, 8, 4);
    void* a = small.GetMemory(0);
    small.FreeMemory(a);
    ZRMemManager large(nullptr, 64, 2);
    small = large;
    EXPECT_EQ(64, small.GetElementSize());
    void* b = small.GetMemory(0);
    EXPECT_NE(a, b);
    std::memset(b, 0, 64); // a whole element of the new size
}

TEST(ZRMemManagerTest, SizesBelowOneCountAsOne)
{
    ZRMemManager pool(nullptr, 0, 0);
    EXPECT_EQ(1, pool.GetElementSize());
    EXPECT_EQ(1, pool.GetCacheSize());
    void* a = pool.GetMemory(0);
    void* b = pool.GetMemory(0);
    EXPECT_NE(a, b);
}

TEST(ZRMemManagerTest, PoolCanBeSharedByThreads)
{
    ZRMemManager pool(nullptr, 16, 16);
    auto work = [&pool]
    {
        std::vector<void*> mine;
        for (int round = 0; round < 200; ++round)
        {
            for (int i = 0; i < 20; ++i)
                mine.push_back(pool.GetMemory(0));
            for (void* p : mine)
                pool.FreeMemory(p);
            mine.clear();
        }
    };
    std::thread t1(work), t2(work), t3(work);
    t1.join();
    t2.join();
    t3.join();
    // Every element came back exactly once: handing out 60 gives 60 distinct addresses.
    std::set<void*> seen;
    for (int i = 0; i < 60; ++i)
        seen.insert(pool.GetMemory(0));
    EXPECT_EQ(60u, seen.size());
}

TEST(ZRMemManagerTest, IdleStepWorksOnEveryThirdCall)
{
    ZRMemManager pool(nullptr, 16, 4);
    // The call counter is process-wide and starts at 0; no other test calls the step.
    EXPECT_FALSE(MemMgrIdleDelete());
    EXPECT_FALSE(MemMgrIdleDelete());
    EXPECT_FALSE(MemMgrIdleDelete());
    EXPECT_TRUE(MemMgrIdleDelete());
    for (int round = 0; round < 3; ++round)
    {
        EXPECT_FALSE(MemMgrIdleDelete());
        EXPECT_FALSE(MemMgrIdleDelete());
        EXPECT_TRUE(MemMgrIdleDelete());
    }
}

} // namespace
