// Handle collection: names and ids, copies with names, split, stretch and mirror in model
// coordinates, and the handle node built and drawn through the scene link.
#include "ZRHandleCollection.h"

#include "GeoTestSupport.h"
#include "ZRDisplayInterface.h"
#include "ZRHandleNode.h"
#include "ZRPoint3D.h"
#include "ZRViewInfo.h"

#include <gtest/gtest.h>

namespace
{
void ExpectPoint(const ZRPoint3D& p, double x, double y, double z)
{
    EXPECT_NEAR(p.x, x, 1e-9);
    EXPECT_NEAR(p.y, y, 1e-9);
    EXPECT_NEAR(p.z, z, 1e-9);
}
} // namespace

TEST(ZRHandleCollection, EmptyAndNullNamesAddUnnamedHandles)
{
    ZRHandleCollection handles;
    handles.AddHandle(ZRPoint3D(1, 0, 0), "");
    handles.AddHandle(ZRPoint3D(2, 0, 0), nullptr);
    EXPECT_EQ(handles.HandleCount(), 2);
    EXPECT_EQ(*handles.EnumHandleMap(), nullptr);
    EXPECT_TRUE(handles.GetName(0).IsEmpty());
    ExpectPoint(handles.GetHandle(1), 2, 0, 0);
    ExpectPoint(handles.GetHandle(2), 0, 0, 0);
    ExpectPoint(handles.GetHandle(-1), 0, 0, 0);
}

TEST(ZRHandleCollection, SecondHandleOfNameTakesOverAfterDeleteWithIdOneLower)
{
    ZRHandleCollection handles;
    handles.AddHandle(ZRPoint3D(0, 0, 0), "other");
    handles.AddHandle(ZRPoint3D(1, 0, 0), "end");
    handles.AddHandle(ZRPoint3D(2, 0, 0), "end");
    ExpectPoint(handles.GetHandle(ZRString("end")), 1, 0, 0);
    EXPECT_TRUE(handles.DeleteHandle("end"));
    ExpectPoint(handles.GetHandle(ZRString("end")), 2, 0, 0);
    EXPECT_EQ(handles.HandleCount(), 2);
    EXPECT_EQ(handles.GetName(1), ZRString("end"));
    EXPECT_FALSE(handles.DeleteHandle("missing"));
    ExpectPoint(handles.GetHandle(ZRString("missing")), 0, 0, 0);
}

TEST(ZRHandleCollection, AddingCollectionToItselfAppendsNamedCopies)
{
    ZRHandleCollection handles;
    handles.AddHandle(ZRPoint3D(1, 0, 0), "a");
    handles.AddHandle(ZRPoint3D(2, 0, 0), nullptr);
    handles.AddHandleCollection(&handles);
    ASSERT_EQ(handles.HandleCount(), 4);
    EXPECT_EQ(handles.GetName(2), ZRString("a"));
    EXPECT_TRUE(handles.DeleteHandle("a"));
    EXPECT_TRUE(handles.DeleteHandle("a"));
    EXPECT_FALSE(handles.DeleteHandle("a"));
    EXPECT_EQ(handles.HandleCount(), 2);
}

TEST(ZRHandleCollection, SetHandleByUnknownNameAppendsNamedHandle)
{
    ZRHandleCollection handles;
    handles.AddHandle(ZRPoint3D(1, 1, 1), "B");
    handles.SetHandle(ZRString("A"), ZRPoint3D(3, 4, 5));
    ASSERT_EQ(handles.HandleCount(), 2);
    EXPECT_EQ(handles.GetName(1), ZRString("A"));
    handles.SetHandle(ZRString("A"), ZRPoint3D(6, 6, 6));
    EXPECT_EQ(handles.HandleCount(), 2);
    ExpectPoint(handles.GetHandle(1), 6, 6, 6);
    handles.SetHandle(7, ZRPoint3D(9, 9, 9));
    EXPECT_EQ(handles.HandleCount(), 2);
}

TEST(ZRHandleCollection, AddedNamesReferToAppendedCopies)
{
    ZRHandleCollection target;
    target.AddHandle(ZRPoint3D(10, 0, 0), "old");
    ZRHandleCollection source;
    source.AddHandle(ZRPoint3D(1, 0, 0), "p");
    source.AddHandle(ZRPoint3D(2, 0, 0), "q");
    target.AddHandleCollection(&source);
    ASSERT_EQ(target.HandleCount(), 3);
    EXPECT_EQ(target.GetName(1), ZRString("p"));
    EXPECT_EQ(target.GetName(2), ZRString("q"));
    ExpectPoint(target.GetHandle(ZRString("p")), 1, 0, 0);
    ExpectPoint(target.GetHandle(ZRString("old")), 10, 0, 0);
    // The copies are the target's own.
    source.SetHandle(0, ZRPoint3D(99, 0, 0));
    ExpectPoint(target.GetHandle(ZRString("p")), 1, 0, 0);

    ZRHandleCollection copy(&target);
    EXPECT_EQ(copy.RefCount(), 0);
    EXPECT_EQ(copy.GetName(2), ZRString("q"));
}

