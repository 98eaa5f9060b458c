// Geometry entity: placement and its copies, extents against an independent transform of the
// corners, shared attributes and handles copied on write, cut operations, display and
// property collections.
#include "ZRGeoEntity.h"

#include "ZRGeoGroup.h"

#include "GeoTestSupport.h"
#include "ZRAngle.h"
#include "ZRDisplayInterface.h"
#include "ZRHandleNode.h"
#include "ZRHandleCollection.h"
#include "ZRPropertyColl.h"
#include "ZRStdAttribs.h"
#include "TestRegistryStore.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>

using zr::test::Box;
using zr::test::FakeGeo;

namespace
{
void ExpectMatrixNear(const ZRModmat& a, const ZRModmat& b)
{
    for (short r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_NEAR(a.RowPtr(r)[c], b.RowPtr(r)[c], 1e-9) << r << "," << c;
}

ZRModmat Rotation(double angle)
{
    ZRModmat m;
    m.Rotate(ZRPoint3D(0, 0, 1), ZRAngle(angle), false);
    return m;
}
} // namespace

TEST(ZRGeoEntity, IdentityPlacementRemovesMatrix)
{
    ZRGeoEntity entity;
    ZRModmat shift;
    shift.Translate(1, 2, 3, false);
    entity.SetTransform(shift);
    EXPECT_TRUE(entity.IsTransformed());
    EXPECT_EQ(entity.GetSize(), int(sizeof(ZRGeoEntity) + sizeof(ZRModmat)));
    entity.SetTransform(ZRModmat());
    EXPECT_FALSE(entity.IsTransformed());
    EXPECT_EQ(entity.GetSize(), int(sizeof(ZRGeoEntity)));
    ExpectMatrixNear(entity.Transformation(), ZRModmat());
}

TEST(ZRGeoEntity, SetLocationKeepsRotation)
{
    ZRGeoEntity entity;
    ZRModmat placed = Rotation(0.7);
    placed.Translate(5, 5, 5, true);
    entity.SetTransform(placed);
    entity.SetLocation(ZRPoint3D(-1, 2, 9));
    ZRModmat expected = Rotation(0.7);
    expected.Translate(-1, 2, 9, true);
    ExpectMatrixNear(entity.Transformation(), expected);
    const ZRPoint3D at = entity.GetLocation();
    EXPECT_DOUBLE_EQ(at.x, -1);
    EXPECT_DOUBLE_EQ(at.z, 9);

    ZRGeoEntity fresh;
    EXPECT_DOUBLE_EQ(fresh.GetLocation().x, 0.0);
    fresh.SetLocation(ZRPoint3D(0, 0, 0));
    EXPECT_TRUE(fresh.IsTransformed());
}

TEST(ZRGeoEntity, XFormWithCopiesPlacesRowOfCopiesAndKeepsEntity)
{
    ZRGeoEntity entity;
    ZRModmat placement = Rotation(0.3);
    placement.Translate(1, 0, 0, true);
    entity.SetTransform(placement);
    ZRModmat step = Rotation(0.2);
    step.Translate(0, 3, 0, true);

    ZRGeoEntity* copies[3] = {};
    ASSERT_TRUE(entity.XForm(step, false, 3, copies, false));
    ExpectMatrixNear(entity.Transformation(), placement);
    ZRModmat expected = placement;
    for (ZRGeoEntity* copy : copies)
    {
        ASSERT_NE(copy, nullptr);
        expected = ZRModmat(expected * step);
        ExpectMatrixNear(copy->Transformation(), expected);
        delete copy;
    }

    // Without copies the entity itself moves, once.
    entity.XForm(step, false, 0, nullptr, false);
    ExpectMatrixNear(entity.Transformation(), ZRModmat(placement * step));
}

TEST(ZRGeoEntity, KeepScaleMovesBetweenScaleAndRest)
{
    ZRGeoEntity entity;
    ZRModmat placement;
    placement.Scale(2, 2, 2, false);
    placement.Translate(1, 1, 1, true);
    entity.SetTransform(placement);
    entity.Translate(ZRPoint3D(10, 0, 0), true, 0, nullptr, false);
    // The movement is not scaled by the placement's factor 2.
    EXPECT_NEAR(entity.GetLocation().x, 11.0, 1e-9);
    entity.Translate(ZRPoint3D(10, 0, 0), false, 0, nullptr, false);
    EXPECT_NEAR(entity.GetLocation().x, 21.0, 1e-9);
}

TEST(ZRGeoEntity, ExtentsAreBoxOfPlacedCornersOfGeometry)
{
    std::mt19937 random(7);
    std::uniform_real_distribution<double> value(-5.0, 5.0);
    for (int round = 0; round < 20; ++round)
    {
        auto* geometry = new FakeGeo();
        geometry->SetBox(Box(value(random), value(random), value(random), 6, 7, 8));
        ZRModmat placement;
        placement.Rotate(ZRPoint3D(value(random), value(random), 1.0), ZRAngle(value(random)),
                         false);
        placement.Scale(1.5, 0.5, 2.0, true);
        placement.Translate(value(random), value(random), value(random), true);
        ZRGeoEntity entity(nullptr, geometry, ZRPoint3D());
        entity.SetTransform(placement);

        ZRPoint3D corners[8];
        geometry->Extents().Points(corners);
        ZRCube expected;
        for (const ZRPoint3D& c : corners)
        {
            // Row vector times matrix, written out.
            const double* r0 = placement.RowPtr(0);
            const double* r1 = placement.RowPtr(1);
            const double* r2 = placement.RowPtr(2);
            const double* r3 = placement.RowPtr(3);
            expected.Update(ZRPoint3D(c.x * r0[0] + c.y * r1[0] + c.z * r2[0] + r3[0],
                                      c.x * r0[1] + c.y * r1[1] + c.z * r2[1] + r3[1],
                                      c.x * r0[2] + c.y * r1[2] + c.z * r2[2] + r3[2]));
        }
        const ZRCube& box = entity.Extents();
        EXPECT_NEAR(box.min.x, expected.min.x, 1e-9);
        EXPECT_NEAR(box.min.y, expected.min.y, 1e-9);
        EXPECT_NEAR(box.min.z, expected.min.z, 1e-9);
        EXPECT_NEAR(box.max.x, expected.max.x, 1e-9);
        EXPECT_NEAR(box.max.y, expected.max.y, 1e-9);
        EXPECT_NEAR(box.max.z, expected.max.z, 1e-9);
        EXPECT_EQ(geometry->RefCount(), 1);
    }
    ZRGeoEntity empty;
    EXPECT_FALSE(empty.CalcExtents().IsSet());
}

TEST(ZRGeoEntity, FirstExtentsBecomeOriginalExtentsOfPrivateRecord)
{
    auto* geometry = new FakeGeo();
    geometry->SetBox(Box(0, 0, 0, 1, 1, 1));
    ZRGeoEntity entity(nullptr, geometry, ZRPoint3D(10, 0, 0));
    EXPECT_NE(entity.StdAttribs(), &ZRGeoEntity::sDefStdAttribs);
    EXPECT_DOUBLE_EQ(entity.ExtentsOriginal().min.x, 10.0);
    EXPECT_FALSE(ZRGeoEntity::sDefStdAttribs.ExtentsOriginal().IsSet());
}

TEST(ZRGeoEntity, SharedAttributesAndHandlesAreCopiedOnWrite)
{
    ZRGeoEntity first;
    first.SetName("Table");
    first.AddHandle(ZRPoint3D(1, 0, 0), "h");
    auto* second = static_cast<ZRGeoEntity*>(first.Duplicate(nullptr, true));
    EXPECT_EQ(second->StdAttribs(), first.StdAttribs());
    EXPECT_EQ(second->GetHandleCollection(), first.GetHandleCollection());
    EXPECT_EQ(first.StdAttribs()->RefCount(), 2);

    second->SetName("Chair");
    second->SetHandle(ZRString("h"), ZRPoint3D(9, 9, 9));
    EXPECT_EQ(first.Name(), ZRString("Table"));
    EXPECT_EQ(second->Name(), ZRString("Chair"));
    EXPECT_DOUBLE_EQ(first.GetHandle(ZRString("h")).x, 1.0);
    EXPECT_DOUBLE_EQ(second->GetHandle(0).x, 9.0);
    EXPECT_EQ(first.StdAttribs()->RefCount(), 1);
    delete second;

    // The process-wide default is never written through an entity.
    ZRGeoEntity plain;
    EXPECT_EQ(plain.StdAttribs(), &ZRGeoEntity::sDefStdAttribs);
    plain.SetArticleNo("X");
    EXPECT_TRUE(ZRGeoEntity::sDefStdAttribs.ArticleNo().IsEmpty());
    EXPECT_EQ(ZRGeoEntity::sDefStdAttribs.Name(), ZRString("Object"));
}

TEST(ZRGeoEntity, HandleAccessOutOfRangeGivesOriginAndChangesNothing)
{
    ZRGeoEntity entity;
    EXPECT_DOUBLE_EQ(entity.GetHandle(0).x, 0.0);
    entity.SetHandle(0, ZRPoint3D(1, 1, 1));
    EXPECT_EQ(entity.GetHandleCollection(), nullptr);
    entity.AddHandleCollection(nullptr);
    EXPECT_EQ(entity.GetHandleCollection(), nullptr);
    entity.AddHandle(ZRPoint3D(2, 2, 2), nullptr);
    entity.SetHandle(5, ZRPoint3D(1, 1, 1));
    EXPECT_EQ(entity.GetHandleCollection()->HandleCount(), 1);
}

TEST(ZRGeoEntity, UuidIsMadeOnRequestInPrivateRecord)
{
    zr::test::SettingsStore store;
    ZRGeoEntity first;
    auto* second = static_cast<ZRGeoEntity*>(first.Duplicate(nullptr, true));
    EXPECT_EQ(first.GetUUID(false), GUID());
    const GUID id = first.GetUUID(true);
    EXPECT_NE(id, GUID());
    EXPECT_TRUE(first.HasUUID());
    EXPECT_FALSE(second->HasUUID());
    EXPECT_EQ(first.GetUUID(true), id);
    first.ClearUUID();
    EXPECT_FALSE(first.HasUUID());
    delete second;
}

TEST(ZRGeoEntity, SplitOfGeometryOnOneSideGivesOneEntity)
{
    auto* geometry = new FakeGeo();
    geometry->SetBox(Box(0, 0, 0, 1, 1, 1));
    ZRGeoEntity entity(nullptr, geometry, ZRPoint3D(1, 0, 0));
    ZRGeoBase* first = nullptr;
    auto* untouched = reinterpret_cast<ZRGeoBase*>(0x1);
    ZRGeoBase* second = untouched;
    ASSERT_TRUE(entity.Split(ZRPlane(0, 0, 1, -5), first, second, -1, ZRModmat()));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(second, untouched);
    auto* part = static_cast<ZRGeoEntity*>(first);
    EXPECT_NE(part->RefGeo(), geometry);
    EXPECT_EQ(part->RefGeo()->RefCount(), 1);
    EXPECT_EQ(entity.RefGeo(), geometry);
    EXPECT_NEAR(part->GetLocation().x, 1.0, 1e-12);
    delete part;

    geometry->splitAnswer = false;
    first = nullptr;
    EXPECT_FALSE(entity.Split(ZRPlane(0, 0, 1, -5), first, second, -1, ZRModmat()));
    EXPECT_EQ(first, nullptr);
}

TEST(ZRGeoEntity, CutOperationsWithoutGeometryOrOnPureVirtualAnswerTrue)
{
    ZRGeoEntity entity;
    ZRModmat m;
    ZRGeoBase* first = nullptr;
    ZRGeoBase* second = nullptr;
    int result = 0;
    EXPECT_TRUE(entity.Split(ZRPlane(0, 0, 1, 0), first, second, 0, m));
    EXPECT_TRUE(entity.Boolean(&entity, BOOLEANOP(0), result, m, m));
    EXPECT_TRUE(entity.Mirror(ZRPlane(0, 0, 1, 0), m, 0));
    EXPECT_TRUE(entity.Stretch(ZRPlane(0, 0, 1, 0), ZRPoint3D(1, 0, 0), m));

    auto* geometry = new FakeGeo();
    geometry->booleanCode = 3810;
    ZRGeoEntity solid(nullptr, geometry, ZRPoint3D());
    solid.SetPureVirtual(true);
    EXPECT_TRUE(solid.Boolean(&entity, BOOLEANOP(2), result, m, m));
    EXPECT_EQ(result, 0);
    solid.SetPureVirtual(false);
    EXPECT_TRUE(solid.Boolean(&entity, BOOLEANOP(2), result, m, m));
    EXPECT_EQ(result, 3810);
}

TEST(ZRGeoEntity, GenerateOfVirtualEntityAddsNothingEvenWhenForced)
{
    zr::test::RecordingLink link;
    ZRDisplayInterface display;
    auto* geometry = new FakeGeo();
    geometry->ShareDisplayNode(new ZRHandleNode());
    ZRGeoEntity entity(nullptr, geometry, ZRPoint3D());
    entity.AddHandle(ZRPoint3D(), "a");
    auto* object = reinterpret_cast<ZRObject*>(0x10);

    for (bool pure : {true, false})
    {
        entity.SetPureVirtual(pure);
        entity.SetVirtual(!pure);
        entity.Generate(display, "Layer", ZRModmat(), 0.0, object, false);
        entity.Generate(display, "Layer", ZRModmat(), 0.0, object, true);
    }
    EXPECT_EQ(geometry->generated, 0);
    EXPECT_EQ(link.transforms, 0);
    EXPECT_TRUE(link.layered.empty());

    entity.SetVirtual(false);
    entity.Generate(display, "Layer", ZRModmat(), 0.0, object, true);
    EXPECT_EQ(geometry->generated, 1);
    EXPECT_EQ(link.transforms, 1);
    ASSERT_EQ(link.handleNodes.size(), 1u);
    delete link.handleNodes[0];
}

TEST(ZRGeoEntity, PropertyCollectionsAreFoundIgnoringCase)
{
    ZRGeoEntity entity;
    ZRPropertyColl* coll = entity.AddPropCollection("ZRWall");
    coll->Add("ObjectVersion", 3);
    EXPECT_EQ(entity.FindPropCollection("zrwALL"), coll);
    EXPECT_EQ(entity.AddPropCollection("ZRWALL"), coll);
    EXPECT_EQ(entity.GetPropCollectionList().size(), 1u);

    ZRGeoEntity other;
    other.CopyAttribs(&entity);
    ZRPropertyColl* copied = other.FindPropCollection("ZRWall");
    ASSERT_NE(copied, nullptr);
    EXPECT_NE(copied, coll);
    int version = 0;
    EXPECT_TRUE(copied->Get("ObjectVersion", version));
    EXPECT_EQ(version, 3);

    EXPECT_TRUE(entity.DeletePropertyCollection("zrwall"));
    EXPECT_FALSE(entity.DeletePropertyCollection("zrwall"));
    EXPECT_EQ(entity.FindPropCollection("ZRWall"), nullptr);
}

TEST(ZRGeoEntity, FlagsOfEntityAndRenderFlagsByNumber)
{
    ZRGeoEntity entity;
    EXPECT_TRUE(entity.IsAutoBitmap());
    entity.SetNotSelectable(true);
    entity.SetNotDragable(true);
    entity.SetNotExtending(true);
    entity.SetNoCollisionDetect(true);
    EXPECT_TRUE(entity.IsRenderFlag(14));
    EXPECT_TRUE(entity.IsRenderFlag(15));
    EXPECT_TRUE(entity.IsRenderFlag(20));
    EXPECT_TRUE(entity.IsRenderFlag(29));
    entity.SetRenderFlag(18, true);
    EXPECT_TRUE(entity.IsVirtual());
    // Through the base the entity's flags are not asked.
    EXPECT_FALSE(static_cast<ZRGeoBase&>(entity).IsVirtual());
    EXPECT_THROW(entity.SetRenderFlag(40, true), std::out_of_range);
}

namespace
{
// Hands out numbered stand-in objects and records under which parent each was made.
class CreatingLink : public zr::test::RecordingLink
{
public:
    ZRObject* CreateObject(ZRGeoEntity* entity, ZRModel*, ZREntity* parent) override
    {
        made.push_back({entity, parent});
        nodes.push_back(std::make_unique<ZREntity>());
        return reinterpret_cast<ZRObject*>(nodes.back().get());
    }
    ZREntity* AsEntity(ZRObject* object) override { return reinterpret_cast<ZREntity*>(object); }
    void UpdateObject(ZRObject*) override { ++updates; }

