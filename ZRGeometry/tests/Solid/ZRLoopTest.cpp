// Loop and face geometry: normals, planes, orientation, loop order, transforms, and the
// point-in-loop test, cross-checked against Clipper.
#include "SolidFixture.h"

#include "GMath.h"
#include "ZRAngle.h"
#include "ZRLine3D.h"
#include "ZRModmat.h"
#include "ZRPolygon.h"
#include "Solid/ZRSector.h"

#include <clipper.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <random>

using namespace solidtest;

TEST(ZRLoop, NewellNormalOfUnitSquare)
{
    zr::ShellOwner body;
    ZRFace* f = BuildLamina(body, Square(0, 0, 0, 1));
    ZRPoint3D n;
    f->loops.first->CalcPlaneNormal(n);
    EXPECT_NEAR(n.Dist(ZRPoint3D(0, 0, 1)), 0.0, 1e-15);
    // The other face runs through the same square the other way.
    ZRFace* back = f->shel->faces.first;
    ASSERT_NE(back, f);
    back->loops.first->CalcPlaneNormal(n);
    EXPECT_NEAR(n.Dist(ZRPoint3D(0, 0, -1)), 0.0, 1e-15);
}

TEST(ZRFace, HoleSubtractsAndClassifiesAgainstOutline)
{
    zr::ShellOwner body;
    ZRFace* f = BuildLamina(body, Square(0, 0, 0, 2));
    AddHole(f->shel, f, Square(0.5, 0.5, 0, 1));
    f->UpdatePlane();
    EXPECT_NEAR(f->plane.Normal().Dist(ZRPoint3D(0, 0, 1)), 0.0, 1e-12);
    EXPECT_NEAR(f->plane.Depth(), 0.0, 1e-12);
    EXPECT_EQ(f->loops.first->Classify(), 1);
    EXPECT_EQ(f->loops.last->Classify(), -1);
    EXPECT_EQ(f->Classify(ZRPlane(0, 0, -1, 0)), -1);

    // Listed first, the hole is moved back behind the outline.
    f->loops.MoveToFront(f->loops.last);
    f->SortLoopList();
    EXPECT_EQ(f->loops.first->Classify(), 1);
    EXPECT_TRUE(f->IsOuterLoop(f->loops.first));
    EXPECT_FALSE(f->IsOuterLoop(f->loops.last));
}

TEST(ZRFace, SortLoopListKeepsEarlierOfEqualLoops)
{
    zr::ShellOwner body;
    ZRFace* f = BuildLamina(body, Square(0, 0, 0, 1));
    ZRLoop* first = f->loops.first;
    AddHole(f->shel, f, Square(5, 5, 0, 1));
    f->SortLoopList();
    EXPECT_EQ(f->loops.first, first);
}

TEST(ZRFace, XFormMovesDanglingVertexOnce)
{
    zr::ShellOwner body;
    ZRFace* f = BuildLamina(body, Square(0, 0, 0, 1));
    ZRHalf* h = f->loops.first->firstHalf;
    ZRHalf* tip = f->shel->mevh(h, h, ZRPoint3D(0.5, 0.5, 0));
    ZRModmat m;
    m.Translate(1, 2, 3, false);
    f->XForm(m);
    // The base vertex ends two half-edges of the ring; it moves once like every other.
    for (ZRVert* v = f->shel->verts.first; v; v = v->next)
    {
        const ZRPoint3D p = v->point - ZRPoint3D(1, 2, 3);
        EXPECT_TRUE(p.z == 0.0 && p.x >= 0 && p.x <= 1 && p.y >= 0 && p.y <= 1) << v->id;
    }
    EXPECT_EQ(tip->vert->point, ZRPoint3D(1.5, 2.5, 3));
    f->loops.first->XForm(m);
    EXPECT_EQ(tip->vert->point, ZRPoint3D(2.5, 4.5, 6));
}

TEST(ZRLoop, ContainReportsVertexAndEdge)
{
    zr::ShellOwner body;
    ZRFace* f = BuildLamina(body, Square(0, 0, 0, 2));
    AddHole(f->shel, f, Square(0.5, 0.5, 0, 1));
    f->UpdatePlane();
    ZRLoop* outer = f->loops.first;
    ZREdge* e = nullptr;
    ZRVert* v = nullptr;
    EXPECT_EQ(outer->Contain(ZRPoint3D(2, 2, 0), 40, GMath::Tight, &e, &v), 0);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->point, ZRPoint3D(2, 2, 0));
    EXPECT_EQ(e, nullptr);
    v = nullptr;
    EXPECT_EQ(outer->Contain(ZRPoint3D(1, 0, 0), 40, GMath::Tight, &e, &v), 0);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(v, nullptr);
    EXPECT_NEAR(e->Length(), 2.0, 1e-12);
    EXPECT_EQ(e->Contain(ZRPoint3D(1, 0, 0), 1e-9), 0);

    // A point in the hole is outside the face, one on the hole's outline on it.
    EXPECT_EQ(f->Contain(ZRPoint3D(1, 1, 0), GMath::Tight, nullptr, nullptr), -1);
    EXPECT_EQ(f->Contain(ZRPoint3D(1.5, 1, 0), GMath::Tight, nullptr, nullptr), 0);
    EXPECT_EQ(f->Contain(ZRPoint3D(0.25, 1, 0), GMath::Tight, nullptr, nullptr), 1);
    EXPECT_EQ(f->Contain(ZRPoint3D(3, 1, 0), GMath::Tight, nullptr, nullptr), -1);
    EXPECT_EQ(outer->Contain(f->loops.last, GMath::Tight), 1);
    EXPECT_EQ(f->loops.last->Contain(outer, GMath::Tight), -1);
    EXPECT_EQ(outer->ContainOpt(f->loops.last, GMath::Tight), 1);
}

