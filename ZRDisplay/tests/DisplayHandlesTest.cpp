// The table of 32-bit names for addresses.
#include "DisplayHandles.h"

#include <gtest/gtest.h>

namespace
{

using zrdisplay::DisplayHandles;

TEST(DisplayHandles, NamesMapBackToTheirAddresses)
{
    int values[4] = {};
    size_t before = DisplayHandles::Count();
    unsigned a = DisplayHandles::Acquire(&values[0]);
    unsigned b = DisplayHandles::Acquire(&values[1]);
    EXPECT_NE(a, 0u);
    EXPECT_NE(a, b);
    EXPECT_EQ(DisplayHandles::Acquire(&values[0]), a);
    EXPECT_EQ(DisplayHandles::Resolve(a), &values[0]);
    EXPECT_EQ(DisplayHandles::Resolve(b), &values[1]);
    EXPECT_EQ(DisplayHandles::Acquire(nullptr), 0u);
    EXPECT_EQ(DisplayHandles::Resolve(0), nullptr);

    DisplayHandles::Release(&values[0]);
    EXPECT_EQ(DisplayHandles::Resolve(a), nullptr);
    unsigned c = DisplayHandles::Acquire(&values[2]);
    unsigned d = DisplayHandles::Acquire(&values[3]);
    DisplayHandles::ReleaseRange(&values[1], &values[3]);
    EXPECT_EQ(DisplayHandles::Resolve(b), nullptr);
    EXPECT_EQ(DisplayHandles::Resolve(c), nullptr);
    EXPECT_EQ(DisplayHandles::Resolve(d), &values[3]);
    DisplayHandles::Release(&values[3]);
    EXPECT_EQ(DisplayHandles::Count(), before);
}

} // namespace

TEST(DisplayHandles, IdentifierBlocksAreDisjointBelowTwoToTheTwentyFour)
{
    int a = 0, b = 0, c = 0;
    const unsigned named = DisplayHandles::Acquire(&c);
    const unsigned blockA = DisplayHandles::AcquireIdBlock(&a, 10);
    const unsigned blockB = DisplayHandles::AcquireIdBlock(&b, 5);
    ASSERT_NE(blockA, 0u);
    ASSERT_NE(blockB, 0u);
    EXPECT_LE(blockA + 10, 1u << 24);
    EXPECT_LE(blockB + 5, 1u << 24);
    // No identifier of one block lies in the other, nor is it an ordinary name.
    EXPECT_TRUE(blockB >= blockA + 10 || blockB + 5 <= blockA);
    EXPECT_TRUE(named < blockA || named >= blockA + 10);
    EXPECT_EQ(DisplayHandles::Resolve(blockA + 9), &a);
    // A smaller request keeps the block, a larger one moves it to a free run.
    EXPECT_EQ(DisplayHandles::AcquireIdBlock(&a, 3), blockA);
    const unsigned grown = DisplayHandles::AcquireIdBlock(&a, 20);
    EXPECT_TRUE(blockB >= grown + 20 || blockB + 5 <= grown);
    // Ordinary names never take identifiers held by a block.
    int d = 0;
    const unsigned next = DisplayHandles::Acquire(&d);
    EXPECT_TRUE(next < grown || next >= grown + 20);
    EXPECT_TRUE(next < blockB || next >= blockB + 5);
    DisplayHandles::Release(&a);
    EXPECT_EQ(DisplayHandles::Resolve(grown), nullptr);
    EXPECT_EQ(DisplayHandles::AcquireIdBlock(nullptr, 4), 0u);
    DisplayHandles::Release(&b);
    DisplayHandles::Release(&c);
    DisplayHandles::Release(&d);
}
