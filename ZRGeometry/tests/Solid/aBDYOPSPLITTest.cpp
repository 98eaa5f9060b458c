// The plane split of bodies: the solid road on boxes and prisms, on-plane contact, the null
// face buffer limit, laminas and open single-face bodies.
#include "BodyFixture.h"

#include "GMath.h"
#include "Solid/ZREdge.h"
#include "Solid/ZRFace.h"
#include "Solid/ZRTexCoord.h"
#include "Solid/aBDYOPSPLIT.h"
#include "ZRCube.h"
#include "ZRException.h"
#include "ZRModmat.h"
#include "ZRPlane.h"
#include "ZRPoint2D.h"

#include <memory>

using namespace solidtest;

namespace
{
std::unique_ptr<ZRGeoBody> Box(const ZRPoint3D& a, const ZRPoint3D& b)
{
    auto body = std::make_unique<ZRGeoBody>(static_cast<ZREntity*>(nullptr));
    body->BuildSolid(ZRCube(a, b));
    body->Update();
    return body;
}

struct SplitResult
{
    bool ok = false;
    std::unique_ptr<ZRGeoBody> positive;
    std::unique_ptr<ZRGeoBody> negative;
};

SplitResult Split(ZRGeoBody& body, const ZRPlane& plane, const ZRModmat& m = ZRModmat())
{
    ZRGeoBase* first = nullptr;
    ZRGeoBase* second = nullptr;
    SplitResult r;
    r.ok = body.Split(plane, first, second, 0, m);
    r.positive.reset(static_cast<ZRGeoBody*>(first));
    r.negative.reset(static_cast<ZRGeoBody*>(second));
    return r;
}

// The faces of a body lying in the plane, with their unit normals.
std::vector<ZRFace*> FacesInPlane(const ZRGeoBody& b, const ZRPlane& plane)
{
    std::vector<ZRFace*> out;
    for (ZRShel* s = b.shels.first; s; s = s->next)
        for (ZRFace* f = s->faces.first; f; f = f->next)
        {
            bool all = true;
            for (ZRLoop* l = f->loops.first; l; l = l->next)
                for (ZRHalf* h : l->Halves())
                    all = all && std::abs(plane.Distance(h->vert->point)) < 1e-9;
            if (all)
                out.push_back(f);
        }
    return out;
}
} // namespace

TEST(aBDYOPSPLIT, BoxCutThroughItsMiddleGivesTwoBoxesWithCaps)
{
    auto box = Box(ZRPoint3D(0, 0, 0), ZRPoint3D(4, 2, 6));
    const ZRPlane plane(0, 0, 1, -3);
    SplitResult r = Split(*box, plane);
    ASSERT_TRUE(r.ok);
    ASSERT_TRUE(r.positive && r.negative);
    for (ZRGeoBody* part : {r.positive.get(), r.negative.get()})
    {
        ExpectSound(*part);
        ASSERT_EQ(part->shels.count, 1);
        EXPECT_EQ(Count(part->shels.first), (Counts{8, 12, 6, 6}));
        EXPECT_NEAR(part->Volume(), 24.0, 1e-9);
        const std::vector<ZRFace*> caps = FacesInPlane(*part, plane);
        ASSERT_EQ(caps.size(), 1u);
        caps[0]->UpdatePlane();
        const double dir = caps[0]->plane.Normal() * plane.Normal();
        EXPECT_NEAR(dir, part == r.positive.get() ? -1.0 : 1.0, 1e-9);
    }
    EXPECT_NEAR(r.positive->CalcExtents().min.z, 3.0, 1e-12);
    EXPECT_NEAR(r.negative->CalcExtents().max.z, 3.0, 1e-12);
    // The body itself is not changed.
    EXPECT_NEAR(box->Volume(), 48.0, 1e-9);
}