// Random star-shaped (so simple) polygons in a tilted plane against Clipper's PointInPolygon
// in the plane's own coordinates, at random points not near the outline.
TEST(ZRLoop, ContainAgreesWithClipper)
{
    std::mt19937 rng(42);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const double scale = 1e6;
    ZRModmat tilt;
    tilt.Rotate(ZRAngle(0.3), 0, false);
    int compared = 0;
    for (int poly = 0; poly < 20; ++poly)
    {
        const int n = 3 + static_cast<int>(rng() % 12);
        std::vector<double> angles;
        for (int i = 0; i < n; ++i)
            angles.push_back(unit(rng) * 2 * M_PI);
        std::sort(angles.begin(), angles.end());
        std::vector<ZRPoint3D> flat, pts;
        ClipperLib::Path path;
        for (double a : angles)
        {
            const double r = 1.0 + 4.0 * unit(rng);
            const ZRPoint3D p(r * std::cos(a), r * std::sin(a), 0);
            flat.push_back(p);
            ZRPoint3D q;
            tilt.XFormPnt(p, q);
            pts.push_back(q);
            path.emplace_back(std::llround(p.x * scale), std::llround(p.y * scale));
        }
        zr::ShellOwner body;
        ZRFace* f = BuildLamina(body, pts);
        f->UpdatePlane();
        for (int k = 0; k < 200; ++k)
        {
            const ZRPoint3D p(unit(rng) * 12 - 6, unit(rng) * 12 - 6, 0);
            double nearest = 1e300;
            for (int i = 0; i < n; ++i)
            {
                const ZRPoint3D& a = flat[i];
                const ZRPoint3D& b = flat[(i + 1) % n];
                const ZRPoint3D d = b - a;
                double t = ((p - a) * d) / (d * d);
                t = std::clamp(t, 0.0, 1.0);
                nearest = std::min(nearest, p.Dist(a + d * t));
            }
            if (nearest < 1e-3)
                continue;
            const int ref = ClipperLib::PointInPolygon(
                ClipperLib::IntPoint(std::llround(p.x * scale), std::llround(p.y * scale)), path);
            ZRPoint3D q;
            tilt.XFormPnt(p, q);
            const short mine = f->loops.first->Contain(q, 100, 1e-9, nullptr, nullptr);
            EXPECT_EQ(mine, ref == 1 ? 1 : -1) << "polygon " << poly << " point " << k;
            ++compared;
        }
    }
    EXPECT_GT(compared, 3000);
}

TEST(ZRLoop, PolygonsLinesSectorsAndTransformedPlanes)
{
    zr::ShellOwner body;
    ZRFace* f = BuildLamina(body, Square(0, 0, 2, 1));
    ZRLoop* l = f->loops.first;
    ZRPolygon poly;
    l->LoopToPolygon(&poly);
    ASSERT_EQ(poly.QueryNoPnts(), 4);
    EXPECT_EQ(poly[0], l->firstHalf->vert->point);
    for (unsigned short i = 0; i < 4; ++i)
        poly[i].z = 7;
    poly.QueryNoPnts();
    l->PolygonToLoop(&poly);
    for (ZRHalf* h : l->Halves())
        EXPECT_EQ(h->vert->point.z, 7.0);

    ZRHalf* h = l->firstHalf;
    ZRLine3D line;
    h->QueryLine(line);
    EXPECT_EQ(line.start, h->prev->vert->point);
    EXPECT_EQ(line.end, h->vert->point);
    ZRSector corner;
    h->QuerySector(corner);
    EXPECT_EQ(corner.apex, h->vert->point);
    EXPECT_EQ(corner.first, h->next->vert->point);
    EXPECT_EQ(corner.second, h->prev->vert->point);
    // The corner of a counter-clockwise ring turns about the face normal.
    EXPECT_EQ(corner.Classify(ZRPoint3D(0, 0, 1), 1e-9), 1);

    ZRModmat m;
    m.Rotate(ZRAngle(M_PI / 2), 0, false);
    f->UpdateZPlane(m);
    ZRPoint3D n;
    m.XFormUnit(ZRPoint3D(0, 0, 1), n);
    EXPECT_NEAR(f->zPlane.Normal().Dist(n), 0.0, 1e-12);
    for (ZRHalf* c : l->Halves())
    {
        ZRPoint3D q;
        m.XFormPnt(c->vert->point, q);
        EXPECT_NEAR(f->zPlane.Distance(q), 0.0, 1e-12);
    }
    EXPECT_EQ(f->plane.Normal(), ZRPoint3D(0, 0, 0));
}
