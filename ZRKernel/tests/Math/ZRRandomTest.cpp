// Scope: generators of the kernel's 15-bit sequence with states of their own.
#include "ZRRandom.h"

#include <gtest/gtest.h>

TEST(RandGenerator, RepeatsTheProcessSequenceWithoutTouchingIt)
{
    zr::SRand(1);
    const int first = zr::Rand();
    zr::RandGenerator generator;
    // The classic sequence of seed 1, whatever the process drew already.
    EXPECT_EQ(generator.Next(), 41);
    EXPECT_EQ(generator.Next(), 18467);
    EXPECT_EQ(first, 41);
    EXPECT_EQ(zr::Rand(), 18467);
    generator.Seed(123);
    zr::SRand(123);
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(generator.Next(), zr::Rand());
}
