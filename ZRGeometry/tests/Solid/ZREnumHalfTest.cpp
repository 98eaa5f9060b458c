// The half-edge walker: ring and fan walks and the cap on the number of steps.
#include "Solid/ShellOwner.h"
#include "Solid/ZREnumHalf.h"
#include "Solid/ZRHalf.h"
#include "Solid/ZRShel.h"

#include <gtest/gtest.h>

TEST(ZREnumHalf, StopsAfter100001HalfEdges)
{
    zr::ShellOwner body;
    ZRShel* s = body.mvsf(ZRPoint3D(0, 0, 0));
    ZRLoop* l = s->faces.first->loops.first;
    // A plain ring of 100,002 half-edges, made without edges: only the walk is tested.
    ZRHalf* last = l->firstHalf;
    for (int i = 1; i < 100002; ++i)
        last = new ZRHalf(l, last);
    ZREnumHalf walk(l, true);
    ZRHalf* h = nullptr;
    int n = 0;
    while (walk.Enumerate(h))
        ++n;
    EXPECT_EQ(n, 100001);
}
