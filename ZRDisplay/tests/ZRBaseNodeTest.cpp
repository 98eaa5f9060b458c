// Node base and edges: flags, view filter, reference counts, edge attributes and silhouettes.
#include "ZRBaseNode.h"

#include "ZRBaseEdge.h"
#include "ZRNodeInfo.h"
#include "ZRSolidNode.h"

#include <gtest/gtest.h>

namespace
{

TEST(ZRBaseNode, NewNodeHasNoFlagsAndNoViewFilter)
{
    ZRSolidNode node;
    EXPECT_EQ(node.GetFlags(), 0);
    EXPECT_EQ(node.ViewFilter(), 0);
    for (long bit = -40; bit < 70; ++bit)
        EXPECT_FALSE(node.IsFlag(bit)) << bit;
    EXPECT_EQ(node.Key(), 0xFFFFFFFFu);
}

TEST(ZRBaseNode, BitNumbersWrapAtThirtyTwo)
{
    ZRSolidNode node;
    node.SetFlag(35, true);
    EXPECT_TRUE(node.IsFlag(3));
    EXPECT_EQ(node.GetFlags(), 8);
    node.SetFlag(31, true);
    EXPECT_TRUE(node.IsFlag(63));
    node.SetFlag(3, false);
    EXPECT_FALSE(node.IsFlag(35));
    EXPECT_TRUE(node.IsFlag(31));
}

TEST(ZRBaseNode, ReleaseNeverDeletes)
{
    ZRSolidNode node;
    EXPECT_EQ(node.RefCount(), 0);
    EXPECT_EQ(node.AddRef(), 1);
    EXPECT_EQ(node.Release(), 0);
    // The node is still there: deleting it is the holder's duty.
    node.SetKey(5);
    EXPECT_EQ(node.Key(), 5u);
    EXPECT_EQ(node.SetKey(9), 5u);
}

TEST(ZRBaseNode, FadeHooksReportFinishedAndOpaque)
{
    ZRSolidNode node;
    double fade = 0, opacity = 0;
    node.GetTransparencyAlpha(fade, opacity);
    EXPECT_EQ(fade, 1.0);
    EXPECT_EQ(opacity, 1.0);
    fade = opacity = 0;
    node.GetAlphaHideUnhide(fade, opacity);
    EXPECT_EQ(fade, 1.0);
    EXPECT_EQ(opacity, 1.0);
    EXPECT_TRUE(node.IsFinishedAutoHideWalls());
    EXPECT_TRUE(node.IsFinishedHideUnhide());
}

TEST(ZRBaseEdge, EdgeOnEdgeAttributeMarksTheNode)
{
    ZRSolidNode node;
    ZREdgeInfo plain(1, 0, 1, ZRBaseEdge::NoFace, ZRBaseEdge::NoFace, 1 | 2);
    ZRBaseEdge first(&node, &plain);
    EXPECT_FALSE(node.IsFlag(17));
    ZREdgeInfo onEdge(2, 0, 1, 3, ZRBaseEdge::NoFace, 4);
    ZRBaseEdge second(&node, &onEdge);
    EXPECT_TRUE(node.IsFlag(17));
    EXPECT_EQ(second.Key(), 2u);
    EXPECT_TRUE(second.BelongsToFace(3));
    EXPECT_TRUE(second.BelongsToFace(ZRBaseEdge::NoFace));
    EXPECT_FALSE(second.BelongsToFace(0));

    ZRSolidNode other;
    ZRBaseEdge later(&other, &plain);
    later.SetEdgeAttribs(4);
    EXPECT_TRUE(other.IsFlag(17));
}

TEST(ZRBaseEdge, AttributeBitsAndSilhouette)
{
    ZRSolidNode node;
    ZRBaseEdge edge(&node, nullptr);
    EXPECT_TRUE(edge.IsVisibleEdge());
    EXPECT_TRUE(edge.IsHardEdge());
    EXPECT_FALSE(edge.IsEdgeOnEdgeInVisible());
    edge.SetProfileEdge();
    edge.SetInVisibleEdge();
    EXPECT_EQ(edge.EdgeAttribs(), 3);
    EXPECT_TRUE(edge.IsProfileEdge());
    EXPECT_TRUE(edge.IsInvisibleEdge());
    // Without an instance every edge is a silhouette and drawn, whatever its bits.
    EXPECT_TRUE(edge.IsEdgeSilhoutte(nullptr, nullptr));
    EXPECT_TRUE(edge.IsDrawn(nullptr, nullptr));
    edge.ClearProfileEdge();
    edge.ClearInVisibleEdge();
    EXPECT_EQ(edge.EdgeAttribs(), 0);
}

} // namespace
