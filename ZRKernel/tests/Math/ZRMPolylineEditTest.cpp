// Scope: editing of the multi-element polyline: adding, splitting, inserting and removing
// knots, closing and opening, reversing, rotating, transforms, side tests and the contour
// queries.
#include "MPolylineTestUtil.h"

#include "GMath.h"
#include "MPolylineInternal.h"
#include "ZRLine2D.h"
#include "ZRModmat.h"
#include "ZRPlane.h"
#include "ZRPolyline.h"

#include <gtest/gtest.h>

#include <cmath>

namespace ZRMPolylineEditTestScope
{

using namespace zr::test;

namespace
{
void ExpectNear(const ZRPoint3D& expected, const ZRPoint3D& actual, double tol = 1e-7)
{
    EXPECT_NEAR(expected.x, actual.x, tol);
    EXPECT_NEAR(expected.y, actual.y, tol);
    EXPECT_NEAR(expected.z, actual.z, tol);
}

// The closed unit square S = (0, 0), K0 = (1, 0), K1 = (1, 1), K2 = (0, 1), K3 = (0, 0).
ZRMPolyline Square()
{
    return MakePolyline({0, 0, 0}, {{{1, 0, 0}}, {{1, 1, 0}}, {{0, 1, 0}}, {{0, 0, 0}}}, true);
}

void ExpectLinks(const ZRMPolyline& p)
{
    for (int i = 0; i < p.GetNumKnots(); ++i)
        EXPECT_EQ(i, p.GetElement(i).GetIndex());
}
} // namespace

TEST(ZRMPolylineEdit, AddKnot)
{
    ZRMPolyline p;
    EXPECT_EQ(0, p.AddKnot({1, 0, 0}, Line, -1, nullptr));
    EXPECT_EQ(1, p.AddKnot({2, 0, 0}, Line, -1, nullptr));
    EXPECT_EQ(2, p.AddKnot({3, 0, 0}, Spline, -1, nullptr));
    EXPECT_EQ(0, p.AddKnot({0.5, 0, 0}, Arc, 0, nullptr));
    ASSERT_EQ(4, p.GetNumKnots());
    EXPECT_EQ(Arc, p.GetType(0));
    EXPECT_EQ(ZRPoint3D(1, 0, 0), p.GetKnot(1)); // the old element 0
    EXPECT_EQ(1, p.GetNSeg(0));
    EXPECT_EQ(0.0, p.GetBulge(0));
    ExpectLinks(p);

    // The record is handed over: the polyline keeps a clone, the original is gone.
    CountedData::alive = 0;
    CountedData::clones = 0;
    p.AddKnot({4, 0, 0}, Line, -1, new CountedData(3));
    EXPECT_EQ(1, CountedData::alive);
    EXPECT_EQ(1, CountedData::clones);
    EXPECT_EQ(3, static_cast<CountedData*>(p.GetElementData(4))->value);

    // An element argument is copied; the caller keeps its own.
    ZRMPolylineElement e;
    e.SetKnot({9, 9, 9});
    e.SetExtraPar(5);
    e.SetElementData(new CountedData(8));
    EXPECT_EQ(5, p.AddKnot(e, 5)); // index = count appends
    EXPECT_EQ(-1, e.GetIndex());   // the argument now names the polyline but is not in it
    EXPECT_NE(nullptr, e.GetElementData());
    EXPECT_NE(e.GetElementData(), p.GetElementData(5));
    EXPECT_EQ(5, p.GetExtraPar(5));
    EXPECT_EQ(6, p.AddKnot(p.GetElement(0), -1)); // an element of its own
    EXPECT_EQ(Arc, p.GetType(6));
    ExpectLinks(p);
}

// Building a polyline knot by knot must not touch the elements already there: a long import
// would otherwise take time growing with the square of its length.
TEST(ZRMPolylineEdit, AppendingLinksEachElementOnce)
{
    constexpr int Count = 20000;
    ZRMPolyline p;
    const uint64_t before = zr::mpl::OwnerLinksSet();
    for (int i = 0; i < Count; ++i)
        p.AddKnot({double(i), 0, 0}, Line, -1, nullptr);
    const uint64_t links = zr::mpl::OwnerLinksSet() - before;
    EXPECT_LE(links, uint64_t(2 * Count));
    ASSERT_EQ(Count, p.GetNumKnots());
    EXPECT_EQ(ZRPoint3D(Count - 1, 0, 0), p.GetKnot(Count - 1));
    for (int i : {0, 1, Count / 2, Count - 1})
        EXPECT_EQ(i, p.GetElement(i).GetIndex());
}

// A million appends construct or move each element a bounded number of times, the list's
// growth included; inserting at the front moves the elements behind it.
TEST(ZRMPolylineEdit, AppendingAMillionKnotsCopiesEachElementABoundedNumberOfTimes)
{
    constexpr int Count = 1'000'000;
    ZRMPolyline p;
    const uint64_t before = zr::mpl::ElementCopies();
    for (int i = 0; i < Count; ++i)
        p.AddKnot({double(i), double(i % 7), 0}, Line, -1, nullptr);
    const uint64_t copies = zr::mpl::ElementCopies() - before;
    EXPECT_GE(copies, uint64_t(Count));
    EXPECT_LE(copies, uint64_t(3) * Count);
    ASSERT_EQ(Count, p.GetNumKnots());
    for (int i : {0, 1, Count / 2, Count - 1})
    {
        EXPECT_EQ(ZRPoint3D(i, i % 7, 0), p.GetKnot(i));
        EXPECT_EQ(i, p.GetElement(i).GetIndex());
    }

    ZRMPolyline q;
    for (int i = 0; i < 10; ++i)
        q.AddKnot({double(i), 0, 0}, Line, -1, nullptr);
    const uint64_t beforeInsert = zr::mpl::ElementCopies();
    EXPECT_EQ(0, q.AddKnot({-1, 0, 0}, Arc, 0, nullptr));
    EXPECT_GE(zr::mpl::ElementCopies() - beforeInsert, uint64_t(11));
    EXPECT_EQ(Arc, q.GetType(0));
    EXPECT_EQ(ZRPoint3D(0, 0, 0), q.GetKnot(1));
    ExpectLinks(q);
}

TEST(ZRMPolylineEdit, CloseAndOpen)
{
    struct Case
    {
        double gap;
        int elements;
    } cases[] = {{1e-4, 2}, {1e-3, 3}};
    for (const Case& c : cases)
    {
        ZRMPolyline p = MakePolyline({0, 0, 0}, {{{10, 0, 0}, Arc, 0.3, 6}, {{c.gap, 0, 0}}});
        p.SetExtraPar(0, 11);
        p.SetElementData(0, new CountedData(4));
        p.ClosePolyline();
        EXPECT_TRUE(p.IsClosed());
        ASSERT_EQ(c.elements, p.GetNumKnots()) << c.gap;
        if (c.elements == 3)
        {
            EXPECT_EQ(Line, p.GetType(2));
            EXPECT_EQ(1, p.GetNSeg(2));
            EXPECT_EQ(ZRPoint3D(0, 0, 0), p.GetKnot(2));
            EXPECT_EQ(11, p.GetExtraPar(2));
            EXPECT_EQ(0.3, p.GetBulge(2));
            ASSERT_NE(nullptr, p.GetElementData(2));
            EXPECT_NE(p.GetElementData(0), p.GetElementData(2));
            ExpectLinks(p);
        }
        p.ClosePolyline(); // already closed
        EXPECT_EQ(c.elements, p.GetNumKnots());
    }

    // Opening removes the last element whatever it is.
    ZRMPolyline p = MakePolyline({0, 0, 0}, {{{10, 0, 0}}, {{0, 0, 0}, Arc, 1.0, 8}}, true);
    p.OpenPolyline();
    EXPECT_FALSE(p.IsClosed());
    ASSERT_EQ(1, p.GetNumKnots());
    p.OpenPolyline(); // open already
    EXPECT_EQ(1, p.GetNumKnots());
    ZRMPolyline empty;
    empty.ClosePolyline();
    EXPECT_FALSE(empty.IsClosed());
}

TEST(ZRMPolylineEdit, Reverse)
{
    const ZRPoint3D s(0, 0, 1), k0(10, 0, 2), k1(20, 5, 3);
    ZRMPolyline p = MakePolyline(s, {{k0, Line}, {k1, Arc, 0.5, 8}});
    p.SetExtraPar(1, 3);
    p.SetElementData(1, new CountedData(6));
    p.Reverse();
    EXPECT_EQ(k1, p.GetStartPoint());
    ASSERT_EQ(2, p.GetNumKnots());
    EXPECT_EQ(Arc, p.GetType(0));
    EXPECT_EQ(-0.5, p.GetBulge(0));
    EXPECT_EQ(8, p.GetNSeg(0));
    EXPECT_EQ(3, p.GetExtraPar(0));
    EXPECT_EQ(k0, p.GetKnot(0));
    ASSERT_NE(nullptr, p.GetElementData(0));
    EXPECT_EQ(6, static_cast<CountedData*>(p.GetElementData(0))->value);
    EXPECT_EQ(Line, p.GetType(1));
    EXPECT_EQ(s, p.GetKnot(1));
    ExpectLinks(p);

    // The reversed arc is the same arc travelled the other way.
    ZRPolyline forward, backward;
    ZRMPolyline q = MakePolyline(k0, {{k1, Arc, 0.5, 8}});
    q.GetPolyline(forward, false);
    q.Reverse();
    q.GetPolyline(backward, false);
    backward.Reverse();
    ASSERT_EQ(forward.QueryNoPnts(), backward.QueryNoPnts());
    for (unsigned short k = 0; k < forward.QueryNoPnts(); ++k)
        ExpectNear(forward[k], backward[k], 1e-9);
}

TEST(ZRMPolylineEdit, Shift)
{
    ZRMPolyline p = Square();
    ASSERT_TRUE(p.Shift(1));
    EXPECT_EQ(ZRPoint3D(0, 1, 0), p.GetStartPoint());
    const ZRPoint3D knots[] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(knots[i], p.GetKnot(i)) << i;
    ExpectLinks(p);
    ASSERT_TRUE(p.Shift(-1));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Square().GetKnot(i), p.GetKnot(i)) << i;

