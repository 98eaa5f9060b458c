// Scope: cubic curve segments (Hermite, Bezier, B-spline, coefficients), Catmull-Rom
// segments, contour curves with their Lagrange cubics, and the curve enumerators.
#include "MathTestPrint.h"

#include "GMath.h"
#include "ZRCrvLag.h"
#include "ZRCurve.h"
#include "ZREnumCurve.h"
#include "ZRLine3D.h"
#include "ZRModmat.h"

#include <gtest/gtest.h>

#include <cmath>

namespace ZRCurveTestScope
{

namespace
{
void ExpectNear(const ZRPoint3D& expected, const ZRPoint3D& actual, double tol = 1e-9)
{
    EXPECT_NEAR(expected.x, actual.x, tol);
    EXPECT_NEAR(expected.y, actual.y, tol);
    EXPECT_NEAR(expected.z, actual.z, tol);
}
} // namespace

TEST(ZRCurve, BasisTypes)
{
    ZRCurveBez bez;
    bez.G[0] = ZRPoint3D(0, 0, 0);
    bez.G[1] = ZRPoint3D(1, 1, 0);
    bez.G[2] = ZRPoint3D(2, 1, 0);
    bez.G[3] = ZRPoint3D(3, 0, 0);
    ExpectNear(ZRPoint3D(1.5, 0.75, 0), bez.InterpolatePosition(0.5));
    ExpectNear(ZRPoint3D(1, 0, 0), bez.InterpolateTangent(0.5));
    ZRCurve2Bez bez2;
    for (int i = 0; i < 4; ++i)
        bez2.G[i] = ZRPoint2D(bez.G[i].x, bez.G[i].y);
    const ZRPoint2D t2 = bez2.InterpolateTangent(0.5);
    EXPECT_NEAR(1.0, t2.x, 1e-12);
    EXPECT_NEAR(0.0, t2.y, 1e-12);

    ZRCurveHer her;
    her.G[1] = ZRPoint3D(1, 0, 0);
    her.G[2] = her.G[3] = ZRPoint3D(1, 0, 0);
    for (double t : {0.0, 0.25, 0.5, 1.0})
        ExpectNear(ZRPoint3D(t, 0, 0), her.InterpolatePosition(t));
    ExpectNear(ZRPoint3D(1, 0, 0), her.InterpolateTangent(0.5));

    ZRCurveBsp bsp;
    for (int i = 0; i < 4; ++i)
        bsp.G[i] = ZRPoint3D(i, 0, 0);
    ExpectNear(ZRPoint3D(1, 0, 0), bsp.InterpolatePosition(0));
    ExpectNear(ZRPoint3D(2, 0, 0), bsp.InterpolatePosition(1));

    ZRCurve raw(0);
    raw.G[0] = ZRPoint3D(1, 0, 0);
    ExpectNear(ZRPoint3D(0.125, 0, 0), raw.InterpolatePosition(0.5));
    EXPECT_EQ(10, ZRCurve::CalcDivs(0.0));
    EXPECT_EQ(10, ZRCurve2::CalcDivs(1e6));

    // Rows move as points, tangents included.
    her.XForm(ZRModmat(0, 0, 5, 0));
    ExpectNear(ZRPoint3D(1, 0, 5), her.G[2]);
}

TEST(ZRCurveCatmull, SegmentsByCase)
{
    ZRPoint3D pts[4] = {ZRPoint3D(0, 0, 0), ZRPoint3D(1, 0, 0), ZRPoint3D(2, 1, 0),
                        ZRPoint3D(3, 1, 0)};
    const ZRCurveCatmull c(pts, ZRCurveCatmull::eBoth);
    ExpectNear(ZRPoint3D(1, 0, 0), c.start);
    ExpectNear(ZRPoint3D(2, 1, 0), c.end);
    ExpectNear(ZRPoint3D(1, 0.5, 0), c.startTangent);
    ExpectNear(ZRPoint3D(1, 0.5, 0), c.endTangent);
    EXPECT_EQ(ZRPoint3D(1, 0, 0), c.InterpolatePosition(0.0));
    ExpectNear(ZRPoint3D(1.5, 0.5, 0), c.InterpolatePosition(0.5));

    const ZRCurveCatmull after(pts, ZRCurveCatmull::eAfter);
    ExpectNear(ZRPoint3D(0, 0, 0), after.start);
    ExpectNear(ZRPoint3D(0, 0, 0), after.startTangent);
    ExpectNear(ZRPoint3D(1, 0.5, 0), after.endTangent);
    const ZRCurveCatmull none(pts, ZRCurveCatmull::eNone);
    ExpectNear(ZRPoint3D(0, 0, 0), none.endTangent);
}

TEST(ZRCrvLag, CoefficientsAndStiffness)
{
    const ZRPoint3D line[4] = {ZRPoint3D(0, 0, 0), ZRPoint3D(1, 0, 0), ZRPoint3D(2, 0, 0),
                               ZRPoint3D(3, 0, 0)};
    ZRCrvLag l;
    l.InitPolynom(line);
    ExpectNear(ZRPoint3D(1, 0, 0), l.a0);
    ExpectNear(ZRPoint3D(1, 0, 0), l.a1);
    ExpectNear(ZRPoint3D(0, 0, 0), l.a2);
    ExpectNear(ZRPoint3D(0, 0, 0), l.a3);
    ExpectNear(ZRPoint3D(1.5, 0, 0), l.CalcPolynom(0.5));
    EXPECT_NEAR(1.0, l.CalcStiff(0.5), 1e-12);

    const ZRPoint2D zig[4] = {ZRPoint2D(0, 0), ZRPoint2D(1, 1), ZRPoint2D(2, 0), ZRPoint2D(3, 1)};
    ZRCrvLag2 l2;
    l2.InitShift(0, zig);
    EXPECT_NEAR(0.0, (l2.CalcPolynom(1) - ZRPoint2D(2, 0)).Length(), 1e-12);
    EXPECT_NEAR(0.0, (l2.CalcPolynom(2) - ZRPoint2D(3, 1)).Length(), 1e-12);
    // The plan measure grows where the cubic bends, the 3D one shrinks.
    EXPECT_NEAR(std::sqrt(2.0), l2.CalcStiff(0.0), 1e-12);
    const ZRPoint3D zig3[4] = {ZRPoint3D(0, 0, 0), ZRPoint3D(1, 1, 0), ZRPoint3D(2, 0, 0),
                               ZRPoint3D(3, 1, 0)};
    l.InitPolynom(zig3);
    EXPECT_LT(l.CalcStiff(0.0), 1.0);

    // A cubic that does not move has a finite measure.
    const ZRPoint3D still[4];
    l.InitPolynom(still);
    EXPECT_EQ(1e300, l.CalcStiff(0.5));
    ZRCrvLag2 s2;
    EXPECT_EQ(0.0, s2.CalcStiff(0.5));
}

TEST(ZRCurveCnt, HermiteSegmentFromTheWindow)
{
    ZRCurveCnt c;
    for (int i = 0; i < 6; ++i)
        c.P[i] = ZRPoint3D(2.0 * i, 1.0 * i, 0);
    const ZRPoint3D spacing(2, 1, 0);
    ZRCurveHer her;
    c.CalcCurveHer(her);
    ExpectNear(c.P[2], her.G[0]);
    ExpectNear(c.P[3], her.G[1]);
    ExpectNear(spacing, her.G[2]);
    ExpectNear(spacing, her.G[3]);

    struct Case
    {
        short before, after;
        ZRPoint3D t0, t1;
    } cases[] = {
        {0, 1, spacing, spacing},         {1, 0, spacing, spacing},
        {0, 2, spacing, spacing},         {2, 0, spacing, spacing},
        {1, 1, spacing, spacing},         {2, 2, spacing, spacing},
        {1, 2, ZRPoint3D(), ZRPoint3D()}, {2, 1, ZRPoint3D(), ZRPoint3D()},
    };
    for (const Case& k : cases)
    {
        c.missingBefore = k.before;
        c.missingAfter = k.after;
        c.CalcCurveHer(her);
        ExpectNear(k.t0, her.G[2]);
        ExpectNear(k.t1, her.G[3]);
    }

    // A given tangent replaces the open end's; zero stiffness gives zero tangents.
    c.missingBefore = 0;
    c.missingAfter = 1;
    c.SetTang(ZRPoint3D(0, 3, 0));
    c.CalcCurveHer(her);
    ExpectNear(ZRPoint3D(0, 3, 0), her.G[3]);
    c.stiffness = 0.0;
    c.CalcCurveHer(her);
    ExpectNear(ZRPoint3D(), her.G[2]);
    ExpectNear(ZRPoint3D(), her.G[3]);

    // Coincident neighbours give zero tangents, not NaN.
    ZRCurveCnt still;
    still.CalcCurveHer(her);
    ExpectNear(ZRPoint3D(), her.G[2]);

    ZRCurve2Cnt c2;
    for (int i = 0; i < 6; ++i)
        c2.P[i] = ZRPoint2D(2.0 * i, 1.0 * i);
    ZRCurve2Her her2;
    c2.CalcCurveHer(her2);
    EXPECT_NEAR(2.0, her2.G[2].x, 1e-9);
    EXPECT_NEAR(1.0, her2.G[3].y, 1e-9);
}

TEST(ZREnumCurve, PointsChordsAndFrames)
{
    ZRCurve lin(0);
    lin.G[2] = ZRPoint3D(10, 0, 0); // p(t) = (10 t, 0, 0)
    ZREnumCurve e(lin, 0);
    ZRPoint3D p;
    int count = 0;
    while (e.Enumerate(p))
    {
        EXPECT_EQ(count == 0, e.FirstIter());
        ++count;
    }
    EXPECT_EQ(11, count);
    EXPECT_NEAR(10.0, p.x, 1e-9);

    ZRCurve2 lin2(0);
    lin2.G[2] = ZRPoint2D(10, 0);
    ZREnumCurve2 e2(lin2, 2);
    ZRLine3D l;
    ASSERT_TRUE(e2.Enumerate(l));
    ExpectNear(ZRPoint3D(0, 0, 0), l.start);
    ExpectNear(ZRPoint3D(5, 0, 0), l.end);
    ASSERT_TRUE(e2.Enumerate(l));
    ExpectNear(ZRPoint3D(10, 0, 0), l.end);
    EXPECT_FALSE(e2.Enumerate(l));

    ZREnumCurve chords(lin, 0);
    int n = 0;
    while (chords.Enumerate(l))
        ++n;
    EXPECT_EQ(10, n);

    // A path along +y: the profile's y axis stands up, its x axis lies across the path.
    ZRCurve2 up(0);
    up.G[2] = ZRPoint2D(0, 4);
    ZREnumCurve2 frames(up, 2);
    ZRModmat m;
    ASSERT_TRUE(frames.Enumerate(m));
    ASSERT_TRUE(frames.Enumerate(m));
    ZRPoint3D origin;
    origin.XForm(m);
    ExpectNear(ZRPoint3D(0, 2, 0), origin);
    ZRPoint3D y(0, 1, 0), x(1, 0, 0);
    m.XFormVector(y, y);
    m.XFormVector(x, x);
    ExpectNear(ZRPoint3D(0, 0, 1), y);
    ExpectNear(ZRPoint3D(1, 0, 0), x);
}
} // namespace ZRCurveTestScope
