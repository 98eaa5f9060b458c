// Containment: points, segments, shells and bodies against shells, with the kernel's seeded
// random rays, cross-checked against the analytic test for boxes.
#include "SolidFixture.h"

#include "GMath.h"
#include "ZRAngle.h"
#include "ZRLine3D.h"
#include "ZRModmat.h"
#include "ZRRandom.h"

#include <gtest/gtest.h>

#include <random>

using namespace solidtest;

TEST(ZRShelContain, PointsAgainstBox)
{
    zr::SRand(7);
    zr::ShellOwner body;
    ZRShel* s = BuildBox(body, 0, 0, 0, 10);
    EXPECT_EQ(s->Contain(ZRPoint3D(5, 5, 5), GMath::Tight, nullptr, nullptr), 1);
    EXPECT_EQ(s->Contain(ZRPoint3D(15, 5, 5), GMath::Tight, nullptr, nullptr), -1);
    // In the plane of a face and inside it: on the boundary, from the shell and the body.
    EXPECT_EQ(s->Contain(ZRPoint3D(5, 5, 10), GMath::Tight, nullptr, nullptr), 0);
    EXPECT_EQ(body.Contain(ZRPoint3D(5, 5, 10)), 0);
    EXPECT_EQ(body.Contain(ZRPoint3D(3, 4, 0)), 0);
    EXPECT_EQ(body.Contain(ZRPoint3D(5, 5, 5)), 1);
    EXPECT_EQ(body.Contain(ZRPoint3D(-1, 5, 5)), -1);
    ZRVert* v = nullptr;
    EXPECT_EQ(s->Contain(ZRPoint3D(10, 10, 10), GMath::Tight, nullptr, &v), 0);
    EXPECT_EQ(v, s->FindVert(ZRPoint3D(10, 10, 10)));

    zr::ShellOwner empty;
    EXPECT_EQ(empty.Contain(ZRPoint3D()), -1);
}

TEST(ZRShelContain, RandomPointsAgreeWithAnalyticBox)
{
    zr::SRand(1);
    std::mt19937 rng(99);
    std::uniform_real_distribution<double> coord(-5.0, 25.0);
    zr::ShellOwner body;
    ZRShel* s = BuildPrism(body, Square(2, 3, -1, 12), 9);
    int inside = 0;
    for (int i = 0; i < 500; ++i)
    {
        const ZRPoint3D p(coord(rng), coord(rng), coord(rng) - 10);
        const double dx = std::min(std::fabs(p.x - 2), std::fabs(p.x - 14));
        const double dy = std::min(std::fabs(p.y - 3), std::fabs(p.y - 15));
        const double dz = std::min(std::fabs(p.z + 1), std::fabs(p.z - 8));
        if (std::min({dx, dy, dz}) < 1e-6)
            continue;
        const bool in = p.x > 2 && p.x < 14 && p.y > 3 && p.y < 15 && p.z > -1 && p.z < 8;
        inside += in;
        EXPECT_EQ(s->Contain(p, GMath::Tight, nullptr, nullptr), in ? 1 : -1) << i;
        EXPECT_EQ(body.Contain(p), in ? 1 : -1) << i;
    }
    EXPECT_GT(inside, 10);
}

TEST(ZRShelContain, SegmentThroughFaceBoundaryIsUndecided)
{
    zr::ShellOwner body;
    ZRShel* s = BuildBox(body, 0, 0, 0, 10);
    EXPECT_EQ(s->Contain(ZRPoint3D(5, 5, 5), ZRPoint3D(5, 5, 50), GMath::Tight, nullptr, nullptr),
              1);
    // Straight through the top face's edge at y = 10.
    EXPECT_EQ(s->Contain(ZRPoint3D(5, 5, 5), ZRPoint3D(5, 15, 15), GMath::Tight, nullptr, nullptr),
              99);
}