    ZRMPolyline q = Square();
    ASSERT_TRUE(q.Shift(4));
    ASSERT_TRUE(q.Shift(-9)); // the same as -1
    ASSERT_TRUE(q.Shift(9));
    EXPECT_EQ(ZRPoint3D(0, 0, 0), q.GetStartPoint());
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Square().GetKnot(i), q.GetKnot(i)) << i;

    ZRMPolyline open = MakePolyline({}, {{{1, 0, 0}}, {{2, 0, 0}}});
    EXPECT_FALSE(open.Shift(1));
    EXPECT_EQ(ZRPoint3D(1, 0, 0), open.GetKnot(0));
}

TEST(ZRMPolylineEdit, RemoveKnot)
{
    ZRMPolyline p = MakePolyline({0, 0, 0}, {{{1, 0, 0}}, {{2, 0, 0}}, {{3, 0, 0}}});
    p.RemoveKnot(1);
    ASSERT_EQ(2, p.GetNumKnots());
    EXPECT_EQ(ZRPoint3D(3, 0, 0), p.GetKnot(1));
    EXPECT_EQ(ZRPoint3D(1, 0, 0), p.GetPrevPoint(1));
    p.RemoveKnot(5); // no such element
    EXPECT_EQ(2, p.GetNumKnots());
    ExpectLinks(p);

    // Removing the first knot of a closed contour: the closing element takes what the new
    // first element carries and still ends at the start point.
    ZRMPolyline sq = Square();
    sq.SetType(1, Arc);
    sq.SetBulge(1, 0.25);
    sq.SetNSeg(1, 6);
    sq.SetExtraPar(1, 9);
    sq.RemoveKnot(0);
    ASSERT_EQ(3, sq.GetNumKnots());
    EXPECT_EQ(Arc, sq.GetType(2));
    EXPECT_EQ(0.25, sq.GetBulge(2));
    EXPECT_EQ(6, sq.GetNSeg(2));
    EXPECT_EQ(9, sq.GetExtraPar(2));
    EXPECT_EQ(sq.GetStartPoint(), sq.GetKnot(2));
    ExpectLinks(sq);
}

