// The node-building protocol of the display interface: nodes, vertices, faces, loops and
// edges through the current factory, placing nodes in layers and removing them.
#include "ZRDisplayInterface.h"

#include "GMath.h"
#include "GeoBuildBuffers.h"
#include "ZRBaseEdge.h"
#include "ZRBaseFace.h"
#include "ZRBaseGeoNode.h"
#include "ZREnumerator.h"
#include "ZRNodeInfo.h"
#include "ZRNodeList.h"
#include "ZRSolidNode.h"
#include "ZRTransformNode.h"

namespace
{
constexpr unsigned kNoIndex = 0xFFFFFFFFu;

unsigned BufferedVertexCount()
{
    return zrdisplay::GeoBuildBuffers::Get().vertices.Count();
}
} // namespace

ZRBaseGeoNode* ZRDisplayInterface::GLBeginNewGeoNode(ZRBaseFactory* factory, ZRNodeInfo* info,
                                                     bool addToLayer)
{
    m_pCurrentFactory = factory;
    m_pCurrentFace = nullptr;
    m_pCurrentNode = factory != nullptr ? factory->CreateNode(info) : nullptr;
    if (m_pCurrentNode == nullptr)
        return nullptr;
    m_pCurrentNode->BeginNode();
    if (addToLayer)
        m_cLayers.AddtoLayer(m_pCurrentNode, factory->TargetLayer());
    return m_pCurrentNode;
}

void ZRDisplayInterface::GLEndNewGeoNode()
{
    if (m_pCurrentNode != nullptr)
        m_pCurrentNode->EndNode();
    m_pCurrentFactory = nullptr;
    m_pCurrentNode = nullptr;
    m_pCurrentFace = nullptr;
}

ZRBaseGeoNode* ZRDisplayInterface::GLBeginSolid(unsigned key, const char* layer, bool addToLayer)
{
    m_cSolidFactory.SetLayer(layer);
    ZRNodeInfo info(key);
    return GLBeginNewGeoNode(&m_cSolidFactory, &info, addToLayer);
}

ZRBaseGeoNode* ZRDisplayInterface::GLBeginLooseLines(ZRNodeInfo* info, const char* layer,
                                                     bool addToLayer)
{
    m_cLooseLineFactory.SetLayer(layer);
    return GLBeginNewGeoNode(&m_cLooseLineFactory, info, addToLayer);
}

void ZRDisplayInterface::GLBeginVertList()
{
    if (m_pCurrentNode != nullptr)
        m_pCurrentNode->BeginVertList();
}

void ZRDisplayInterface::GLEndVertList()
{
    if (m_pCurrentNode != nullptr)
        m_pCurrentNode->EndVertList();
}

void ZRDisplayInterface::GLBeginFaceList()
{
    if (m_pCurrentNode != nullptr)
        m_pCurrentNode->BeginFaceList();
}

void ZRDisplayInterface::GLEndFaceList()
{
    if (m_pCurrentNode != nullptr)
        m_pCurrentNode->EndFaceList();
}

void ZRDisplayInterface::GLBeginEdgeList()
{
    if (m_pCurrentNode != nullptr)
        m_pCurrentNode->BeginEdgeList();
}

void ZRDisplayInterface::GLEndEdgeList()
{
    if (m_pCurrentNode != nullptr)
        m_pCurrentNode->EndEdgeList();
}

void ZRDisplayInterface::GLAddVertex(const ZRPoint3D& p, unsigned index, ZRFacetVertInfo* info)
{
    if (m_pCurrentNode == nullptr)
        return;
    if (index == kNoIndex || index >= BufferedVertexCount())
        index = m_pCurrentNode->AddVert(p) - 1;
    if (m_pCurrentFace != nullptr)
        m_pCurrentFace->AddVert(index, info);
}

void ZRDisplayInterface::GLAddVertex(unsigned index, ZRFacetVertInfo* info)
{
    if (m_pCurrentFace != nullptr && index != kNoIndex && index < BufferedVertexCount())
        m_pCurrentFace->AddVert(index, info);
}

