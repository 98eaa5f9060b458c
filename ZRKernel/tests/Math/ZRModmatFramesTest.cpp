// Scope: ZRModmat frames, decompositions, axis-angle rotations, view matrices and the
// comparison of placements.
#include "MathTestPrint.h"

#include "GMath.h"
#include "ZRAngle.h"
#include "ZRLine2D.h"
#include "ZRModmat.h"
#include "ZRPoint3D.h"

#include <gtest/gtest.h>

#include <cmath>

namespace ZRModmatFramesTestScope
{

namespace
{
void ExpectRows(const ZRModmat& m, const ZRPoint3D& r0, const ZRPoint3D& r1, const ZRPoint3D& r2,
                const ZRPoint3D& r3 = ZRPoint3D())
{
    const ZRPoint3D rows[4] = {r0, r1, r2, r3};
    for (short r = 0; r < 4; ++r)
        for (short c = 0; c < 3; ++c)
            EXPECT_NEAR(rows[r][c], m[r][c], 1e-12) << "row " << r << " column " << c;
}

ZRPoint3D Apply(const ZRModmat& m, ZRPoint3D p)
{
    return p.XForm(m);
}
} // namespace

TEST(ZRModmatFrames, FromNormalsPlanesAndPoints)
{
    ZRModmat m;
    EXPECT_EQ(ZRModmat(), m.SetNorm(ZRPoint3D(0, 0, 1)));
    ExpectRows(m.SetNorm(ZRPoint3D(0, 0, -1)), ZRPoint3D(-1, 0, 0), ZRPoint3D(0, 1, 0),
               ZRPoint3D(0, 0, -1));
    ExpectRows(m.SetNorm(ZRPoint3D(0, -1, 0)), ZRPoint3D(1, 0, 0), ZRPoint3D(0, 0, 1),
               ZRPoint3D(0, -1, 0));
    ExpectRows(m.Set(ZRPoint3D(0, 0, 1), ZRPoint3D(1, 2, 3)), ZRPoint3D(1, 0, 0),
               ZRPoint3D(0, 1, 0), ZRPoint3D(0, 0, 1), ZRPoint3D(1, 2, 3));
    ExpectRows(m.SetPlane(ZRPoint3D(4, 0, 0), ZRPoint3D(5, 0, 0), ZRPoint3D(4, 1, 0)),
               ZRPoint3D(1, 0, 0), ZRPoint3D(0, 1, 0), ZRPoint3D(0, 0, 1), ZRPoint3D(4, 0, 0));
    ExpectRows(m.SetPlane(ZRLine2D(0, 0, 2, 0), ZRModmat()), ZRPoint3D(1, 0, 0), ZRPoint3D(0, 0, 1),
               ZRPoint3D(0, -1, 0));

    ZRPoint3D z(0, 0, 5);
    m.SetZx(z, ZRPoint3D(1, 1, 0), ZRPoint3D(3, 1, 1));
    EXPECT_EQ(ZRPoint3D(0, 0, 1), z);
    ExpectRows(m, ZRPoint3D(1, 0, 0), ZRPoint3D(0, 1, 0), ZRPoint3D(0, 0, 1), ZRPoint3D(-1, -1, 0));
}

TEST(ZRModmatFrames, Decompositions)
{
    ZRModmat m;
    m.Scale(2, 3, 4, false).Rotate(ZRAngle(0.7), ZRAngle(-0.3), ZRAngle(2.0), true);
    double s[3];
    m.GetScaleInfo(s);
    EXPECT_NEAR(2.0, s[0], 1e-12);
    EXPECT_NEAR(3.0, s[1], 1e-12);
    EXPECT_NEAR(4.0, s[2], 1e-12);

    ZRAngle ax, ay, az;
    ZRModmat(ZRAngle(GMath::Halfpi), 1).GetRotateInfo(ax, ay, az);
    EXPECT_NEAR(GMath::Halfpi, ay.Rad(), 1e-12);
    EXPECT_EQ(0.0, az.Rad());

    // Angles below a quarter turn come back as they went in.
    ZRModmat r;
    r.Rotate(ZRAngle(0.4), ZRAngle(0.3), ZRAngle(1.1), false);
    r.GetRotateInfo(ax, ay, az);
    EXPECT_NEAR(0.4, ax.Rad(), 1e-12);
    EXPECT_NEAR(0.3, ay.Rad(), 1e-12);
    EXPECT_NEAR(1.1, az.Rad(), 1e-12);
    ZRModmat back;
    r.GetRotateInfo(back);
    EXPECT_EQ(r, back);

    ZRPoint3D t;
    ZRModmat(1, 2, 3, 0).GetTranslateInfo(t);
    EXPECT_EQ(ZRPoint3D(1, 2, 3), t);
}

TEST(ZRModmatFrames, AxisAngleRoundTrip)
{
    const double n = std::sqrt(14.0);
    ZRModmat m;
    m.SetRotationVectorAngle(1 / n, 2 / n, 3 / n, ZRAngle(1.2));
    double x, y, z;
    ZRAngle a;
    m.GetRotationVectorAngle(x, y, z, a);
    EXPECT_NEAR(1 / n, x, 1e-12);
    EXPECT_NEAR(2 / n, y, 1e-12);
    EXPECT_NEAR(3 / n, z, 1e-12);
    EXPECT_NEAR(1.2, a.Rad(), 1e-12);
    // The axis is fixed by the rotation.
    ZRPoint3D axis(1 / n, 2 / n, 3 / n);
    EXPECT_NEAR(0.0, (Apply(m, axis) - axis).Length(), 1e-12);

    ZRModmat().GetRotationVectorAngle(x, y, z, a);
    EXPECT_EQ(0.0, x);
    EXPECT_EQ(0.0, a.Rad());
}

TEST(ZRModmatFrames, ViewMatrices)
{
    ZRModmat v;
    v.ViewIsometric(ZRPoint3D(), false);
    const ZRPoint3D d = Apply(v, ZRPoint3D(-1, -1, 1));
    EXPECT_NEAR(0.0, d.x, 1e-9);
    EXPECT_NEAR(0.0, d.y, 1e-9);
    EXPECT_GT(d.z, 0.0);
    EXPECT_GT(Apply(v, ZRPoint3D(0, 0, 1)).y, 0.0);

    ZRModmat e0, e3;
    e0.ViewElevation(ZRPoint3D(1, 2, 3), 0, false);
    e3.ViewElevation(ZRPoint3D(1, 2, 3), 3, false);
    EXPECT_EQ(e0, e3);
    const ZRPoint3D up = Apply(e0, ZRPoint3D(1, 2, 4));
    EXPECT_NEAR(1.0, up.y, 1e-12);

    // Looking from +x at the origin with +z up: world +z shows up along view +y, the eye
    // lies on view +z.
    ZRModmat p;
    p.ViewParallel(ZRPoint3D(10, 0, 0), ZRPoint3D(), ZRPoint3D(0, 0, 1), false);
    const ZRPoint3D eye = Apply(p, ZRPoint3D(10, 0, 0));
    EXPECT_NEAR(10.0, eye.z, 1e-9);
    EXPECT_NEAR(0.0, eye.x, 1e-9);
    const ZRPoint3D top = Apply(p, ZRPoint3D(0, 0, 1));
    EXPECT_NEAR(1.0, top.y, 1e-9);
    ZRModmat plan;
    EXPECT_EQ(ZRPoint3D(0, 0, 0),
              Apply(plan.ViewPlan(ZRPoint3D(1, 2, 3), false), ZRPoint3D(1, 2, 3)));
}

TEST(ZRModmatFrames, ComparingPlacements)
{
    ZRModmat a;
    ZRModmat flipped;
    flipped.SetNorm(ZRPoint3D(0, 0, -1));
    ZRModmat side;
    side.SetNorm(ZRPoint3D(1, 0, 0));
    EXPECT_EQ(-1, Parallel(a, flipped, 1e-11));
    EXPECT_EQ(0, Parallel(a, side, 1e-11));
    ZRModmat moved(a);
    moved.Translate(5, 0, 0, true);
    EXPECT_EQ(1, Coplanar(a, moved, 1e-11));
    moved.Translate(0, 0, 1, true);
    EXPECT_EQ(0, Coplanar(a, moved, 1e-11));
}
} // namespace ZRModmatFramesTestScope