TEST(aBDYOPSPLIT, TouchingPlaneLeavesTheBoxWholeOnOneSide)
{
    auto box = Box(ZRPoint3D(0, 0, 0), ZRPoint3D(4, 2, 6));
    struct Case
    {
        const char* name;
        ZRPlane plane;
        bool positive;
    };
    // Top face, bottom face (normal pointing away), an edge from outside, a corner.
    const double r2 = std::sqrt(0.5);
    const Case cases[] = {
        {"top face, normal up", ZRPlane(0, 0, 1, -6), false},
        {"top face, normal down", ZRPlane(0, 0, -1, 6), true},
        {"bottom face", ZRPlane(0, 0, 1, 0), true},
        {"edge x=4 y=2", ZRPlane(r2, r2, 0, -6 * r2), false},
        {"corner", ZRPlane(-1 / std::sqrt(3.0), -1 / std::sqrt(3.0), -1 / std::sqrt(3.0), 0),
         false},
    };
    for (const Case& c : cases)
    {
        SplitResult r = Split(*box, c.plane);
        ASSERT_TRUE(r.ok) << c.name;
        ZRGeoBody* whole = c.positive ? r.positive.get() : r.negative.get();
        ZRGeoBody* none = c.positive ? r.negative.get() : r.positive.get();
        ASSERT_NE(whole, nullptr) << c.name;
        EXPECT_EQ(none, nullptr) << c.name;
        ExpectSound(*whole);
        EXPECT_NEAR(whole->Volume(), 48.0, 1e-9) << c.name;
    }
}

TEST(aBDYOPSPLIT, PlaneThroughFourVerticesSplitsNoEdge)
{
    auto box = Box(ZRPoint3D(0, 0, 0), ZRPoint3D(2, 2, 3));
    // The vertical plane through the diagonal from (0, 0) to (2, 2).
    const double r2 = std::sqrt(0.5);
    const ZRPlane plane(r2, -r2, 0, 0);
    SplitResult r = Split(*box, plane);
    ASSERT_TRUE(r.ok);
    ASSERT_TRUE(r.positive && r.negative);
    for (ZRGeoBody* part : {r.positive.get(), r.negative.get()})
    {
        ExpectSound(*part);
        EXPECT_NEAR(part->Volume(), 6.0, 1e-9);
        // A triangular prism: the six corners are all corners of the box.
        ASSERT_EQ(part->shels.count, 1);
        EXPECT_EQ(Count(part->shels.first), (Counts{6, 9, 5, 5}));
        for (ZRVert* v = part->shels.first->verts.first; v; v = v->next)
        {
            const ZRPoint3D& p = v->point;
            EXPECT_TRUE((p.x == 0 || p.x == 2) && (p.y == 0 || p.y == 2) && (p.z == 0 || p.z == 3));
        }
    }
}

TEST(aBDYOPSPLIT, NullFaceBufferHoldsOneHundredNullHalfEdges)
{
    // Fifty teeth: the comb's top and bottom faces get 100 null half-edges each.
    auto fifty = Comb(50);
    SplitResult r = Split(*fifty, ZRPlane(0, 1, 0, -2));
    ASSERT_TRUE(r.ok);
    ASSERT_TRUE(r.positive && r.negative);
    EXPECT_EQ(r.positive->shels.count, 50);
    EXPECT_EQ(r.negative->shels.count, 1);
    ExpectSound(*r.positive);
    ExpectSound(*r.negative);
    EXPECT_NEAR(r.positive->Volume() + r.negative->Volume(), fifty->Volume(), 1e-9);

    // Fifty-one teeth: the 101st null half-edge of a face overflows the buffer.
    auto comb = Comb(51);
    ZRGeoBase* first = reinterpret_cast<ZRGeoBase*>(0x1);
    ZRGeoBase* second = reinterpret_cast<ZRGeoBase*>(0x2);
    EXPECT_FALSE(comb->Split(ZRPlane(0, 1, 0, -2), first, second, 0, ZRModmat()));
    EXPECT_NE(std::string(ZRException::Get_Report()).find("NULLFACEBUF::AddRec - Buffer overflow"),
              std::string::npos)
        << ZRException::Get_Report();
    EXPECT_EQ(first, reinterpret_cast<ZRGeoBase*>(0x1));
    EXPECT_EQ(second, reinterpret_cast<ZRGeoBase*>(0x2));
    ExpectSound(*comb);
}

