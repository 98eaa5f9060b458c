// The snap manager's pick callbacks and its point, edge, intersection and object queries.
#include "ZRSnapManager.h"

#include "DisplayHandles.h"
#include "GMath.h"
#include "ZRBaseEdge.h"
#include "ZRBaseFace.h"
#include "ZRDispListMap.h"
#include "ZRDisplayInterface.h"
#include "ZRPoint3Df.h"
#include "ZRProcBase.h"
#include "ZRProcManager.h"
#include "ZRSnapManagerInternal.h"
#include "ZRTransformNode.h"
#include "ZRViewInfo.h"

#include <cmath>

namespace
{
constexpr SELECTION_MODE kSnapPickFaces = 5;
constexpr SELECTION_MODE kSnapPickEdges = 6;
constexpr SELECTION_MODE kSnapPickPoints = 7;

// A view line of an edge, from its world line.
ZRLine2D SnapViewLine(ZRViewInfo* vi, const ZRLine3D& l)
{
    return ZRLine2D(vi->XFormPointWorld2View(l.start), vi->XFormPointWorld2View(l.end));
}
} // namespace

namespace zr::snap
{
double FootParameter(const ZRLine2D& l, const ZRPoint2D& p)
{
    const ZRPoint2D d = l.end - l.start;
    const double dd = d * d;
    return dd > GMath::Tight ? ((p - l.start) * d) / dd : 0.0;
}

bool FootWithinSegment(const ZRLine2D& l, const ZRPoint2D& foot)
{
    const double t = FootParameter(l, foot);
    return t >= 0.0 && t <= 1.0;
}

void EndDistancePoint(const ZRLine2D& edge2D, const ZRLine3D& edge3D, const ZRPoint2D& p,
                      double distance, ZRPoint2D& view, ZRPoint3D& world)
{
    bool fromStart = p.DistSqr(edge2D.start) <= p.DistSqr(edge2D.end);
    if (distance > edge2D.Length() / 2.0)
        fromStart = !fromStart;
    const ZRPoint2D start2D = fromStart ? edge2D.start : edge2D.end;
    const ZRPoint2D end2D = fromStart ? edge2D.end : edge2D.start;
    const ZRPoint3D start3D = fromStart ? edge3D.start : edge3D.end;
    const ZRPoint3D end3D = fromStart ? edge3D.end : edge3D.start;
    view = start2D + (end2D - start2D).UnitVec() * distance;
    world = start3D + (end3D - start3D).UnitVec() * distance;
}

ZREntity* EntityOfKey(unsigned key)
{
    // A scene object's display key is its name in the display's handle table; the object is
    // an entity first, so its address is the entity's.
    if (key == 0 || key == ZRBaseNode::NoKey)
        return nullptr;
    return static_cast<ZREntity*>(zrdisplay::DisplayHandles::Resolve(key));
}
} // namespace zr::snap

// --- Callbacks

ZRBaseNode* ZRSnapManager::CreatePointNode(ZRBaseNode* node, ZRPoint3D* point, bool)
{
    if (point == nullptr)
        return nullptr;
    ZRPoint3D p = *point;
    if (const auto* placement = dynamic_cast<const ZRTransformNode*>(node))
        p = placement->XForm(p);
    if (m_pPoint == nullptr || p.DistSqr(m_ptCursorWorld) <= m_ptPoint.DistSqr(m_ptCursorWorld))
    {
        m_ptPoint = p;
        m_pPoint = &m_ptPoint;
    }
    return nullptr;
}

ZRBaseNode* ZRSnapManager::CreateEdgeNode(ZRBaseNode* node, ZRBaseEdge* edge, bool)
{
    ZRViewInfo* vi = EdgeView();
    if (edge == nullptr || vi == nullptr)
        return nullptr;
    const auto* placement = dynamic_cast<const ZRTransformNode*>(node);
    const ZRLine3D line3D(edge->Vert1(placement), edge->Vert2(placement));
    const ZRLine2D line2D = SnapViewLine(vi, line3D);
    if (m_bIntersect)
        KeepTwoNearestEdges(line2D, line3D);
    else
        KeepNearestEdge(line2D, line3D);
    return nullptr;
}

ZRBaseNode* ZRSnapManager::CreateObjectNode(ZRBaseNode* node, bool)
{
    if (node == nullptr || m_ppEntities == nullptr || m_nEntities >= m_nMaxEntities)
        return nullptr;
    if (ZREntity* entity = zr::snap::EntityOfKey(node->Key()))
        m_ppEntities[m_nEntities++] = entity;
    return nullptr;
}

ZRBaseNode* ZRSnapManager::CreateFaceNode(ZRBaseNode* node, ZRBaseFace* face, bool)
{
    if (node == nullptr)
        return nullptr;
    if (m_pEntities != nullptr)
    {
        if (ZREntity* entity = zr::snap::EntityOfKey(node->Key()))
            m_pEntities->push_back(entity);
    }
    const auto* placement = dynamic_cast<const ZRTransformNode*>(node);
    if (m_pPlanes != nullptr && face != nullptr && placement != nullptr)
    {
        const ZRPoint3D& n = face->GetNormal();
        const ZRPoint3D normal = placement->XFormVector(ZRPoint3Df(n.x, n.y, n.z));
        m_pPlanes->push_back(ZRPlane(normal, placement->XForm(face->GetOrigin())));
    }
    return nullptr;
}

