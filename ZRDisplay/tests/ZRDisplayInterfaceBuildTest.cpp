// Scope: building nodes through the display interface: vertices declared and used, faces and
// edges through the factory, filing into layers, transforms and the edge-on-edge marks that
// placed solids share and give back when one is deleted.
#include "ZRDisplayInterface.h"

#include "ZRBaseEdge.h"
#include "ZRBaseFace.h"
#include "ZRLooseLineNode.h"
#include "ZRNodeInfo.h"
#include "ZRNodeList.h"
#include "ZRSolidNode.h"
#include "ZRTransformNode.h"

#include <gtest/gtest.h>

namespace
{

constexpr unsigned kNone = 0xFFFFFFFFu;

class BuildTest : public ::testing::Test
{
protected:
    void SetUp() override { di.GLInitialize(); }

    // A unit square face at height z, with its four edges marked with attribute attribs.
    ZRSolidNode* Square(double x0, int attribs)
    {
        auto* node = static_cast<ZRSolidNode*>(di.GLBeginSolid(9, nullptr, false));
        di.GLBeginVertList();
        const double xs[] = {x0, x0 + 1, x0 + 1, x0};
        const double ys[] = {0, 0, 1, 1};
        for (unsigned i = 0; i < 4; ++i)
            di.GLAddVertex(ZRPoint3D(xs[i], ys[i], 0), i, nullptr);
        di.GLEndVertList();
        di.GLBeginFaceList();
        const ZRPoint3D up(0, 0, 1);
        ZRFaceInfo face(1, kNone, &up);
        di.GLBeginFace(&face);
        di.GLBeginLoop();
        for (unsigned i = 0; i < 4; ++i)
            di.GLAddVertex(i, nullptr);
        di.GLEndLoop();
        di.GLEndFace();
        di.GLEndFaceList();
        di.GLBeginEdgeList();
        for (unsigned i = 0; i < 4; ++i)
        {
            ZREdgeInfo edge(i, i, (i + 1) % 4, 0, kNone, attribs);
            di.GLAddEdge(&edge);
        }
        di.GLEndEdgeList();
        di.GLEndSolid();
        return node;
    }

    static ZRBaseEdge* Edge(ZRSolidNode* node, unsigned i)
    {
        unsigned n = 0;
        ZRBaseEdge** edges = node->GetEdgeArray(n);
        return i < n ? edges[i] : nullptr;
    }

