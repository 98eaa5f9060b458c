// The snap manager: modes, the snap ribbon tab and the snap of the cursor.
#include "ZRSnapManager.h"

#include "CWinApp.h"
#include "RegistryInfo.h"
#include "RibbonCategoryHost.h"
#include "ZRBaseView.h"
#include "ZRDispListMap.h"
#include "ZRProcBase.h"
#include "ZRProcManager.h"
#include "ZRSnapManagerInternal.h"
#include "ZRViewInfo.h"

#include <limits>

double ZRSnapManager::s_EndpointDistance = 0.0;

namespace
{
const char kSnapManagerSettingsKey[] = "Velmora\\Settings\\Snap";

// The ribbon of the application's main window, when it has one.
zr::RibbonCategoryHost* SnapRibbonOf(ZRProcManager* owner)
{
    CWinApp* app = owner != nullptr ? owner->GetApp() : nullptr;
    return app != nullptr ? dynamic_cast<zr::RibbonCategoryHost*>(app->GetMainWnd()) : nullptr;
}

void SnapSetViewCursor(ZRProcManager* owner, HICON cursor)
{
    if (ZRBaseView* view = owner != nullptr ? owner->View() : nullptr)
        view->SetCursor(cursor);
}

// The planar cursor of a snapped kind, by its mode bit.
UINT PlanarSnapCursor(DWORD modeBit)
{
    switch (modeBit)
    {
    case SNAP_PERPENDICULAR:
        return SNAP_CURSOR_PERPENDICULAR;
    case SNAP_ENDDISTANCE:
        return SNAP_CURSOR_ENDDISTANCE_PLANAR;
    case SNAP_INTERSECTION:
        return SNAP_CURSOR_INTERSECTION;
    case SNAP_EDGE:
        return SNAP_CURSOR_EDGE_PLANAR;
    case SNAP_MIDPOINT:
        return SNAP_CURSOR_MIDPOINT_PLANAR;
    case SNAP_PROCESS:
        return SNAP_CURSOR_PROCESS_PLANAR;
    case SNAP_HANDLE:
        return SNAP_CURSOR_HANDLE_PLANAR;
    case SNAP_VERTEX:
        return SNAP_CURSOR_VERTEX_PLANAR;
    default:
        return SNAP_CURSOR_GRID;
    }
}

// The best candidate so far of one snap query.
struct SnapManagerBest
{
    double distSqr = std::numeric_limits<double>::max();
    ZRPoint2D view;
    ZRPoint3D world;
    UINT cursor = 0;
    DWORD flags = 0;

    // Takes the candidate when it is strictly nearer to the cursor's view point p.
    bool Offer(const ZRPoint2D& p, const ZRPoint2D& v, const ZRPoint3D& w, UINT cursorId,
               DWORD snapFlags)
    {
        const double d = p.DistSqr(v);
        if (!(d < distSqr))
            return false;
        distSqr = d;
        view = v;
        world = w;
        cursor = cursorId;
        flags = snapFlags;
        return true;
    }
};
} // namespace

ZRSnapManager::ZRSnapManager(ZRProcManager* owner) : m_pProcManager(owner) {}

ZRSnapManager::~ZRSnapManager() = default;

DWORD ZRSnapManager::GetPermanentSnapModes()
{
    unsigned int mask = SNAP_HANDLE;
    RegistryInfo registry;
    registry.GetValue(kSnapManagerSettingsKey, "Mask", mask, SNAP_HANDLE, true);
    return mask;
}

DWORD ZRSnapManager::InitializeSnapToolBar()
{
    const DWORD modes = m_dwSnapModes;
    m_dwSnapModes = GetPermanentSnapModes();
    if (m_nSnapToolbarLevel == 0)
    {
        m_pSavedCategory = nullptr;
        if (zr::RibbonCategoryHost* ribbon = SnapRibbonOf(m_pProcManager))
        {
            m_pSavedCategory = ribbon->GetActiveCategory();
            ribbon->ShowCategory(SNAP_RIBBON_CATEGORY, true);
            ribbon->ShowContextCategories(SNAP_RIBBON_CONTEXT, true);
            ribbon->ActivateContextCategory(SNAP_RIBBON_CONTEXT);
        }
    }
    ++m_nSnapToolbarLevel;
    return modes;
}

void ZRSnapManager::RestoreSnapToolBar(DWORD modes)
{
    m_dwSnapModes = modes;
    // A restore without its initialisation leaves the tab alone: it would otherwise hide the
    // tab of a running tool, and the next initialisation would no longer show it.
    if (m_nSnapToolbarLevel <= 0)
        return;
    if (--m_nSnapToolbarLevel > 0)
        return;
    if (zr::RibbonCategoryHost* ribbon = SnapRibbonOf(m_pProcManager))
    {
        if (m_pSavedCategory != nullptr)
            ribbon->SetActiveCategory(m_pSavedCategory);
        ribbon->ShowContextCategories(SNAP_RIBBON_CONTEXT, false);
        ribbon->RecalcRibbonLayout();
    }
    m_pSavedCategory = nullptr;
    SnapSetViewCursor(m_pProcManager, nullptr);
}

void ZRSnapManager::ClearSnappedPoint()
{
    if (m_dwSnapped == 0)
        return;
    m_dwSnapped = 0;
    SnapSetViewCursor(m_pProcManager, m_hSavedCursor);
    m_hSavedCursor = nullptr;
}

