// Scope: spline elimination and arc fitting on the multi-element polyline.
#include "MPolylineTestUtil.h"

#include "ZRPolyline.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

namespace ZRMPolylineArcsTestScope
{

using namespace zr::test;

namespace
{
int ConvertDefault(ZRMPolyline& p)
{
    return p.ConvertToArcs(0.1, 30, 0.1, 0.01, 3, DBL_MAX);
}

// A closed regular polygon of n corners on the unit circle, knot j at angle step (j + 1),
// starting (and ending) at (1, 0).
ZRMPolyline Regular(int n, double stepDeg)
{
    ZRMPolyline p;
    p.SetStartPoint(ZRPoint3D(1, 0, 0));
    for (int j = 0; j < n; ++j)
    {
        const double a = stepDeg * (j + 1) * M_PI / 180.0;
        p.AddKnot(ZRPoint3D(std::cos(a), std::sin(a), 0), Line, -1, nullptr);
    }
    p.SetClosed(true);
    return p;
}
} // namespace

TEST(ZRMPolylineArcs, TwelveGonBecomesCircle)
{
    ZRMPolyline p = Regular(12, 30.0);
    EXPECT_EQ(1, ConvertDefault(p));
    ASSERT_EQ(2, p.GetNumKnots());
    for (int i = 0; i < 2; ++i)
    {
        EXPECT_EQ(Arc, p.GetType(i));
        EXPECT_DOUBLE_EQ(1.0, p.GetBulge(i));
        EXPECT_EQ(12, p.GetNSeg(i));
    }
    EXPECT_NEAR(1.0, p.GetKnot(0).x, 1e-12);
    EXPECT_NEAR(0.0, p.GetKnot(0).y, 1e-12);
    EXPECT_NEAR(-1.0, p.GetKnot(1).x, 1e-12);
    EXPECT_NEAR(-1.0, p.GetStartPoint().x, 1e-12);
    EXPECT_NEAR(0.0, p.GetStartPoint().y, 1e-12);
    EXPECT_TRUE(p.IsClosed());
    EXPECT_TRUE(p.IsCircle());
}

TEST(ZRMPolylineArcs, SquareAndSharpTurnsStayLines)
{
    ZRMPolyline square =
        MakePolyline({0, 0, 0}, {{{1, 0, 0}}, {{1, 1, 0}}, {{0, 1, 0}}, {{0, 0, 0}}}, true);
    EXPECT_EQ(0, ConvertDefault(square));
    ASSERT_EQ(4, square.GetNumKnots());
    const ZRPoint3D knots[] = {{1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 0}};
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_EQ(Line, square.GetType(i));
        EXPECT_EQ(knots[i], square.GetKnot(i));
    }
    EXPECT_EQ(ZRPoint3D(0, 0, 0), square.GetStartPoint());
    EXPECT_TRUE(square.IsClosed());

    // Equal segments turning by 31 degrees lie above the largest angle.
    ZRMPolyline sharp = Regular(11, 31.0);
    sharp.SetClosed(false);
    EXPECT_EQ(0, ConvertDefault(sharp));
    for (int i = 0; i < sharp.GetNumKnots(); ++i)
        EXPECT_EQ(Line, sharp.GetType(i));
}

TEST(ZRMPolylineArcs, OpenRunBecomesOneArc)
{
    // A straight lead-in, then six chords of a quarter circle of radius 10, then a lead-out.
    ZRMPolyline p;
    p.SetStartPoint(ZRPoint3D(-5, -10, 0));
    p.AddKnot(ZRPoint3D(0, -10, 0), Line, -1, nullptr);
    for (int k = 1; k <= 6; ++k)
    {
        const double a = -M_PI / 2 + k * M_PI / 12;
        p.AddKnot(ZRPoint3D(10 * std::cos(a), 10 * std::sin(a), 0), Line, -1, nullptr);
    }
    p.AddKnot(ZRPoint3D(10, 5, 0), Line, -1, nullptr);
    EXPECT_EQ(1, ConvertDefault(p));
    int arcs = 0;
    for (int i = 0; i < p.GetNumKnots(); ++i)
        if (p.GetType(i) == Arc)
        {
            ++arcs;
            EXPECT_NEAR(std::tan(M_PI / 8), std::fabs(p.GetBulge(i)), 1e-9);
            EXPECT_NEAR(0.0, p.GetKnot(i - 1).x, 1e-9);
            EXPECT_NEAR(10.0, p.GetKnot(i).x, 1e-9);
        }
    EXPECT_EQ(1, arcs);
}

