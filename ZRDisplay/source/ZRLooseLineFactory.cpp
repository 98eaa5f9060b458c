// The loose-line-node factory.
#include "ZRLooseLineFactory.h"

#include "ZRBaseEdge.h"
#include "ZRDispListMap.h"
#include "ZRLooseLineNode.h"

ZRLooseLineFactory::ZRLooseLineFactory(const char* layer)
    : m_strLayer(layer != nullptr ? layer : ZRDispListMap::DEFLAYER_NAME)
{
}

void ZRLooseLineFactory::SetLayer(const char* name)
{
    m_strLayer = name != nullptr ? name : ZRDispListMap::DEFLAYER_NAME;
}

ZRBaseGeoNode* ZRLooseLineFactory::CreateNode(ZRNodeInfo* info)
{
    return new ZRLooseLineNode(info);
}

ZRBaseFace* ZRLooseLineFactory::CreateFace(ZRBaseGeoNode*, ZRFaceInfo*)
{
    return nullptr;
}

ZRBaseEdge* ZRLooseLineFactory::CreateEdge(ZRBaseGeoNode* node, ZREdgeInfo* info)
{
    return new ZRBaseEdge(node, info);
}

const char* ZRLooseLineFactory::TargetList()
{
    return "LooseLineList";
}

const char* ZRLooseLineFactory::TargetLayer()
{
    return static_cast<const char*>(m_strLayer);
}
