// Geometry nodes: the build buffers, extents, containment and distances against planes.
#include "ZRBaseGeoNode.h"

#include "ZRNodeInfo.h"
#include "ZRPlane.h"
#include "ZRSolidNode.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <memory>

namespace
{

// A unit box at (10, 10, 10) .. (11, 11, 11) built through the protocol.
std::unique_ptr<ZRSolidNode> BoxNode()
{
    auto node = std::make_unique<ZRSolidNode>();
    node->BeginNode();
    for (int i = 0; i < 8; ++i)
        node->AddVert(ZRPoint3D(10 + (i & 1), 10 + ((i >> 1) & 1), 10 + ((i >> 2) & 1)));
    node->EndVertList();
    node->EndNode();
    return node;
}

TEST(ZRBaseGeoNode, AddVertCountsTheBuffer)
{
    ZRSolidNode node;
    node.BeginNode();
    EXPECT_EQ(node.AddVert(ZRPoint3D(1, 2, 3)), 1u);
    EXPECT_EQ(node.AddVert(ZRPoint3D(4, 5, 6)), 2u);
    ZRPoint3D* p = nullptr;
    EXPECT_EQ(node.GetVertIndex(1, &p), 1u);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->x, 4.0);
    EXPECT_EQ(node.GetVertIndex(2, &p), 0xFFFFFFFFu);
    EXPECT_EQ(node.GetVertIndex(0, nullptr), 0u);
    node.EndVertList();
    node.EndNode();
    EXPECT_EQ(node.GetNoVerts(), 2u);
    EXPECT_EQ(node.GetVert(1)->z, 6.0);
    // The buffer is empty again for the next node.
    ZRSolidNode next;
    next.BeginNode();
    EXPECT_EQ(next.AddVert(ZRPoint3D()), 1u);
    next.EndNode();
}

TEST(ZRBaseGeoNode, ExtentsGrowByTheVertices)
{
    auto node = BoxNode();
    ZRCube box = node->Extents();
    EXPECT_EQ(box.min.x, 10.0);
    EXPECT_EQ(box.max.z, 11.0);
    node->ResetExtents();
    EXPECT_FALSE(node->Extents().IsSet());
}

TEST(ZRBaseGeoNode, ContainClassifiesAgainstAPlane)
{
    auto node = BoxNode();
    struct Case
    {
        ZRPlane plane;
        int expected;
    } cases[] = {
        {ZRPlane(1, 0, 0, 0), 1},     // all on the positive side
        {ZRPlane(1, 0, 0, -10), 1},   // one face on the plane, the rest positive
        {ZRPlane(-1, 0, 0, 0), -1},   // all negative
        {ZRPlane(1, 0, 0, -10.5), 0}, // both sides
        {ZRPlane(1, 1, 1, -30), 1},   // only the corner (10, 10, 10) on the plane
    };
    for (const Case& c : cases)
        EXPECT_EQ(node->Contain(c.plane), c.expected) << c.plane.Depth();
    ZRSolidNode empty;
    EXPECT_EQ(empty.Contain(ZRPlane(1, 0, 0, 0)), 0);
    // All vertices on the plane.
    ZRSolidNode flat;
    flat.BeginNode();
    flat.AddVert(ZRPoint3D(1, 2, 0));
    flat.AddVert(ZRPoint3D(3, 4, 0));
    flat.EndNode();
    EXPECT_EQ(flat.Contain(ZRPlane(0, 0, 1, 0)), 0);
}

TEST(ZRBaseGeoNode, DistancesAndTheirFallbacks)
{
    auto node = BoxNode();
    ZRPlane plane(1, 0, 0, -10.75);
    ZRPoint3D at;
    EXPECT_DOUBLE_EQ(node->GetMaxDist(plane, at, false), 0.25);
    EXPECT_EQ(at.x, 11.0);
    EXPECT_DOUBLE_EQ(node->GetMinDist(plane, at, false), -0.75);
    EXPECT_EQ(at.x, 10.0);
    EXPECT_DOUBLE_EQ(node->GetMaxDist(plane, at, true), 0.75);
    EXPECT_DOUBLE_EQ(node->GetMinDist(plane, at, true), 0.25);
    // The first vertex wins ties: strictly greater or smaller distances replace it.
    EXPECT_EQ(node->GetMaxDist(ZRPlane(0, 0, 0, 1), at, false), 1.0);
    EXPECT_EQ(at.x, 10.0);
    EXPECT_EQ(at.y, 10.0);

    const ZRPoint3D marker(7, 7, 7);
    ZRSolidNode empty;
    at = marker;
    EXPECT_EQ(empty.GetMaxDist(plane, at, true), 0.0);
    EXPECT_EQ(empty.GetMinDist(plane, at, true), DBL_MAX);
    EXPECT_EQ(empty.GetMinDist(plane, at, true), 1.7976931348623157e308);
    EXPECT_EQ(at.x, 7.0);

    node->SetFlag(3, true);
    EXPECT_EQ(node->GetMaxDist(plane, at, false), 0.0);
    EXPECT_EQ(node->GetMinDist(plane, at, false), DBL_MAX);
    EXPECT_EQ(at.x, 7.0);
}

TEST(ZRBaseGeoNode, CopyFromPointerTakesGeometryNotState)
{
    ZRNodeInfo info(42);
    ZRSolidNode source(&info);
    source.BeginNode();
    source.AddVert(ZRPoint3D(1, 1, 1));
    source.EndVertList();
    source.EndNode();
    source.SetFlag(16, true);
    source.SetViewFilter(3);
    source.AddRef();
    source.SetLineWidth(2.5f);
    ZRSolidNode copy(&source);
    EXPECT_EQ(copy.Key(), 42u);
    EXPECT_EQ(copy.ViewFilter(), 3);
    EXPECT_EQ(copy.GetFlags(), 0);
    EXPECT_EQ(copy.RefCount(), 0);
    EXPECT_EQ(copy.GetLineWidth(), 2.5f);
    ASSERT_EQ(copy.GetNoVerts(), 1u);
    EXPECT_NE(copy.GetVertArr(), source.GetVertArr());
    EXPECT_EQ(copy.Extents().max.x, 1.0);
}

} // namespace