bool ZRSnapManager::GetSnappedPoint(const ZRPoint2D& screen, ZRPoint2D& view, ZRPoint3D& world,
                                    HICON& cursor)
{
    ZRProcBase* top = m_pProcManager != nullptr ? m_pProcManager->GetActiveProc() : nullptr;
    if (m_dwSnapModes == 0 || top == nullptr)
        return false;
    ZRViewInfo* vi = top->GetViewInfo();
    if (vi == nullptr || top->GetView() == nullptr || vi->IsPersp())
        return false;

    SnapManagerBest best;
    m_dwSnapped = 0;
    m_ptSnapScreen = screen;
    vi->XFormPointScreen2View(screen, m_ptSnapView);
    vi->XFormPointView2World(m_ptSnapView, m_ptSnapWorld, ZRViewInfo::PROJECT_CPLANE);
    const ZRPoint2D p = m_ptSnapView;

    ZRPoint2D v;
    ZRPoint3D w;
    if ((m_dwSnapModes & SNAP_HANDLE) &&
        GetNearPoint(vi, screen, ZRDispListMap::HANDLELAYER_NAME, v, w))
        best.Offer(p, v, w, SNAP_CURSOR_HANDLE, SNAP_FLAG_3D | SNAP_HANDLE);
    if ((m_dwSnapModes & SNAP_VERTEX) &&
        GetNearPoint(vi, screen, ZRDispListMap::DEFLAYER_NAME, v, w))
        best.Offer(p, v, w, SNAP_CURSOR_VERTEX, SNAP_FLAG_3D | SNAP_VERTEX);

    // The tools' own points, from the top of the stack down; the first better one is taken.
    m_dwSnapModes |= SNAP_PROCESS;
    const std::list<ZRProcBase*> tools = m_pProcManager->GetProcList();
    for (ZRProcBase* tool : tools)
    {
        if (!ZRProcBase::IsLive(tool) || !tool->GetProcessSnap(vi, screen, v, w))
            continue;
        if (best.Offer(p, v, w, SNAP_CURSOR_PROCESS, SNAP_FLAG_3D | SNAP_PROCESS))
            break;
    }

    const DWORD edgeModes =
        SNAP_EDGE | SNAP_MIDPOINT | SNAP_ENDDISTANCE | SNAP_INTERSECTION | SNAP_PERPENDICULAR;
    bool haveEdge = false;
    ZRLine2D edge2D;
    ZRLine3D edge3D;
    if (m_dwSnapModes & edgeModes)
    {
        ZRPoint2D foot;
        ZRPoint3D foot3D;
        haveEdge =
            GetNearLine(vi, screen, ZRDispListMap::DEFLAYER_NAME, foot, foot3D, edge2D, edge3D);
        if (haveEdge && (m_dwSnapModes & SNAP_MIDPOINT))
            best.Offer(p, edge2D.Mean(), (edge3D.start + edge3D.end) * 0.5, SNAP_CURSOR_MIDPOINT,
                       SNAP_FLAG_3D | SNAP_MIDPOINT);
        if (haveEdge && (m_dwSnapModes & SNAP_EDGE) && zr::snap::FootWithinSegment(edge2D, foot))
            best.Offer(p, foot, foot3D, SNAP_CURSOR_EDGE, SNAP_FLAG_3D | SNAP_EDGE);
    }
    if ((m_dwSnapModes & SNAP_INTERSECTION) &&
        GetNearIntersection(vi, screen, ZRDispListMap::DEFLAYER_NAME, v, w))
        best.Offer(p, v, w, SNAP_CURSOR_INTERSECTION, SNAP_FLAG_PLANAR | SNAP_INTERSECTION);
    if (haveEdge && (m_dwSnapModes & SNAP_ENDDISTANCE))
    {
        zr::snap::EndDistancePoint(edge2D, edge3D, p, s_EndpointDistance, v, w);
        best.Offer(p, v, w, SNAP_CURSOR_ENDDISTANCE, SNAP_FLAG_3D | SNAP_ENDDISTANCE);
    }
    if (haveEdge && (m_dwSnapModes & SNAP_PERPENDICULAR))
    {
        ZRPoint2D last;
        vi->XFormPointWorld2View(m_ptLastPoint, last);
        edge2D.ProjectPoint(last, v);
        edge3D.ProjectPoint(m_ptLastPoint, w);
        best.Offer(p, v, w, SNAP_CURSOR_PERPENDICULAR, SNAP_FLAG_PLANAR | SNAP_PERPENDICULAR);
    }
    if ((m_dwSnapModes & SNAP_GRID) && GetNearGrid(vi, screen, v, w))
        best.Offer(p, v, w, SNAP_CURSOR_GRID, SNAP_FLAG_PLANAR | SNAP_GRID);

    if (best.flags == 0)
    {
        cursor = nullptr;
        return false;
    }
    if (vi->IsPlan() || vi->IsFront())
    {
        vi->XFormPointView2World(best.view, best.world, ZRViewInfo::PROJECT_CPLANE);
        best.flags = (best.flags & ~SNAP_FLAG_3D) | SNAP_FLAG_PLANAR;
        best.cursor = PlanarSnapCursor(best.flags & ~(SNAP_FLAG_3D | SNAP_FLAG_PLANAR));
    }
    m_dwSnapped = best.flags;
    m_ptSnapWorld = best.world;
    m_ptSnapView = best.view;
    vi->XFormPointView2Screen(best.view, m_ptSnapScreen);
    view = best.view;
    world = best.world;
    cursor = LoadCursor(nullptr, MAKEINTRESOURCE(best.cursor));
    return true;
}
