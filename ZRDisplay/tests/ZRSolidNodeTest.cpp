// Solid nodes: face and edge lists from the build buffers, display-list clean-up, coincident
// edges and the vertex arrays for shaders.
#include "ZRSolidNode.h"

#include "ZRBaseEdge.h"
#include "ZRBaseFace.h"
#include "ZRGLGarbageCollector.h"
#include "ZRNodeInfo.h"
#include "ZRNodeTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{

// A solid whose display lists were recorded (as the drawing code would have done).
class RecordedSolid : public ZRSolidNode
{
public:
    void Record(unsigned faceList, unsigned edgeList)
    {
        m_nFaceList = faceList;
        m_nEdgeList = edgeList;
        m_bFaceListValid = m_bEdgeListValid = true;
    }
    bool FaceListValid() const { return m_bFaceListValid; }
    bool EdgeListValid() const { return m_bEdgeListValid; }
    unsigned FaceList() const { return m_nFaceList; }
    unsigned EdgeList() const { return m_nEdgeList; }
};

TEST(ZRSolidNode, DeleteGLCallListQueuesBothLists)
{
    s_vDisplaylistsToDelete.clear();
    RecordedSolid node;
    node.Record(11, 12);
    node.DeleteGLCallList();
    ASSERT_EQ(s_vDisplaylistsToDelete.size(), 2u);
    EXPECT_EQ(s_vDisplaylistsToDelete[0], 11u);
    EXPECT_EQ(s_vDisplaylistsToDelete[1], 12u);
    EXPECT_FALSE(node.FaceListValid());
    EXPECT_FALSE(node.EdgeListValid());
    EXPECT_EQ(node.FaceList(), 0u);
    EXPECT_EQ(node.EdgeList(), 0u);
    // Nothing left to queue the second time; a list name of 0 is never queued.
    node.DeleteGLCallList();
    node.Record(0, 13);
    node.DeleteGLCallList();
    ASSERT_EQ(s_vDisplaylistsToDelete.size(), 3u);
    EXPECT_EQ(s_vDisplaylistsToDelete[2], 13u);
    s_vDisplaylistsToDelete.clear();
}

TEST(ZRSolidNode, BuildProtocolFillsFacesEdgesAndArrays)
{
    ZRNodeInfo info(77);
    ZRSolidNode node(&info);
    node.BeginNode();
    node.AddVert(ZRPoint3D(0, 0, 0));
    node.AddVert(ZRPoint3D(1, 0, 0));
    node.AddVert(ZRPoint3D(0, 1, 0));
    node.EndVertList();
    node.BeginFaceList();
    ZRPoint3D up(0, 0, 1);
    ZRFaceInfo faceInfo(3, 0xFFFFFFFFu, &up);
    auto* face = new ZRBaseFace(&node, &faceInfo);
    node.AddFace(face);
    face->BeginFace();
    face->BeginLoop();
    for (unsigned i = 0; i < 3; ++i)
        face->AddVert(i, nullptr);
    face->EndLoop();
    face->EndFace();
    node.EndFaceList();
    node.BeginEdgeList();
    for (unsigned i = 0; i < 3; ++i)
    {
        ZREdgeInfo edgeInfo(i, i, (i + 1) % 3, 0, ZRBaseEdge::NoFace, i == 2 ? 2 : 0);
        node.AddEdge(new ZRBaseEdge(&node, &edgeInfo));
    }
    node.EndEdgeList();
    node.EndNode();

    EXPECT_EQ(node.Key(), 77u);
    unsigned faces = 0, edges = 0;
    ZRBaseFace** faceArray = node.GetFaceArray(faces);
    ZRBaseEdge** edgeArray = node.GetEdgeArray(edges);
    ASSERT_EQ(faces, 1u);
    ASSERT_EQ(edges, 3u);
    EXPECT_EQ(faceArray[0], face);
    EXPECT_EQ(node.GetNoFaces(), 1u);
    EXPECT_EQ(node.GetFace(1), nullptr);
    EXPECT_TRUE(edgeArray[2]->IsProfileEdge());
    EXPECT_EQ(edgeArray[1]->Vert2().y, 1.0);
    EXPECT_EQ(node.GetNoNormals(), 0u);
    EXPECT_EQ(node.GetNormArr(), nullptr);
    EXPECT_NEAR(face->GetArea(), 0.5, 1e-12);
}

TEST(ZRSolidNode, EdgeOnEdgeMarksCoincidentEdgesInEitherDirection)
{
    auto build = [](ZRSolidNode& node, ZRPoint3D a, ZRPoint3D b, int attribs)
    {
        node.BeginNode();
        node.AddVert(a);
        node.AddVert(b);
        node.EndVertList();
        node.BeginEdgeList();
        ZREdgeInfo info(0, 0, 1, ZRBaseEdge::NoFace, ZRBaseEdge::NoFace, attribs);
        node.AddEdge(new ZRBaseEdge(&node, &info));
        node.EndEdgeList();
        node.EndNode();
    };
    ZRSolidNode first, second, third;
    build(first, ZRPoint3D(0, 0, 0), ZRPoint3D(5, 0, 0), 4);
    build(second, ZRPoint3D(5, 0, 1e-4), ZRPoint3D(0, 0, 0), 4);
    build(third, ZRPoint3D(0, 0, 0), ZRPoint3D(5, 0, 0), 0);
    unsigned n = 0;
    first.UpdateEdgeOnEdge(nullptr, &third, nullptr, true);
    EXPECT_FALSE(first.GetEdgeArray(n)[0]->IsEdgeOnEdgeInVisible());
    first.UpdateEdgeOnEdge(nullptr, &second, nullptr, true);
    EXPECT_TRUE(first.GetEdgeArray(n)[0]->IsEdgeOnEdgeInVisible());
    EXPECT_TRUE(second.GetEdgeArray(n)[0]->IsEdgeOnEdgeInVisible());
    first.UpdateEdgeOnEdge(nullptr, &second, nullptr, false);
    EXPECT_FALSE(second.GetEdgeArray(n)[0]->IsEdgeOnEdgeInVisible());
}

TEST(ZRSolidNode, ShaderArraysListEveryTriangleVertex)
{
    std::vector<ZRPoint3D> square{{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {0, 1, 0}};
    auto node = zrdisplaytest::BuildFaceNode({square}, ZRPoint3D(0, 0, 1));
    std::vector<unsigned> indices{99};
    std::vector<float> vertices{9.0f}, normals{9.0f};
    node->GetVNArrays(indices, vertices, normals);
    // Two independent triangles: six facet vertices, emptied arrays refilled.
    ASSERT_EQ(indices.size(), 6u);
    ASSERT_EQ(vertices.size(), 18u);
    ASSERT_EQ(normals.size(), 18u);
    for (unsigned i = 0; i < 6; ++i)
        EXPECT_EQ(indices[i], i);
    double area = 0;
    for (int t = 0; t < 2; ++t)
    {
        const float* v = &vertices[t * 9];
        area += 0.5 * std::fabs((v[3] - v[0]) * (v[7] - v[1]) - (v[6] - v[0]) * (v[4] - v[1]));
    }
    EXPECT_NEAR(area, 2.0, 1e-6);
    std::vector<float> only;
    node->GetVArray(only);
    EXPECT_EQ(only, vertices);
}

} // namespace