TEST(aBDYOPSPLIT, ReflexCornerOnThePlaneIsCutCleanly)
{
    // An L-shaped prism cut through the vertical edge at its reflex corner, in both directions.
    const std::vector<ZRPoint3D> l{{0, 0, 0}, {4, 0, 0}, {4, 2, 0},
                                   {2, 2, 0}, {2, 4, 0}, {0, 4, 0}};
    auto body = std::make_unique<ZRGeoBody>(static_cast<ZREntity*>(nullptr));
    body->BuildSolid(l.data(), 6, 3.0, ZRPoint3D(), ZRPoint3D(0, 0, 1));
    body->Update();
    const double r2 = std::sqrt(0.5);
    for (const ZRPlane& plane : {ZRPlane(1, 0, 0, -2), ZRPlane(0, -1, 0, 2),
                                 ZRPlane(r2, r2, 0, -4 * r2), ZRPlane(-r2, r2, 0, 0)})
    {
        SplitResult r = Split(*body, plane);
        ASSERT_TRUE(r.ok);
        const double vp = r.positive ? r.positive->Volume() : 0.0;
        const double vn = r.negative ? r.negative->Volume() : 0.0;
        EXPECT_NEAR(vp + vn, 36.0, 1e-9);
        for (ZRGeoBody* part : {r.positive.get(), r.negative.get()})
            if (part)
                ExpectSound(*part);
    }
}

TEST(aBDYOPSPLIT, PlacedBodyIsCutInWorldCoordinatesAndPartsKeepItsFrame)
{
    auto box = Box(ZRPoint3D(0, 0, 0), ZRPoint3D(2, 2, 2));
    ZRModmat m;
    m.Translate(ZRPoint3D(10, 0, 0), false);
    // The world plane x = 11 is the body's own x = 1.
    SplitResult r = Split(*box, ZRPlane(1, 0, 0, -11), m);
    ASSERT_TRUE(r.ok && r.positive && r.negative);
    EXPECT_NEAR(r.positive->CalcExtents().min.x, 1.0, 1e-12);
    EXPECT_NEAR(r.positive->CalcExtents().max.x, 2.0, 1e-12);
    EXPECT_NEAR(r.negative->CalcExtents().max.x, 1.0, 1e-12);
    EXPECT_FALSE(r.positive->IsGenerated());
}

TEST(aBDYOPSPLIT, OpenEdgeInTheSolidRoadRefusesTheSplit)
{
    auto box = Box(ZRPoint3D(0, 0, 0), ZRPoint3D(2, 2, 2));
    // Cut one edge loose from its second side: the shell is open but not marked two-sided.
    ZREdge* e = box->shels.first->edges.first;
    e->half2->edge = nullptr;
    e->half2 = nullptr;
    ZRGeoBase* first = nullptr;
    ZRGeoBase* second = nullptr;
    EXPECT_FALSE(box->Split(ZRPlane(0, 0, 1, -1), first, second, 0, ZRModmat()));
    EXPECT_EQ(first, nullptr);
    EXPECT_EQ(second, nullptr);
}

TEST(aBDYOPSPLIT, LaminaCrossedGivesTwoLaminasAndMissedGoesWholeToOneSide)
{
    ZRGeoBody lamina(static_cast<ZRGeoBase*>(nullptr), Rect(0, 0, 4, 2, 1));
    ASSERT_TRUE(lamina.IsLamina());
    SplitResult r = Split(lamina, ZRPlane(1, 0, 0, -1.5));
    ASSERT_TRUE(r.ok && r.positive && r.negative);
    for (ZRGeoBody* part : {r.positive.get(), r.negative.get()})
        EXPECT_TRUE(part->IsLamina());
    const ZRCube p = r.positive->CalcExtents(), n = r.negative->CalcExtents();
    EXPECT_NEAR(p.min.x, 1.5, 1e-9);
    EXPECT_NEAR(p.max.x, 4.0, 1e-9);
    EXPECT_NEAR(n.min.x, 0.0, 1e-9);
    EXPECT_NEAR(n.max.x, 1.5, 1e-9);
    EXPECT_NEAR(p.min.z, 1.0, 1e-9);
    EXPECT_NEAR(r.positive->shels.first->faces.first->Area(), 5.0, 1e-9);
    EXPECT_NEAR(r.negative->shels.first->faces.first->Area(), 3.0, 1e-9);

    SplitResult above = Split(lamina, ZRPlane(1, 0, 0, 5));
    ASSERT_TRUE(above.ok);
    ASSERT_TRUE(above.positive);
    EXPECT_FALSE(above.negative);
    EXPECT_NEAR(above.positive->CalcExtents().max.x, 4.0, 1e-12);
    SplitResult below = Split(lamina, ZRPlane(1, 0, 0, -5));
    ASSERT_TRUE(below.ok);
    EXPECT_FALSE(below.positive);
    ASSERT_TRUE(below.negative);
}