void ZRSnapManager::KeepNearestEdge(const ZRLine2D& line2D, const ZRLine3D& line3D)
{
    if (m_pLine1 != nullptr &&
        line3D.DistSqr(m_ptCursorWorld, true) > m_line3D1.DistSqr(m_ptCursorWorld, true))
        return;
    m_line2D1 = line2D;
    m_line3D1 = line3D;
    m_pLine1 = &m_line3D1.start;
}

void ZRSnapManager::KeepTwoNearestEdges(const ZRLine2D& line2D, const ZRLine3D& line3D)
{
    if (!(line2D.Length() > GMath::Tight))
        return;
    if (m_pLine1 != nullptr && ZRLine2D::Coincident(line2D, m_line2D1, GMath::Tight) != 0)
        return;
    if (m_pLine2 != nullptr && ZRLine2D::Coincident(line2D, m_line2D2, GMath::Tight) != 0)
        return;
    const double d = line2D.DistSqr(m_ptCursorView, true);
    auto takeFirst = [&]
    {
        if (m_pLine1 != nullptr)
        {
            m_line2D2 = m_line2D1;
            m_line3D2 = m_line3D1;
            m_pLine2 = &m_line3D2.start;
        }
        m_line2D1 = line2D;
        m_line3D1 = line3D;
        m_pLine1 = &m_line3D1.start;
    };
    if (m_pLine1 == nullptr || d < m_line2D1.DistSqr(m_ptCursorView, true))
        takeFirst();
    else if (m_pLine2 == nullptr || d < m_line2D2.DistSqr(m_ptCursorView, true))
    {
        m_line2D2 = line2D;
        m_line3D2 = line3D;
        m_pLine2 = &m_line3D2.start;
    }
}

void ZRSnapManager::ClearEdges()
{
    m_pLine1 = nullptr;
    m_pLine2 = nullptr;
}

ZRViewInfo* ZRSnapManager::EdgeView() const
{
    if (m_pQueryView != nullptr)
        return m_pQueryView;
    ZRProcBase* top = m_pProcManager != nullptr ? m_pProcManager->GetActiveProc() : nullptr;
    return top != nullptr ? top->GetViewInfo() : nullptr;
}

// --- Queries

void ZRSnapManager::BeginQuery(ZRViewInfo* vi, const ZRPoint2D& screen)
{
    m_pQueryView = vi;
    vi->XFormPointScreen2View(screen, m_ptCursorView);
    vi->XFormPointView2World(m_ptCursorView, m_ptCursorWorld, ZRViewInfo::PROJECT_CPLANE);
}

void ZRSnapManager::PickCandidates(ZRViewInfo* vi, const ZRPoint2D& screen, const char* layer,
                                   SELECTION_MODE mode)
{
    ZRDisplayInterface* di = vi->GetDisplayInterface();
    if (di != nullptr && layer != nullptr)
    {
        const SELECTION_MODE previous = di->SetSelectionMode(mode);
        // Every hit in the aperture is reported: the callbacks keep the nearest.
        di->DoSelection(screen, m_ptCursorView, vi, this, layer, true);
        di->SetSelectionMode(previous);
    }
    m_dwSnapModes |= SNAP_PROCESS;
    if (m_pProcManager == nullptr)
        return;
    const std::list<ZRProcBase*> tools = m_pProcManager->GetProcList();
    for (ZRProcBase* tool : tools)
    {
        if (!ZRProcBase::IsLive(tool))
            continue;
        if (mode == kSnapPickPoints)
            tool->GetProcessSnapPoints(vi, screen, this);
        else
            tool->GetProcessSnapEdges(vi, screen, this);
    }
}

bool ZRSnapManager::GetNearPoint(ZRViewInfo* vi, const ZRPoint2D& screen, const char* layer,
                                 ZRPoint2D& view, ZRPoint3D& world)
{
    if (vi == nullptr)
        return false;
    m_pPoint = nullptr;
    BeginQuery(vi, screen);
    PickCandidates(vi, screen, layer, kSnapPickPoints);
    m_pQueryView = nullptr;
    const bool found = m_pPoint != nullptr;
    if (found)
    {
        world = m_ptPoint;
        vi->XFormPointWorld2View(world, view);
    }
    m_pPoint = nullptr;
    return found;
}

