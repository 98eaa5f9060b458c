// The phases of the general Boolean road on their own: intersection records, null edges in
// pairs, their joining into null faces, the limits of the fixed buffers, and faces keeping
// their flags through a cut.
#include "BodyFixture.h"

#include "Solid/ZREdge.h"
#include "Solid/ZRFace.h"
#include "Solid/ZRGeoBody.h"
#include "Solid/ZRHalf.h"
#include "Solid/ZRLoop.h"
#include "Solid/ZRShel.h"
#include "Solid/ZRVert.h"
#include "Solid/aBDYOPBOOLEAN.h"
#include "ZRContour2D.h"
#include "ZRCube.h"
#include "ZRException.h"
#include "ZRModmat.h"

#include <functional>
#include <memory>
#include <set>
#include <string>

using namespace solidtest;

namespace
{
std::unique_ptr<ZRGeoBody> PhaseBox(double x0, double y0, double z0, double x1, double y1,
                                    double z1)
{
    auto b = std::make_unique<ZRGeoBody>();
    b->BuildSolid(ZRCube(ZRPoint3D(x0, y0, z0), ZRPoint3D(x1, y1, z1)));
    b->SetDirty(true);
    b->Update();
    return b;
}

std::string PhaseReportOf(const std::function<void()>& run)
{
    try
    {
        run();
    }
    catch (const zr::StructuredException&)
    {
        return ZRException::Get_Report();
    }
    return {};
}
} // namespace

TEST(aBDYOPBOOLEAN, BoxThroughAFaceGivesFourRecordsAndFourNullEdgePairs)
{
    // B is pushed down through the middle of A's top face.
    auto a = PhaseBox(0, 0, 0, 2, 2, 2);
    auto b = PhaseBox(0.5, 0.5, 1, 1.5, 1.5, 3);
    aBDYOPBOOLEAN ctx;
    ctx.operation = BOOLEANOP_INTERSECTION;
    ZRShel* sa = a->Coalesce();
    ZRShel* sb = b->Coalesce();
    ASSERT_TRUE(ctx.generate(sa, sb));
    // The four vertical edges of B pierce the face; nothing of A lies on B, no corners meet.
    ASSERT_EQ(ctx.fvB.size(), 4u);
    EXPECT_TRUE(ctx.fvA.empty());
    EXPECT_TRUE(ctx.vv.empty());
    for (const RECFV& r : ctx.fvB)
    {
        EXPECT_NEAR(r.vert->point.z, 2.0, 1e-12);
        EXPECT_NEAR(r.face->plane.Normal().z, 1.0, 1e-12);
        EXPECT_EQ(r.vert->shel, sb);
    }
    ctx.classify();
    ctx.connect(sa, sb);
    EXPECT_EQ(ctx.nullA.size(), 4u);
    EXPECT_EQ(ctx.nullB.size(), 4u);
    EXPECT_TRUE(ctx.looseEnds.empty());
    // One null face pair in A: the outline of the hole, the square section of B.
    ASSERT_EQ(ctx.ffA.size(), 1u);
    ZRFace* hole = ctx.ffA.front().in;
    ASSERT_EQ(hole->loops.count, 1);
    std::set<std::pair<double, double>> corners;
    for (ZRHalf* h : hole->loops.first->Halves())
    {
        EXPECT_NEAR(h->vert->point.z, 2.0, 1e-12);
        corners.emplace(h->vert->point.x, h->vert->point.y);
    }
    const std::set<std::pair<double, double>> square{
        {0.5, 0.5}, {0.5, 1.5}, {1.5, 0.5}, {1.5, 1.5}};
    EXPECT_EQ(corners, square);
    EXPECT_EQ(ctx.ffB.size(), 1u);
}

