// Placement of scene objects: array copies of transforms, moves in the object's own axes,
// scaling that ends in the geometry (mirroring included), plane classification of boxes and
// the distances of objects that do not extend.
#include "ModelTestSupport.h"

#include "GMath.h"
#include "ZRPlane.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

using zr::test::ModelTest;

namespace
{
ZRPoint3D WorldOrigin(const ZRObject* object)
{
    ZRPoint3D p;
    object->GetTotalTransform().XFormPnt(ZRPoint3D(), p);
    return p;
}

void ExpectPointNear(const ZRPoint3D& a, const ZRPoint3D& b, double tol)
{
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

double BodyVolume(const ZRObject* object)
{
    auto* body = dynamic_cast<ZRGeoBody*>(object->Geo()->RefGeo());
    return body ? body->Volume() : 0.0;
}

class ZRObjectPlacementTest : public ModelTest
{
};
} // namespace

TEST_F(ZRObjectPlacementTest, TranslateWithNullCopiesMakesAnArrayInTheParentInWorldTerms)
{
    // A root object and a child of a group turned by 90 degrees: both arrays run along the
    // world x axis, the object itself stays.
    ZRObject* group = Group("Group");
    group->Rotate(ZRAngle(GMath::Pi / 2), GMath::UnitZ, nullptr, false, 0, nullptr, true);
    ZRObject* child = Box("Child", ZRPoint3D(0, 0, 0), ZRPoint3D(1, 1, 1), group);
    ZRObject* root = Box("Root", ZRPoint3D(0, 0, 0), ZRPoint3D(1, 1, 1));
    root->Geo()->GenUUID();
    for (ZRObject* object : {root, child})
    {
        const ZRPoint3D before = WorldOrigin(object);
        const unsigned siblings = object->Parent() ? object->Parent()->CountChild() : 0;
        ZRObject* copies[3] = {nullptr, nullptr, nullptr};
        ASSERT_TRUE(object->Translate(10, 0, 0, false, 3, copies, true));
        ExpectPointNear(WorldOrigin(object), before, 1e-9);
        for (int i = 0; i < 3; ++i)
        {
            ASSERT_NE(copies[i], nullptr);
            EXPECT_EQ(copies[i]->ParentEnt(), object->ParentEnt());
            ExpectPointNear(WorldOrigin(copies[i]), before + ZRPoint3D(10.0 * (i + 1), 0, 0), 1e-9);
            EXPECT_FALSE(copies[i]->Geo()->HasUUID());
        }
        if (object->Parent())
        {
            EXPECT_EQ(object->Parent()->CountChild(), siblings + 3);
            // The copies' entities joined the group geometry in child order.
            ZRGeoBase* member = dynamic_cast<ZRGeoGroup*>(group->Geo()->RefGeo())->FirstGeo();
            for (ZRObject* c = group->FirstChild(); c; c = c->NextObj(), member = member->NextGeo())
                EXPECT_EQ(c->Geo(), member);
        }
    }
    EXPECT_TRUE(root->Geo()->HasUUID());
}

TEST_F(ZRObjectPlacementTest, LocalTranslateMovesAlongOwnAxesNotByTheScale)
{
    ZRObject* object = Box("Scaled", ZRPoint3D(0, 0, 0), ZRPoint3D(1, 1, 1));
    ZRModmat t;
    t.Scale(2, 2, 2, false);
    t.Rotate(ZRAngle(GMath::Pi / 2), 2, true);
    t.Translate(5, 0, 0, true);
    object->SetTransform(t, true);
    ZRPoint3D axis(t[0].x, t[0].y, t[0].z);
    axis = axis * (1.0 / axis.Length());
    object->Translate(1, 0, 0, true, 0, nullptr, true);
    // One unit along the object's own x axis (which the turn laid across world x), not two.
    ExpectPointNear(object->GetLocation(), ZRPoint3D(5, 0, 0) + axis, 1e-9);
    EXPECT_LT(std::fabs(axis.x), 1e-9);
}

TEST_F(ZRObjectPlacementTest, ScaleAboutAPointEndsInTheGeometry)
{
    ZRObject* object = Box("Box", ZRPoint3D(0, 0, 0), ZRPoint3D(1, 1, 1));
    object->Translate(5, 0, 0, false, 0, nullptr, true);
    const ZRPoint3D c(5, 0, 0);
    ASSERT_TRUE(object->Scale(2, 2, 2, &c, true, true));
    EXPECT_FALSE(object->HasLocalScales());
    ExpectPointNear(object->Extents().min, ZRPoint3D(5, 0, 0), 1e-9);
    ExpectPointNear(object->Extents().max, ZRPoint3D(7, 2, 2), 1e-9);
    EXPECT_NEAR(BodyVolume(object), 8.0, 1e-9);
}

TEST_F(ZRObjectPlacementTest, NegativeScaleLeavesNoMirrorAndAnEvertedBodyOfPositiveVolume)
{
    ZRObject* object = Box("Box", ZRPoint3D(0, 0, 0), ZRPoint3D(1, 2, 3));
    const ZRPoint3D c(0, 0, 0);
    ASSERT_TRUE(object->Scale(-1, 1, 1, &c, false, true));
    EXPECT_FALSE(object->HasLocalScales());
    EXPECT_GT(object->GetTransform().Det(), 0.0);
    EXPECT_NEAR(BodyVolume(object), 6.0, 1e-9);
    ExpectPointNear(object->Extents().min, ZRPoint3D(-1, 0, 0), 1e-9);
    ExpectPointNear(object->Extents().max, ZRPoint3D(0, 2, 3), 1e-9);
}

TEST_F(ZRObjectPlacementTest, ScalesOfPlacementsGoDownTheTreeButNotForAZeroFactor)
{
    ZRObject* group = Group("Group");
    ZRObject* child = Box("Child", ZRPoint3D(0, 0, 0), ZRPoint3D(1, 1, 1), group);
    ZRModmat scale;
    scale.Scale(3, 1, 1, false);
    child->SetTransform(scale, true);
    EXPECT_TRUE(group->HasLocalScales());
    group->RemoveLocalScales(true);
    EXPECT_FALSE(group->HasLocalScales());
    EXPECT_NEAR(BodyVolume(child), 3.0, 1e-9);

    ZRObject* flat = Box("Flat", ZRPoint3D(0, 0, 0), ZRPoint3D(1, 1, 1));
    ZRModmat zero;
    zero.Scale(0, 1, 1, false);
    flat->SetTransform(zero, true);
    flat->RemoveLocalScales(false);
    EXPECT_TRUE(flat->HasLocalScales());
    EXPECT_NEAR(BodyVolume(flat), 1.0, 1e-9);
}

TEST_F(ZRObjectPlacementTest, PlaneClassificationFollowsTheFirstCorner)
{
    ZRObject* object = Box("Box", ZRPoint3D(0, 0, 0), ZRPoint3D(1, 1, 1));
    // The box lies above both planes, touching each in one corner: through the first corner
    // (the minimum) the answer is 0, through another one +1.
    EXPECT_EQ(object->Contain(ZRPlane(1, 1, 1, 0), false), 0);
    EXPECT_EQ(object->Contain(ZRPlane(-1, -1, -1, 3), false), 1);
    EXPECT_EQ(object->Contain(ZRPlane(0, 0, 1, 5), false), 1);
    EXPECT_EQ(object->Contain(ZRPlane(0, 0, 1, -0.5), false), 0);
}

TEST_F(ZRObjectPlacementTest, ObjectsThatDoNotExtendAreFarthestAndNearestOfAll)
{
    ZRObject* object = Box("Marker", ZRPoint3D(0, 0, 0), ZRPoint3D(1, 1, 1));
    object->Geo()->SetNotExtending(true);
    ZRPoint3D p;
    EXPECT_EQ(object->GetMinDist(ZRPlane(0, 0, 1, 0), p, true), 1.7976931348623157e308);
    EXPECT_EQ(object->GetMinDist(ZRPlane(0, 0, 1, 0), p, true), DBL_MAX);
    EXPECT_EQ(object->GetMaxDist(ZRPlane(0, 0, 1, 0), p, true), 0.0);
}
