// Geometry groups and layers: child list, extents, operations handed to the children,
// Boolean and split of the children, and the layer's check of shared children.
#include "ZRGeoGroup.h"

#include "GeoTestSupport.h"
#include "ZRGeoEntity.h"
#include "ZRGeoLayer.h"

#include <gtest/gtest.h>

using zr::test::Box;
using zr::test::FakeGeo;

TEST(ZRGeoGroup, EmptyGroupHasZeroBoxAndPureVirtualChildLeavesItEmpty)
{
    ZRGeoGroup group;
    const ZRCube& zero = group.CalcExtents();
    EXPECT_TRUE(zero.IsSet());
    EXPECT_EQ(zero.min.x, 0.0);
    EXPECT_EQ(zero.max.z, 0.0);

    auto* geometry = new FakeGeo();
    geometry->SetBox(Box(1, 1, 1, 2, 2, 2));
    auto* entity = new ZRGeoEntity(&group, geometry, ZRPoint3D());
    entity->SetPureVirtual(true);
    EXPECT_FALSE(group.CalcExtents().IsSet());

    entity->SetPureVirtual(false);
    entity->SetNotExtending(true);
    EXPECT_FALSE(group.CalcExtents().IsSet());
    entity->SetNotExtending(false);
    auto* leaf = new FakeGeo(&group);
    leaf->SetBox(Box(-1, 0, 0, 0, 0, 0));
    const ZRCube& box = group.CalcExtents();
    EXPECT_EQ(box.min.x, -1.0);
    EXPECT_EQ(box.max.x, 2.0);
}

TEST(ZRGeoGroup, InsertBeforeFirstAndAppendAndRefuseLinkedNodes)
{
    ZRGeoGroup group;
    auto* a = new FakeGeo(&group);
    auto* b = new FakeGeo();
    auto* c = new FakeGeo();
    EXPECT_TRUE(group.Insert(b, group.FirstGeo(), true));
    EXPECT_TRUE(group.Insert(c, nullptr, true));
    EXPECT_EQ(group.FirstGeo(), b);
    EXPECT_EQ(b->NextGeo(), a);
    EXPECT_EQ(group.LastGeo(), c);
    EXPECT_EQ(group.CountGeo(), 3u);

    ZRGeoGroup other;
    EXPECT_FALSE(other.Insert(a, nullptr, true));
    EXPECT_EQ(other.CountGeo(), 0u);
    EXPECT_EQ(group.CountGeo(), 3u);
    EXPECT_TRUE(group.Remove(a, true));
    EXPECT_FALSE(group.Remove(a, true));
    EXPECT_TRUE(other.Insert(a, nullptr, true));
    EXPECT_EQ(b->NextGeo(), c);
    EXPECT_EQ(a->ParentEnt(), &other);
}

TEST(ZRGeoGroup, BooleanThatEmptiesEveryChildDeletesThemAndReports3810)
{
    ZRGeoGroup group;
    for (int i = 0; i < 3; ++i)
        (new FakeGeo(&group))->booleanCode = 3810;
    int result = 7;
    EXPECT_TRUE(group.Boolean(&group, BOOLEANOP(2), result, ZRModmat(), ZRModmat()));
    EXPECT_EQ(group.CountGeo(), 0u);
    EXPECT_EQ(group.FirstGeo(), nullptr);
    EXPECT_EQ(result, 3810);

    auto* kept = new FakeGeo(&group);
    (new FakeGeo(&group))->booleanCode = 3810;
    result = 7;
    EXPECT_TRUE(group.Boolean(&group, BOOLEANOP(0), result, ZRModmat(), ZRModmat()));
    EXPECT_EQ(group.CountGeo(), 1u);
    EXPECT_EQ(group.FirstGeo(), kept);
    EXPECT_EQ(result, 7);
}

