// Geometry operations on scene objects: splits by a plane with the parts as new objects,
// Booleans with their result codes and the objects they empty or take apart, mirrored copies
// and stretches that move whole objects.
#include "ModelTestSupport.h"

#include "GMath.h"
#include "ZRContour2D.h"
#include "ZRPlane.h"

#include <gtest/gtest.h>

using zr::test::ModelTest;

namespace
{
double Volume(const ZRObject* object)
{
    if (object->FirstChild())
    {
        double sum = 0.0;
        for (ZRObject* child = object->FirstChild(); child; child = child->NextObj())
            sum += Volume(child);
        return sum;
    }
    auto* body = object->Geo() ? dynamic_cast<ZRGeoBody*>(object->Geo()->RefGeo()) : nullptr;
    return body ? body->Volume() : 0.0;
}

class ZRObjectOperationsTest : public ModelTest
{
};
} // namespace

TEST_F(ZRObjectOperationsTest, SplitOfAnObjectAboveThePlane)
{
    ZRObject* object = Box("Above", ZRPoint3D(0, 0, 1), ZRPoint3D(1, 1, 2));
    const ZRPlane ground(0, 0, 1, 0);
    ZRObject* first = object;
    ZRObject* second = object;
    ASSERT_TRUE(object->Split(ground, 0, first, second, false));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(second, nullptr);
    // The copy stands in front of the object, which stays as it was.
    EXPECT_EQ(first->NextObj(), object);
    EXPECT_NEAR(Volume(first), 1.0, 1e-9);
    EXPECT_NEAR(Volume(object), 1.0, 1e-9);
    EXPECT_NE(first->Geo(), object->Geo());

    // Keeping only the negative part leaves nothing.
    ASSERT_TRUE(object->Split(ground, 1, first, second, false));
    EXPECT_EQ(first, nullptr);
    EXPECT_EQ(second, nullptr);
}

TEST_F(ZRObjectOperationsTest, SplitAcrossAGroupCutsItsChildrenIntoTwoGroups)
{
    ZRObject* group = Group("Group");
    Box("Low", ZRPoint3D(0, 0, -2), ZRPoint3D(1, 1, -1), group);
    Box("Across", ZRPoint3D(2, 0, -1), ZRPoint3D(3, 1, 1), group);
    group->Update(true);
    ZRObject* first = nullptr;
    ZRObject* second = nullptr;
    ASSERT_TRUE(group->Split(ZRPlane(0, 0, 1, 0), 0, first, second, false));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->CountChild(), 1u);
    EXPECT_EQ(second->CountChild(), 2u);
    EXPECT_NEAR(Volume(first), 1.0, 1e-9);
    EXPECT_NEAR(Volume(second), 2.0, 1e-9);
    EXPECT_NEAR(Volume(group), 3.0, 1e-9);
    // Each part's children are the members of its own group geometry, in order.
    for (ZRObject* part : {first, second})
    {
        ZRGeoBase* member = dynamic_cast<ZRGeoGroup*>(part->Geo()->RefGeo())->FirstGeo();
        for (ZRObject* c = part->FirstChild(); c; c = c->NextObj(), member = member->NextGeo())
            EXPECT_EQ(c->Geo(), member);
    }
}

TEST_F(ZRObjectOperationsTest, BooleanWithADisjointToolReportsItsCode)
{
    ZRObject* object = Box("Object", ZRPoint3D(0, 0, 0), ZRPoint3D(1, 1, 1));
    ZRObject* tool = Box("Tool", ZRPoint3D(5, 5, 5), ZRPoint3D(6, 6, 6));
    ZRGeoBase* before = object->Geo()->RefGeo();
    struct Case
    {
        BOOLEANOP op;
        int code;
    };
    for (const Case c : {Case{BOOLEANOP_INTERSECTION, 3810}, Case{BOOLEANOP_UNION, 3812},
                         Case{BOOLEANOP_SUBTRACTION, 3812}})
    {
        int code = 0;
        EXPECT_TRUE(object->Boolean(tool, c.op, code));
        EXPECT_EQ(code, c.code);
        EXPECT_EQ(object->Geo()->RefGeo(), before);
        EXPECT_NEAR(Volume(object), 1.0, 1e-12);
    }
}

TEST_F(ZRObjectOperationsTest, GroupWhoseChildrenAllVanishIsEmpty)
{
    ZRObject* group = Group("Group");
    Box("Left", ZRPoint3D(0, 0, 0), ZRPoint3D(1, 1, 1), group);
    Box("Right", ZRPoint3D(4, 0, 0), ZRPoint3D(5, 1, 1), group);
    group->Update(true);
    // The tool lies between the children: it meets the group's box but neither child.
    ZRObject* tool = Box("Tool", ZRPoint3D(2, 0, 0), ZRPoint3D(3, 1, 1));
    int code = 0;
    EXPECT_TRUE(group->Boolean(tool, BOOLEANOP_INTERSECTION, code));
    EXPECT_EQ(code, 3810);
    EXPECT_EQ(group->CountChild(), 0u);
}

