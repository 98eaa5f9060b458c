// Scope: the point and vector values ZRPoint2D, ZRPoint3D, ZRPoint3Df and ZRPoint4D:
// construction, comparison with tolerances, normalising, angles, parallelism and transforms.
#include "MathTestPrint.h"

#include "GMath.h"
#include "ZRAngle.h"
#include "ZRLine2D.h"
#include "ZRMatrix4D.h"
#include "ZRModmat.h"
#include "ZRModmat2D.h"
#include "ZRPoint2D.h"
#include "ZRPoint3D.h"
#include "ZRPoint3Df.h"
#include "ZRPoint4D.h"
#include "ZRRandom.h"

#include <gtest/gtest.h>

#include <cmath>

namespace ZRPointTestScope
{

TEST(ZRPoint, EqualityUsesClosedTightBand)
{
    EXPECT_EQ(ZRPoint3D(1, 2, 3), ZRPoint3D(1 + 1e-12, 2, 3));
    EXPECT_NE(ZRPoint3D(1, 2, 3), ZRPoint3D(1 + 2e-11, 2, 3));
    EXPECT_EQ(ZRPoint2D(1, 2), ZRPoint2D(1, 2 - 1e-12));
    EXPECT_NE(ZRPoint2D(1, 2), ZRPoint2D(1, 2 + 2e-11));
    EXPECT_EQ(ZRPoint4D(1, 2, 3, 4), ZRPoint4D(1, 2, 3, 4 + 1e-12));
    EXPECT_NE(ZRPoint4D(1, 2, 3, 4), ZRPoint4D(1, 2, 3, 4 + 2e-11));
}

TEST(ZRPoint, ProximityTests)
{
    const ZRPoint2D o(0, 0), p(1, 1);
    EXPECT_TRUE(o.IsNear(p, 1.0));
    EXPECT_FALSE(o.Contain(p, 1.0));
    EXPECT_TRUE(o.Contain(p, GMath::Sqrt2));
    const ZRPoint3D a(0, 0, 0), b(0.5, 0, 9);
    EXPECT_FALSE(a.ContainXY(b, 0.5));
    EXPECT_TRUE(a.ContainXY(b, 0.51));
    EXPECT_TRUE(ZRPoint3D(0, 0, 0).IsNear(ZRPoint3D(0.5, 0, 0), 0.5));
    EXPECT_TRUE(ZRPoint2D(0.1, -0.1).IsNull(0.1));
}

TEST(ZRPoint, DefaultsAndConversions)
{
    EXPECT_EQ(ZRPoint4D(0, 0, 0, 1), ZRPoint4D());
    EXPECT_EQ(ZRPoint4D(1, 2, 3, 1), ZRPoint4D(ZRPoint3D(1, 2, 3)));
    EXPECT_EQ(ZRPoint4D(1, 2, 0, 1), ZRPoint4D(ZRPoint2D(1, 2)));
    EXPECT_EQ(ZRPoint3D(1, 2, 0), ZRPoint3D(ZRPoint2D(1, 2)));
    EXPECT_EQ(ZRPoint2D(1, 2), ZRPoint2D(ZRPoint4D(1, 2, 3, 4)));
    ZRPoint3D q(9, 9, 9);
    q = ZRPoint2D(4, 5);
    EXPECT_EQ(ZRPoint3D(4, 5, 0), q);
}

TEST(ZRPoint, ProjectionDropsAnAxisInCyclicOrder)
{
    const ZRPoint3D p(1, 2, 3);
    EXPECT_EQ(ZRPoint2D(2, 3), ZRPoint2D(p, 0));
    EXPECT_EQ(ZRPoint2D(3, 1), ZRPoint2D(p, 1));
    EXPECT_EQ(ZRPoint2D(1, 2), ZRPoint2D(p, 2));
    ZRPoint2D keep(7, 8);
    keep.Set(p, 5);
    EXPECT_EQ(ZRPoint2D(7, 8), keep);
    ZRPoint3D self(1, 2, 3);
    self.Set(self, 1);
    EXPECT_EQ(ZRPoint3D(3, 1, 0), self);
}

TEST(ZRPoint, UnitAxisVectors)
{
    ZRPoint3D p(5, 5, 5);
    EXPECT_EQ(ZRPoint3D(0, -1, 0), p.Set(4));
    EXPECT_EQ(ZRPoint3D(0, -1, 0), p.Set(7));
    EXPECT_EQ(ZRPoint3D(0, 0, 1), p.Set(2));
}

TEST(ZRPoint, PolarCylindricalAndSpherical)
{
    double r = 0;
    ZRAngle a;
    ZRPoint2D(0, -2).QueryPolar(&r, a);
    EXPECT_EQ(2.0, r);
    EXPECT_DOUBLE_EQ(GMath::Threehalvespi, a.Rad());
    ZRPoint2D(0, 0).QueryPolar(&r, a);
    EXPECT_EQ(0.0, r);
    EXPECT_EQ(0.0, a.Rad());

    const ZRPoint3D s(2, ZRAngle(GMath::Halfpi), ZRAngle(GMath::Halfpi));
    EXPECT_TRUE(s.IsNear(ZRPoint3D(0, 0, 2), 1e-12));
    EXPECT_TRUE(ZRPoint2D(2, ZRAngle(GMath::Pi)).IsNear(ZRPoint2D(-2, 0), 1e-12));

    ZRAngle az, el;
    ZRPoint3D(0, 0, -2).QuerySphere(r, az, el);
    EXPECT_EQ(2.0, r);
    EXPECT_EQ(0.0, az.Rad());
    EXPECT_DOUBLE_EQ(GMath::Threehalvespi, el.Rad());
    ZRPoint3D(0, 0, 0).QuerySphere(r, az, el);
    EXPECT_EQ(0.0, el.Rad());
    double z = 0;
    ZRPoint3D(3, 4, 7).QueryCylind(r, a, z);
    EXPECT_EQ(5.0, r);
    EXPECT_EQ(7.0, z);
    EXPECT_DOUBLE_EQ(std::atan2(4.0, 3.0), a.Rad());
}

TEST(ZRPoint, UnitizeLeavesShortVectorsUnchanged)
{
    ZRPoint2D shortVec(1e-8, 0);
    EXPECT_FALSE(shortVec.Unitize());
    EXPECT_EQ(1e-8, shortVec.x);
    ZRPoint2D v(3, 4);
    EXPECT_TRUE(v.Unitize());
    EXPECT_EQ(ZRPoint2D(0.6, 0.8), v);

    ZRPoint3D edge(1e-7, 0, 0);
    EXPECT_FALSE(edge.Unitize());
    EXPECT_EQ(1e-7, edge.x);
    ZRPoint4D h(0, 0, 3, 4);
    EXPECT_TRUE(h.Unitize());
    EXPECT_EQ(ZRPoint4D(0, 0, 0.6, 0.8), h);
    ZRPoint3Df f(0.0f, 3.0f, 4.0f);
    EXPECT_TRUE(f.Unitize());
    EXPECT_FLOAT_EQ(0.8f, f.z);

    ZRPoint3D p(0, 2, 0);
    p.Project(5);
    EXPECT_EQ(ZRPoint3D(0, 5, 0), p);
    ZRPoint3D tiny(0, 1e-8, 0);
    tiny.Project(5);
    EXPECT_DOUBLE_EQ(5e-8, tiny.y);
    EXPECT_EQ(ZRPoint3D(0, 1e-8, 0), ZRPoint3D(0, 1e-8, 0).UnitVec());
}

TEST(ZRPoint, DirectionAngle)
{
    EXPECT_DOUBLE_EQ(GMath::Threehalvespi, ZRPoint2D(0, -1).Angle().Rad());
    EXPECT_EQ(0.0, ZRPoint2D(1e-12, 1e-12).Angle().Rad());
    EXPECT_DOUBLE_EQ(GMath::Pi, ZRPoint2D(-1, 0).Angle().Rad());
}

TEST(ZRPoint, Parallelism)
{
    EXPECT_EQ(-1, ZRPoint2D::Parallel(ZRPoint2D(2, 0), ZRPoint2D(-5, 0), 0.5));
    EXPECT_EQ(0, ZRPoint2D::Parallel(ZRPoint2D(1, 0), ZRPoint2D(1, 1e-9), 0.5));
    EXPECT_EQ(1, ZRPoint2D::Parallel(ZRPoint2D(1, 1), ZRPoint2D(3, 3), 0));
    EXPECT_EQ(1, ZRPoint3D::Parallel(ZRPoint3D(0, 0, 3), ZRPoint3D(0, 0, 7), 1e-11));
    EXPECT_EQ(-1, ZRPoint3D::Parallel(ZRPoint3D(0, 0, 3), ZRPoint3D(0, 0, -7), 1e-11));
    EXPECT_EQ(0, ZRPoint3D::Parallel(ZRPoint3D(1, 0, 0), ZRPoint3D(0, 1, 0), 1e-11));
    // tol is compared with the squared sine: 0.1 rad apart is parallel at tol 0.01.
    EXPECT_EQ(1, ZRPoint3D::Parallel(ZRPoint3D(1, 0, 0), ZRPoint3D(1, 0.1, 0), 0.01));
    EXPECT_EQ(0, ZRPoint3D::Parallel(ZRPoint3D(1, 0, 0), ZRPoint3D(1, 0.1, 0), 0.005));
    EXPECT_EQ(1, ZRPoint3D::Paralleln(ZRPoint3D(1, 0, 0), ZRPoint3D(1, 0, 0), 0.5));
    EXPECT_EQ(0, ZRPoint3D::Paralleln(ZRPoint3D(0.3, 0, 0), ZRPoint3D(0.3, 0, 0), 0.5));
}

TEST(ZRPoint, IsOnUsesTheUnscaledArea)
{
    const ZRLine2D line(0, 0, 10, 0);
    EXPECT_TRUE(ZRPoint2D(50, 0.1).IsOn(line, 1.0));
    EXPECT_FALSE(ZRPoint2D(5, 0.2).IsOn(line, 1.0));
}

TEST(ZRPoint, DropCoordinates)
{
    EXPECT_EQ(0, ZRPoint3D(1, 1, 1).DropMaxCoord());
    EXPECT_EQ(1, ZRPoint3D(1, 2, 2).DropMaxCoord());
    EXPECT_EQ(2, ZRPoint3D(1, -2, -3).DropMaxCoord());
    EXPECT_EQ(0, ZRPoint3D(1, 1, 1).DropMinCoord());
    EXPECT_EQ(2, ZRPoint3D(2, 2, 1).DropMinCoord());
    EXPECT_EQ(1, ZRPoint3D(2, 1, 1).DropMinCoord());
    EXPECT_EQ(1, ZRPoint2D(1, -2).DropMaxCoord());
    EXPECT_EQ(0, ZRPoint2D(1, 1).DropMaxCoord());
    EXPECT_EQ(1, ZRPoint2D(3, 1).DropMinCoord());
    EXPECT_EQ(0, ZRPoint2D(1, 1).DropMinCoord());
}

TEST(ZRPoint, Dehom)
{
    EXPECT_EQ(ZRPoint2D(2, 3), ZRPoint3D(4, 6, 2).Dehom());
    EXPECT_EQ(ZRPoint2D(0, 0), ZRPoint3D(4, 6, 0).Dehom());
}

TEST(ZRPoint, TransformsAsRowVectors)
{
    ZRModmat m(0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1, 0, 10, 20, 30, 1); // 90 deg about z, moved
    ZRPoint3D p(1, 2, 3);
    EXPECT_EQ(ZRPoint3D(8, 21, 33), p.XForm(m));
    ZRPoint2D q(1, 2);
    EXPECT_EQ(ZRPoint2D(8, 21), q.XForm(m));
    ZRPoint3Df f(1.0f, 2.0f, 3.0f);
    f.XForm(m);
    EXPECT_FLOAT_EQ(33.0f, f.z);
    ZRPoint4D h(1, 2, 3, 0);
    EXPECT_EQ(ZRPoint4D(-2, 1, 3, 0), h.XForm(m));

    const ZRModmat2D plan(5, 6);
    ZRPoint3D z(1, 1, 4);
    EXPECT_EQ(ZRPoint3D(6, 7, 4), z.XForm(plan));
    EXPECT_EQ(ZRPoint3D(-2, 1, 0), ZRPoint3D(ZRPoint2D(1, 2), ZRModmat(0, 1, 0, 0, -1, 0, 0, 0, 0,
                                                                       0, 1, 0, 0, 0, 0, 1)));
}

TEST(ZRPoint, FourDProductsWithMatrices)
{
    const ZRMatrix4D ident;
    EXPECT_EQ(ZRPoint4D(1, 2, 3, 1), ZRPoint4D(1, 2, 3, 1) * ident);
    const ZRMatrix4D m(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16);
    // Row vector times matrix: result[j] = sum p[i] m[i][j].
    EXPECT_EQ(ZRPoint4D(90, 100, 110, 120), ZRPoint4D(1, 2, 3, 4) * m);
    ZRPoint4D p(1, 2, 3, 4);
    p *= m;
    EXPECT_EQ(ZRPoint4D(90, 100, 110, 120), p);
    ZRPoint4D q(1, 2, 3, 4);
    q += ZRPoint4D(1, 1, 1, 1);
    q *= 2.0;
    EXPECT_EQ(ZRPoint4D(4, 6, 8, 10), q);
}

TEST(ZRPoint, SinglePrecisionMixesWithDoubles)
{
    const ZRPoint3Df f(1.0f, 2.0f, 3.0f);
    const ZRPoint3D d(0.1, 0.2, 0.3);
    const ZRPoint3Df sum = f + d;
    EXPECT_EQ(1.0f + static_cast<float>(0.1), sum.x);
    EXPECT_FLOAT_EQ(1.4f, f * d);
    EXPECT_FLOAT_EQ(14.0f, f * f);
    EXPECT_FLOAT_EQ(14.0f, f.DistSqr(ZRPoint3Df()));
    const ZRPoint3D widened = f;
    EXPECT_EQ(ZRPoint3D(1, 2, 3), widened);
}

TEST(ZRPoint, RandomPointsDrawInTheirOrder)
{
    zr::SRand(1);
    const ZRPoint2D p = ZRPoint2D::RandPoint2();
    EXPECT_DOUBLE_EQ(41 / 32767.0, p.y);
    EXPECT_DOUBLE_EQ(18467 / 32767.0, p.x);
    zr::SRand(1);
    const ZRPoint3D q = ZRPoint3D::RandPoint3();
    EXPECT_DOUBLE_EQ(41 / 32767.0, q.z);
    EXPECT_DOUBLE_EQ(6334 / 32767.0, q.x);
}
} // namespace ZRPointTestScope
