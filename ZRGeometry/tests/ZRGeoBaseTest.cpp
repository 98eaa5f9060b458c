// Geometry node base: empty extents, refusing defaults, copies sharing the display node,
// model inheritance, flag bits and duplication into a group.
#include "GeoTestSupport.h"
#include "ZRGeoGroup.h"
#include "ZRHandleNode.h"

#include "ZRAngle.h"

#include <gtest/gtest.h>

#include <stdexcept>

using zr::test::Box;
using zr::test::FakeGeo;

TEST(ZRGeoBase, FreshNodeHasEmptyExtentsAndRefusesEveryOperation)
{
    ZRGeoBase node;
    EXPECT_FALSE(node.Extents().IsSet());
    EXPECT_FALSE(node.CalcExtents().IsSet());
    EXPECT_EQ(node.Model(), nullptr);
    EXPECT_EQ(node.GetDisplayNode(), nullptr);
    EXPECT_TRUE(node.StreamName().IsEmpty());

    ZRModmat m;
    ZRPlane plane(0, 0, 1, 0);
    ZRPoint3D p(1, 2, 3);
    ZRGeoBase* first = nullptr;
    ZRGeoBase* second = nullptr;
    int result = 0;
    EXPECT_FALSE(node.XForm(m, false));
    EXPECT_FALSE(node.Translate(p, false, 0, nullptr, false));
    EXPECT_FALSE(node.Translate(1, 2, 3, false, 0, nullptr, false));
    EXPECT_FALSE(node.Rotate(ZRAngle(1.0), p, nullptr, false, 0, nullptr, false));
    EXPECT_FALSE(node.Rotate(1, 2, 3, nullptr, false, 0, nullptr, false));
    EXPECT_FALSE(node.Scale(p, nullptr, false));
    EXPECT_FALSE(node.Scale(2, 2, 2, nullptr, false));
    EXPECT_FALSE(node.Split(plane, first, second, -1, m));
    EXPECT_FALSE(node.Boolean(&node, BOOLEANOP(0), result, m, m));
    EXPECT_FALSE(node.Mirror(plane, m, 0));
    EXPECT_FALSE(node.Stretch(plane, p, m));
    EXPECT_FALSE(node.FilletEdges(1, 1, 0, nullptr, 0, 0));
    EXPECT_FALSE(node.ChamferEdges(1, 1, nullptr, 0, false));
    EXPECT_EQ(first, nullptr);
    EXPECT_EQ(second, nullptr);
    EXPECT_EQ(result, 0);
    EXPECT_FALSE(node.Extents().IsSet());
    EXPECT_EQ(node.FindGeo("x", false), nullptr);
    EXPECT_FALSE(node.IsUserGroup());
}

TEST(ZRGeoBase, CopyHasNoStreamNameAndSharesDisplayNodeThatOutlivesSource)
{
    auto* source = new FakeGeo();
    source->SetStreamName("G1");
    source->SetGenerated(true);
    auto* shape = new ZRHandleNode();
    source->ShareDisplayNode(shape);
    ASSERT_EQ(shape->RefCount(), 1);

    auto* copy = static_cast<FakeGeo*>(source->Duplicate(nullptr, true));
    EXPECT_TRUE(copy->StreamName().IsEmpty());
    EXPECT_EQ(copy->GetDisplayNode(), shape);
    EXPECT_TRUE(copy->IsGenerated());
    EXPECT_EQ(shape->RefCount(), 2);

    delete source;
    EXPECT_EQ(shape->RefCount(), 1);
    EXPECT_EQ(copy->GetDisplayNode()->Key(), 0xFFFFFFFFu);
    delete copy;
}

TEST(ZRGeoBase, DuplicateWithoutDepthAddsEmptySiblingToGroup)
{
    ZRGeoGroup group;
    auto* child = new FakeGeo(&group);
    child->SetBox(Box(0, 0, 0, 1, 1, 1));
    ZRGeoBase* sibling = child->Duplicate(nullptr, false);
    ASSERT_EQ(group.CountGeo(), 2u);
    EXPECT_EQ(group.LastGeo(), sibling);
    EXPECT_EQ(child->NextGeo(), sibling);
    EXPECT_EQ(sibling->PrevGeo(), child);
    EXPECT_EQ(sibling->ParentEnt(), &group);
    EXPECT_FALSE(sibling->CalcExtents().IsSet());
}

TEST(ZRGeoBase, ModelComesOnlyFromGeometryParents)
{
    auto* model = reinterpret_cast<ZRModel*>(0x1000);
    ZRGeoGroup group;
    group.InitModel(model);
    FakeGeo* child = new FakeGeo(&group);
    EXPECT_EQ(child->Model(), model);

    ZREntity plain;
    FakeGeo orphan(&plain);
    EXPECT_EQ(orphan.Model(), nullptr);
    orphan.InitModel(model);
    EXPECT_EQ(orphan.Model(), model);
}

TEST(ZRGeoBase, FlagAccessorsUseTheirBitsAndHighBitsThrow)
{
    ZRGeoBase node;
    node.SetTransparent(true);
    node.SetGroupNotEditable(true);
    node.SetGroupNotExplodable(true);
    node.SetGenerated(true);
    EXPECT_TRUE(node.Flag(9));
    EXPECT_TRUE(node.Flag(10));
    EXPECT_TRUE(node.Flag(28));
    EXPECT_TRUE(node.Flag(21));
    try
    {
        node.SetFlag(32, true);
        FAIL() << "no exception";
    }
    catch (const std::out_of_range& e)
    {
        EXPECT_STREQ(e.what(), "invalid bitset<N> position");
    }
}
