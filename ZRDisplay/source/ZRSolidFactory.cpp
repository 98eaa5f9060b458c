// The solid-node factory.
#include "ZRSolidFactory.h"

#include "ZRBaseEdge.h"
#include "ZRBaseFace.h"
#include "ZRDispListMap.h"
#include "ZRSolidNode.h"

ZRSolidFactory::ZRSolidFactory(const char* layer)
    : m_strLayer(layer != nullptr ? layer : ZRDispListMap::DEFLAYER_NAME)
{
}

void ZRSolidFactory::SetLayer(const char* name)
{
    m_strLayer = name != nullptr ? name : ZRDispListMap::DEFLAYER_NAME;
}

ZRBaseGeoNode* ZRSolidFactory::CreateNode(ZRNodeInfo* info)
{
    return new ZRSolidNode(info);
}

ZRBaseFace* ZRSolidFactory::CreateFace(ZRBaseGeoNode* node, ZRFaceInfo* info)
{
    return new ZRBaseFace(node, info);
}

ZRBaseEdge* ZRSolidFactory::CreateEdge(ZRBaseGeoNode* node, ZREdgeInfo* info)
{
    return new ZRBaseEdge(node, info);
}

const char* ZRSolidFactory::TargetList()
{
    return "SolidList";
}

const char* ZRSolidFactory::TargetLayer()
{
    return static_cast<const char*>(m_strLayer);
}
