// Scope: plane contours - area and orientation, containment, clean-up, side of a line, the cut
// by a line with its cargo, bands, and the Boolean operations, checked against Clipper on
// random polygon pairs.
#include "MathTestPrint.h"
#include "RandomPolygons.h"

#include "ZRContour2D.h"
#include "ZRKnot.h"
#include "ZRLine2D.h"
#include "ZRPointArray.h"
#include "ZRPolygon2D.h"
#include "ZRRandom.h"
#include "ZRRect.h"

#include <clipper.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>

namespace ZRContour2DTestScope
{

namespace
{
ZRContour2D Contour(const std::vector<ZRPoint2D>& pts)
{
    ZRContour2D c;
    for (const auto& p : pts)
        c.CreateKnot2Lin(p, nullptr);
    return c;
}

std::vector<ZRPoint2D> Points(const ZRContour2D& c)
{
    std::vector<ZRPoint2D> out;
    for (ZRKnot* k = c.First(); k; k = k->Next())
        out.push_back(static_cast<ZRKnot2D*>(k)->Pnt());
    return out;
}

ZRContour2D Square(double x0, double y0, double x1, double y1)
{
    return ZRContour2D(ZRRect(x0, y0, x1, y1));
}

// Every point of b within tol of some point of a, and the same count.
void ExpectSamePoints(const std::vector<ZRPoint2D>& expected, const std::vector<ZRPoint2D>& actual,
                      double tol)
{
    ASSERT_EQ(expected.size(), actual.size());
    for (const auto& e : expected)
    {
        bool found = false;
        for (const auto& a : actual)
            found = found || a.IsNear(e, tol);
        EXPECT_TRUE(found) << "missing (" << e.x << ", " << e.y << ")";
    }
}
} // namespace

TEST(ZRContour2D, AreaAndOrientation)
{
    ZRContour2D r(ZRRect(10, 5, 0, 0));
    EXPECT_EQ(4, r.Count());
    EXPECT_DOUBLE_EQ(50, r.Area());
    r.ReverseOrient();
    EXPECT_DOUBLE_EQ(-50, r.Area());
    r.Order();
    EXPECT_DOUBLE_EQ(50, r.Area());

    ZRPolygon2D cw;
    for (const ZRPoint2D& p : {ZRPoint2D(0, 0), ZRPoint2D(0, 1), ZRPoint2D(1, 1)})
        cw.Add(p);
    EXPECT_DOUBLE_EQ(-0.5, ZRContour2D(cw).Area());
    EXPECT_EQ(0, ZRContour2D().Area());
}

TEST(ZRContour2D, ReverseKeepsEachKnotWithItsSegment)
{
    int ca = 0, cb = 0, cc = 0;
    ZRContour2D c;
    c.CreateKnot2Lin(ZRPoint2D(0, 0), &ca); // ends the segment from (0, 4)
    c.CreateKnot2Lin(ZRPoint2D(4, 0), &cb); // ends the segment from (0, 0)
    c.CreateKnot2Lin(ZRPoint2D(0, 4), &cc); // ends the segment from (4, 0)
    c.ReverseOrient();
    std::vector<std::pair<ZRPoint2D, void*>> got;
    for (ZRKnot* k = c.First(); k; k = k->Next())
    {
        auto* k2 = static_cast<ZRKnot2D*>(k);
        got.push_back({k2->Pnt(), k2->Cargo()});
    }
    // Now (0, 4) -> (0, 0) is ended by (0, 4) carrying ca, and so on.
    ASSERT_EQ(3u, got.size());
    EXPECT_EQ(ZRPoint2D(4, 0), got[0].first);
    EXPECT_EQ(&cc, got[0].second);
    EXPECT_EQ(ZRPoint2D(0, 0), got[1].first);
    EXPECT_EQ(&cb, got[1].second);
    EXPECT_EQ(ZRPoint2D(0, 4), got[2].first);
    EXPECT_EQ(&ca, got[2].second);
}

TEST(ZRContour2D, ContainPoints)
{
    const ZRContour2D r = Square(0, 0, 10, 5);
    struct Case
    {
        ZRPoint2D p;
        CONTAINMENT expected;
    };
    for (const Case& c : {Case{{5, 2}, 1}, Case{{10, 2}, 0}, Case{{11, 2}, -1}, Case{{0, 0}, 0},
                          Case{{5, 5.0000001}, 0}, Case{{5, 5.01}, -1}, Case{{-1, 5}, -1}})
        EXPECT_EQ(c.expected, r.Contain(c.p, 1e-6)) << c.p.x << ", " << c.p.y;
    EXPECT_EQ(-1, ZRContour2D().Contain(ZRPoint2D(0, 0), 1e-6));

    const ZRContour2D inner = Square(1, 1, 2, 2);
    const ZRContour2D crossing = Square(8, 1, 12, 2);
    EXPECT_EQ(1, r.Contain(&inner, 1e-6));
    EXPECT_EQ(0, r.Contain(&crossing, 1e-6));
    EXPECT_EQ(1, r.ContainOpt(&crossing, 1e-6));
}

TEST(ZRContour2D, CleanUp)
{
    ZRContour2D c = Contour({{0, 0}, {0, 0}, {1, 0}, {1, 1}});
    c.MaximizeVertex(1e-6);
    ExpectSamePoints({{0, 0}, {1, 0}, {1, 1}}, Points(c), 0);
    EXPECT_EQ(c.First(), c.NthKnot(0));
    ZRContour2D one = Contour({{3, 3}});
    one.MaximizeVertex(1e-6);
    EXPECT_EQ(0, one.Count());

    ZRContour2D e = Contour({{0, 0}, {5, 0}, {10, 0}, {10, 10}, {0, 10}});
    e.MaximizeEdge(1e-6);
    EXPECT_EQ(Points(Contour({{0, 0}, {10, 0}, {10, 10}, {0, 10}})), Points(e));
    // A straight run through the first knot, and a last knot on the closing line.
    ZRContour2D f = Contour({{5, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}, {2, 0}});
    f.MaximizeEdge(1e-6);
    ExpectSamePoints({{10, 0}, {10, 10}, {0, 10}, {0, 0}}, Points(f), 0);
}

TEST(ZRContour2D, OneSide)
{
    const ZRContour2D r = Square(0, 0, 10, 5);
    EXPECT_EQ(1, r.OneSide(ZRLine2D(0, -1, 10, -1)));
    EXPECT_EQ(-1, r.OneSide(ZRLine2D(10, -1, 0, -1)));
    EXPECT_EQ(0, r.OneSide(ZRLine2D(5, -1, 5, 10)));
    EXPECT_EQ(-1, ZRContour2D().OneSide(ZRLine2D(0, 0, 1, 0)));
}

TEST(ZRContour2D, CutByLineCarriesCargo)
{
    int corner = 0, cut = 0;
    ZRContour2D r;
    r.CreateKnot2Lin(ZRPoint2D(0, 0), &corner);
    r.CreateKnot2Lin(ZRPoint2D(10, 0), nullptr);
    r.CreateKnot2Lin(ZRPoint2D(10, 5), nullptr);
    r.CreateKnot2Lin(ZRPoint2D(0, 5), nullptr);
    ZRContour2D out;
    ASSERT_TRUE(r.Clip(ZRLine2D(5, 10, 5, -10), &cut, &out));
    EXPECT_EQ(Points(Contour({{10, 0}, {10, 5}, {5, 5}, {5, 0}})), Points(out));
    EXPECT_EQ(&cut, static_cast<ZRKnot2D*>(out.NthKnot(2))->Cargo());
    EXPECT_EQ(&corner, static_cast<ZRKnot2D*>(out.NthKnot(3))->Cargo());

    // Wholly on the left: a duplicate; wholly on the right: nothing, still true.
    ZRContour2D s = Square(0, 0, 10, 5), o;
    EXPECT_TRUE(s.Clip(ZRLine2D(0, -1, 10, -1), nullptr, &o));
    EXPECT_EQ(4, o.Count());
    EXPECT_TRUE(s.Clip(ZRLine2D(10, -1, 0, -1), nullptr, &o));
    EXPECT_EQ(0, o.Count());
    // A cut through two corners.
    ZRContour2D d = Square(0, 0, 4, 4);
    EXPECT_TRUE(d.Clip(ZRLine2D(0, 0, 4, 4), nullptr, &o));
    EXPECT_NEAR(8, o.Area(), 1e-9);
    EXPECT_EQ(3, o.Count());
}

TEST(ZRContour2D, Band)
{
    const ZRContour2D band(ZRPoint2D(0, 0), ZRPoint2D(10, 0), 1, 2);
    const auto pts = Points(band);
    ASSERT_EQ(4u, pts.size());
    const std::vector<ZRPoint2D> expected{{0, -2}, {10, -2}, {10, 1}, {0, 1}};
    for (size_t i = 0; i < 4; ++i)
        EXPECT_TRUE(pts[i].IsNear(expected[i], 1e-12)) << i;
    EXPECT_EQ(0, ZRContour2D(ZRPoint2D(0, 0), ZRPoint2D(10, 0), 3.0).Count());
}

TEST(ZRContour2D, BooleanOfOverlappingSquares)
{
    const double tol = 5e-6;
    struct Case
    {
        BOOLEANOP op;
        int knots;
        double area;
        std::vector<ZRPoint2D> points;
    };
    const std::vector<Case> cases = {
        {BOOLEANOP_UNION, 8, 7, {{0, 0}, {2, 0}, {2, 1}, {3, 1}, {3, 3}, {1, 3}, {1, 2}, {0, 2}}},
        {BOOLEANOP_INTERSECTION, 4, 1, {{1, 1}, {2, 1}, {2, 2}, {1, 2}}},
        {BOOLEANOP_SUBTRACTION, 6, 3, {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}},
    };
    for (const Case& c : cases)
    {
        ZRContour2D a = Square(0, 0, 2, 2), b = Square(1, 1, 3, 3), out;
        bool inside = true;
        EXPECT_TRUE(a.Clip(&b, &out, c.op, &inside)) << c.op;
        EXPECT_FALSE(inside);
        EXPECT_EQ(c.knots, out.Count()) << c.op;
        EXPECT_NEAR(c.area, out.Area(), 10 * tol) << c.op;
        ExpectSamePoints(c.points, Points(out), tol);
    }
}

TEST(ZRContour2D, BooleanWithoutCrossings)
{
    ZRContour2D out;
    bool inside = false;
    {
        ZRContour2D a = Square(0, 0, 10, 10), b = Square(2, 2, 4, 4);
        EXPECT_TRUE(a.Clip(&b, &out, BOOLEANOP_SUBTRACTION, &inside));
        EXPECT_TRUE(inside);
        EXPECT_EQ(0, out.Count());
    }
    {
        ZRContour2D a = Square(0, 0, 10, 10), b = Square(2, 2, 4, 4);
        EXPECT_TRUE(a.Clip(&b, &out, BOOLEANOP_UNION, &inside));
        EXPECT_DOUBLE_EQ(100, out.Area());
        EXPECT_TRUE(b.Clip(&a, &out, BOOLEANOP_INTERSECTION, &inside));
        EXPECT_DOUBLE_EQ(4, out.Area());
    }
    {
        ZRContour2D a = Square(0, 0, 1, 1), b = Square(5, 5, 6, 6);
        EXPECT_FALSE(a.Clip(&b, &out, BOOLEANOP_UNION, &inside));
        EXPECT_TRUE(a.Clip(&b, &out, BOOLEANOP_INTERSECTION, &inside));
        EXPECT_EQ(0, out.Count());
    }
}

TEST(ZRContour2D, BooleanWithAnOperandOfNoArea)
{
    const std::vector<ZRPoint2D> triangle = {{5, 16}, {22, 1}, {2, 24}};
    // Three points on one line, sharing two with the triangle; and two points.
    const std::vector<ZRPoint2D> flats[] = {{{22, 1}, {5, 16}, {39, -14}}, {{0, 0}, {1, 1}}};
    for (const auto& flat : flats)
    {
        ZRContour2D out;
        bool inside = true;
        struct Case
        {
            bool triangleFirst;
            BOOLEANOP op;
            bool result;
            double area;
        };
        const Case cases[] = {{true, BOOLEANOP_UNION, true, 45.5},
                              {false, BOOLEANOP_UNION, true, 45.5},
                              {true, BOOLEANOP_INTERSECTION, true, 0},
                              {false, BOOLEANOP_INTERSECTION, true, 0},
                              {true, BOOLEANOP_SUBTRACTION, true, 45.5},
                              {false, BOOLEANOP_SUBTRACTION, true, 0}};
        for (const Case& c : cases)
        {
            ZRContour2D t = Contour(triangle), f = Contour(flat);
            ZRContour2D& a = c.triangleFirst ? t : f;
            ZRContour2D& b = c.triangleFirst ? f : t;
            EXPECT_EQ(c.result, a.Clip(&b, &out, c.op, &inside)) << c.op;
            EXPECT_DOUBLE_EQ(c.area, out.Area()) << c.op << " " << c.triangleFirst;
            EXPECT_EQ(c.area == 0 ? 0 : 3, out.Count());
            EXPECT_FALSE(inside);
        }
    }
    // Two operands without area have no union; nor has an operand without knots.
    ZRContour2D out, empty;
    ZRContour2D a = Contour(flats[0]), b = Contour(flats[1]), t = Contour(triangle);
    EXPECT_FALSE(a.Clip(&b, &out, BOOLEANOP_UNION, nullptr));
    ZRContour2D c = Contour(flats[0]), d = Contour(flats[1]);
    EXPECT_TRUE(c.Clip(&d, &out, BOOLEANOP_INTERSECTION, nullptr));
    EXPECT_EQ(0, out.Count());
    EXPECT_FALSE(t.Clip(&empty, &out, BOOLEANOP_UNION, nullptr));
    EXPECT_FALSE(empty.Clip(&t, &out, BOOLEANOP_UNION, nullptr));
}

TEST(ZRContour2D, TouchingSquaresGiveTheSameResultEveryTime)
{
    // Squares sharing an edge: the result does not depend on the process's random generator.
    std::vector<ZRPoint2D> first;
    for (int round = 0; round < 2; ++round)
    {
        zr::SRand(round * 77 + 3);
        zr::Rand();
        ZRContour2D a = Square(0, 0, 2, 2), b = Square(2, 0, 4, 2), out;
        ASSERT_TRUE(a.Clip(&b, &out, BOOLEANOP_UNION, nullptr));
        EXPECT_DOUBLE_EQ(8, out.Area());
        EXPECT_EQ(4, out.Count());
        if (round == 0)
            first = Points(out);
        else
            EXPECT_EQ(first, Points(out));
    }
}

TEST(ZRContour2D, BooleanGivesEveryLoop)
{
    // A U shape and a bar across its arms: two pieces of intersection; their union encloses a
    // hole.
    const std::vector<ZRPoint2D> u{{0, 0}, {6, 0}, {6, 6}, {4, 6}, {4, 2}, {2, 2}, {2, 6}, {0, 6}};
    {
        ZRContour2D a = Contour(u), b = Square(-1, 3, 7, 4), out;
        std::vector<std::unique_ptr<ZRContour2D>> more;
        ASSERT_TRUE(a.Clip(&b, &out, BOOLEANOP_INTERSECTION, nullptr, &more));
        ASSERT_EQ(1u, more.size());
        EXPECT_NEAR(2, out.Area(), 1e-9);
        EXPECT_NEAR(2, more[0]->Area(), 1e-9);
    }
    {
        ZRContour2D a = Contour(u), b = Square(-1, 3, 7, 4), out;
        std::vector<std::unique_ptr<ZRContour2D>> more;
        ASSERT_TRUE(a.Clip(&b, &out, BOOLEANOP_UNION, nullptr, &more));
        ASSERT_EQ(1u, more.size());
        EXPECT_NEAR(34, out.Area(), 1e-9);      // 32 with the hole
        EXPECT_NEAR(-2, more[0]->Area(), 1e-9); // the hole, clockwise
        // Without the list the main loop alone comes back.
        ZRContour2D c = Contour(u), d = Square(-1, 3, 7, 4);
        ASSERT_TRUE(c.Clip(&d, &out, BOOLEANOP_UNION, nullptr));
        EXPECT_NEAR(34, out.Area(), 1e-9);
    }
}

namespace
{
ClipperLib::Path ToClipper(const testpoly::Ring& r, double scale)
{
    ClipperLib::Path p;
    for (const auto& pt : r)
        p.push_back(
            ClipperLib::IntPoint(static_cast<ClipperLib::cInt>(std::llround(pt.x * scale)),
                                 static_cast<ClipperLib::cInt>(std::llround(pt.y * scale))));
    return p;
}

double ClipperArea(const testpoly::Ring& a, const testpoly::Ring& b, BOOLEANOP op)
{
    const double scale = 1e6;
    ClipperLib::Clipper c;
    c.AddPath(ToClipper(a, scale), ClipperLib::ptSubject, true);
    c.AddPath(ToClipper(b, scale), ClipperLib::ptClip, true);
    const ClipperLib::ClipType type = op == BOOLEANOP_UNION          ? ClipperLib::ctUnion
                                      : op == BOOLEANOP_INTERSECTION ? ClipperLib::ctIntersection
                                                                     : ClipperLib::ctDifference;
    ClipperLib::Paths out;
    c.Execute(type, out, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
    double area = 0.0;
    for (const auto& p : out)
        area += ClipperLib::Area(p);
    return area / (scale * scale);
}
} // namespace

TEST(ZRContour2D, BooleanAreasAgreeWithClipper)
{
    for (unsigned seed = 1; seed <= 60; ++seed)
    {
        std::mt19937 rng(seed);
        const int n = 5 + static_cast<int>(seed * 13 % 120);
        const testpoly::Ring a = testpoly::Star(rng, ZRPoint2D(0, 0), n, 40, 100);
        const testpoly::Ring b = testpoly::Star(rng, ZRPoint2D(30, 20), n + 7, 30, 90);
        for (BOOLEANOP op : {BOOLEANOP_UNION, BOOLEANOP_INTERSECTION, BOOLEANOP_SUBTRACTION})
        {
            ZRContour2D ca = Contour(a), cb = Contour(b), out;
            std::vector<std::unique_ptr<ZRContour2D>> more;
            bool inside = false;
            ASSERT_TRUE(ca.Clip(&cb, &out, op, &inside, &more)) << "seed " << seed << " op " << op;
            double area = out.Area();
            for (const auto& m : more)
                area += m->Area();
            const double expected = ClipperArea(a, b, op);
            EXPECT_NEAR(expected, area, 1e-3 + 1e-6 * std::fabs(expected))
                << "seed " << seed << " op " << op;
        }
    }
}

TEST(ZRContour2D, BooleanAreasAgreeWithClipperOnAGrid)
{
    // Integer corners make shared vertices and overlapping edges common: the perturbation
    // must remove them.
    auto grid = [](testpoly::Ring r)
    {
        testpoly::Ring out;
        for (auto& p : r)
        {
            const ZRPoint2D q(std::round(p.x / 10) * 10, std::round(p.y / 10) * 10);
            if (out.empty() || !(out.back() == q))
                out.push_back(q);
        }
        while (out.size() > 1 && out.back() == out.front())
            out.pop_back();
        return out;
    };
    int checked = 0;
    for (unsigned seed = 1; seed <= 60; ++seed)
    {
        std::mt19937 rng(seed);
        const int n = 5 + static_cast<int>(seed % 12);
        const testpoly::Ring a = grid(testpoly::Star(rng, ZRPoint2D(0, 0), n, 40, 100));
        const testpoly::Ring b = grid(testpoly::Star(rng, ZRPoint2D(30, 20), n + 3, 30, 90));
        if (ZRPolygon2D(static_cast<unsigned short>(a.size()), a.data()).Validate() != 0 ||
            ZRPolygon2D(static_cast<unsigned short>(b.size()), b.data()).Validate() != 0)
            continue;
        ++checked;
        for (BOOLEANOP op : {BOOLEANOP_UNION, BOOLEANOP_INTERSECTION, BOOLEANOP_SUBTRACTION})
        {
            ZRContour2D ca = Contour(a), cb = Contour(b), out;
            std::vector<std::unique_ptr<ZRContour2D>> more;
            ASSERT_TRUE(ca.Clip(&cb, &out, op, nullptr, &more)) << "seed " << seed << " op " << op;
            double area = out.Area();
            for (const auto& m : more)
                area += m->Area();
            const double expected = ClipperArea(a, b, op);
            EXPECT_NEAR(expected, area, 1e-2) << "seed " << seed << " op " << op;
        }
    }
    EXPECT_GT(checked, 30);
}

namespace
{
std::string Describe(const testpoly::Ring& r)
{
    std::ostringstream os;
    os.precision(17);
    for (const auto& p : r)
        os << " (" << p.x << ", " << p.y << ")";
    return os.str();
}

// Runs the three operations on copies of a and b and compares the total signed area of the
// loops with Clipper's, within 1e-3 of the operands' areas. Every operation must answer true.
// Returns false (after reporting) on the first disagreement.
bool AgreesWithClipper(const testpoly::Ring& a, const testpoly::Ring& b)
{
    const double scale = std::fabs(testpoly::Area(a)) + std::fabs(testpoly::Area(b));
    for (BOOLEANOP op : {BOOLEANOP_UNION, BOOLEANOP_INTERSECTION, BOOLEANOP_SUBTRACTION})
    {
        ZRContour2D ca = Contour(a), cb = Contour(b), out;
        std::vector<std::unique_ptr<ZRContour2D>> more;
        bool inside = false;
        const bool ok = ca.Clip(&cb, &out, op, &inside, &more);
        double area = out.Area();
        for (const auto& m : more)
            area += m->Area();
        if (inside)
            area = testpoly::Area(a) - testpoly::Area(b);
        const double expected = ClipperArea(a, b, op);
        if (!ok || std::fabs(expected - area) > 1e-3 * scale)
        {
            ADD_FAILURE() << "op " << op << " answered " << ok << ", area " << area << " expected "
                          << expected << "\n A:" << Describe(a) << "\n B:" << Describe(b);
            return false;
        }
    }
    return true;
}

testpoly::Ring Rectangle(double x0, double y0, double x1, double y1)
{
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

// a beside b on a random side, sharing part of that side (sometimes all of it, sometimes
// with a common corner).
std::pair<testpoly::Ring, testpoly::Ring> RectanglesSharingAnEdge(std::mt19937& rng)
{
    std::uniform_real_distribution<double> size(0.5, 10.0), unit(0.0, 1.0);
    std::uniform_int_distribution<int> pick(0, 3);
    const double w = size(rng), h = size(rng), w2 = size(rng), h2 = size(rng);
    const int side = pick(rng);
    // Where b's edge starts along a's side: at a's corner, flush with a's far corner, or free.
    const int align = pick(rng);
    const double along = side < 2 ? h : w;
    const double extent = side < 2 ? h2 : w2;
    const double start = align == 0   ? 0.0
                         : align == 1 ? along - extent
                                      : (0.05 + 0.9 * unit(rng)) * (along + extent) - extent;
    testpoly::Ring a = Rectangle(0, 0, w, h), b;
    switch (side)
    {
    case 0:
        b = Rectangle(w, start, w + w2, start + h2);
        break;
    case 1:
        b = Rectangle(-w2, start, 0, start + h2);
        break;
    case 2:
        b = Rectangle(start, h, start + w2, h + h2);
        break;
    default:
        b = Rectangle(start, -h2, start + w2, 0);
        break;
    }
    if (unit(rng) < 0.5)
        std::reverse(b.begin(), b.end());
    return {a, b};
}

double PointSegmentDistance(const ZRPoint2D& p, const ZRPoint2D& a, const ZRPoint2D& b)
{
    const ZRPoint2D d = b - a;
    const double t =
        std::clamp(((p.x - a.x) * d.x + (p.y - a.y) * d.y) / (d.x * d.x + d.y * d.y), 0.0, 1.0);
    return std::hypot(p.x - a.x - d.x * t, p.y - a.y - d.y * t);
}

// The rings' outlines neither meet nor come within 1e-9 of each other (checked edge by edge).
bool Apart(const testpoly::Ring& a, const testpoly::Ring& b)
{
    auto cross = [](const ZRPoint2D& o, const ZRPoint2D& p, const ZRPoint2D& q)
    { return (p.x - o.x) * (q.y - o.y) - (p.y - o.y) * (q.x - o.x); };
    for (size_t i = 0; i < a.size(); ++i)
        for (size_t j = 0; j < b.size(); ++j)
        {
            const ZRPoint2D &p = a[i], &q = a[(i + 1) % a.size()];
            const ZRPoint2D &r = b[j], &s = b[(j + 1) % b.size()];
            if (cross(p, q, r) * cross(p, q, s) < 0 && cross(r, s, p) * cross(r, s, q) < 0)
                return false;
            const double d =
                std::min({PointSegmentDistance(p, r, s), PointSegmentDistance(q, r, s),
                          PointSegmentDistance(r, p, q), PointSegmentDistance(s, p, q)});
            if (d < 1e-9)
                return false;
        }
    return true;
}

testpoly::Ring Rotated(const testpoly::Ring& r, double angle, const ZRPoint2D& shift)
{
    testpoly::Ring out;
    const double c = std::cos(angle), s = std::sin(angle);
    for (const auto& p : r)
        out.emplace_back(p.x * c - p.y * s + shift.x, p.x * s + p.y * c + shift.y);
    return out;
}
} // namespace

TEST(ZRContour2D, BooleanMinimalTouchingCases)
{
    // Overlapping runs of edges on x = 0 and on the line y = x - 10, one with a shared
    // vertex and a collinear knot.
    EXPECT_TRUE(AgreesWithClipper({{6, 1}, {0, 9}, {0, 0}}, {{0, 1}, {-5, -0.5}, {0, -2}}));
    EXPECT_TRUE(
        AgreesWithClipper({{50, 40}, {20, 20}, {10, 0}}, {{50, 40}, {20, 10}, {50, 0}, {50, 20}}));
    // Squares side by side unite into one rectangle.
    ZRContour2D a = Square(0, 0, 2, 2), b = Square(2, 1, 4, 2), out;
    std::vector<std::unique_ptr<ZRContour2D>> more;
    ASSERT_TRUE(a.Clip(&b, &out, BOOLEANOP_UNION, nullptr, &more));
    EXPECT_TRUE(more.empty());
    EXPECT_EQ(6, out.Count());
    EXPECT_DOUBLE_EQ(6, out.Area());
}

TEST(ZRContour2D, BooleanOfTouchingContoursKeepsBothOperands)
{
    // Squares meeting at a corner: the union is both (two loops), the intersection empty, the
    // subtraction the first square whole.
    ZRContour2D out;
    std::vector<std::unique_ptr<ZRContour2D>> more;
    {
        ZRContour2D a = Square(0, 0, 2, 2), b = Square(2, 2, 3, 3);
        ASSERT_TRUE(a.Clip(&b, &out, BOOLEANOP_UNION, nullptr, &more));
        ASSERT_EQ(1u, more.size());
        EXPECT_DOUBLE_EQ(4, out.Area());
        EXPECT_DOUBLE_EQ(1, more[0]->Area());
    }
    {
        ZRContour2D a = Square(0, 0, 2, 2), b = Square(2, 2, 3, 3);
        ASSERT_TRUE(a.Clip(&b, &out, BOOLEANOP_INTERSECTION, nullptr, &more));
        EXPECT_EQ(0, out.Count());
        EXPECT_TRUE(more.empty());
    }
    {
        // A square inside touching the outline along part of an edge leaves a notch; one
        // touching at a corner only leaves a hole held in the same loop.
        ZRContour2D a = Square(0, 0, 4, 4), b = Square(1, 0, 2, 1);
        bool inside = true;
        ASSERT_TRUE(a.Clip(&b, &out, BOOLEANOP_SUBTRACTION, &inside, &more));
        EXPECT_FALSE(inside);
        EXPECT_TRUE(more.empty());
        EXPECT_EQ(8, out.Count());
        EXPECT_DOUBLE_EQ(15, out.Area());
        ZRContour2D c = Contour({{0, 0}, {4, 0}, {4, 4}, {0, 4}});
        ZRContour2D d = Contour({{4, 2}, {3, 3}, {2, 2}, {3, 1}});
        ASSERT_TRUE(c.Clip(&d, &out, BOOLEANOP_SUBTRACTION, &inside, &more));
        EXPECT_TRUE(more.empty());
        EXPECT_DOUBLE_EQ(14, out.Area());
    }
}

TEST(ZRContour2D, BooleanAreasAgreeWithClipperOnTouchingFamilies)
{
    // Each family: 2,000 pairs from a fixed seed, all three operations.
    const int pairs = 2000;
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    {
        std::mt19937 rng(101);
        for (int i = 0; i < pairs; ++i)
        {
            const auto [a, b] = RectanglesSharingAnEdge(rng);
            ASSERT_TRUE(AgreesWithClipper(a, b)) << "axis-aligned rectangles, pair " << i;
        }
    }
    {
        std::mt19937 rng(202);
        for (int i = 0; i < pairs; ++i)
        {
            const auto [a, b] = RectanglesSharingAnEdge(rng);
            const double angle = unit(rng) * 2 * M_PI;
            const ZRPoint2D shift(unit(rng) * 200 - 100, unit(rng) * 200 - 100);
            ASSERT_TRUE(AgreesWithClipper(Rotated(a, angle, shift), Rotated(b, angle, shift)))
                << "rotated rectangles, pair " << i;
        }
    }
    auto point = [&](std::mt19937& rng) { return ZRPoint2D(unit(rng) * 20, unit(rng) * 20); };
    auto flat = [](const ZRPoint2D& p, const ZRPoint2D& q, const ZRPoint2D& r) {
        return std::fabs(testpoly::Area({p, q, r})) < 0.5;
    };
    {
        // A whole common edge; the third corners on either side of it.
        std::mt19937 rng(303);
        for (int i = 0; i < pairs;)
        {
            const ZRPoint2D p = point(rng), q = point(rng), r = point(rng), s = point(rng);
            if (flat(p, q, r) || flat(q, p, s))
                continue;
            ++i;
            ASSERT_TRUE(AgreesWithClipper({p, q, r}, {q, p, s})) << "triangles on an edge " << i;
        }
    }
    {
        std::mt19937 rng(404);
        for (int i = 0; i < pairs;)
        {
            const ZRPoint2D v = point(rng), a1 = point(rng), a2 = point(rng), b1 = point(rng),
                            b2 = point(rng);
            if (flat(v, a1, a2) || flat(v, b1, b2))
                continue;
            ++i;
            ASSERT_TRUE(AgreesWithClipper({v, a1, a2}, {b1, v, b2}))
                << "triangles at a vertex " << i;
        }
    }
    {
        // Stars rounded to a coarse integer grid: shared vertices, vertices on edges and
        // collinear overlapping edges everywhere.
        auto grid = [](const testpoly::Ring& r)
        {
            testpoly::Ring out;
            for (const auto& p : r)
            {
                const ZRPoint2D q(std::round(p.x / 2), std::round(p.y / 2));
                if (out.empty() || !(out.back() == q))
                    out.push_back(q);
            }
            while (out.size() > 1 && out.back() == out.front())
                out.pop_back();
            return out;
        };
        auto simple = [](const testpoly::Ring& r)
        {
            return r.size() >= 3 &&
                   ZRPolygon2D(static_cast<unsigned short>(r.size()), r.data()).Validate() == 0;
        };
        std::mt19937 rng(505);
        std::uniform_int_distribution<int> count(3, 9);
        for (int i = 0; i < pairs;)
        {
            const testpoly::Ring a = grid(testpoly::Star(rng, ZRPoint2D(0, 0), count(rng), 3, 12));
            const testpoly::Ring b = grid(testpoly::Star(
                rng, ZRPoint2D(std::round(unit(rng) * 8 - 4), std::round(unit(rng) * 8 - 4)),
                count(rng), 3, 12));
            // Pairs that do not meet at all answer false to the union by design.
            if (!simple(a) || !simple(b) || Apart(a, b))
                continue;
            ++i;
            ASSERT_TRUE(AgreesWithClipper(a, b)) << "grid polygons, pair " << i;
        }
    }
}

TEST(ZRContour2D, PointArrays)
{
    ZRPointArray<ZRPoint3D> in;
    in.Add(ZRPoint3D(0, 0, 7));
    in.Add(ZRPoint3D(4, 0, 7));
    in.Add(ZRPoint3D(4, 3, 7));
    const ZRContour2D c(in);
    EXPECT_DOUBLE_EQ(6, c.Area());
    ZRPointArray<ZRPoint2D> in2;
    in2.Add(ZRPoint2D(1, 1));
    in2.Add(ZRPoint2D(2, 1));
    EXPECT_EQ(2, ZRContour2D(in2).Count());

    ZRPointArray<ZRPoint3D> out;
    out.Add(ZRPoint3D(9, 9, 9));
    c.CopyTo(out);
    ASSERT_EQ(3, out.GetSize());
    EXPECT_EQ(ZRPoint3D(4, 3, 0), out[2]);
}

TEST(ZRContour2D, ClippingAgainKeepsToTheNewOperands)
{
    // A cut through two corners leaves crossing knots at those corners; the operations that
    // follow must treat them as plain knots.
    ZRContour2D a = Square(0, 0, 4, 4), half;
    ASSERT_TRUE(a.Clip(ZRLine2D(0, 0, 4, 4), nullptr, &half));
    for (BOOLEANOP op : {BOOLEANOP_UNION, BOOLEANOP_INTERSECTION, BOOLEANOP_SUBTRACTION})
    {
        ZRContour2D b = Square(3, -1, 5, 1), out;
        ASSERT_TRUE(a.Clip(&b, &out, op, nullptr)) << op;
        const double expected[] = {16 + 4 - 1, 1, 15};
        EXPECT_NEAR(expected[op], out.Area(), 1e-4) << op;
    }
    ZRContour2D line;
    ASSERT_TRUE(a.Clip(ZRLine2D(4, 0, 0, 4), nullptr, &line));
    EXPECT_NEAR(8, line.Area(), 1e-4);
}
} // namespace ZRContour2DTestScope
