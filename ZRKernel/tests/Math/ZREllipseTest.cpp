// Scope: ZREllipse tessellation, angle normalisation and bounding-rectangle tests.
#include "MathTestPrint.h"

#include "GMath.h"
#include "ZREllipse.h"
#include "ZRLine2D.h"
#include "ZRPoint3D.h"
#include "ZRRect.h"

#include <gtest/gtest.h>

#include <cmath>

namespace ZREllipseTestScope
{

TEST(ZREllipse, TessellatesTheArc)
{
    ZREllipse e(2, 1, 0, GMath::Pi);
    ZRPoint3D out[5];
    e.Tesellate(2, out, nullptr);
    const ZRPoint3D expected[5] = {ZRPoint3D(2, 0, 0), ZRPoint3D(std::sqrt(2.0), 0.7071, 0),
                                   ZRPoint3D(0, 1, 0), ZRPoint3D(-std::sqrt(2.0), 0.7071, 0),
                                   ZRPoint3D(-2, 0, 0)};
    for (int i = 0; i < 5; ++i)
    {
        EXPECT_NEAR(expected[i].x, out[i].x, 1e-4);
        EXPECT_NEAR(expected[i].y, out[i].y, 1e-4);
    }

    ZREllipse neg(1, 1, -GMath::Halfpi, -GMath::Quarterpi);
    neg.Tesellate(1, out, nullptr);
    EXPECT_NEAR(3 * GMath::Halfpi, neg.start, 1e-12);
    EXPECT_NEAR(7 * GMath::Quarterpi, neg.end, 1e-12);
    ZREllipse wrap(1, 1, GMath::Pi, GMath::Halfpi);
    wrap.Tesellate(1, out, nullptr);
    EXPECT_NEAR(5 * GMath::Halfpi, wrap.end, 1e-12);

    ZRPoint2D ring[9];
    ZREllipse(3, 1, 0, 0).Tesellate(4, ring);
    EXPECT_NEAR(ring[0].x, ring[8].x, 1e-12);
    EXPECT_NEAR(ring[0].y, ring[8].y, 1e-12);
}

TEST(ZREllipse, ContainmentOnTheBoundingRectangle)
{
    const ZREllipse e(2, 1, 0, GMath::Twopi);
    EXPECT_EQ(0, e.Contain(ZRPoint2D(2, 0), 1e-9));
    EXPECT_EQ(1, e.Contain(ZRPoint2D(1.8, 0.9), 1e-9));
    EXPECT_EQ(-1, e.Contain(ZRPoint2D(3, 0), 1e-9));
    EXPECT_EQ(-2, e.Qcontain(ZRPoint2D(-3, 0), 1e-9));
    EXPECT_EQ(1, ZREllipse().Contain(ZRPoint2D(1e200, -1e200), 1e-9));
    EXPECT_EQ(0, ZREllipse().Reset().Contain(ZRPoint2D(0, 0), 1e-9));

    EXPECT_EQ(0, e.Contain(ZRLine2D(-5, 0, 5, 0.1), false, 1e-9));
    EXPECT_EQ(-1, e.Contain(ZRLine2D(-5, 3, 5, 3), false, 1e-9));
    EXPECT_EQ(1, e.Contain(ZRRect(-1, -0.5, 1, 0.5), false, 1e-9));
    EXPECT_EQ(-1, e.Contain(ZRRect(3, 0, 4, 1), false, 1e-9));
    EXPECT_EQ(0, e.Contain(ZRRect(1, 0, 4, 1), true, 1e-9));
    EXPECT_TRUE(e.Exclude(ZRRect(3, 0, 4, 1), 1e-9));
    EXPECT_FALSE(e.Exclude(ZRRect(1, 0, 4, 1), 1e-9));
    EXPECT_TRUE(e.TrivialExclude(ZRLine2D(3, 3, 4, 4), false, 1e-9));
    EXPECT_TRUE(e.TrivialInclude(ZRLine2D(0, 0, 1, 0.5), false, 1e-9));
}
} // namespace ZREllipseTestScope
