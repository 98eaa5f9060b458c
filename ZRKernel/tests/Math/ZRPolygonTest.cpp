// Scope: shape operations of ZRPolyline, ZRPolygon and ZRPolygon2D: planes, offsets,
// validity codes, containment, area, centroid, orientation, convexity and clean-up.
#include "MathTestPrint.h"

#include "GMath.h"
#include "ZRCube.h"
#include "ZRModmat.h"
#include "ZRPlane.h"
#include "ZRPolygon.h"
#include "ZRPolygon2D.h"
#include "ZRPolyline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <random>
#include <vector>

namespace ZRPolygonTestScope
{

namespace
{
ZRPolygon2D Poly2(std::initializer_list<ZRPoint2D> pts)
{
    std::vector<ZRPoint2D> v(pts);
    return ZRPolygon2D(static_cast<unsigned short>(v.size()), v.data());
}

ZRPolygon Poly3(std::initializer_list<ZRPoint3D> pts)
{
    std::vector<ZRPoint3D> v(pts);
    return ZRPolygon(static_cast<unsigned short>(v.size()), v.data());
}

void ExpectNear(const ZRPoint2D& e, const ZRPoint2D& a)
{
    EXPECT_NEAR(e.x, a.x, 1e-9);
    EXPECT_NEAR(e.y, a.y, 1e-9);
}

void ExpectNear(const ZRPoint3D& e, const ZRPoint3D& a)
{
    EXPECT_NEAR(e.x, a.x, 1e-9);
    EXPECT_NEAR(e.y, a.y, 1e-9);
    EXPECT_NEAR(e.z, a.z, 1e-9);
}

const ZRPolygon Square3()
{
    return Poly3({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}});
}
} // namespace

TEST(ZRPolygon, ValidityCodes)
{
    const ZRPolygon two = Poly3({{0, 0, 0}, {1, 0, 0}});
    EXPECT_EQ(0, two.Validate());
    EXPECT_EQ(2, two.Validate(6));
    EXPECT_EQ(1, Poly3({{0, 0, 0}}).Validate());
    EXPECT_EQ(0, Square3().Validate());
    EXPECT_EQ(8, Poly3({{0, 0, 0}, {10, 10, 0}, {10, 0, 0}, {0, 10, 0}}).Validate());
    EXPECT_EQ(4, Poly3({{0, 0, 0}, {10, 0, 0}, {10, 10, 1e-3}, {0, 10, 0}}).Validate());
    EXPECT_EQ(2, Poly3({{0, 0, 0}, {5, 0, 0}, {10, 0, 0}}).Validate());
    // A spike folding back along its own edge.
    EXPECT_EQ(16, Poly3({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {10, 5, 0}, {0, 10, 0}}).Validate());
    // With flags every selected failure is reported; skew edges do not cross.
    EXPECT_EQ(8 | 16, Poly3({{0, 0, 0}, {10, 10, 0}, {10, 0, 0}, {0, 10, 0}, {0, 5, 0}, {0, 12, 0}})
                          .Validate(8 | 16));
    EXPECT_EQ(4, Poly3({{0, 0, 0}, {10, 10, 0}, {10, 0, 0}, {0, 10, 1e-3}}).Validate(4 | 8));
}

TEST(ZRPolygon, PlaneDropAreaAndClassify)
{
    const ZRPolygon sq = Square3();
    EXPECT_DOUBLE_EQ(100.0, sq.Area());
    EXPECT_EQ(1, sq.Classify(ZRPoint3D(0, 0, 5), 1e-11));
    EXPECT_EQ(-1, sq.Classify(ZRPoint3D(0, 0, -5), 1e-11));
    EXPECT_EQ(0, sq.Classify(ZRPoint3D(1, 0, 0), 1e-11));
    EXPECT_EQ(2, sq.CalcDrop());
    EXPECT_EQ(0, Poly3({{3, 0, 0}, {3, 1, 0}, {3, 1, 1}}).CalcDrop());
    // Normal proportional to (6, 6, 5): x wins the tie with y.
    EXPECT_EQ(0, Poly3({{5, 0, 0}, {0, 5, 0}, {0, 0, 6}}).CalcDrop());

    ZRCube box;
    sq.QueryExtents(box);
    EXPECT_EQ(ZRPoint3D(10, 10, 0), box.max);
    ZRPoint3D c;
    sq.QueryCenter(c);
    EXPECT_EQ(ZRPoint3D(5, 5, 0), c);
}