    ZRDisplayInterface di;
};

TEST_F(BuildTest, VerticesAreAppendedOnlyWhenTheIndexNamesNone)
{
    ZRBaseGeoNode* node = di.GLBeginSolid(3, nullptr, false);
    ASSERT_NE(nullptr, node);
    di.GLBeginVertList();
    di.GLAddVertex(ZRPoint3D(0, 0, 0), 0, nullptr);
    di.GLAddVertex(ZRPoint3D(1, 0, 0), 1, nullptr);
    // Index 0 exists already: p is not appended.
    di.GLAddVertex(ZRPoint3D(7, 7, 7), 0, nullptr);
    di.GLEndVertList();
    di.GLBeginFaceList();
    const ZRPoint3D up(0, 0, 1);
    ZRFaceInfo info(4, kNone, &up);
    di.GLBeginFace(&info);
    ZRBaseFace* face = di.GetCurrentFace();
    ASSERT_NE(nullptr, face);
    di.GLBeginLoop();
    di.GLAddVertex(0u, nullptr);
    di.GLAddVertex(1u, nullptr);
    // Declared and used at once: appended as vertex 2, the count before the call.
    di.GLAddVertex(ZRPoint3D(0, 1, 0), kNone, nullptr);
    // Out of range: ignored.
    di.GLAddVertex(9u, nullptr);
    di.GLAddVertex(kNone, nullptr);
    di.GLEndLoop();
    di.GLEndFace();
    EXPECT_EQ(nullptr, di.GetCurrentFace());
    di.GLEndFaceList();
    di.GLBeginEdgeList();
    di.GLEndEdgeList();
    di.GLEndSolid();
    EXPECT_EQ(nullptr, di.GetCurrentNode());
    EXPECT_EQ(nullptr, di.GetCurrentFactory());

    ASSERT_EQ(3u, node->GetNoVerts());
    EXPECT_EQ(1.0, node->GetVert(2)->y);
    EXPECT_EQ(0.0, node->GetVert(0)->x);
    ASSERT_EQ(1u, node->GetNoFaces());
    EXPECT_NEAR(0.5, node->GetFace(0)->GetArea(), 1e-12);
    delete node;
}

TEST_F(BuildTest, EdgesNeedANodeAndBothVertices)
{
    ZREdgeInfo orphan(1, 0, 1, kNone, kNone, 0);
    di.GLAddEdge(&orphan); // no node: nothing, no crash
    auto* node = static_cast<ZRSolidNode*>(di.GLBeginSolid(3, nullptr, false));
    di.GLBeginVertList();
    di.GLAddVertex(ZRPoint3D(0, 0, 0), 0, nullptr);
    di.GLAddVertex(ZRPoint3D(1, 0, 0), 1, nullptr);
    di.GLEndVertList();
    di.GLBeginFaceList();
    di.GLEndFaceList();
    di.GLBeginEdgeList();
    ZREdgeInfo noStart(1, kNone, 1, kNone, kNone, 0), noEnd(2, 0, kNone, kNone, kNone, 0);
    ZREdgeInfo good(3, 0, 1, kNone, kNone, 0);
    di.GLAddEdge(&noStart);
    di.GLAddEdge(&noEnd);
    di.GLAddEdge(&good);
    di.GLEndEdgeList();
    di.GLEndSolid();
    unsigned n = 0;
    node->GetEdgeArray(n);
    EXPECT_EQ(1u, n);
    delete node;
}

TEST_F(BuildTest, NodesAreFiledInTheFactorysLayer)
{
    ZRNodeInfo info(5);
    ZRBaseGeoNode* lines = di.GLBeginLooseLines(&info, "Lines", true);
    ASSERT_NE(nullptr, dynamic_cast<ZRLooseLineNode*>(lines));
    // Loose lines have no faces.
    di.GLBeginFaceList();
    ZRFaceInfo face;
    di.GLBeginFace(&face);
    EXPECT_EQ(nullptr, di.GetCurrentFace());
    di.GLEndFaceList();
    di.GLEndLooseLines();
    ZRNodeList* layer = di.GetLayer("Lines");
    ASSERT_NE(nullptr, layer);
    EXPECT_EQ(1u, layer->size());
    EXPECT_EQ(nullptr, di.GetLayer("Nothing"));
    di.GLInitFaceFlags("Nothing");
    EXPECT_EQ(nullptr, di.GLBeginPoints());
}

TEST_F(BuildTest, TransformsGoToTheDefaultLayerForANullName)
{
    di.GetDispListMap().DeleteAll();
    ZRSolidNode* node = Square(0, 0);
    ZRBaseNode* placed =
        di.GLCreateTransform(1, ZRModmat(), 0.0, node, nullptr, ZRColor(), nullptr);
    ASSERT_NE(nullptr, placed);
    ZRNodeList* layer = di.GetLayer("DefaultLayer");
    ASSERT_NE(nullptr, layer);
    EXPECT_EQ(placed, *layer->begin());
    di.GLDeleteNode(placed);
    EXPECT_TRUE(layer->empty());
}

TEST_F(BuildTest, SharedEdgesHideOnBothSolidsUntilOneIsDeleted)
{
    // Two unit squares side by side: the edge x = 1 is shared.
    ZRSolidNode* left = Square(0, 4);
    ZRSolidNode* right = Square(1, 4);
    ASSERT_TRUE(left->IsFlag(17));
    ZRBaseNode* a = di.GLCreateTransform(1, ZRModmat(), 0.0, left, nullptr, ZRColor(), "L");
    ZRBaseNode* b = di.GLCreateTransform(2, ZRModmat(), 0.0, right, nullptr, ZRColor(), "L");
    ASSERT_TRUE(b->IsFlag(17));
    // Edge 1 of the left square runs (1,0)-(1,1); edge 3 of the right one (1,1)-(1,0).
    EXPECT_TRUE(Edge(left, 1)->IsEdgeOnEdgeInVisible());
    EXPECT_TRUE(Edge(right, 3)->IsEdgeOnEdgeInVisible());
    EXPECT_FALSE(Edge(left, 0)->IsEdgeOnEdgeInVisible());
    di.GLDeleteNode(a);
    EXPECT_FALSE(Edge(right, 3)->IsEdgeOnEdgeInVisible());
    di.GLDeleteNode(b);
}

} // namespace