TEST(ZRMPolylineArcs, NotFlatOrTooFewIsLeftAlone)
{
    ZRMPolyline raised = Regular(12, 30.0);
    raised.SetKnot(3, ZRPoint3D(raised.GetKnot(3).x, raised.GetKnot(3).y, 1.0));
    EXPECT_EQ(0, ConvertDefault(raised));
    EXPECT_EQ(12, raised.GetNumKnots());

    ZRMPolyline two = MakePolyline({0, 0, 0}, {{{1, 0, 0}}, {{2, 0.1, 0}}});
    EXPECT_EQ(0, ConvertDefault(two));
    EXPECT_EQ(2, two.GetNumKnots());
}

TEST(ZRMPolylineArcs, EliminateWithoutSplines)
{
    ZRMPolyline p = MakePolyline({0, 0, 0}, {{{1, 0, 0}}, {{2, 1, 0}, Arc, 0.5, 8}});
    p.NextAlt(1);
    ASSERT_FALSE(p.GetNumKnots() == 0);
    const double bulge = p.GetBulge(1);
    EXPECT_FALSE(p.EliminateSplines(-1, false));
    EXPECT_EQ(2, p.GetNumKnots());
    EXPECT_DOUBLE_EQ(bulge, p.GetBulge(1));
    EXPECT_EQ(Arc, p.GetType(1));
    // The alternative-arc flag is set again: the next NextAlt gives the major arc 1 / b.
    p.NextAlt(1);
    EXPECT_NEAR(1.0 / bulge, p.GetBulge(1), 1e-9);
}

TEST(ZRMPolylineArcs, SplineOfRaisedContourBecomesFineLines)
{
    ZRMPolyline p = MakePolyline({0, 0, 0}, {{{4, 2, 1}, Spline, 0.5, 4}, {{8, 0, 2}}});
    p.SetExtraPar(0, 7);
    EXPECT_TRUE(p.EliminateSplines(-1, true));
    ASSERT_EQ(21, p.GetNumKnots());
    for (int i = 0; i < 20; ++i)
    {
        EXPECT_EQ(Line, p.GetType(i));
        EXPECT_EQ(7, p.GetExtraPar(i));
    }
    EXPECT_EQ(ZRPoint3D(4, 2, 1), p.GetKnot(19));
    EXPECT_EQ(ZRPoint3D(8, 0, 2), p.GetKnot(20));
}

TEST(ZRMPolylineArcs, FlatSplineBecomesTangentArcs)
{
    ZRMPolyline p =
        MakePolyline({0, 0, 0}, {{{4, 2, 0}}, {{8, 0, 0}, Spline, 0.5, 4}, {{12, 2, 0}}});
    ZRPolyline before;
    p.GetElement(1).GetPolyline(&before, nullptr, false);
    EXPECT_TRUE(p.EliminateSplines(-1, false));
    EXPECT_FALSE(p.HasSplines());
    EXPECT_EQ(ZRPoint3D(4, 2, 0), p.GetKnot(0));
    EXPECT_EQ(ZRPoint3D(12, 2, 0), p.GetKnot(p.GetNumKnots() - 1));
    // Every approximation point of the spline is a knot of the replacement, and consecutive
    // new elements meet without a kink (within what the spline's reported tangents allow).
    int found = 0;
    for (unsigned short k = 0; k < before.QueryNoPnts(); ++k)
        for (int i = 0; i < p.GetNumKnots(); ++i)
            if (p.GetKnot(i).Dist(before[k]) < 1e-9)
            {
                ++found;
                break;
            }
    EXPECT_EQ(before.QueryNoPnts(), found);
    for (int i = 2; i < p.GetNumKnots() - 1; ++i)
    {
        const ZRPoint3D out = p.GetTangent(i - 1);
        const ZRPoint3D in = p.GetPrevTangent(i);
        EXPECT_NEAR(-1.0, out.x * in.x + out.y * in.y, 1e-4) << "at knot " << i - 1;
        EXPECT_EQ(0, p.GetExtraPar(i));
    }
}

TEST(ZRMPolylineArcs, OneSegmentSplineIsStillReplaced)
{
    ZRMPolyline p = MakePolyline({0, 0, 0}, {{{4, 2, 0}}, {{8, 0, 0}, Spline, 0.0, 1}});
    EXPECT_TRUE(p.EliminateSplines(6, false));
    for (int i = 0; i < p.GetNumKnots(); ++i)
    {
        EXPECT_NE(Spline, p.GetType(i));
        if (p.GetType(i) == Arc)
        {
            EXPECT_EQ(6, p.GetNSeg(i));
        }
    }
    EXPECT_EQ(ZRPoint3D(8, 0, 0), p.GetKnot(p.GetNumKnots() - 1));
}
} // namespace ZRMPolylineArcsTestScope
