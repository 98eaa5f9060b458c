// Scope: ZRPlane construction, evaluation, transform and comparison.
#include "MathTestPrint.h"

#include "GMath.h"
#include "ZRAngle.h"
#include "ZRLine2D.h"
#include "ZRModmat.h"
#include "ZRPlane.h"
#include "ZRPoint2D.h"
#include "ZRPoint3D.h"
#include "ZRPoint4D.h"

#include <gtest/gtest.h>

namespace ZRPlaneTestScope
{

namespace
{
ZRPoint4D Coefficients(const ZRPlane& p)
{
    return p.GetGLPlane();
}
} // namespace

TEST(ZRPlane, Construction)
{
    struct Case
    {
        ZRPlane plane;
        ZRPoint4D expected;
    } cases[] = {
        {ZRPlane(ZRPoint3D(0, 0, 2), 5.0), ZRPoint4D(0, 0, 1, 5)},
        {ZRPlane(ZRPoint3D(0, 0, 2), ZRPoint3D(0, 0, 5)), ZRPoint4D(0, 0, 1, -5)},
        {ZRPlane(4, 3.0), ZRPoint4D(0, -1, 0, 3)},
        {ZRPlane(ZRPoint3D(1, 0, 0), ZRPoint3D(0, 0, 0), ZRPoint3D(0, 1, 0)),
         ZRPoint4D(0, 0, 1, 0)},
        {ZRPlane(ZRPoint3D(0, 1, 0), ZRPoint3D(0, 0, 0), ZRPoint3D(1, 0, 0)),
         ZRPoint4D(0, 0, -1, 0)},
        {ZRPlane(ZRPoint3D(0, 0, 3), ZRPoint3D(2, 0, 3), ZRPoint3D(0, 2, 3)),
         ZRPoint4D(0, 0, -1, 3)},
        {ZRPlane(GMath::MatIdent), ZRPoint4D(0, 0, 1, 0)},
        {ZRPlane(ZRModmat(0, 0, 7, 0)), ZRPoint4D(0, 0, 1, -7)},
        {ZRPlane(ZRLine2D(0, 1, 10, 1)), ZRPoint4D(0, -1, 0, 1)},
        {ZRPlane(ZRLine2D(-5, 0, 5, 0)), ZRPoint4D(0, -1, 0, 0)},
        {ZRPlane(ZRPoint3D(0, 0, 1e-8), 2.0), ZRPoint4D(0, 0, 1e-8, 2)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, Coefficients(c.plane));
    ZRPlane p;
    EXPECT_EQ(ZRPoint4D(0, -1, 0, 1), Coefficients(p.Set(ZRLine2D(0, 1, 10, 1))));
    EXPECT_EQ(ZRPoint4D(0, 0, 0, 0), Coefficients(p.Set()));
}

TEST(ZRPlane, BothEndsOfTheLineLieInItsVerticalPlane)
{
    const ZRLine2D l(3, -2, -4, 7);
    const ZRPlane p(l);
    EXPECT_NEAR(0.0, p.Distance(ZRPoint3D(3, -2, 5)), 1e-12);
    EXPECT_NEAR(0.0, p.Distance(ZRPoint3D(-4, 7, -1)), 1e-12);
    // The normal points to the right of the line.
    EXPECT_LT(0.0, p.Distance(ZRPoint3D(ZRPoint2D(3, -2) + l.Normal())));
}

TEST(ZRPlane, EvaluationAndTransform)
{
    const ZRPlane p(0, 0, 1, -7);
    EXPECT_EQ(3.0, p.Distance(ZRPoint3D(0, 0, 10)));
    EXPECT_EQ(7.0, p.ZDepth(ZRPoint2D(4, 4)));
    ZRPlane moved(0, 0, 1, 0);
    moved.XForm(ZRModmat(0, 0, 7, 0));
    EXPECT_EQ(ZRPoint4D(0, 0, 1, -7), Coefficients(moved));
    // Points in the plane stay in the moved plane under a general placement.
    ZRModmat m;
    m.Rotate(ZRAngle(0.5), 0, false).Translate(1, 2, 3, true);
    ZRPlane q(ZRPoint3D(1, 2, 3), ZRPoint3D(4, 5, 6));
    const ZRPoint3D inPlane(4, 5, 6);
    q.XForm(m);
    ZRPoint3D image;
    m.XFormPnt(inPlane, image);
    EXPECT_NEAR(0.0, q.Distance(image), 1e-12);
    ZRPlane r(1, 2, 3, 4);
    EXPECT_EQ(ZRPoint4D(-1, -2, -3, -4), Coefficients(r.Reflect()));
    EXPECT_EQ(4.0, r[3] * -1);
}

TEST(ZRPlane, Comparison)
{
    EXPECT_TRUE(ZRPlane(0, 0, 1, 5) == ZRPlane(0, 0, 2, 5));
    EXPECT_FALSE(ZRPlane(0, 0, 1, 5) == ZRPlane(0, 0, -1, -5));
    EXPECT_FALSE(ZRPlane(0, 0, 1, 5) == ZRPlane(0, 0, 1, 5.1));
    EXPECT_TRUE(ZRPlane(0, 0, 1, 5).Coincident(ZRPlane(0, 0.01, 1, 5.1), 0.2));
}
} // namespace ZRPlaneTestScope