TEST(ZRGeoGroup, SplitWithAllChildrenOnOneSideHandsOutOneGroup)
{
    ZRGeoGroup parent;
    auto* group = new ZRGeoGroup(&parent);
    for (int i = 0; i < 2; ++i)
        (new FakeGeo(group))->SetBox(Box(i, 0, 0, i + 1, 1, 1));
    ZRGeoBase* first = nullptr;
    auto* untouched = reinterpret_cast<ZRGeoBase*>(0x1);
    ZRGeoBase* second = untouched;
    ASSERT_TRUE(group->Split(ZRPlane(0, 0, 1, 5), first, second, 0, ZRModmat()));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(second, untouched);
    auto* part = static_cast<ZRGeoGroup*>(first);
    EXPECT_EQ(part->CountGeo(), 2u);
    EXPECT_EQ(group->CountGeo(), 2u);
    // The parent holds the group and the handed-out part, no empty group.
    EXPECT_EQ(parent.CountGeo(), 2u);
    EXPECT_EQ(parent.LastGeo(), part);

    // A refusing child stops the split; what was made is handed out.
    static_cast<FakeGeo*>(group->LastGeo())->splitAnswer = false;
    ZRGeoBase* again = nullptr;
    ZRGeoBase* other = nullptr;
    EXPECT_FALSE(group->Split(ZRPlane(0, 0, 1, 5), again, other, 0, ZRModmat()));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(static_cast<ZRGeoGroup*>(again)->CountGeo(), 1u);
    EXPECT_EQ(other, nullptr);
    EXPECT_EQ(parent.CountGeo(), 3u);
}

TEST(ZRGeoGroup, XFormPassesTrueAndStretchChangesNothing)
{
    ZRGeoGroup group;
    auto* a = new FakeGeo(&group);
    auto* b = new FakeGeo(&group);
    a->SetBox(Box(0, 0, 0, 1, 1, 1));
    ZRModmat shift;
    shift.Translate(1, 0, 0, false);
    EXPECT_TRUE(group.XForm(shift, false));
    EXPECT_EQ(a->xformFlags, std::vector<bool>{true});
    EXPECT_EQ(b->xformFlags, std::vector<bool>{true});
    EXPECT_DOUBLE_EQ(a->Extents().max.x, 2.0);

    ZRModmat m;
    EXPECT_TRUE(group.Stretch(ZRPlane(1, 0, 0, 0), ZRPoint3D(5, 0, 0), m));
    EXPECT_DOUBLE_EQ(a->Extents().max.x, 2.0);
    EXPECT_EQ(a->xformFlags.size(), 1u);

    EXPECT_TRUE(group.Scale(2, 2, 2, nullptr, false));
    EXPECT_DOUBLE_EQ(a->Extents().max.x, 4.0);
}

TEST(ZRGeoGroup, DeepCopyDuplicatesChildrenAndFindGeoSearchesThem)
{
    ZRGeoGroup group;
    auto* entity = new ZRGeoEntity(&group);
    entity->SetName("Leg");
    group.SetGroupNotEditable(true);
    EXPECT_FALSE(group.IsUserGroup());
    auto* copy = static_cast<ZRGeoGroup*>(group.Duplicate(nullptr, true));
    ASSERT_EQ(copy->CountGeo(), 1u);
    EXPECT_NE(copy->FirstGeo(), entity);
    EXPECT_EQ(copy->FindGeo("Leg", false), copy->FirstGeo());
    EXPECT_EQ(group.FindGeo("leg", false), nullptr);
    delete copy;
}

TEST(ZRGeoLayer, ReportsChildrenStillSharedByEntities)
{
    auto* layer = new ZRGeoLayer(nullptr, ZRString("Geometries"));
    auto* shared = new FakeGeo(layer);
    EXPECT_FALSE(layer->HasSharedChildren());
    {
        ZRGeoEntity entity(nullptr, shared, ZRPoint3D());
        EXPECT_TRUE(layer->HasSharedChildren());
        // The last entity to let go deletes the geometry, which leaves the layer.
    }
    EXPECT_EQ(layer->CountGeo(), 0u);
    delete layer;
}