TEST(ZRHandleCollection, SplitKeepsHandlesOffTheDroppedSideAndForgetsNames)
{
    // The plane z = 1 in model coordinates; the handles are placed there by a lift of 1.
    ZRModmat lift;
    lift.Translate(0, 0, 1, false);
    const ZRPlane plane(0, 0, 1, -1);
    struct Case
    {
        int side;
        int kept;
    } cases[] = {{-1, 2}, {1, 2}, {0, 2}};
    for (const Case& c : cases)
    {
        ZRHandleCollection handles;
        handles.AddHandle(ZRPoint3D(0, 0, 1), "above");
        handles.AddHandle(ZRPoint3D(0, 0, 0), "on");
        handles.AddHandle(ZRPoint3D(0, 0, -1), "below");
        EXPECT_TRUE(handles.Split(plane, c.side, lift));
        EXPECT_EQ(handles.HandleCount(), c.kept) << c.side;
        EXPECT_EQ(*handles.EnumHandleMap(), nullptr);
        bool onKept = false;
        for (int i = 0; i < handles.HandleCount(); ++i)
            onKept |= handles.GetHandle(i).z == 0.0;
        EXPECT_EQ(onKept, c.side != 0) << c.side;
    }
}

TEST(ZRHandleCollection, StretchMovesHandlesAtOrBeyondPlaneAndMirrorReflects)
{
    ZRModmat shift;
    shift.Translate(10, 0, 0, false);
    ZRHandleCollection handles;
    handles.AddHandle(ZRPoint3D(-10, 0, 0), nullptr);      // model x 0: on the plane
    handles.AddHandle(ZRPoint3D(-10.0001, 0, 0), nullptr); // within the tolerance
    handles.AddHandle(ZRPoint3D(-11, 0, 0), nullptr);      // behind it
    EXPECT_TRUE(handles.Stretch(ZRPlane(1, 0, 0, 0), ZRPoint3D(0, 5, 0), shift));
    ExpectPoint(handles.GetHandle(0), -10, 5, 0);
    ExpectPoint(handles.GetHandle(1), -10.0001, 5, 0);
    ExpectPoint(handles.GetHandle(2), -11, 0, 0);

    EXPECT_TRUE(handles.Mirror(ZRPlane(1, 0, 0, 0), shift));
    ExpectPoint(handles.GetHandle(2), -9, 0, 0);
}

TEST(ZRHandleCollection, GenerateFilesHandleNodeOfObjectInHandleLayer)
{
    zr::test::RecordingLink link;
    ZRDisplayInterface display;
    ZRHandleCollection handles;
    handles.AddHandle(ZRPoint3D(1, 2, 3), "a");
    handles.AddHandle(ZRPoint3D(4, 5, 6), nullptr);
    ZRModmat shift;
    shift.Translate(1, 1, 1, false);

    handles.Generate(display, "Walls", shift, 0.0, nullptr, false);
    EXPECT_TRUE(link.layered.empty());

    auto* object = reinterpret_cast<ZRObject*>(0x10);
    handles.Generate(display, "Walls", shift, 0.0, object, false);
    ASSERT_EQ(link.layered.size(), 1u);
    EXPECT_STREQ(link.layered[0].layer, "HandleLayer");
    ASSERT_EQ(link.handleNodes.size(), 1u);
    ZRHandleNode* node = link.handleNodes[0];
    ASSERT_EQ(node->GetNoVerts(), 2u);
    ExpectPoint(*node->GetVert(0), 2, 3, 4);
    ExpectPoint(*node->GetVert(1), 5, 6, 7);

    ZRViewInfo view;
    node->DrawHandle(&view);
    node->DrawFace(0, &view, nullptr, nullptr);
    EXPECT_EQ(link.squares, 2u);
    EXPECT_EQ(link.boxes, 0);
    node->SetPoints({ZRPoint3D(0, 0, 0)});
    node->DrawEdge(0, &view, nullptr, nullptr);
    EXPECT_EQ(link.boxes, 1);
    delete node;
}
