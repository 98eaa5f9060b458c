// The active and passive pivot markers.
#include "ZRDrawPivot.h"

#include "ZREvent.h"
#include "ZRProcBase.h"
#include "ZRProcManager.h"
#include "ZRSnapManager.h"
#include "ZRViewInfo.h"

namespace
{
constexpr unsigned kPivotViews = PROC_VIEW_PLAN | PROC_VIEW_FRONT | PROC_VIEW_AXONO;

void DrawMarker(ZRDrawBase& marker, ZRViewInfo* vi, const ZRPoint3D& pivot, double radiusPixels,
                float alpha)
{
    if (vi == nullptr)
        return;
    const double radius = vi->CalcSizeScreen2View(radiusPixels);
    const ZRPoint2D centre = vi->XFormPointWorld2View(pivot);
    marker.SetColor(ZRColor(0.0f, 0.0f, 0.0f, alpha));
    marker.DrawArc(centre, radius);
    marker.DrawFilledArc(centre, 0.6 * radius);
}

// The pivot moved by (dx, dy) in the view of the tool; unchanged without one.
void Nudge(ZRProcBase* tool, ZRPoint3D& pivot, double dx, double dy)
{
    ZRViewInfo* vi = tool != nullptr ? tool->GetViewInfo() : nullptr;
    if (vi == nullptr)
        return;
    const ZRPoint2D view = vi->XFormPointWorld2View(pivot) + ZRPoint2D(dx, dy);
    ZRPoint3D moved = pivot;
    vi->XFormPointView2World(view, moved, ZRViewInfo::PROJECT_CPLANE_THROUGH_POINT);
    pivot = moved;
}
} // namespace

namespace zr::action
{
bool PivotFromView(ZRProcBase* tool, const ZRPoint2D& view, const ZRPoint3D& depthHint,
                   ZRPoint3D& pivot)
{
    ZRViewInfo* vi = tool != nullptr ? tool->GetViewInfo() : nullptr;
    if (vi == nullptr)
        return false;
    ZRPoint3D world = depthHint;
    vi->XFormPointView2World(view, world, ZRViewInfo::PROJECT_CPLANE_THROUGH_POINT);
    const ZRSnapManager* snap = tool->SnapManager();
    if (snap != nullptr && (snap->m_dwSnapped & SNAP_FLAG_3D) != 0)
        world = snap->m_ptSnapWorld;
    pivot = world;
    return true;
}

bool WithinMarker(ZRViewInfo* vi, const ZRPoint3D& pivot, const ZRPoint2D& view,
                  double radiusPixels)
{
    if (vi == nullptr)
        return false;
    const double radius = vi->CalcSizeScreen2View(radiusPixels);
    const ZRPoint2D d = view - vi->XFormPointWorld2View(pivot);
    return d.x * d.x + d.y * d.y <= radius * radius;
}
} // namespace zr::action

ZRDrawPivot::ZRDrawPivot(ZRProcBase* tool, const ZRPoint3D& pivot)
    : m_ptReference(pivot), m_ptPivot(pivot), m_pTool(tool)
{
    SetDrawAllowedViews(kPivotViews);
}

void ZRDrawPivot::Draw(ZRViewInfo* vi)
{
    DrawMarker(*this, vi, m_ptPivot, m_dRadius, m_bDragging || m_bHover ? 1.0f : 0.5f);
}

void ZRDrawPivot::Update(const ZRPoint2D& viewPoint, const ZRPoint3D&)
{
    zr::action::PivotFromView(m_pTool, viewPoint, m_ptReference, m_ptPivot);
}

void ZRDrawPivot::Update(double dx, double dy, double)
{
    Nudge(m_pTool, m_ptPivot, dx, dy);
}

bool ZRDrawPivot::OnMouseLBDown(const ZRPoint2D& viewPoint, const ZRPoint3D&)
{
    m_bDragging = false;
    ZRViewInfo* vi = m_pTool != nullptr ? m_pTool->GetViewInfo() : nullptr;
    if (zr::action::WithinMarker(vi, m_ptPivot, viewPoint, m_dRadius))
        m_bDragging = true;
    return m_bDragging;
}

void ZRDrawPivot::OnMouseMove(const ZRPoint2D& viewPoint, const ZRPoint3D& worldPoint)
{
    if (!m_bDragging)
    {
        ZRViewInfo* vi = m_pTool != nullptr ? m_pTool->GetViewInfo() : nullptr;
        m_bHover = zr::action::WithinMarker(vi, m_ptPivot, viewPoint, m_dRadius);
        return;
    }
    Update(viewPoint, worldPoint);
    PostMoved();
}

void ZRDrawPivot::OnMouseLBUp(const ZRPoint2D& viewPoint, const ZRPoint3D& worldPoint)
{
    if (m_bDragging)
    {
        Update(viewPoint, worldPoint);
        m_ptReference = m_ptPivot;
        PostMoved();
    }
    m_bDragging = false;
}

void ZRDrawPivot::PostMoved()
{
    ZRProcManager* manager = m_pTool != nullptr ? m_pTool->ProcManager() : nullptr;
    if (manager != nullptr)
        manager->CreateEvent(new ZREventNotify(ZR_NOTIFY_PIVOT_MOVED, 0));
}

ZRDrawPivotPassive::ZRDrawPivotPassive(ZRProcBase* tool, const ZRPoint3D& pivot)
    : m_ptReference(pivot), m_ptPivot(pivot), m_pTool(tool)
{
    SetDrawAllowedViews(kPivotViews);
}

void ZRDrawPivotPassive::Draw(ZRViewInfo* vi)
{
    DrawMarker(*this, vi, m_ptPivot, m_dRadius, 1.0f);
}

void ZRDrawPivotPassive::Update(const ZRPoint2D& viewPoint, const ZRPoint3D&)
{
    zr::action::PivotFromView(m_pTool, viewPoint, m_ptReference, m_ptPivot);
}

void ZRDrawPivotPassive::Update(double dx, double dy, double)
{
    Nudge(m_pTool, m_ptPivot, dx, dy);
}
