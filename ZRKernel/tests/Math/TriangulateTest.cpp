// Scope: ZRTriangulate2D and ZRTriangulate3D: triangle counts, rejected input and its log
// lines, orientation and area of the triangles against the shoelace area of random polygons
// with holes, planar 3D polygons, independent triangulators.
#include "LogCapture.h"
#include "MathTestPrint.h"
#include "RandomPolygons.h"

#include "MathInternal.h"
#include "Triangulate.h"
#include "ZRAngle.h"
#include "ZRModmat.h"

#include <gtest/gtest.h>

#include <thread>

namespace TriangulateTestScope
{

namespace
{
using zr::test::LogCapture;

ZRPolygon2D Poly(const std::vector<ZRPoint2D>& pts)
{
    ZRPolygon2D p;
    for (const auto& pt : pts)
        p.Add(pt);
    return p;
}

std::vector<ZRPolygon2D> Polys(const std::vector<testpoly::Ring>& rings)
{
    std::vector<ZRPolygon2D> out;
    for (const auto& r : rings)
        out.push_back(Poly(r));
    return out;
}

double Area(const ZRPolygon2D& p)
{
    return testpoly::Area(testpoly::Ring(p.GetData(), p.GetData() + p.QueryNoPnts()));
}

struct Result
{
    bool ok = false;
    std::vector<ZRPolygon2D> triangles;
};

Result TriangulateAll(const std::vector<ZRPolygon2D>& polys)
{
    ZRTriangulate2D t;
    t.LoadPolygon(polys);
    Result r;
    r.ok = t.Triangulate();
    t.Triangles2ZRPolygon2D(r.triangles);
    return r;
}

const std::vector<ZRPoint2D> Square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
const std::vector<ZRPoint2D> HoleCw{{3, 3}, {3, 7}, {7, 7}, {7, 3}};

// Every triangle counter-clockwise and not degenerate; the sum of their areas.
double CheckedAreaSum(const std::vector<ZRPolygon2D>& tris)
{
    double sum = 0.0;
    for (const auto& t : tris)
    {
        EXPECT_EQ(3, t.QueryNoPnts());
        const double a = Area(t);
        EXPECT_GT(a, 0.0);
        sum += a;
    }
    return sum;
}
} // namespace

TEST(ZRTriangulate2D, TriangleCounts)
{
    struct Case
    {
        const char* name;
        std::vector<std::vector<ZRPoint2D>> rings;
        size_t triangles;
        double area;
    };
    const std::vector<Case> cases = {
        {"triangle", {{{0, 0}, {4, 0}, {0, 3}}}, 1, 6},
        {"square", {Square}, 2, 100},
        {"square with hole", {Square, HoleCw}, 8, 84},
        // Points at equal heights, a merge and a split vertex.
        {"comb", {{{0, 0}, {6, 0}, {6, 4}, {5, 4}, {4, 1}, {3, 4}, {2, 1}, {1, 4}, {0, 4}}}, 7, 18},
        {"hourglass", {{{0, 0}, {4, 0}, {2.5, 2}, {4, 4}, {0, 4}, {1.5, 2}}}, 4, 10},
    };
    for (const auto& c : cases)
    {
        std::vector<ZRPolygon2D> polys;
        for (const auto& r : c.rings)
            polys.push_back(Poly(r));
        Result r = TriangulateAll(polys);
        EXPECT_TRUE(r.ok) << c.name;
        EXPECT_EQ(c.triangles, r.triangles.size()) << c.name;
        EXPECT_NEAR(c.area, CheckedAreaSum(r.triangles), 1e-9) << c.name;
    }
}

TEST(ZRTriangulate2D, EmptyInputLogsAndFails)
{
    LogCapture log;
    Result r = TriangulateAll({});
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.triangles.empty());
    EXPECT_EQ(1, log.Count("ZRTriangulate2D: Empty polygon? nPolygons = 0", "INFO"));
}

TEST(ZRTriangulate2D, RepeatedPointIsLoggedAndSkipped)
{
    // The hole's corner (10, 10) repeats an outer point: it is skipped, which leaves the hole
    // too short, so the outer contour is done alone.
    LogCapture log;
    Result r = TriangulateAll({Poly(Square), Poly({{10, 10}, {8, 5}, {5, 8}})});
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(2u, r.triangles.size());
    EXPECT_EQ(
        1, log.Count("Triangulate2D found a duplicate point: ( 10.000000 , 10.000000).", "ERROR"));
}

TEST(ZRTriangulate2D, ClosingPointIsSkipped)
{
    LogCapture log;
    std::vector<ZRPoint2D> closed = Square;
    closed.push_back(Square[0]);
    Result r = TriangulateAll({Poly(closed)});
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(2u, r.triangles.size());
    EXPECT_EQ(1,
              log.Count("Triangulate2D found a duplicate point: ( 0.000000 , 0.000000).", "ERROR"));
}

