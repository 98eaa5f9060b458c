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