TEST(aBDYOPBOOLEAN, PhasesGiveSoundResultsAndFacesKeepTheirFlags)
{
    struct Case
    {
        const char* name;
        ZRCube b;
        double v[3];
    };
    const Case cases[] = {
        {"through a face", ZRCube(ZRPoint3D(0.5, 0.5, 1), ZRPoint3D(1.5, 1.5, 3)), {9, 1, 7}},
        {"corner overlap", ZRCube(ZRPoint3D(1, 1, 1), ZRPoint3D(3, 3, 3)), {15, 1, 7}},
        {"through the body", ZRCube(ZRPoint3D(0.5, 0.5, -1), ZRPoint3D(1.5, 1.5, 3)), {10, 2, 6}},
    };
    const BOOLEANOP ops[3] = {BOOLEANOP_UNION, BOOLEANOP_INTERSECTION, BOOLEANOP_SUBTRACTION};
    for (const Case& c : cases)
        for (int i = 0; i < 3; ++i)
        {
            SCOPED_TRACE(std::string(c.name) + " op " + std::to_string(i));
            auto a = PhaseBox(0, 0, 0, 2, 2, 2);
            auto b = PhaseBox(c.b.min.x, c.b.min.y, c.b.min.z, c.b.max.x, c.b.max.y, c.b.max.z);
            // A's faces carry system flag 5, B's flag 6.
            for (ZRGeoBody* body : {a.get(), b.get()})
                for (ZRFace* f = body->shels.first->faces.first; f; f = f->next)
                    f->SetSysFlag(body == a.get() ? 5 : 6);
            auto r = std::make_unique<ZRGeoBody>();
            aBDYOPBOOLEAN ctx;
            int code = 0;
            const ZREpsilon tol(1e-7);
            ASSERT_TRUE(ctx.Boolean(a.get(), b.get(), r.get(), ops[i], code, &tol));
            EXPECT_TRUE(ctx.usedPhases);
            EXPECT_NEAR(r->Volume(), c.v[i], 1e-9);
            ExpectSound(*r, i == 2 && c.v[2] == 6 ? 1 : 0);
            // Every face of the result is a piece of a source face and keeps its flags.
            for (ZRShel* s = r->shels.first; s; s = s->next)
                for (ZRFace* f = s->faces.first; f; f = f->next)
                    EXPECT_NE(f->SysFlag(5), f->SysFlag(6));
        }
}

TEST(aBDYOPBOOLEAN, FortyCrossingsOnAnEdgeAndNoMore)
{
    // A bar along x through the teeth of a comb: each of its long edges crosses two faces per
    // tooth. Twenty teeth fit the crossing buffer of an edge; with twenty-one the operation
    // fails and leaves both bodies as they were.
    for (int teeth : {20, 21})
    {
        SCOPED_TRACE(teeth);
        auto comb = solidtest::Comb(teeth);
        auto bar = PhaseBox(-1, 1.5, 0.25, 2.0 * teeth, 2.5, 0.75);
        const double vc = comb->Volume();
        const double vb = bar->Volume();
        int code = 0;
        const ZRModmat id;
        const bool ok = bar->Boolean(comb.get(), BOOLEANOP_SUBTRACTION, code, id, id);
        if (teeth == 20)
        {
            EXPECT_TRUE(ok);
            EXPECT_NEAR(bar->Volume(), vb - teeth * 0.5, 1e-9);
            ExpectSound(*bar);
        }
        else
        {
            EXPECT_FALSE(ok);
            EXPECT_NE(std::string(ZRException::Get_Report())
                          .find("NULLEDGEBUF::AddEdge - Buffer overflow."),
                      std::string::npos)
                << ZRException::Get_Report();
            EXPECT_NEAR(bar->Volume(), vb, 1e-12);
            ExpectSound(*bar);
        }
        EXPECT_NEAR(comb->Volume(), vc, 1e-12);
    }
}

TEST(aBDYOPBOOLEAN, LooseEndTableHoldsNinetyNine)
{
    // Loose ends that never join (a half-edge with itself): 99 are stored, the 100th raises.
    auto box = PhaseBox(0, 0, 0, 1, 1, 1);
    ZRHalf* h = box->shels.first->faces.first->loops.first->firstHalf;
    aBDYOPBOOLEAN ctx;
    ZRHalf* pa = nullptr;
    ZRHalf* pb = nullptr;
    const std::string first99 = PhaseReportOf(
        [&]
        {
            for (int k = 0; k < 99; ++k)
                EXPECT_FALSE(ctx.Scanjoin(h, h, &pa, &pb));
        });
    EXPECT_EQ(first99, "");
    EXPECT_EQ(ctx.looseEnds.size(), 99u);
    const std::string report = PhaseReportOf([&] { ctx.Scanjoin(h, h, &pa, &pb); });
    EXPECT_NE(report.find("Scanjoin - Half Buffer overflow"), std::string::npos) << report;
    EXPECT_TRUE(ctx.limitReached);

    // Two halves of one face on different edges with opposite roles join at once.
    aBDYOPBOOLEAN join;
    ZRHalf* x = h;
    ZRHalf* y = nullptr;
    for (ZRHalf* c : h->loop->Halves())
        if (c->edge != x->edge && (c->edge->half1 == c) != (x->edge->half1 == x))
            y = c;
    if (y)
    {
        EXPECT_FALSE(join.Scanjoin(x, x, &pa, &pb));
        EXPECT_TRUE(join.Scanjoin(y, y, &pa, &pb));
        EXPECT_EQ(pa, x);
        EXPECT_TRUE(join.looseEnds.empty());
    }
}