TEST_F(ZRObjectOperationsTest, SubtractionThatCutsABodyInTwoMakesTwoChildren)
{
    ZRObject* bar = Box("Bar", ZRPoint3D(0, 0, 0), ZRPoint3D(3, 1, 1));
    ZRObject* saw = Box("Saw", ZRPoint3D(1, -1, -1), ZRPoint3D(2, 2, 2));
    int code = 0;
    ASSERT_TRUE(bar->Boolean(saw, BOOLEANOP_SUBTRACTION, code));
    EXPECT_EQ(code, 0);
    ASSERT_EQ(bar->CountChild(), 2u);
    EXPECT_NEAR(Volume(bar), 2.0, 1e-9);
    EXPECT_NEAR(bar->Extents().max.x - bar->Extents().min.x, 3.0, 1e-9);
}

TEST_F(ZRObjectOperationsTest, MirroredCopyLeavesTheObjectAndCarriesTheInsertPoint)
{
    ZRObject* object = Box("Object", ZRPoint3D(1, 0, 0), ZRPoint3D(2, 1, 1));
    object->SetInsertPoint(ZRPoint3D(1, 0, 0));
    ZRObject* copy = object->Mirror(ZRPlane(1, 0, 0, 0), true, nullptr, false);
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy, object);
    EXPECT_NEAR(copy->Extents().min.x, -2.0, 1e-9);
    EXPECT_NEAR(copy->Extents().max.x, -1.0, 1e-9);
    EXPECT_NEAR(object->Extents().min.x, 1.0, 1e-9);
    EXPECT_NEAR(copy->GetInsertPoint(true).x, -1.0, 1e-9);
    EXPECT_NEAR(Volume(copy), 1.0, 1e-9);
}

TEST_F(ZRObjectOperationsTest, StretchWithTheBoxTestMovesWholeObjects)
{
    ZRObject* beyond = Box("Beyond", ZRPoint3D(5, 0, 0), ZRPoint3D(6, 1, 1));
    ZRObject* before = Box("Before", ZRPoint3D(-6, 0, 0), ZRPoint3D(-5, 1, 1));
    ZRObject* across = Box("Across", ZRPoint3D(-1, 0, 0), ZRPoint3D(1, 1, 1));
    for (ZRObject* object : {beyond, before, across})
        object->Stretch(ZRPlane(1, 0, 0, 0), 2.0, false, true);
    EXPECT_NEAR(beyond->Extents().min.x, 7.0, 1e-9);
    EXPECT_NEAR(Volume(beyond), 1.0, 1e-9);
    EXPECT_NEAR(before->Extents().min.x, -6.0, 1e-9);
    EXPECT_NEAR(Volume(before), 1.0, 1e-9);
    EXPECT_NEAR(across->Extents().max.x, 3.0, 1e-9);
    EXPECT_NEAR(Volume(across), 4.0, 1e-9);
}

TEST_F(ZRObjectOperationsTest, SplitJointMergesTheGroupPartsIntoOne)
{
    ZRObject* group = Group("Group");
    Box("Low", ZRPoint3D(0, 0, -2), ZRPoint3D(1, 1, -1), group);
    Box("Across", ZRPoint3D(2, 0, -1), ZRPoint3D(3, 1, 1), group);
    group->Update(true);
    ZRObject* first = nullptr;
    ZRObject* second = nullptr;
    bool merge = true;
    ASSERT_TRUE(group->SplitJoint(ZRPlane(0, 0, 1, 0), first, second, ZRString("Oak"),
                                  ZRColor(1.0f, 0.0f, 0.0f, 1.0f), 0, merge, false, true));
    EXPECT_TRUE(merge);
    EXPECT_EQ(second, nullptr);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->CountChild(), 3u);
    EXPECT_NEAR(Volume(first), 3.0, 1e-9);

    // Without a part on both sides nothing is kept.
    ZRObject* above = Box("Above", ZRPoint3D(0, 0, 5), ZRPoint3D(1, 1, 6));
    merge = false;
    EXPECT_FALSE(above->SplitJoint(ZRPlane(0, 0, 1, 0), first, second, ZRString("Oak"),
                                   ZRColor(1.0f, 0.0f, 0.0f, 1.0f), 0, merge, false, false));
    EXPECT_EQ(first, nullptr);
    EXPECT_EQ(second, nullptr);
    EXPECT_EQ(above->PrevObj()->GetName(), ZRString("Group"));
}