    struct Made
    {
        ZRGeoEntity* entity;
        ZREntity* parent;
    };
    std::vector<Made> made;
    std::vector<std::unique_ptr<ZREntity>> nodes;
    int updates = 0;
};
} // namespace

TEST(ZRGeoEntity, CreateZRObjectMakesChildObjectsOfGroupUnlessNotEditable)
{
    CreatingLink link;
    auto* group = new ZRGeoGroup();
    auto* a = new ZRGeoEntity(group);
    auto* b = new ZRGeoEntity(group);
    ZRGeoEntity entity(nullptr, group, ZRPoint3D());

    ZRObject* object = entity.CreateZRObject(nullptr, nullptr);
    ASSERT_NE(object, nullptr);
    ASSERT_EQ(link.made.size(), 3u);
    EXPECT_EQ(link.made[0].entity, &entity);
    EXPECT_EQ(link.made[0].parent, nullptr);
    EXPECT_EQ(link.made[1].entity, a);
    EXPECT_EQ(link.made[2].entity, b);
    EXPECT_EQ(link.made[1].parent, link.nodes[0].get());
    EXPECT_EQ(link.updates, 3);

    entity.SetGroupNotEditable(true);
    entity.CreateZRObject(nullptr, nullptr);
    EXPECT_EQ(link.made.size(), 4u);
}