bool ZRSnapManager::GetNearLine(ZRViewInfo* vi, const ZRPoint2D& screen, const char* layer,
                                ZRPoint2D& view, ZRPoint3D& world, ZRLine2D& line2D,
                                ZRLine3D& line3D)
{
    if (vi == nullptr)
        return false;
    ClearEdges();
    m_bIntersect = false;
    BeginQuery(vi, screen);
    PickCandidates(vi, screen, layer, kSnapPickEdges);
    m_pQueryView = nullptr;
    const bool found = m_pLine1 != nullptr;
    if (found)
    {
        line3D = m_line3D1;
        line2D = SnapViewLine(vi, line3D);
        const ZRPoint2D d = line2D.end - line2D.start;
        const double dd = d * d;
        if (dd > GMath::Tight)
        {
            const double t = ((m_ptCursorView - line2D.start) * d) / dd;
            view = line2D.start + d * t;
            world = line3D.start + (line3D.end - line3D.start) * t;
        }
        else
        {
            view = line2D.start;
            world = line3D.start;
        }
    }
    ClearEdges();
    return found;
}

bool ZRSnapManager::GetNearIntersection(ZRViewInfo* vi, const ZRPoint2D& screen, const char* layer,
                                        ZRPoint2D& view, ZRPoint3D& world)
{
    if (vi == nullptr)
        return false;
    ClearEdges();
    BeginQuery(vi, screen);
    m_bIntersect = true;
    PickCandidates(vi, screen, layer, kSnapPickEdges);
    m_bIntersect = false;
    m_pQueryView = nullptr;

    bool found = false;
    ZRPoint2D cross;
    if (m_pLine1 != nullptr && m_pLine2 != nullptr &&
        GMath::Intersect(m_line2D1, m_line2D2, cross, GMath::Tight))
    {
        const double aperture = vi->CalcSizeScreen2View(ZRDisplayInterface::m_nDefAperture);
        if (std::fabs(cross.x - m_ptCursorView.x) < aperture &&
            std::fabs(cross.y - m_ptCursorView.y) < aperture)
        {
            const double t1 = zr::snap::FootParameter(m_line2D1, cross);
            const double t2 = zr::snap::FootParameter(m_line2D2, cross);
            const ZRPoint3D p1 = m_line3D1.start + (m_line3D1.end - m_line3D1.start) * t1;
            const ZRPoint3D p2 = m_line3D2.start + (m_line3D2.end - m_line3D2.start) * t2;
            ZRPoint3D x, y, z;
            vi->GetViewNormals(x, y, z);
            view = cross;
            world = (p2 - p1) * z > 0.0 ? p2 : p1;
            found = true;
        }
    }
    ClearEdges();
    return found;
}

bool ZRSnapManager::GetNearObject(ZRViewInfo* vi, const ZRPoint2D& screen, const char*,
                                  ZREntity** entities, int max, int& count, SELECTION_MODE mode)
{
    count = 0;
    ZRDisplayInterface* di = vi != nullptr ? vi->GetDisplayInterface() : nullptr;
    if (di == nullptr)
        return false;
    const SELECTION_MODE previous = di->SetSelectionMode(mode);
    m_ppEntities = entities;
    m_nMaxEntities = max;
    m_nEntities = 0;
    BeginQuery(vi, screen);
    di->DoSelection(screen, m_ptCursorView, vi, this, ZRDispListMap::DEFLAYER_NAME, max > 1);
    m_pQueryView = nullptr;
    di->SetSelectionMode(previous);
    count = m_nEntities;
    m_ppEntities = nullptr;
    m_nMaxEntities = 0;
    m_nEntities = 0;
    return count > 0;
}

bool ZRSnapManager::GetNearObject(ZRViewInfo* vi, const ZRPoint2D& screen, const char*,
                                  std::vector<ZREntity*>* entities, std::vector<ZRPlane>* planes,
                                  std::vector<ZRPoint3D>* points, bool several)
{
    ZRDisplayInterface* di = vi != nullptr ? vi->GetDisplayInterface() : nullptr;
    if (entities == nullptr || di == nullptr)
        return false;
    const size_t entitiesBefore = entities->size();
    const size_t planesBefore = planes != nullptr ? planes->size() : 0;
    const SELECTION_MODE previous = di->SetSelectionMode(kSnapPickFaces);
    m_pEntities = entities;
    m_pPlanes = planes;
    m_pPoints = points;
    BeginQuery(vi, screen);
    di->DoSelection(screen, m_ptCursorView, vi, this, ZRDispListMap::DEFLAYER_NAME, several);
    m_pQueryView = nullptr;
    di->SetSelectionMode(previous);
    if (planes != nullptr && points != nullptr)
    {
        points->clear();
        ZRPoint3D x, y, z;
        vi->GetViewNormals(x, y, z);
        const ZRLine3D ray(m_ptCursorWorld, m_ptCursorWorld + z);
        for (const ZRPlane& plane : *planes)
        {
            ZRPoint3D hit;
            points->push_back(GMath::Intersect(plane, ray, hit, GMath::Tight) ? hit
                                                                              : GMath::Infinity3D);
        }
    }
    m_pEntities = nullptr;
    m_pPlanes = nullptr;
    m_pPoints = nullptr;
    return entities->size() > entitiesBefore ||
           (planes != nullptr && planes->size() > planesBefore);
}
