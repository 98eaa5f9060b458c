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
