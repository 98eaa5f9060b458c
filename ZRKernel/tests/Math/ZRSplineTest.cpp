// Scope: ZRSpline construction and cubic interpolation, the surface point grids and the
// tetrahedron's volume and moments.
#include "MathTestPrint.h"

#include "AfxMessageBox.h"
#include "ZRSpline.h"
#include "ZRTetrahedron.h"

#include <gtest/gtest.h>

#include <string>

namespace ZRSplineTestScope
{

namespace
{
std::string s_shown;

int Remember(const char* text, UINT)
{
    s_shown = text;
    return IDOK;
}
} // namespace

TEST(ZRSpline, InterpolatesThreePoints)
{
    const double d0[3] = {0, 0, 5}, d1[3] = {1, 1, 5}, d2[3] = {2, 0, 5};
    const double* data[3] = {d0, d1, d2};
    const double zero[3] = {0, 0, 0};
    const ZRSpline s(3, 3, zero, zero, data);
    ASSERT_EQ(5, s.QueryNoCtrlPts());
    ASSERT_EQ(9, s.QueryNoKnots());
    const double knots[9] = {0, 0, 0, 0, 0.5, 1, 1, 1, 1};
    for (int i = 0; i < 9; ++i)
        EXPECT_NEAR(knots[i], s.QueryKnots()[i], 1e-12) << i;
    const ZRPoint3D* c = s.QueryCtrlPts();
    EXPECT_EQ(ZRPoint3D(0, 0, 0), c[0]);
    EXPECT_EQ(ZRPoint3D(2, 0, 0), c[4]);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(0.0, c[i].z);
    // Symmetric data give a symmetric polygon; the middle point's curve passes (1, 1).
    EXPECT_NEAR(c[1].y, c[3].y, 1e-12);
    EXPECT_NEAR(1.0, c[2].x, 1e-12);
}

TEST(ZRSpline, TangentEndsAndDegenerateData)
{
    const double d0[3] = {0, 0, 0}, d1[3] = {4, 0, 0};
    const double* data[2] = {d0, d1};
    const double t[3] = {1, 0, 0};
    const ZRSpline s(3, 2, t, t, data);
    ASSERT_EQ(4, s.QueryNoCtrlPts());
    // The stored tangents are scaled by the chord length.
    EXPECT_EQ(ZRPoint3D(4, 0, 0), s.QueryStartTangent());
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(4.0 * i / 3.0, s.QueryCtrlPts()[i].x, 1e-12);

    // All data on one plan point: no division by zero.
    const double* same[3] = {d0, d0, d0};
    const double zero[3] = {0, 0, 0};
    const ZRSpline flat(3, 3, zero, zero, same);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(ZRPoint3D(0, 0, 0), flat.QueryCtrlPts()[i]);
}

TEST(ZRSpline, PadsShortControlPolygons)
{
    const ZRPoint3D p[3] = {ZRPoint3D(1, 0, 0), ZRPoint3D(2, 0, 0), ZRPoint3D(3, 0, 0)};
    const ZRSpline three(3, 0, 3, nullptr, p);
    ASSERT_EQ(4, three.QueryNoCtrlPts());
    EXPECT_EQ(p[2], three.QueryCtrlPts()[3]);
    const ZRSpline two(3, 0, 2, nullptr, p);
    EXPECT_EQ(p[0], two.QueryCtrlPts()[1]);
    EXPECT_EQ(p[1], two.QueryCtrlPts()[2]);
    const zr::MessageBoxHandler old = zr::SetMessageBoxHandler(Remember);
    const ZRSpline one(3, 0, 1, nullptr, p);
    zr::SetMessageBoxHandler(old);
    EXPECT_EQ("Spline Not Possible", s_shown);
    EXPECT_EQ(ZRPoint3D(), one.QueryCtrlPts()[0]);
    const ZRSpline none(3, 0, 0, nullptr, p);
    EXPECT_EQ(nullptr, none.QueryCtrlPts());

    const ZRSplineSurface empty(0, 3, p);
    EXPECT_EQ(nullptr, empty.QueryPoints());
    const ZRPlanarSurface grid(1, 3, p);
    EXPECT_EQ(p[2], grid.QueryPoints()[2]);
}

TEST(ZRTetrahedron, VolumeAndMoments)
{
    ZRTetrahedron t;
    EXPECT_DOUBLE_EQ(1.0 / 6.0, t.Determ());
    EXPECT_DOUBLE_EQ(0.25, t.MomentxCoef());
    EXPECT_DOUBLE_EQ(0.1, t.MomentxxCoef());
    EXPECT_DOUBLE_EQ(0.05, t.MomentxyCoef());
    std::swap(t.p0, t.p1);
    EXPECT_DOUBLE_EQ(-1.0 / 6.0, t.Determ());
}
} // namespace ZRSplineTestScope
