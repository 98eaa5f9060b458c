// Scope: knots and contours - linking, unlinking and moving knots, the ring neighbours,
// duplicates and copies, positions, tangents and the profile frame of straight knots.
#include "MathTestPrint.h"

#include "ZRContour2D.h"
#include "ZRKnot.h"
#include "ZRLine2D.h"
#include "ZRModmat.h"
#include "ZRPoint3D.h"

#include <gtest/gtest.h>

#include <cmath>

namespace ZRKnotTestScope
{

namespace
{
ZRKnot2DLin* Add(ZRContour2D& c, double x, double y, void* cargo = nullptr)
{
    return new ZRKnot2DLin(&c, ZRPoint2D(x, y), cargo);
}

void ExpectNear(const ZRPoint2D& expected, const ZRPoint2D& actual)
{
    EXPECT_NEAR(expected.x, actual.x, 1e-12) << "y " << actual.y;
    EXPECT_NEAR(expected.y, actual.y, 1e-12) << "x " << actual.x;
}
} // namespace

TEST(ZRKnot, SingleKnotRing)
{
    ZRContour2D c;
    ZRKnot2DLin* k = Add(c, 3, 4);
    EXPECT_EQ(k, k->NextKnotCirc());
    EXPECT_EQ(k, k->PrevKnotCirc());
    EXPECT_EQ(ZRPoint2D(3, 4), k->QueryPosition(0.3));
    EXPECT_EQ(ZRPoint2D(3, 4), k->QueryPosition(7.0));
    EXPECT_EQ(ZRPoint2D(0, 0), k->QueryTangent(0.5));
    EXPECT_EQ(ZRPoint2D(0, 0), k->QueryTangent(1.0));
}

TEST(ZRKnot, DestroyingKnotsMendsTheList)
{
    ZRContour2D c;
    ZRKnot2DLin* a = Add(c, 0, 0);
    ZRKnot2DLin* b = Add(c, 1, 0);
    ZRKnot2DLin* d = Add(c, 1, 1);
    delete b;
    EXPECT_EQ(2, c.Count());
    EXPECT_EQ(2, c.NumChildren());
    EXPECT_EQ(d, a->Next());
    EXPECT_EQ(a, d->Prev());
    delete a;
    EXPECT_EQ(d, c.First());
    EXPECT_EQ(d, c.Last());
    EXPECT_EQ(nullptr, d->Prev());
    EXPECT_EQ(1, c.Count());
}

TEST(ZRKnot, RelinkMovesBetweenContours)
{
    ZRContour2D a, b;
    Add(a, 0, 0);
    ZRKnot2DLin* second = Add(a, 1, 0);
    ZRKnot2DLin* lastA = Add(a, 2, 0);
    ZRKnot2DLin* firstB = Add(b, 5, 5);
    lastA->Relink(&b, firstB);
    EXPECT_EQ(lastA, b.First());
    EXPECT_EQ(firstB, lastA->Next());
    EXPECT_EQ(&b, lastA->Owner());
    EXPECT_EQ(second, a.Last());
    EXPECT_EQ(nullptr, second->Next());
    EXPECT_EQ(2, a.Count());
    EXPECT_EQ(2, b.Count());

    a.RelinkChildren(&b);
    EXPECT_EQ(0, a.Count());
    EXPECT_EQ(nullptr, a.First());
    EXPECT_EQ(4, b.NumChildren());
    EXPECT_EQ(ZRPoint2D(1, 0), static_cast<ZRKnot2D*>(b.NthKnot(3))->Pnt());
}

TEST(ZRKnot, DuplicatesAndCopies)
{
    int cargo = 0;
    ZRContour2D c;
    auto* clp = new ZRKnot2DClp(&c, ZRPoint2D(2, 3), &cargo);
    auto* partner = new ZRKnot2DClp(nullptr, ZRPoint2D(2, 3), nullptr);
    clp->partner = partner;
    partner->partner = clp;
    clp->wVis() = false;
    ZRContour2D d;
    ZRKnot* dup = clp->Duplicate(&d);
    ASSERT_EQ(nullptr, dynamic_cast<ZRKnot2DClp*>(dup));
    auto* lin = dynamic_cast<ZRKnot2DLin*>(dup);
    ASSERT_NE(nullptr, lin);
    EXPECT_EQ(ZRPoint2D(2, 3), lin->Pnt());
    EXPECT_FALSE(lin->Vis());
    EXPECT_EQ(&cargo, lin->Cargo());
    EXPECT_EQ(&d, lin->Owner());
    // A destroyed crossing knot leaves its partner without a dangling link.
    delete clp;
    EXPECT_EQ(nullptr, partner->partner);
    delete partner;

    // Copies of knots and contours never share the source's list.
    Add(c, 0, 0);
    ZRKnot2DLin* mid = Add(c, 1, 0);
    Add(c, 1, 1);
    {
        ZRKnot2DLin copy(*mid);
        EXPECT_EQ(nullptr, copy.Next());
        EXPECT_EQ(ZRPoint2D(1, 0), copy.Pnt());
    }
    EXPECT_EQ(3, c.NumChildren());
    {
        ZRContour2D copy(c);
        EXPECT_EQ(&copy, copy.First()->Owner());
        copy = c;
        EXPECT_EQ(3, copy.NumChildren());
        EXPECT_NE(c.First(), copy.First());
        EXPECT_EQ(&copy, copy.Last()->Owner());
        // Duplicated into a contour of the base class, the knots belong to that contour.
        ZRContour plain(static_cast<const ZRContour&>(c));
        EXPECT_EQ(3, plain.NumChildren());
        EXPECT_EQ(&plain, plain.First()->Owner());
    }
    EXPECT_EQ(mid, c.NthKnot(1));
}

TEST(ZRKnot, NthKnot)
{
    ZRContour2D c;
    EXPECT_EQ(0, c.NumChildren());
    EXPECT_EQ(nullptr, c.NthKnot(0));
    Add(c, 0, 0);
    EXPECT_NE(nullptr, c.NthKnot(0));
    EXPECT_EQ(nullptr, c.NthKnot(1));
    EXPECT_EQ(nullptr, c.NthKnot(40000));
}

TEST(ZRKnot2DLin, PositionAndTangent)
{
    ZRContour2D c;
    ZRKnot2DLin* a = Add(c, 0, 0);
    ZRKnot2DLin* b = Add(c, 1, 0);
    Add(c, 1, 1);
    const double h = std::sqrt(0.5);
    ExpectNear(ZRPoint2D(h, h), b->QueryTangent(1.0));
    ExpectNear(ZRPoint2D(1, 0), b->QueryTangent(0.5));
    ExpectNear(ZRPoint2D(0, 0), a->QueryTangent(0.5));
    ExpectNear(ZRPoint2D(0.5, 0), b->QueryPosition(0.5));
    // The first knot's piece comes from the last knot around the ring.
    ExpectNear(ZRPoint2D(0.5, 0.5), a->QueryPosition(0.5));

    ZRContour2D d;
    Add(d, 2, 0);
    ZRKnot2DLin* up = Add(d, 2, 4);
    EXPECT_EQ(ZRPoint2D(2, 2), up->QueryPosition(0.5));
    ZRLine2D line;
    up->QueryLine(line);
    EXPECT_EQ(ZRPoint2D(2, 0), line.start);
    EXPECT_EQ(ZRPoint2D(2, 4), line.end);
}

TEST(ZRKnot2D, ProfileFrameStandsAtTheKnot)
{
    ZRContour2D c;
    Add(c, 0, 0);
    ZRKnot2DLin* k = Add(c, 0, 5); // tangent (0, 1)
    ZRModmat m;
    k->QueryPosition(0.5, m);
    auto map = [&](double x, double y, double z)
    {
        ZRPoint3D p(x, y, z);
        return p.XForm(m);
    };
    const ZRPoint3D o = map(0, 0, 0);
    EXPECT_NEAR(0, o.x, 1e-12);
    EXPECT_NEAR(5, o.y, 1e-12);
    EXPECT_NEAR(0, o.z, 1e-12);
    // Local x to the tangent turned clockwise, y up, z against the tangent.
    const ZRPoint3D x = map(1, 0, 0) - o, y = map(0, 1, 0) - o, z = map(0, 0, 1) - o;
    EXPECT_NEAR(1, x.x, 1e-12);
    EXPECT_NEAR(0, x.y, 1e-12);
    EXPECT_NEAR(1, y.z, 1e-12);
    EXPECT_NEAR(-1, z.y, 1e-12);
    EXPECT_NEAR(0, z.z, 1e-12);
}
} // namespace ZRKnotTestScope