TEST(ZRMPolylineEdit, SubdivideArc)
{
    // The quarter circle round the origin from (1, 0) to (0, 1); its chord midpoint is carried
    // onto the circle.
    const double b = std::tan(GMath::Pi / 8);
    ZRMPolyline p = MakePolyline({1, 0, 0}, {{{0, 1, 4}, Arc, b, 8}});
    p.SetElementData(0, new CountedData(2));
    EXPECT_EQ(0, p.SubdivideKnot(0, 0.5));
    ASSERT_EQ(2, p.GetNumKnots());
    ExpectNear({0.7071068, 0.7071068, 2}, p.GetKnot(0));
    EXPECT_NEAR(0.1989124, p.GetBulge(0), 1e-7);
    EXPECT_NEAR(0.1989124, p.GetBulge(1), 1e-7);
    EXPECT_EQ(Arc, p.GetType(0));
    EXPECT_EQ(8, p.GetNSeg(0));
    EXPECT_NE(nullptr, p.GetElementData(0));
    EXPECT_NE(p.GetElementData(0), p.GetElementData(1));
    ExpectLinks(p);

    // Clockwise: both halves turn clockwise; a point off the circle is carried onto it.
    ZRMPolyline cw = MakePolyline({0, 1, 0}, {{{1, 0, 0}, Arc, -b, 8}});
    cw.SubdivideKnot(ZRPoint3D(2, 2, 0), 0);
    ExpectNear({0.7071068, 0.7071068, 0}, cw.GetKnot(0));
    EXPECT_NEAR(-0.1989124, cw.GetBulge(0), 1e-7);
    EXPECT_NEAR(-0.1989124, cw.GetBulge(1), 1e-7);

    // Splitting at the very start leaves a first part of no length, not a full turn.
    ZRMPolyline atStart = MakePolyline({0, 1, 0}, {{{1, 0, 0}, Arc, -b, 8}});
    atStart.SubdivideKnot(ZRPoint3D(0, 1, 0), 0);
    EXPECT_NEAR(0.0, atStart.GetBulge(0), 1e-12);
    EXPECT_NEAR(-b, atStart.GetBulge(1), 1e-12);
}