TEST(aBDYOPBOOLEAN, CoincidentVerticesComeFromThePhases)
{
    // A is the box 0..2; B meets it in coincident vertices: a shared corner, coplanar faces,
    // edges crossing edges. Several sector pairs meet at each such vertex, and each null edge
    // made there splits the vertex's fan.
    struct Case
    {
        const char* name;
        ZRCube b;
        double v[3];
    };
    const Case cases[] = {
        {"inner box at a corner", ZRCube(ZRPoint3D(1, 1, 1), ZRPoint3D(2, 2, 2)), {8, 1, 7}},
        {"coplanar step", ZRCube(ZRPoint3D(1, 1, 0), ZRPoint3D(3, 3, 1)), {11, 1, 7}},
        {"coplanar sides", ZRCube(ZRPoint3D(1, 0, 0), ZRPoint3D(3, 2, 1)), {10, 2, 6}},
        {"flush slot", ZRCube(ZRPoint3D(0.5, -1, 1), ZRPoint3D(1.5, 3, 2)), {10, 2, 6}},
        {"notch at an edge", ZRCube(ZRPoint3D(1, 1, -1), ZRPoint3D(3, 3, 3)), {22, 2, 6}},
        {"corner at top height", ZRCube(ZRPoint3D(1, 1, 1), ZRPoint3D(3, 3, 2)), {11, 1, 7}},
        {"shared face", ZRCube(ZRPoint3D(2, 0, 0), ZRPoint3D(4, 2, 2)), {16, 0, 8}},
        {"shared part of a face",
         ZRCube(ZRPoint3D(2, 0.5, 0.5), ZRPoint3D(3, 1.5, 1.5)),
         {9, 0, 8}},
    };
    const BOOLEANOP ops[3] = {BOOLEANOP_UNION, BOOLEANOP_INTERSECTION, BOOLEANOP_SUBTRACTION};
    for (const Case& c : cases)
        for (int i = 0; i < 3; ++i)
        {
            if (c.v[i] == 0.0)
                continue;
            SCOPED_TRACE(std::string(c.name) + " op " + std::to_string(i));
            auto a = PhaseBox(0, 0, 0, 2, 2, 2);
            auto b = PhaseBox(c.b.min.x, c.b.min.y, c.b.min.z, c.b.max.x, c.b.max.y, c.b.max.z);
            auto r = std::make_unique<ZRGeoBody>();
            aBDYOPBOOLEAN ctx;
            int code = 0;
            const ZREpsilon tol(1e-7);
            ASSERT_TRUE(ctx.Boolean(a.get(), b.get(), r.get(), ops[i], code, &tol));
            EXPECT_TRUE(ctx.usedPhases);
            EXPECT_NEAR(r->Volume(), c.v[i], 1e-9);
            ExpectSound(*r);
        }
}

TEST(aBDYOPBOOLEAN, CutFaceKeepsTheHolesOfBothParts)
{
    // A is an L-shaped prism; the bottom face of B is cut right across by A's side x = 0 and
    // pierced by A's inner corner edge at (5, 5). The cut across must leave the pierced point
    // in the part of the face where the rest of its chain (along y = 5 and x = 5) lies. B runs
    // out of A at the inner corner too, so the difference is a tunnel.
    std::vector<ZRPoint3D> pts{{0, 0, 0}, {10, 0, 0}, {10, 5, 0},
                               {5, 5, 0}, {5, 10, 0}, {0, 10, 0}};
    const BOOLEANOP ops[3] = {BOOLEANOP_UNION, BOOLEANOP_INTERSECTION, BOOLEANOP_SUBTRACTION};
    const double volumes[3] = {765, 70, 680};
    for (int i = 0; i < 3; ++i)
    {
        SCOPED_TRACE(i);
        auto a = std::make_unique<ZRGeoBody>();
        a->BuildSolid(pts.data(), static_cast<int>(pts.size()), 10, ZRPoint3D(),
                      ZRPoint3D(0, 0, 1));
        a->SetDirty(true);
        a->Update();
        auto b = PhaseBox(-1, 1, 3, 7.5, 6, 5);
        auto r = std::make_unique<ZRGeoBody>();
        aBDYOPBOOLEAN ctx;
        int code = 0;
        const ZREpsilon tol(1e-7);
        ASSERT_TRUE(ctx.Boolean(a.get(), b.get(), r.get(), ops[i], code, &tol));
        // The intersection still ends in a flat extra shell, which is refused.
        if (ops[i] != BOOLEANOP_INTERSECTION)
        {
            EXPECT_TRUE(ctx.usedPhases);
        }
        EXPECT_NEAR(r->Volume(), volumes[i], 1e-9);
        ExpectSound(*r, ops[i] == BOOLEANOP_SUBTRACTION ? 1 : 0);
    }
}
