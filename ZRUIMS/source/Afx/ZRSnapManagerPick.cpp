// The snap manager's pick callbacks and its point, edge, intersection and object queries.
#include "ZRSnapManager.h"

ZRBaseNode* ZRSnapManager::CreatePointNode(ZRBaseNode*, ZRPoint3D*, bool)
{
    return nullptr;
}

ZRBaseNode* ZRSnapManager::CreateEdgeNode(ZRBaseNode*, ZRBaseEdge*, bool)
{
    return nullptr;
}

ZRBaseNode* ZRSnapManager::CreateObjectNode(ZRBaseNode*, bool)
{
    return nullptr;
}

ZRBaseNode* ZRSnapManager::CreateFaceNode(ZRBaseNode*, ZRBaseFace*, bool)
{
    return nullptr;
}

void ZRSnapManager::PickCandidates(ZRViewInfo*, const ZRPoint2D&, const ZRPoint2D&, const char*,
                                   SELECTION_MODE)
{
}

void ZRSnapManager::KeepNearestEdge(const ZRLine2D&, const ZRLine3D&) {}

void ZRSnapManager::KeepTwoNearestEdges(const ZRLine2D&, const ZRLine3D&) {}

void ZRSnapManager::ClearEdges()
{
    m_pLine1 = nullptr;
    m_pLine2 = nullptr;
}

bool ZRSnapManager::GetNearPoint(ZRViewInfo*, const ZRPoint2D&, const char*, ZRPoint2D&,
                                 ZRPoint3D&)
{
    return false;
}

bool ZRSnapManager::GetNearLine(ZRViewInfo*, const ZRPoint2D&, const char*, ZRPoint2D&,
                                ZRPoint3D&, ZRLine2D&, ZRLine3D&)
{
    return false;
}

bool ZRSnapManager::GetNearIntersection(ZRViewInfo*, const ZRPoint2D&, const char*, ZRPoint2D&,
                                        ZRPoint3D&)
{
    return false;
}

bool ZRSnapManager::GetNearObject(ZRViewInfo*, const ZRPoint2D&, const char*, ZREntity**, int,
                                  int& count, SELECTION_MODE)
{
    count = 0;
    return false;
}

bool ZRSnapManager::GetNearObject(ZRViewInfo*, const ZRPoint2D&, const char*,
                                  std::vector<ZREntity*>*, std::vector<ZRPlane>*,
                                  std::vector<ZRPoint3D>*, bool)
{
    return false;
}
