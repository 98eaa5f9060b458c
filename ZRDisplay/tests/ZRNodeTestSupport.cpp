// Helpers of the display tests: solid nodes built through the node-building protocol.
#include "ZRNodeTestSupport.h"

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

} // namespace zrdisplaytest
