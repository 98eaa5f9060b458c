// Scope: the box tree of a shell's faces: a segment's query holds every face it meets, and
// the point test through the tree (slabs for large loops) answers what the face's own answers,
// edge and vertex included.
#include "SolidFixture.h"

#include "GMath.h"
#include "Solid/FaceBoxTree.h"
#include "ZRAngle.h"
#include "ZRLine3D.h"
#include "ZRModmat.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace
{
using namespace solidtest;

// A prism over a star of 2 n points (radii 10 and 6, so the outline is not convex) with a
// hole of 40 points in its top face, turned so that no face is axis-parallel.
ZRShel* Star(zr::ShellOwner& body, int n)
{
    std::vector<ZRPoint3D> pts;
    for (int i = 0; i < 2 * n; ++i)
    {
        const double a = GMath::Pi * i / n;
        const double r = i % 2 ? 6.0 : 10.0;
        pts.emplace_back(r * std::cos(a), r * std::sin(a), 0.0);
    }
    ZRShel* s = BuildPrism(body, pts, 5.0);
    ZRFace* top = FaceWithNormal(s, ZRPoint3D(0, 0, 1));
    std::vector<ZRPoint3D> hole;
    for (int i = 0; i < 40; ++i)
    {
        const double a = 2 * GMath::Pi * i / 40;
        hole.emplace_back(1.5 * std::cos(a), 1.5 * std::sin(a), 5.0);
    }
    AddHole(s, top, hole);
    ZRModmat turn;
    turn.Rotate(ZRAngle(0.3), ZRAngle(0.2), ZRAngle(0.1), false);
    s->XForm(turn);
    s->UpdatePlanes();
    s->CalcExtents();
    return s;
}
} // namespace

TEST(FaceBoxTree, PointTestsAnswerAsTheFacesDo)
{
    zr::ShellOwner body;
    ZRShel* s = Star(body, 60);
    const zr::FaceBoxTree tree(*s, 100.0 * GMath::Medium);
    ASSERT_EQ(size_t(s->faces.count), tree.Size());
    std::mt19937 random(7);
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    int tested = 0, on = 0, inside = 0;
    for (uint32_t position = 0; position < tree.Size(); ++position)
    {
        ZRFace* f = tree.Face(position);
        std::vector<ZRPoint3D> points;
        // Vertices, edge middles, points a little off the edges, points anywhere in the box.
        for (ZRLoop* l = f->loops.first; l; l = l->next)
            for (ZRHalf* h : l->Halves())
            {
                const ZRPoint3D a = h->prev->vert->point;
                const ZRPoint3D b = h->vert->point;
                points.push_back(b);
                points.push_back((a + b) * 0.5);
                const ZRPoint3D along = (b - a).UnitVec();
                const ZRPoint3D side = GMath::Cross(f->plane.Normal(), along);
                for (double d : {0.4e-7, -0.4e-7, 2e-7, -2e-7, 0.3e-11, 3e-11})
                    points.push_back((a + b) * 0.5 + side * d);
            }
        const ZRPoint3D c = f->extents.Center();
        const double r = f->extents.DiagonalLength();
        for (int i = 0; i < 300; ++i)
        {
            ZRPoint3D p = c + ZRPoint3D(unit(random), unit(random), unit(random)) * r;
            f->plane.Project(p, p, f->plane.Normal());
            points.push_back(p);
        }
        for (const ZRPoint3D& p : points)
            for (double tol : {GMath::Tight, GMath::Medium})
            {
                ZREdge* e1 = nullptr;
                ZREdge* e2 = nullptr;
                ZRVert* v1 = nullptr;
                ZRVert* v2 = nullptr;
                const short expected = f->Contain(p, tol, &e1, &v1);
                EXPECT_EQ(expected, tree.Contain(position, p, tol, &e2, &v2));
                EXPECT_EQ(e1, e2);
                EXPECT_EQ(v1, v2);
                ++tested;
                on += expected == 0;
                inside += expected == 1;
            }
    }
    // The cases reached every answer.
    EXPECT_GT(on, 1000);
    EXPECT_GT(inside, 1000);
    EXPECT_GT(tested - on - inside, 1000);
}

TEST(FaceBoxTree, SegmentsFindEveryFaceTheyMeet)
{
    zr::ShellOwner body;
    ZRShel* s = Star(body, 30);
    const zr::FaceBoxTree tree(*s, 100.0 * GMath::Medium);
    std::mt19937 random(11);
    std::uniform_real_distribution<double> coord(-14.0, 14.0);
    std::vector<uint32_t> found;
    int met = 0;
    for (int i = 0; i < 400; ++i)
    {
        // Some segments start on a vertex of the shell, the others anywhere.
        ZRPoint3D a(coord(random), coord(random), coord(random));
        if (i % 4 == 0)
        {
            ZRVert* v = s->verts.first;
            for (int k = int(random() % unsigned(s->verts.count)); k > 0; --k)
                v = v->next;
            a = v->point;
        }
        const ZRPoint3D b(coord(random), coord(random), coord(random));
        tree.Query(a, b, found);
        EXPECT_TRUE(std::is_sorted(found.begin(), found.end()));
        EXPECT_EQ(found.end(), std::adjacent_find(found.begin(), found.end()));
        const ZRLine3D seg(a, b);
        uint32_t position = 0;
        for (ZRFace* f = s->faces.first; f; f = f->next, ++position)
        {
            ZRPoint3D x;
            const bool crosses = GMath::Intersect(f->plane, seg, x, GMath::Medium) &&
                                 seg.Contain(x, GMath::Medium) >= 0 &&
                                 f->Contain(x, GMath::Medium, nullptr, nullptr) != -1;
            const bool starts = std::fabs(f->plane.Distance(a)) <= GMath::Medium &&
                                f->Contain(a, GMath::Medium, nullptr, nullptr) != -1;
            if (crosses || starts)
            {
                ++met;
                EXPECT_TRUE(std::binary_search(found.begin(), found.end(), position))
                    << "segment " << i << " face " << position;
            }
        }
    }
    EXPECT_GT(met, 400);
}