TEST(aBDYOPSPLIT, OpenSingleFaceSplitsWithInterpolatedTextureCoordinates)
{
    ZRGeoBody face(static_cast<ZREntity*>(nullptr));
    face.BuildSingleFaceBody(Rect(0, 0, 4, 2));
    face.Update();
    ASSERT_TRUE(face.IsTwoSided());
    // u runs with x from 0 to 1, v with y from 0 to 1.
    ZRShel* s = face.shels.first;
    for (ZRHalf* h : s->faces.first->loops.first->Halves())
    {
        h->texCoord = new ZRTexCoord(s, ZRPoint2D(h->vert->point.x / 4, h->vert->point.y / 2));
        h->texCoord->half = h;
    }
    SplitResult r = Split(face, ZRPlane(1, 0, 0, -1));
    ASSERT_TRUE(r.ok && r.positive && r.negative);
    for (ZRGeoBody* part : {r.positive.get(), r.negative.get()})
    {
        EXPECT_TRUE(part->IsTwoSided());
        ASSERT_EQ(part->shels.count, 1);
        ASSERT_EQ(part->shels.first->faces.count, 1);
        EXPECT_TRUE(part->IsSingleFaceBody());
        const std::vector<ZRHalf*> ring = part->shels.first->faces.first->loops.first->Halves();
        EXPECT_EQ(ring.size(), 4u);
        for (ZRHalf* h : ring)
        {
            ASSERT_NE(h->texCoord, nullptr);
            EXPECT_NEAR(h->texCoord->uv.x, h->vert->point.x / 4, 1e-12);
            EXPECT_NEAR(h->texCoord->uv.y, h->vert->point.y / 2, 1e-12);
            ASSERT_NE(h->edge, nullptr);
        }
    }
    EXPECT_NEAR(r.positive->shels.first->faces.first->Area(), 6.0, 1e-9);
    EXPECT_NEAR(r.negative->shels.first->faces.first->Area(), 2.0, 1e-9);
    // A plane beyond the face: everything on one side, an empty body on the other.
    SplitResult miss = Split(face, ZRPlane(1, 0, 0, -10));
    ASSERT_TRUE(miss.ok && miss.positive && miss.negative);
    EXPECT_EQ(miss.positive->shels.first->faces.count, 0);
    EXPECT_EQ(miss.negative->shels.first->faces.count, 1);
}

TEST(aBDYOPSPLIT, SectionLaminaIsTheMaterialInThePlane)
{
    auto box = Box(ZRPoint3D(0, 0, 0), ZRPoint3D(4, 2, 6));
    std::unique_ptr<ZRGeoBody> section(aBDYOPSPLIT::sectionLamina(box.get(), ZRPlane(0, 0, 2, -6)));
    ASSERT_TRUE(section);
    EXPECT_TRUE(section->IsLamina());
    const ZRCube c = section->CalcExtents();
    EXPECT_NEAR(c.min.z, 3.0, 1e-12);
    EXPECT_NEAR(c.max.z, 3.0, 1e-12);
    EXPECT_NEAR(c.max.x - c.min.x, 4.0, 1e-12);
    EXPECT_NEAR(section->shels.first->faces.first->Area(), 8.0, 1e-9);
    // A plane that misses the box has no section; a lamina is its own section.
    EXPECT_EQ(aBDYOPSPLIT::sectionLamina(box.get(), ZRPlane(0, 0, 1, -10)), nullptr);
    ZRGeoBody lamina(static_cast<ZRGeoBase*>(nullptr), Rect(0, 0, 1, 1));
    std::unique_ptr<ZRGeoBody> same(aBDYOPSPLIT::sectionLamina(&lamina, ZRPlane(0, 0, 1, 0)));
    ASSERT_TRUE(same);
    EXPECT_TRUE(same->IsLamina());
    EXPECT_NE(same.get(), &lamina);
    // The body is not changed.
    EXPECT_NEAR(box->Volume(), 48.0, 1e-9);
}