TEST(ZRPolygon, Containment)
{
    const ZRPolygon sq = Square3();
    struct Case
    {
        ZRPoint3D p;
        short expected;
    } cases[] = {{{0, 0, 0}, 0},   {{5, 5, 0}, 1},   {{20, 5, 0}, -1},  {{5, 0, 0}, 0},
                 {{-1, 5, 0}, -1}, {{10, 10, 0}, 0}, {{9.9, 0.1, 0}, 1}};
    for (const Case& k : cases)
    {
        EXPECT_EQ(k.expected, sq.Contain(k.p, 1e-7)) << k.p.x << " " << k.p.y;
        EXPECT_EQ(k.expected, sq.ContainConvex(2, k.p, 1e-7)) << k.p.x << " " << k.p.y;
    }
    // A ray through a vertex of a concave polygon counts the crossing once.
    const ZRPolygon arrow = Poly3({{0, 0, 0}, {10, 5, 0}, {0, 10, 0}, {5, 5, 0}});
    EXPECT_EQ(-1, arrow.Contain(ZRPoint3D(2, 5, 0), 1e-7));
    EXPECT_EQ(1, arrow.Contain(ZRPoint3D(7, 5, 0), 1e-7));
    EXPECT_EQ(1, Poly3({{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {2, 2, 0}, {0, 4, 0}})
                     .Contain(ZRPoint3D(1, 2, 0), 1e-7));
}

TEST(ZRPolygon, Offsets)
{
    ZRPolygon sq = Square3();
    const ZRPoint3D up(0, 0, 1);
    EXPECT_TRUE(sq.Offset(1.0, &up));
    ExpectNear(ZRPoint3D(1, 1, 0), sq[0]);
    ExpectNear(ZRPoint3D(9, 1, 0), sq[1]);
    ExpectNear(ZRPoint3D(9, 9, 0), sq[2]);
    ExpectNear(ZRPoint3D(1, 9, 0), sq[3]);
    ZRPolygon line = Poly3({{0, 0, 0}, {1, 0, 0}});
    EXPECT_FALSE(line.Offset(1.0, &up));

    ZRPolyline open(3, std::vector<ZRPoint3D>{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}.data());
    EXPECT_TRUE(open.Offset(1.0, &up));
    ExpectNear(ZRPoint3D(0, 1, 0), open[0]);
    ExpectNear(ZRPoint3D(9, 1, 0), open[1]);
    ExpectNear(ZRPoint3D(9, 10, 0), open[2]);

    ZRPolygon2D sq2 = Poly2({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    EXPECT_TRUE(sq2.Offset(1.0));
    ASSERT_EQ(4, sq2.QueryNoPnts());
    ExpectNear(ZRPoint2D(11, -1), sq2[0]);
    ExpectNear(ZRPoint2D(11, 11), sq2[1]);
    ExpectNear(ZRPoint2D(-1, 11), sq2[2]);
    ExpectNear(ZRPoint2D(-1, -1), sq2[3]);
}

TEST(ZRPolygon2D, SafeOffset)
{
    // A repeated point and a collinear middle point are cleaned first.
    ZRPolygon2D sq = Poly2({{0, 0}, {5, 0}, {10, 0}, {10, 0}, {10, 10}, {0, 10}});
    EXPECT_TRUE(sq.SafeOffset(-1.0));
    ASSERT_EQ(4, sq.QueryNoPnts());
    ExpectNear(ZRPoint2D(1, 1), sq[0]);
    ExpectNear(ZRPoint2D(1, 9), sq[3]);

    // Shrinking a notched rectangle past the notch drops the edge that turns over.
    ZRPolygon2D notch = Poly2({{0, 0}, {10, 0}, {10, 10}, {6, 10}, {5, 9.5}, {4, 10}, {0, 10}});
    EXPECT_TRUE(notch.SafeOffset(-2.0));
    for (unsigned short i = 0; i < notch.QueryNoPnts(); ++i)
        EXPECT_LE(notch[i].y, 8.0 + 1e-9);

    ZRPolygon2D line = Poly2({{0, 0}, {5, 0}, {10, 0}});
    EXPECT_FALSE(line.SafeOffset(1.0));
    EXPECT_EQ(3, line.QueryNoPnts());
}

namespace
{
// Two edges of the closed polygon that are not neighbours cross or touch (checked pair by
// pair, with a small margin so that rounding alone does not count).
bool CrossesItself(const ZRPolygon2D& p)
{
    const int n = p.QueryNoPnts();
    auto orient = [](const ZRPoint2D& a, const ZRPoint2D& b, const ZRPoint2D& c)
    { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); };
    for (int k = 0; k < n; ++k)
        for (int j = k + 2; j < n; ++j)
        {
            if (k == 0 && j == n - 1)
                continue;
            const ZRPoint2D &a = p[k], &b = p[(k + 1) % n], &c = p[j], &d = p[(j + 1) % n];
            if (orient(a, b, c) * orient(a, b, d) < 0 && orient(c, d, a) * orient(c, d, b) < 0)
                return true;
        }
    return false;
}
} // namespace

TEST(ZRPolygon2D, SafeOffsetNeverAnswersATangledShrink)
{
    // Convex polygons (points on a circle) shrunk by up to their radius: whatever comes back
    // with true is a simple outline of the same orientation.
    std::mt19937 rng(2213);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::uniform_int_distribution<int> count(3, 12);
    int accepted = 0;
    for (int i = 0; i < 4000; ++i)
    {
        const int n = count(rng);
        const double r = 1 + 99 * unit(rng);
        const ZRPoint2D c(unit(rng) * 1000 - 500, unit(rng) * 1000 - 500);
        std::vector<double> angles(n);
        for (double& a : angles)
            a = unit(rng) * 2 * M_PI;
        std::sort(angles.begin(), angles.end());
        ZRPolygon2D p(static_cast<unsigned short>(n));
        for (double a : angles)
            p.Add(ZRPoint2D(c.x + r * std::cos(a), c.y + r * std::sin(a)));
        const double d = r * unit(rng);
        if (p.SafeOffset(-d))
        {
            ++accepted;
            ASSERT_FALSE(CrossesItself(p)) << "polygon " << i << " shrunk by " << d;
            ASSERT_GT(p.Area(), 0.0) << "polygon " << i << " shrunk by " << d;
        }
    }
    // Most shrinks still succeed.
    EXPECT_GT(accepted, 1000);
}

TEST(ZRPolygon2D, MeasuresAndTests)
{
    const ZRPolygon2D sq = Poly2({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    EXPECT_EQ(0, sq.Contain(ZRPoint2D(0, 0), 1e-7));
    EXPECT_EQ(1, sq.Contain(ZRPoint2D(5, 5), 1e-7));
    EXPECT_EQ(-1, sq.Contain(ZRPoint2D(20, 5), 1e-7));
    EXPECT_EQ(0, sq.Contain(ZRPoint2D(10, 5), 1e-7));
    EXPECT_DOUBLE_EQ(100.0, sq.Area());
    EXPECT_TRUE(sq.Ccw());
    ZRPoint2D c;
    sq.Centroid(c);
    ExpectNear(ZRPoint2D(5, 5), c);
    EXPECT_TRUE(sq.IsConvex());
    EXPECT_FALSE(Poly2({{0, 0}, {4, 0}, {4, 4}, {2, 1}, {0, 4}}).IsConvex());
    EXPECT_EQ(0, sq.Classify(ZRPoint2D(0, 1), 1e-11));

    const ZRPolygon2D flat = Poly2({{0, 0}, {1, 0}, {2, 0}});
    flat.Centroid(c);
    ExpectNear(ZRPoint2D(1, 0), c);

    ZRPolygon2D dup = Poly2({{0, 0}, {1, 0}, {1, 1}, {0, 0}});
    dup.RemoveDuplicatePoints();
    ASSERT_EQ(3, dup.QueryNoPnts());
    EXPECT_EQ(ZRPoint2D(1, 0), dup[0]);

    EXPECT_EQ(8, Poly2({{0, 0}, {10, 10}, {10, 0}, {0, 10}}).Validate());
}

TEST(ZRPolyline, Conversions)
{
    const std::vector<ZRPoint3D> pts = {{0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 0, 1}};
    ZRPolyline open(4, pts.data());
    ZRPolygon poly;
    EXPECT_FALSE(open.ConvertToPolygon(poly));
    EXPECT_EQ(0, open.Validate());
    ZRPolygon2D p2;
    EXPECT_TRUE(open.ConvertToPolygon2D(p2));
    EXPECT_EQ(3, p2.QueryNoPnts());

    ZRPolyline closed(4, pts.data());
    closed.Close(true);
    EXPECT_EQ(0, closed.Validate());
    ZRPlane plane;
    EXPECT_TRUE(closed.QueryPlane(plane));
    EXPECT_TRUE(closed.ConvertToPolygon(poly));
    EXPECT_EQ(3, poly.QueryNoPnts());
    EXPECT_EQ(0, closed.QueryNoPnts());
    EXPECT_EQ(0, closed.QueryNmax());
    EXPECT_EQ(ZRPoint3D(1, 1, 1), poly[2]);

    closed.Add(ZRPoint3D(0, 0, 0));
    closed.XForm(ZRModmat(1, 2, 3, 0));
    EXPECT_EQ(ZRPoint3D(1, 2, 3), closed[0]);
}
} // namespace ZRPolygonTestScope