TEST(ZRMPolylineEdit, SubdivideLineAndSpline)
{
    ZRMPolyline p = MakePolyline({0, 0, 0}, {{{10, 0, 10}}});
    EXPECT_EQ(0, p.SubdivideKnot(ZRPoint3D(4, 3, 7), 0));
    EXPECT_EQ(ZRPoint3D(4, 3, 5), p.GetKnot(0));
    EXPECT_EQ(ZRPoint3D(10, 0, 10), p.GetKnot(1));
    EXPECT_EQ(-1, p.SubdivideKnot(ZRPoint3D(), -1));
    EXPECT_EQ(2, p.GetNumKnots());

    ZRMPolyline s = MakePolyline({0, 0, 0}, {{{10, 0, 0}, Spline, 0.7, 12}});
    s.SetExtraPar(0, 4);
    s.SubdivideKnot(0, 0.25);
    ASSERT_EQ(2, s.GetNumKnots());
    EXPECT_EQ(ZRPoint3D(2.5, 0, 0), s.GetKnot(0));
    for (int i = 0; i < 2; ++i)
    {
        EXPECT_EQ(Spline, s.GetType(i));
        EXPECT_EQ(0.7, s.GetStiff(i));
        EXPECT_EQ(12, s.GetNSeg(i));
        EXPECT_EQ(4, s.GetExtraPar(i));
    }
}

