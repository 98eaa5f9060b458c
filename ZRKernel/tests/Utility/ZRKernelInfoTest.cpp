// Scope: the kernel's identification.
#include "ZRKernelInfo.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(ZRKernelInfo, VersionIsDottedTriple)
{
    const char* v = zr::KernelVersion();
    int dots = 0;
    for (const char* p = v; *p; ++p)
        dots += (*p == '.');
    EXPECT_EQ(2, dots) << v;
}