TEST(ZRShelContain, ShellsAgainstShells)
{
    zr::SRand(3);
    zr::ShellOwner big, small, twin, apart, crossing;
    ZRShel* b = BuildBox(big, 0, 0, 0, 10);
    ZRShel* s = BuildBox(small, 2, 2, 2, 3);
    ZRShel* t = BuildBox(twin, 0, 0, 0, 10);
    ZRShel* a = BuildBox(apart, 20, 0, 0, 3);
    ZRShel* c = BuildBox(crossing, 8, 8, 8, 4);
    EXPECT_EQ(s->Contain(b, false), 1);
    EXPECT_EQ(b->Contain(s, false), -1);
    EXPECT_EQ(a->Contain(b, false), -1);
    EXPECT_EQ(c->Contain(b, false), 0);
    // Identical shells: every vertex on the other's boundary, the edge tests decide.
    EXPECT_EQ(t->Contain(b, false), 0);
    EXPECT_EQ(small.Contain(&big), 1);
    EXPECT_EQ(big.Contain(&small), -1);
    EXPECT_EQ(s->ContainOpt(b), -1);
    EXPECT_EQ(b->ContainOpt(s), 1);

    // A small box standing on the big one's floor touches it with a face.
    zr::ShellOwner standing;
    ZRShel* f = BuildBox(standing, 2, 2, 0, 3);
    EXPECT_EQ(f->Contain(b, false), 5);
    // A prism whose slanted base touches two corners joined by an edge: along an edge.
    zr::ShellOwner slanted;
    ZRShel* k =
        BuildPrism(slanted, {ZRPoint3D(0, 0, 0), ZRPoint3D(2, 1, 1), ZRPoint3D(1, 2, 1)}, 1);
    EXPECT_EQ(k->Contain(b, false), 4);
    // A tilted cube touching the wall x = 0 with one corner only.
    zr::ShellOwner tilted;
    ZRShel* q = BuildBox(tilted, -1, -1, -1, 2);
    ZRModmat m;
    m.Rotate(ZRAngle(0.7), 2, false);
    m.Rotate(ZRAngle(0.4), 1, true);
    q->XForm(m);
    double minX = 1e300;
    for (ZRVert* v = q->verts.first; v; v = v->next)
        minX = std::min(minX, v->point.x);
    ZRModmat shift;
    shift.Translate(-minX, 5, 5, false);
    q->XForm(shift);
    q->UpdatePlanes();
    q->CalcExtents();
    EXPECT_EQ(q->Contain(b, false), 3);

    big.SetLamina(true);
    small.SetLamina(true);
    EXPECT_EQ(s->Contain(b, false), 0);
}

TEST(ZRShelContain, CheckONClassification)
{
    zr::ShellOwner body;
    ZRShel* s = BuildBox(body, 0, 0, 0, 10);
    ZRFace* top = FaceWithNormal(s, ZRPoint3D(0, 0, 1));
    ZRPoint3D hit;
    EXPECT_TRUE(
        s->CheckONClassification(ZRLine3D(ZRPoint3D(5, 5, 5), ZRPoint3D(5, 5, 15)), top, hit));
    EXPECT_NEAR(hit.Dist(ZRPoint3D(5, 5, 10)), 0.0, 1e-12);
    EXPECT_FALSE(
        s->CheckONClassification(ZRLine3D(ZRPoint3D(5, 5, 5), ZRPoint3D(5, 5, 9)), top, hit));
    EXPECT_FALSE(
        s->CheckONClassification(ZRLine3D(ZRPoint3D(15, 5, 5), ZRPoint3D(15, 5, 15)), top, hit));
    // Lying in the face's plane.
    EXPECT_TRUE(
        s->CheckONClassification(ZRLine3D(ZRPoint3D(2, 2, 10), ZRPoint3D(3, 3, 10)), top, hit));
    EXPECT_FALSE(
        s->CheckONClassification(ZRLine3D(ZRPoint3D(2, 2, 9.9), ZRPoint3D(3, 3, 9.9)), top, hit));
    // An edge lying on the face's outline.
    EXPECT_TRUE(
        s->CheckONClassification(ZRLine3D(ZRPoint3D(0, 0, 10), ZRPoint3D(10, 0, 10)), top, hit));
}

TEST(ZRShelContain, EmptyInputsRaise)
{
    zr::ShellOwner body;
    ZRShel* s = BuildBox(body, 0, 0, 0, 10);
    ZRShel* bare = new ZRShel(&body);
    EXPECT_EQ(Raised(CTX_SOLID_INTERNAL, [&] { s->ContainOpt(bare); }),
              "ZRShel::containOpt - Shel contains no vertices.");
    ZRLoop empty;
    EXPECT_EQ(
        Raised(CTX_SOLID_INTERNAL, [&] { s->faces.first->loops.first->ContainOpt(&empty, 1e-9); }),
        "ZRLoop::containOpt - Empty loop.");
}