TEST(ZRMPolylineEdit, CheckAndInsertKnot)
{
    ZRMPolyline p =
        MakePolyline({0, 0, 0}, {{{10, 0, 0}}, {{10, 10, 0}}, {{0, 10, 0}}, {{0, 20, 0}}});
    struct Case
    {
        ZRPoint2D point;
        int element;
    } cases[] = {
        {{5, 0}, 0},          {{10, 4}, 1}, {{0, 15}, 3}, {{5, 1}, -1}, // off the contour
        {{0, 0}, -1},                                                   // the start point
        {{0, 10 + 1e-9}, -1}, // at knot 2: the knot is there already
        {{10 + 1e-7, 5}, 1},  // within the tolerance of element 1
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.element, p.CheckInsert(c.point, 1e-6)) << c.point.x << "," << c.point.y;
    EXPECT_EQ(4, p.GetNumKnots());

    // An arc: the quarter circle from (10, 0) to (0, 10) round the origin.
    ZRMPolyline arc = MakePolyline({10, 0, 0}, {{{0, 10, 0}, Arc, std::tan(GMath::Pi / 8), 90}});
    const double h = 10 * std::sqrt(0.5);
    EXPECT_EQ(0, arc.InsertKnot(ZRPoint2D(h, h), 1e-3));
    ASSERT_EQ(2, arc.GetNumKnots());
    ExpectNear({h, h, 0}, arc.GetKnot(0), 1e-9);
    EXPECT_EQ(-1, arc.InsertKnot(ZRPoint2D(5, 5), 1e-3));
}

TEST(ZRMPolylineEdit, SidesOfLinesAndPlanes)
{
    const ZRLine2D xAxis(0, 0, 1, 0);
    struct Case
    {
        const char* what;
        ZRMPolyline p;
        short side;
    } cases[] = {
        {"on the line", MakePolyline({-5, 0, 0}, {{{5, 0, 0}}, {{9, 0, 0}}}), 0},
        {"first off the line right", MakePolyline({0, 0, 0}, {{{3, -1, 0}}, {{6, 4, 0}}}), -1},
        {"left", MakePolyline({0, 1, 0}, {{{3, 2, 0}}}), 1},
        {"empty", ZRMPolyline(), 0},
    };
    for (Case& c : cases)
        EXPECT_EQ(c.side, c.p.ClockSign(xAxis)) << c.what;

    ZRMPolyline crossing = MakePolyline({0, 0, 1}, {{{0, 0, 2}}, {{0, 0, -1}}});
    EXPECT_EQ(-2, crossing.Contain(ZRPlane(0, 0, 1, 0)));
    EXPECT_EQ(1, crossing.Contain(ZRPlane(0, 0, 1, 2)));
    EXPECT_EQ(-1, crossing.Contain(ZRPlane(0, 0, -1, -3)));
    ZRMPolyline flat = MakePolyline({0, 0, 0}, {{{5, 0, 0}}, {{5, 5, 0}, Arc, 0.5, 8}});
    EXPECT_EQ(0, flat.Contain(ZRPlane(0, 0, 1, 0)));
    EXPECT_EQ(0, ZRMPolyline().Contain(ZRPlane(0, 0, 1, 0)));
}

TEST(ZRMPolylineEdit, TransformAndMirror)
{
    ZRMPolyline p = MakePolyline({1, 0, 0}, {{{2, 0, 0}}, {{3, 1, 0}, Arc, 0.5, 8}});
    ZRModmat m;
    m.Translate(1, 2, 3, false);
    p.XForm(m);
    EXPECT_EQ(ZRPoint3D(2, 2, 3), p.GetStartPoint());
    EXPECT_EQ(ZRPoint3D(4, 3, 3), p.GetKnot(1));
    EXPECT_EQ(0.5, p.GetBulge(1));

    p.Mirror(ZRPlane(1, 0, 0, -1)); // the plane x = 1
    EXPECT_EQ(ZRPoint3D(0, 2, 3), p.GetStartPoint());
    EXPECT_EQ(ZRPoint3D(-1, 2, 3), p.GetKnot(0));
    EXPECT_EQ(ZRPoint3D(-2, 3, 3), p.GetKnot(1));
    EXPECT_EQ(-0.5, p.GetBulge(1));
}

