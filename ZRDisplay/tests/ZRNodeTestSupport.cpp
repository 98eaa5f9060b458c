// Helpers of the display tests: solid nodes built through the node-building protocol.
#include "ZRNodeTestSupport.h"

#include "ZRBaseEdge.h"
#include "ZRBaseFace.h"
#include "ZRNodeInfo.h"
#include "ZRSolidNode.h"

namespace zrdisplaytest
{

std::unique_ptr<ZRSolidNode> BuildFaceNode(const std::vector<Loop>& loops, const ZRPoint3D& normal)
{
    auto node = std::make_unique<ZRSolidNode>();
    node->BeginNode();
    std::vector<std::vector<unsigned>> indices;
    for (const Loop& loop : loops)
    {
        indices.emplace_back();
        for (const ZRPoint3D& p : loop)
            indices.back().push_back(node->AddVert(p) - 1);
    }
    node->EndVertList();
    node->BeginFaceList();
    ZRFaceInfo info(7, 0xFFFFFFFFu, &normal);
    auto* face = new ZRBaseFace(node.get(), &info);
    node->AddFace(face);
    face->BeginFace();
    for (const auto& loop : indices)
    {
        face->BeginLoop();
        for (unsigned i : loop)
            face->AddVert(i, nullptr);
        face->EndLoop();
    }
    face->EndFace();
    node->EndFaceList();
    node->BeginEdgeList();
    node->EndEdgeList();
    node->EndNode();
    return node;
}

std::unique_ptr<ZRSolidNode> BuildBoxNode(const ZRPoint3D& min, const ZRPoint3D& max)
{
    auto node = std::make_unique<ZRSolidNode>();
    node->BeginNode();
    for (unsigned c = 0; c < 8; ++c)
        node->AddVert(
            ZRPoint3D(c & 1 ? max.x : min.x, c & 2 ? max.y : min.y, c & 4 ? max.z : min.z));
    node->EndVertList();
    struct Side
    {
        unsigned v[4];
        ZRPoint3D normal;
    };
    const Side sides[] = {{{0, 2, 3, 1}, {0, 0, -1}}, {{4, 5, 7, 6}, {0, 0, 1}},
                          {{0, 1, 5, 4}, {0, -1, 0}}, {{2, 6, 7, 3}, {0, 1, 0}},
                          {{0, 4, 6, 2}, {-1, 0, 0}}, {{1, 3, 7, 5}, {1, 0, 0}}};
    node->BeginFaceList();
    unsigned key = 1;
    for (const Side& side : sides)
    {
        ZRFaceInfo info(key++, 0xFFFFFFFFu, &side.normal);
        auto* face = new ZRBaseFace(node.get(), &info);
        node->AddFace(face);
        face->BeginFace();
        face->BeginLoop();
        for (unsigned i : side.v)
            face->AddVert(i, nullptr);
        face->EndLoop();
        face->EndFace();
    }
    node->EndFaceList();
    node->BeginEdgeList();
    const unsigned edges[12][2] = {{0, 1}, {2, 3}, {4, 5}, {6, 7}, {0, 2}, {1, 3},
                                   {4, 6}, {5, 7}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};
    for (const auto& e : edges)
    {
        ZREdgeInfo info(key++, e[0], e[1], ZRBaseEdge::NoFace, ZRBaseEdge::NoFace, 0);
        node->AddEdge(new ZRBaseEdge(node.get(), &info));
    }
    node->EndEdgeList();
    node->EndNode();
    return node;
}

} // namespace zrdisplaytest