TEST(ZRTriangulate2D, RejectedContours)
{
    {
        // A hole of two points: refused by validation; the outer contour is done alone.
        LogCapture log;
        Result r = TriangulateAll({Poly(Square), Poly({{3, 3}, {4, 4}})});
        EXPECT_TRUE(r.ok);
        EXPECT_EQ(2u, r.triangles.size());
        EXPECT_EQ(1, log.Count("Triangulate2D: invalid polygon contour (nContour = 1)! Error "
                               "Code: 1 Less than three points"));
    }
    {
        // Two of the hole's three points repeat outer points: the hole is left out.
        LogCapture log;
        Result r = TriangulateAll({Poly(Square), Poly({{0, 0}, {5, 5}, {10, 0}})});
        EXPECT_TRUE(r.ok);
        EXPECT_EQ(2u, r.triangles.size());
        EXPECT_EQ(2, log.Count("duplicate point"));
    }
    {
        LogCapture log;
        Result r = TriangulateAll({Poly({{0, 0}, {1, 1}, {2, 2}})});
        EXPECT_FALSE(r.ok);
        EXPECT_TRUE(r.triangles.empty());
        EXPECT_EQ(1, log.Count("Error Code: 2 Collinear points"));
    }
    {
        // A clockwise outer contour has no start vertex at its top.
        LogCapture log;
        std::vector<ZRPoint2D> cw(Square.rbegin(), Square.rend());
        Result r = TriangulateAll({Poly(cw)});
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(1, log.Count("Upper Vertex is not a START_VERTEX!"));
    }
}

TEST(ZRTriangulate2D, SecondTriangulateWithoutLoadFails)
{
    ZRTriangulate2D t;
    t.LoadPolygon({Poly(Square)});
    EXPECT_TRUE(t.Triangulate());
    EXPECT_FALSE(t.Triangulate());
    std::vector<ZRPolygon2D> tris;
    t.Triangles2ZRPolygon2D(tris);
    EXPECT_EQ(2u, tris.size());
}

TEST(ZRTriangulate2D, RandomPolygonsWithHolesKeepTheirArea)
{
    for (unsigned seed = 1; seed <= 40; ++seed)
    {
        std::mt19937 rng(seed);
        const int outer = 5 + static_cast<int>(seed * 7 % 200);
        const int grid = static_cast<int>(seed % 5);
        const int holePoints = 3 + static_cast<int>(seed % 9);
        const auto rings = testpoly::StarWithHoles(rng, outer, grid, holePoints);
        double expected = 0.0;
        size_t points = 0;
        for (const auto& r : rings)
        {
            expected += testpoly::Area(r);
            points += r.size();
        }
        Result r = TriangulateAll(Polys(rings));
        ASSERT_TRUE(r.ok) << "seed " << seed;
        // n points and h holes give n + 2h - 2 triangles.
        EXPECT_EQ(points + 2 * (rings.size() - 1) - 2, r.triangles.size()) << "seed " << seed;
        EXPECT_NEAR(expected, CheckedAreaSum(r.triangles), 1e-9 * expected) << "seed " << seed;
    }
}