TEST(ZRMPolylineEdit, Queries)
{
    EXPECT_TRUE(MakePolyline({0, 0, 0}, {{{1, 0, 7}}}).Is2D());
    EXPECT_TRUE(MakePolyline({0, 0, 9}, {{{1, 0, 1}}, {{2, 0, 1.0002}}}).Is2D());
    EXPECT_FALSE(MakePolyline({0, 0, 0}, {{{1, 0, 1}}, {{2, 0, 1.0003}}}).Is2D());

    struct Case
    {
        double b0, b1;
        int n1;
        bool circle;
    } circles[] = {
        {1.0000005, 1.0000005, 8, true},
        {-1, -1.0000009, 8, true},
        {1, -1, 8, false},
        {1, 1, 9, false},
        {1.00001, 1, 8, false},
    };
    for (const Case& c : circles)
    {
        ZRMPolyline p =
            MakePolyline({0, 0, 0}, {{{2, 0, 0}, Arc, c.b0, 8}, {{0, 0, 0}, Line, c.b1, c.n1}});
        EXPECT_EQ(c.circle, p.IsCircle()) << c.b0 << " " << c.b1 << " " << c.n1;
    }

    ZRMPolyline p = MakePolyline({0, 0, 0}, {{{1, 0, 0}}, {{2, 0, 0}, Arc, 0.5, 8}});
    EXPECT_FALSE(p.HasSplines());
    p.SetNSeg(0, 4);
    p.SetStiff(0, 0.5);
    EXPECT_TRUE(p.HasSplines());
}

TEST(ZRMPolylineEdit, ApproximationOfTheWholeContour)
{
    ZRPolyline out;
    out.Add(ZRPoint3D(7, 7, 7));
    MakePolyline({0, 0, 0}, {{{1, 0, 0}}, {{1, 1, 0}}}).GetPolyline(out, false);
    ASSERT_EQ(3, out.QueryNoPnts());
    EXPECT_EQ(ZRPoint3D(0, 0, 0), out[0]);
    EXPECT_EQ(ZRPoint3D(1, 1, 0), out[2]);

    ZRMPolyline mixed =
        MakePolyline({0, 0, 0}, {{{10, 0, 0}}, {{-10, 0, 0}, Arc, 1.0, 4}, {{-10, -5, 0}}});
    mixed.GetPolyline(out, false);
    EXPECT_EQ(1 + 1 + 4 + 1, out.QueryNoPnts());
    EXPECT_EQ(0.0, ZRMPolyline().CalcLength());
    EXPECT_NEAR(10 + 10 * GMath::Pi + 5, mixed.CalcLength(), 1e-9);
}

TEST(ZRMPolylineEdit, StartTangent)
{
    EXPECT_EQ(ZRPoint3D(), ZRMPolyline().GetStartTangent());
    ExpectNear({0.6, 0.8, 0}, MakePolyline({1, 1, 0}, {{{4, 5, 0}}}).GetStartTangent());
    // The counter-clockwise half circle from (10, 0) leaves upwards.
    ExpectNear({0, 1, 0}, MakePolyline({10, 0, 0}, {{{-10, 0, 0}, Arc, 1.0, 8}}).GetStartTangent());
    // A spline leaves towards its first approximation point after the start, the way its
    // own start tangent points back from.
    const ZRMPolyline s = MakePolyline({0, 0, 0}, {{{10, 0, 0}, Spline, 1.0, 8}, {{20, 10, 0}}});
    const ZRPoint3D spline = s.GetStartTangent();
    EXPECT_NEAR(1.0, spline.Length(), 1e-9);
    ExpectNear(-s.GetPrevTangent(0), spline, 1e-9);

    ZRMPolyline closed = Square();
    closed.SetType(3, Arc);
    closed.SetBulge(3, 0.4);
    closed.SetNSeg(3, 8);
    ExpectNear(closed.GetTangent(3), closed.GetStartTangent());
}
} // namespace ZRMPolylineEditTestScope