void ZRDisplayInterface::GLBeginFace(ZRFaceInfo* info)
{
    if (m_pCurrentNode == nullptr || m_pCurrentFactory == nullptr)
        return;
    m_pCurrentFace = m_pCurrentFactory->CreateFace(m_pCurrentNode, info);
    if (m_pCurrentFace == nullptr)
        return;
    m_pCurrentNode->AddFace(m_pCurrentFace);
    m_pCurrentFace->BeginFace();
}

void ZRDisplayInterface::GLEndFace()
{
    if (m_pCurrentFace != nullptr)
        m_pCurrentFace->EndFace();
    m_pCurrentFace = nullptr;
}

void ZRDisplayInterface::GLBeginLoop()
{
    if (m_pCurrentFace != nullptr)
        m_pCurrentFace->BeginLoop();
}

void ZRDisplayInterface::GLEndLoop()
{
    if (m_pCurrentFace != nullptr)
        m_pCurrentFace->EndLoop();
}

void ZRDisplayInterface::GLAddEdge(ZREdgeInfo* info)
{
    if (m_pCurrentNode == nullptr || m_pCurrentFactory == nullptr || info == nullptr ||
        info->m_nVert1 == kNoIndex || info->m_nVert2 == kNoIndex)
        return;
    if (ZRBaseEdge* edge = m_pCurrentFactory->CreateEdge(m_pCurrentNode, info))
        m_pCurrentNode->AddEdge(edge);
}

// --- Layers

ZRBaseNode* ZRDisplayInterface::GLCreateTransform(unsigned key, const ZRModmat& matrix,
                                                  double offset, ZRBaseReferencedNode* geometry,
                                                  ZRMaterial* material, const ZRColor& color,
                                                  const char* layer)
{
    auto* node = new ZRTransformNode(key, matrix, offset, geometry, material, color);
    m_cLayers.AddtoLayer(node, layer != nullptr ? layer : ZRDispListMap::DEFLAYER_NAME);
    SetAllBmpDirtyFlags(true, true);
    if (node->IsFlag(17))
        GLUpdateForEdgeOnEdgeFlag(node, true);
    return node;
}

void ZRDisplayInterface::GLAddToLayer(ZRBaseNode* node, const char* layer)
{
    m_cLayers.AddtoLayer(node, layer);
}

ZRNodeList* ZRDisplayInterface::GetLayer(const char* layer) const
{
    return m_cLayers.GetLayer(layer);
}

void ZRDisplayInterface::GLInitFaceFlags(const char* layer)
{
    if (ZRNodeList* list = m_cLayers.GetLayer(layer))
        list->InitFaceFlags();
}

void ZRDisplayInterface::GLDeleteNode(ZRBaseNode* node)
{
    if (node == nullptr)
        return;
    if (node->IsFlag(17))
        GLUpdateForEdgeOnEdgeFlag(node, false);
    node->DeleteGLCallList();
    m_cLayers.DeleteFromLayer(node);
    SetAllSceneDirtyFlags(true);
    SetAllBmpDirtyFlags(true, true);
}

void ZRDisplayInterface::GLUpdateForEdgeOnEdgeFlag(ZRBaseNode* node, bool on)
{
    auto* placed = dynamic_cast<ZRTransformNode*>(node);
    if (placed == nullptr)
        return;
    auto* own = dynamic_cast<ZRSolidNode*>(placed->RefGeoNode());
    const ZRCube box = placed->Extents();
    for (const auto& layer : m_cLayers.Layers())
    {
        ZRNodeList* list = layer.second;
        if (list == nullptr || !list->IsVisible() || list->empty())
            continue;
        for (ZRBaseNode* entry : *list)
        {
            if (entry == nullptr || entry == node || entry->IsFlag(0) || !entry->IsFlag(17))
                continue;
            auto* other = dynamic_cast<ZRTransformNode*>(entry);
            auto* solid =
                other != nullptr ? dynamic_cast<ZRSolidNode*>(other->RefGeoNode()) : nullptr;
            if (solid == nullptr)
                continue;
            if (box.Contain(other->Extents(), true, GMath::Loose) != -1)
                solid->UpdateEdgeOnEdge(other, own, placed, on);
        }
    }
}