TEST(ZRTriangulate2D, GridPolygonsKeepTheirArea)
{
    // Corners on a coarse grid give many vertices at equal heights, horizontal edges and
    // collinear runs.
    auto grid = [](testpoly::Ring r, double step)
    {
        testpoly::Ring out;
        for (const auto& p : r)
        {
            const ZRPoint2D q(std::round(p.x / step) * step, std::round(p.y / step) * step);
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
        std::vector<testpoly::Ring> rings;
        for (const auto& r : testpoly::StarWithHoles(rng, 12 + static_cast<int>(seed % 40), 2, 6))
            rings.push_back(grid(r, 2.0));
        std::vector<ZRPolygon2D> polys = Polys(rings);
        bool valid = true;
        for (const auto& p : polys)
            valid = valid && p.Validate() == 0;
        if (!valid)
            continue;
        ++checked;
        double expected = 0.0;
        for (const auto& r : rings)
            expected += testpoly::Area(r);
        Result r = TriangulateAll(polys);
        ASSERT_TRUE(r.ok) << "seed " << seed;
        double sum = 0.0;
        for (const auto& t : r.triangles)
        {
            EXPECT_GT(Area(t), 0.0) << "seed " << seed;
            sum += Area(t);
        }
        EXPECT_NEAR(expected, sum, 1e-9 * expected) << "seed " << seed;
    }
    EXPECT_GT(checked, 20);
}

TEST(ZRTriangulate2D, TriangulatorsRunIndependently)
{
    // Loading one triangulator does not disturb another, and threads may run them at once.
    ZRTriangulate2D a, b;
    a.LoadPolygon({Poly(Square), Poly(HoleCw)});
    b.LoadPolygon({Poly({{0, 0}, {4, 0}, {0, 3}})});
    ZRTriangulate2D copy(a);
    EXPECT_TRUE(a.Triangulate());
    EXPECT_TRUE(b.Triangulate());
    EXPECT_TRUE(copy.Triangulate());
    std::vector<ZRPolygon2D> ta, tc;
    a.Triangles2ZRPolygon2D(ta);
    copy.Triangles2ZRPolygon2D(tc);
    EXPECT_EQ(8u, ta.size());
    EXPECT_EQ(8u, tc.size());

    std::mt19937 rng(7);
    const auto polys = Polys(testpoly::StarWithHoles(rng, 300, 4, 12));
    std::vector<size_t> counts(4);
    std::vector<std::thread> threads;
    for (size_t i = 0; i < counts.size(); ++i)
        threads.emplace_back([&, i] { counts[i] = TriangulateAll(polys).triangles.size(); });
    for (auto& t : threads)
        t.join();
    for (size_t c : counts)
        EXPECT_EQ(TriangulateAll(polys).triangles.size(), c);
}

TEST(ZRTriangulate3D, PlanarQuadGivesTrianglesOfItsOwnPoints)
{
    const std::vector<ZRPoint3D> quad{{0, 0, 0}, {3, 0, 0}, {3, 2, 0}, {0, 2, 0}};
    const double angles[][3] = {
        {0, 0, 0}, {0.4, 1.1, -0.3}, {3.0, 0.2, 2.0}, {1.5707963267948966, 0, 0}};
    for (const auto& a : angles)
    {
        ZRModmat m;
        m.Rotate(ZRAngle(a[0]), ZRAngle(a[1]), ZRAngle(a[2]), false).Translate(5, -7, 11, true);
        ZRPolygon poly;
        for (ZRPoint3D p : quad)
            poly.Add(p.XForm(m));
        ZRTriangulate3D t;
        t.LoadPolygon({poly});
        EXPECT_TRUE(t.Triangulate());
        std::vector<ZRPolygon> tris;
        t.Triangles2ZRPolygon(tris);
        ASSERT_EQ(2u, tris.size());
        for (const auto& tri : tris)
        {
            ASSERT_EQ(3, tri.QueryNoPnts());
            for (unsigned short k = 0; k < 3; ++k)
            {
                bool own = false;
                for (unsigned short j = 0; j < 4; ++j)
                    own = own ||
                          (tri[k].x == poly[j].x && tri[k].y == poly[j].y && tri[k].z == poly[j].z);
                EXPECT_TRUE(own);
            }
        }
    }
}

TEST(ZRTriangulate3D, TiltedFaceWithHole)
{
    ZRModmat m;
    m.Rotate(ZRAngle(0.7), ZRAngle(-0.4), ZRAngle(1.9), false).Translate(1, 2, 3, true);
    auto place = [&](const std::vector<ZRPoint2D>& ring)
    {
        ZRPolygon poly;
        for (const auto& p : ring)
        {
            ZRPoint3D q(p.x, p.y, 0);
            poly.Add(q.XForm(m));
        }
        return poly;
    };
    ZRTriangulate3D t;
    t.LoadPolygon({place(Square), place(HoleCw)});
    EXPECT_TRUE(t.Triangulate());
    std::vector<ZRPolygon> tris;
    t.Triangles2ZRPolygon(tris);
    EXPECT_EQ(8u, tris.size());
    double area = 0.0;
    for (const auto& tri : tris)
        area += (zr::Cross(tri[1] - tri[0], tri[2] - tri[0])).Length() / 2.0;
    EXPECT_NEAR(84, area, 1e-9);
}

TEST(ZRTriangulate3D, ReportsAFailedPlaneTriangulation)
{
    ZRTriangulate3D empty;
    EXPECT_TRUE(empty.Triangulate());

    LogCapture log;
    ZRPolygon line;
    for (int i = 0; i < 3; ++i)
        line.Add(ZRPoint3D(i, i, 0));
    ZRTriangulate3D t;
    t.LoadPolygon({line});
    EXPECT_FALSE(t.Triangulate());
    std::vector<ZRPolygon> tris;
    t.Triangles2ZRPolygon(tris);
    EXPECT_TRUE(tris.empty());
    EXPECT_EQ(1, log.Count("ZRTriangulate3D::triangulation encountered a problem.", "WARNING"));
}
} // namespace TriangulateTestScope
