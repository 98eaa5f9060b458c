// Scope: sawing the multi-element polyline with another polyline and splitting it by planes.
#include "MPolylineTestUtil.h"

#include "ZRContour2D.h"
#include "ZRPlane.h"

#include <gtest/gtest.h>

#include <vector>

namespace ZRMPolylineSawTestScope
{

using namespace zr::test;

namespace
{
bool SawWith(ZRMPolyline& p, const ZRMPolyline& saw, std::vector<ZRMPolyline>& pieces)
{
    int code = 42;
    const bool ok = p.Saw(saw, pieces, 0.0, ZRPoint3D(), false, BOOLEANOP_SUBTRACTION, code);
    EXPECT_EQ(42, code);
    return ok;
}

ZRMPolyline Square()
{
    return MakePolyline({0, 0, 0}, {{{10, 0, 0}}, {{10, 10, 0}}, {{0, 10, 0}}, {{0, 0, 0}}}, true);
}

ZRMPolyline Segment(double x1, double y1, double x2, double y2)
{
    return MakePolyline({x1, y1, 0}, {{{x2, y2, 0}}});
}

double PathLength(const std::vector<ZRMPolyline>& pieces)
{
    double sum = 0.0;
    for (const ZRMPolyline& p : pieces)
        sum += p.CalcLength();
    return sum;
}
} // namespace

TEST(ZRMPolylineSaw, OpenLineInTwo)
{
    ZRMPolyline p = Segment(0, 0, 10, 0);
    std::vector<ZRMPolyline> pieces;
    ASSERT_TRUE(SawWith(p, Segment(5, -1, 5, 1), pieces));
    ASSERT_EQ(2, pieces.size());
    EXPECT_EQ(ZRPoint3D(0, 0, 0), pieces[0].GetStartPoint());
    EXPECT_EQ(ZRPoint3D(5, 0, 0), pieces[0].GetKnot(0));
    EXPECT_EQ(ZRPoint3D(5, 0, 0), pieces[1].GetStartPoint());
    EXPECT_EQ(ZRPoint3D(10, 0, 0), pieces[1].GetKnot(0));
    EXPECT_FALSE(pieces[0].IsClosed());
    ASSERT_EQ(2, p.GetNumKnots());
    EXPECT_EQ(ZRPoint3D(5, 0, 0), p.GetKnot(0));

    ZRMPolyline q = Segment(0, 0, 10, 0);
    std::vector<ZRMPolyline> none;
    EXPECT_FALSE(SawWith(q, Segment(5, 1, 5, 3), none));
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(1, q.GetNumKnots());
}

TEST(ZRMPolylineSaw, ClosedSquare)
{
    // Across two opposite sides: two pieces, the one through the start joined across it.
    ZRMPolyline sq = Square();
    std::vector<ZRMPolyline> pieces;
    ASSERT_TRUE(SawWith(sq, Segment(5, -1, 5, 11), pieces));
    ASSERT_EQ(2, pieces.size());
    EXPECT_EQ(ZRPoint3D(5, 10, 0), pieces[0].GetStartPoint());
    EXPECT_EQ(ZRPoint3D(5, 0, 0), pieces[0].GetKnot(pieces[0].GetNumKnots() - 1));
    EXPECT_EQ(3, pieces[0].GetNumKnots());
    EXPECT_EQ(ZRPoint3D(5, 0, 0), pieces[1].GetStartPoint());
    EXPECT_EQ(ZRPoint3D(5, 10, 0), pieces[1].GetKnot(pieces[1].GetNumKnots() - 1));
    EXPECT_NEAR(40.0, PathLength(pieces), 1e-9);

    // Once, in the middle of the third side: the whole contour opened at the cut.
    ZRMPolyline once = Square();
    std::vector<ZRMPolyline> one;
    ASSERT_TRUE(SawWith(once, Segment(5, 9, 5, 11), one));
    ASSERT_EQ(1, one.size());
    EXPECT_EQ(5, one[0].GetNumKnots());
    EXPECT_EQ(ZRPoint3D(5, 10, 0), one[0].GetStartPoint());
    EXPECT_EQ(ZRPoint3D(5, 10, 0), one[0].GetKnot(4));
    EXPECT_NEAR(40.0, one[0].CalcLength(), 1e-9);
    EXPECT_FALSE(one[0].IsClosed());
}

TEST(ZRMPolylineSaw, ArcCrossedTwice)
{
    // A counter-clockwise semicircle of radius 5 over the x axis, sawn by the line y = 3.
    ZRMPolyline p = MakePolyline({5, 0, 0}, {{{-5, 0, 0}, Arc, 1, 16}});
    std::vector<ZRMPolyline> pieces;
    ASSERT_TRUE(SawWith(p, Segment(-10, 3, 10, 3), pieces));
    ASSERT_EQ(3, pieces.size());
    EXPECT_NEAR(4.0, pieces[0].GetKnot(0).x, 1e-9);
    EXPECT_NEAR(-4.0, pieces[1].GetKnot(0).x, 1e-9);
    EXPECT_NEAR(-5.0, pieces[2].GetKnot(0).x, 1e-9);
    EXPECT_NEAR(5 * M_PI, PathLength(pieces), 1e-9);
}

TEST(ZRMPolylineSplit, PlanTrace)
{
    // The plane x = 5.
    const ZRPlane plane(1, 0, 0, -5);
    ZRMPolyline p = Segment(0, 0, 10, 0);
    std::vector<ZRMPolyline> pos, neg;
    ASSERT_TRUE(p.Split(plane, pos, neg));
    ASSERT_EQ(1, pos.size());
    ASSERT_EQ(1, neg.size());
    EXPECT_EQ(ZRPoint3D(5, 0, 0), pos[0].GetStartPoint());
    EXPECT_EQ(ZRPoint3D(10, 0, 0), pos[0].GetKnot(0));
    EXPECT_EQ(ZRPoint3D(0, 0, 0), neg[0].GetStartPoint());
    EXPECT_EQ(ZRPoint3D(5, 0, 0), neg[0].GetKnot(0));

    // Through a knot: one cut there, no element of no length.
    ZRMPolyline bent = MakePolyline({0, 0, 0}, {{{5, 0, 0}}, {{10, 5, 0}}});
    std::vector<ZRMPolyline> pos2, neg2;
    ASSERT_TRUE(bent.Split(plane, pos2, neg2));
    EXPECT_EQ(2, bent.GetNumKnots());
    ASSERT_EQ(1, pos2.size());
    ASSERT_EQ(1, neg2.size());
    EXPECT_EQ(1, pos2[0].GetNumKnots());

    // A closed square cut through the middle: two pieces, one a side, the first joined across
    // the start.
    ZRMPolyline sq = Square();
    std::vector<ZRMPolyline> pos3, neg3;
    ASSERT_TRUE(sq.Split(plane, pos3, neg3));
    ASSERT_EQ(1, pos3.size());
    ASSERT_EQ(1, neg3.size());
    EXPECT_EQ(ZRPoint3D(5, 0, 0), pos3[0].GetStartPoint());
    EXPECT_EQ(ZRPoint3D(5, 10, 0), pos3[0].GetKnot(pos3[0].GetNumKnots() - 1));
    EXPECT_EQ(ZRPoint3D(5, 10, 0), neg3[0].GetStartPoint());
    EXPECT_EQ(ZRPoint3D(5, 0, 0), neg3[0].GetKnot(neg3[0].GetNumKnots() - 1));
}

TEST(ZRMPolylineSplit, Plane3D)
{
    const ZRPlane ground(0, 0, 1, 0);
    ZRMPolyline above = MakePolyline({0, 0, 1}, {{{10, 0, 2}}, {{10, 10, 3}}});
    std::vector<ZRMPolyline> pos, neg;
    ASSERT_TRUE(above.Split3D(ground, pos, neg));
    ASSERT_EQ(1, pos.size());
    EXPECT_TRUE(neg.empty());
    EXPECT_EQ(2, pos[0].GetNumKnots());

    // Down through the plane at a knot, then up again in the middle of a later element.
    ZRMPolyline wave = MakePolyline({0, 0, 1}, {{{1, 0, 0}}, {{2, 0, -1}}, {{4, 0, 1}}});
    std::vector<ZRMPolyline> p2, n2;
    ASSERT_TRUE(wave.Split3D(ground, p2, n2));
    ASSERT_EQ(4, wave.GetNumKnots());
    EXPECT_NEAR(3.0, wave.GetKnot(2).x, 1e-9);
    EXPECT_NEAR(0.0, wave.GetKnot(2).z, 1e-9);
    ASSERT_EQ(2, p2.size());
    ASSERT_EQ(1, n2.size());
    EXPECT_EQ(ZRPoint3D(1, 0, 0), n2[0].GetStartPoint());
    EXPECT_NEAR(3.0, n2[0].GetKnot(1).x, 1e-9);
}

TEST(ZRMPolylineSaw, AboveHeightZero)
{
    // The saw has no height: crossings and knots are compared in the plan, and the new knots
    // keep the polyline's height.
    ZRMPolyline line = MakePolyline({0, 0, 5}, {{{10, 0, 5}}});
    std::vector<ZRMPolyline> pieces;
    ASSERT_TRUE(SawWith(line, Segment(5, -1, 5, 1), pieces));
    ASSERT_EQ(2, pieces.size());
    EXPECT_EQ(ZRPoint3D(5, 0, 5), pieces[0].GetKnot(0));
    EXPECT_EQ(ZRPoint3D(10, 0, 5), pieces[1].GetKnot(0));

    // Through two opposite knots of a contour at 250: two pieces made of the contour's own
    // elements, none of no length.
    ZRMPolyline sq = MakePolyline(
        {0, 0, 250}, {{{10, 0, 250}}, {{10, 10, 250}}, {{0, 10, 250}}, {{0, 0, 250}}}, true);
    std::vector<ZRMPolyline> halves;
    ASSERT_TRUE(SawWith(sq, Segment(-1, -1, 11, 11), halves));
    EXPECT_EQ(4, sq.GetNumKnots());
    ASSERT_EQ(2, halves.size());
    int elements = 0;
    for (const ZRMPolyline& h : halves)
    {
        elements += h.GetNumKnots();
        for (int i = 0; i < h.GetNumKnots(); ++i)
            EXPECT_GT(h.GetKnot(i).Dist(h.GetKnot(i - 1)), 1.0);
        EXPECT_EQ(250, h.GetKnot(h.GetNumKnots() - 1).z);
    }
    EXPECT_EQ(4, elements);
    EXPECT_EQ(halves[0].GetStartPoint(), halves[1].GetKnot(halves[1].GetNumKnots() - 1));
    EXPECT_EQ(halves[1].GetStartPoint(), halves[0].GetKnot(halves[0].GetNumKnots() - 1));
}
} // namespace ZRMPolylineSawTestScope
