// Scope: ZRPlane normalising, projection, classification and comparison, and the RotAng
// angles between lines and planes.
#include "MathTestPrint.h"

#include "GMath.h"
#include "ZRLine2D.h"
#include "ZRLine3D.h"
#include "ZRModmat.h"
#include "ZRPlane.h"
#include "ZRPoint4D.h"
#include "ZRRotation.h"

#include <gtest/gtest.h>

namespace ZRPlaneClassifyTestScope
{

TEST(ZRPlaneClassify, SettersOfTheRotationPart)
{
    ZRPlane p;
    EXPECT_EQ(ZRPoint4D(0, 0, 1, 0),
              p.Set(ZRPoint3D(1, 0, 0), ZRPoint3D(0, 0, 0), ZRPoint3D(0, 1, 0)).GetGLPlane());
    EXPECT_EQ(ZRPoint4D(0, 0, -1, 0),
              p.Set(ZRPoint3D(0, 1, 0), ZRPoint3D(0, 0, 0), ZRPoint3D(1, 0, 0)).GetGLPlane());
    EXPECT_EQ(ZRPoint4D(0, -1, 0, 2.5), p.Set(short(4), 2.5).GetGLPlane());
    EXPECT_EQ(ZRPoint4D(0, 0, 1, -5), p.Set(ZRModmat(0, 0, 5, 0)).GetGLPlane());
}

TEST(ZRPlaneClassify, UnitizeAndProject)
{
    ZRPlane p(0, 0, 2, 4);
    EXPECT_TRUE(p.Unitize(1e-7));
    EXPECT_EQ(ZRPoint4D(0, 0, 1, 2), p.GetGLPlane());
    ZRPlane flat(0, 0, 0, 4);
    EXPECT_FALSE(flat.Unitize(1e-7));
    EXPECT_EQ(ZRPoint4D(0, 0, 0, 4), flat.GetGLPlane());

    const ZRPlane z0(0, 0, 1, 0);
    ZRPoint3D out(9, 9, 9);
    z0.Project(ZRPoint3D(3, 4, 7), out);
    EXPECT_EQ(ZRPoint3D(3, 4, 0), out);
    z0.Project(ZRPoint3D(3, 4, 7), out, ZRPoint3D(1, 0, 1));
    EXPECT_EQ(ZRPoint3D(-4, 4, 0), out);
    out.Set(9, 9, 9);
    z0.Project(ZRPoint3D(3, 4, 7), out, ZRPoint3D(1, 0, 0));
    EXPECT_EQ(ZRPoint3D(9, 9, 9), out);
    flat.Project(ZRPoint3D(3, 4, 7), out);
    EXPECT_EQ(ZRPoint3D(9, 9, 9), out);
}

TEST(ZRPlaneClassify, PointsLinesAndPlanes)
{
    const ZRPlane z0(0, 0, 1, 0);
    EXPECT_EQ(1, z0.Classify(ZRPoint3D(0, 0, 1), 1e-11));
    EXPECT_EQ(-1, z0.Classify(ZRPoint3D(0, 0, -1), 1e-11));
    EXPECT_EQ(0, z0.Classify(ZRPoint3D(5, 5, 1e-12), 1e-11));
    EXPECT_EQ(1, z0.Classify(ZRLine3D(ZRPoint3D(0, 0, 0), ZRPoint3D(1, 0, 0)), 1e-11));
    EXPECT_EQ(-1, z0.Classify(ZRLine3D(ZRPoint3D(0, 0, 0), ZRPoint3D(0, 0, -1)), 1e-11));
    EXPECT_EQ(0, z0.Classify(ZRLine3D(ZRPoint3D(0, 0, 1), ZRPoint3D(0, 0, -1)), 1e-11));

    EXPECT_EQ(1, ZRPlane::Parallel(z0, ZRPlane(0, 0, 1, 7), 1e-11));
    EXPECT_EQ(-1, ZRPlane::Parallel(z0, ZRPlane(0, 0, -1, 7), 1e-11));
    EXPECT_EQ(0, ZRPlane::Parallel(z0, ZRPlane(1, 0, 0, 7), 1e-11));
}

TEST(ZRPlaneClassify, RotationAngles)
{
    ZRRotation r;
    EXPECT_EQ(0.0, r.ArcCos(1.0000001).Rad());
    EXPECT_NEAR(GMath::Pi, RotAng(ZRLine2D(0, 0, 1, 0), ZRLine2D(0, 0, -1, 0)).Rad(), 1e-12);
    EXPECT_NEAR(GMath::Halfpi, RotAng(ZRLine2D(0, 0, 1, 0), ZRLine2D(0, 0, 0, 0)).Rad(), 1e-12);
    const ZRPlane z0(0, 0, 1, 0);
    const ZRLine3D inPlane(ZRPoint3D(0, 0, 0), ZRPoint3D(1, 1, 0));
    EXPECT_NEAR(GMath::Halfpi, RotAng(inPlane, z0).Rad(), 1e-12);
    EXPECT_NEAR(0.0, RotAng(z0, ZRLine3D(ZRPoint3D(), ZRPoint3D(0, 0, 3))).Rad(), 1e-12);
    EXPECT_NEAR(GMath::Halfpi, RotAng(z0, ZRPlane(1, 0, 0, 0)).Rad(), 1e-12);
    EXPECT_NEAR(GMath::Pi,
                RotAng(ZRLine3D(ZRPoint3D(), ZRPoint3D(1, 0, 0)),
                       ZRLine3D(ZRPoint3D(), ZRPoint3D(-2, 0, 0)))
                    .Rad(),
                1e-12);
}
} // namespace ZRPlaneClassifyTestScope
