// Scope: the solid and loose-line factories (target layer and list, the nodes, faces and
// edges they make) and point nodes without drawing.
#include "ZRSolidFactory.h"

#include "ZRBaseEdge.h"
#include "ZRBaseFace.h"
#include "ZRLooseLineFactory.h"
#include "ZRLooseLineNode.h"
#include "ZRModmat.h"
#include "ZRNodeInfo.h"
#include "ZRPlane.h"
#include "ZRPointNode.h"
#include "ZRSolidNode.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

TEST(ZRNodeFactory, LayerAndListNames)
{
    ZRSolidFactory solid(nullptr);
    ZRLooseLineFactory loose(nullptr);
    EXPECT_STREQ(solid.TargetLayer(), "DefaultLayer");
    EXPECT_STREQ(loose.TargetLayer(), "DefaultLayer");
    EXPECT_STREQ(solid.TargetList(), "SolidList");
    EXPECT_STREQ(loose.TargetList(), "LooseLineList");
    ZRBaseFactory& base = loose;
    base.SetLayer("Walls");
    EXPECT_STREQ(base.TargetLayer(), "Walls");
}

TEST(ZRNodeFactory, NodesFacesAndEdgesFromTheRecords)
{
    ZRNodeInfo info(42);
    info.m_nStippleFactor = 2;
    info.m_nStipplePattern = 0xF0F0;
    info.m_fLineWidth = 3.0f;
    info.m_cColor = ZRColor(0.1f, 0.2f, 0.3f, 0.0f);

    ZRSolidFactory solid("L");
    std::unique_ptr<ZRBaseGeoNode> node(solid.CreateNode(&info));
    ASSERT_TRUE(dynamic_cast<ZRSolidNode*>(node.get()));
    EXPECT_EQ(node->Key(), 42u);
    EXPECT_EQ(node->GetLineWidth(), 1.0f) << "a solid takes only the key";

    ZRPoint3D normal(0, 0, 1);
    ZRFaceInfo faceInfo(5, 0xFFFFFFFFu, &normal);
    std::unique_ptr<ZRBaseFace> face(solid.CreateFace(node.get(), &faceInfo));
    ASSERT_TRUE(face);
    EXPECT_EQ(face->GetNormal().z, 1.0);

    struct Case
    {
        int attribs;
        bool flag17;
    };
    for (Case c : {Case{0, false}, Case{1 | 2, false}, Case{4, true}, Case{1 | 4, true}})
    {
        std::unique_ptr<ZRBaseGeoNode> owner(solid.CreateNode(&info));
        ZREdgeInfo edgeInfo(9, 0, 1, 3, ZRBaseEdge::NoFace, c.attribs);
        std::unique_ptr<ZRBaseEdge> edge(solid.CreateEdge(owner.get(), &edgeInfo));
        EXPECT_EQ(edge->Node(), owner.get());
        EXPECT_EQ(edge->EdgeAttribs(), c.attribs);
        EXPECT_EQ(edge->Face1Idx(), 3u);
        EXPECT_FALSE(edge->IsEdgeOnEdgeInVisible());
        EXPECT_EQ(owner->IsFlag(17), c.flag17) << c.attribs;
    }

    ZRLooseLineFactory loose("L");
    std::unique_ptr<ZRBaseGeoNode> lines(loose.CreateNode(&info));
    auto* ll = dynamic_cast<ZRLooseLineNode*>(lines.get());
    ASSERT_TRUE(ll);
    EXPECT_EQ(ll->Key(), 42u);
    EXPECT_EQ(ll->GetStippleFactor(), 2);
    EXPECT_EQ(ll->GetStipplePattern(), 0xF0F0);
    EXPECT_EQ(ll->GetLineWidth(), 3.0f);
    EXPECT_FLOAT_EQ(ll->GetColor().b, 0.3f);
    EXPECT_EQ(loose.CreateFace(lines.get(), &faceInfo), nullptr);
    ZREdgeInfo edgeInfo(9, 0, 1, ZRBaseEdge::NoFace, ZRBaseEdge::NoFace, 4);
    std::unique_ptr<ZRBaseEdge> edge(loose.CreateEdge(lines.get(), &edgeInfo));
    EXPECT_TRUE(lines->IsFlag(17));
}

TEST(ZRPointNode, RecordsMatricesAndPlaneQueries)
{
    ZRNodeInfo info(42);
    ZRPointNode fromRecord(&info);
    EXPECT_EQ(fromRecord.Key(), 0xFFFFFFFFu);
    EXPECT_EQ(fromRecord.GetPoint().x, 0.0);
    EXPECT_EQ(fromRecord.GetPoint().z, 0.0);

    ZRModmat shift(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 10, 20, 30, 1);
    ZRPointNode placed(7, shift, ZRPoint3D(1, 2, 3));
    EXPECT_EQ(placed.Key(), 7u);
    EXPECT_EQ(placed.GetPoint().x, 11.0);
    EXPECT_EQ(placed.GetPoint().z, 33.0);
    placed.SetPoint(ZRPoint3D(1, 2, 3));
    EXPECT_EQ(placed.GetPoint().x, 1.0) << "no matrix applied";

    placed.SetColor(ZRColor(1.0f, 0.0f, 0.0f, 0.0f));
    ZRPointNode copy(placed);
    EXPECT_EQ(copy.Key(), 7u);
    EXPECT_EQ(copy.GetPoint().y, 2.0);
    EXPECT_EQ(copy.GetColor().g, 0.0f);

    ZRPlane plane(ZRPoint3D(0, 0, 1), 0.0);
    ZRPoint3D out(5, 5, 5);
    EXPECT_EQ(placed.Contain(plane), 0);
    EXPECT_EQ(placed.GetMaxDist(plane, out, true), 0.0);
    EXPECT_EQ(placed.GetMinDist(plane, out, true), 0.0);
}
