// Scope: loose-line nodes: lines from the build buffers, no faces, colour and stipple, and
// copies that own their lines.
#include "ZRLooseLineNode.h"

#include "ZRBaseEdge.h"
#include "ZRNodeInfo.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{

std::unique_ptr<ZRLooseLineNode> TwoLines()
{
    auto node = std::make_unique<ZRLooseLineNode>();
    node->BeginNode();
    node->AddVert(ZRPoint3D(0, 0, 0));
    node->AddVert(ZRPoint3D(1, 0, 0));
    node->AddVert(ZRPoint3D(1, 1, 0));
    node->EndVertList();
    node->BeginEdgeList();
    for (unsigned i = 0; i < 2; ++i)
    {
        ZREdgeInfo info(i, i, i + 1, ZRBaseEdge::NoFace, ZRBaseEdge::NoFace, 0);
        node->AddEdge(new ZRBaseEdge(node.get(), &info));
    }
    node->EndEdgeList();
    node->EndNode();
    return node;
}

TEST(ZRLooseLineNode, LinesButNoFaces)
{
    auto node = TwoLines();
    unsigned count = 99;
    EXPECT_EQ(node->GetFaceArray(count), nullptr);
    EXPECT_EQ(count, 0u);
    ZRBaseEdge** edges = node->GetEdgeArray(count);
    ASSERT_EQ(count, 2u);
    EXPECT_EQ(edges[1]->Vert2Idx(), 2u);
    EXPECT_EQ(node->GetNoFaces(), 0u);
    ZRPoint3D n;
    EXPECT_FALSE(node->GetFaceNormal(0, n));
    EXPECT_FALSE(node->GetFaceOrigin(0, n));
}

TEST(ZRLooseLineNode, RecordColourAndStipple)
{
    ZRNodeInfo info(9);
    info.m_nStippleFactor = 2;
    info.m_nStipplePattern = 0xF0F0;
    info.m_fLineWidth = 1.5f;
    info.m_cColor = ZRColor(0.5f, 0.5f, 0.0f, 0.0f);
    ZRLooseLineNode node(&info);
    EXPECT_EQ(node.Key(), 9u);
    EXPECT_EQ(node.GetStippleFactor(), 2);
    EXPECT_EQ(node.GetStipplePattern(), 0xF0F0);
    EXPECT_EQ(node.GetLineWidth(), 1.5f);
    node.SetColor(ZRColor(0.0f, 1.0f, 0.0f, 0.0f));
    EXPECT_EQ(node.GetColor().g, 1.0f);
    EXPECT_EQ(node.GetLineColor(), ZRColor()) << "the geometry's line colour is not the own one";
    node.SetLineStyleStipple(0, 0);
    EXPECT_EQ(node.GetStippleFactor(), 0);
    ZRLooseLineNode plain;
    EXPECT_EQ(plain.GetColor(), ZRCOLOR_BLACK);
}

TEST(ZRLooseLineNode, ACopyOwnsItsLines)
{
    auto node = TwoLines();
    node->SetLineStyleStipple(3, 0xAAAA);
    ZRLooseLineNode copy(*node);
    node.reset();
    unsigned count = 0;
    ZRBaseEdge** edges = copy.GetEdgeArray(count);
    ASSERT_EQ(count, 2u);
    EXPECT_EQ(edges[0]->Node(), &copy);
    EXPECT_EQ(copy.GetStipplePattern(), 0xAAAA);
    ZRLooseLineNode assigned;
    assigned = copy;
    EXPECT_EQ(assigned.GetEdgeArray(count)[1]->Node(), &assigned);
}

} // namespace
