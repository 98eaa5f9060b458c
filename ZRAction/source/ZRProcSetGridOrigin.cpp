// The grid-origin tool.
#include "ZRProcSetGridOrigin.h"

#include "ZRBaseDocument.h"
#include "ZRBaseView.h"
#include "ZRDrawGrid.h"
#include "ZRDrawPivot.h"
#include "ZREvent.h"
#include "ZRProcManager.h"
#include "ZRViewInfo.h"

namespace
{
UINT g_gridOriginPrompt[1] = {ZRProcSetGridOrigin::PromptId};

ZRPoint2D CstOf(ZRViewInfo* vi, const ZRPoint3D& world)
{
    ZRPoint3D cst;
    vi->XFormPointView2Cst(vi->XFormPointWorld2View(world), cst);
    return ZRPoint2D(cst.x, cst.y);
}
} // namespace

ZRProcSetGridOrigin::ZRProcSetGridOrigin() : ZRProcPointBase(1)
{
    SetMessageList(1, g_gridOriginPrompt, false);
    SetCaption(CaptionId);
}

ZRProcSetGridOrigin::~ZRProcSetGridOrigin()
{
    if (m_pMarker == nullptr)
        return;
    ZRDrawBase* const marker = m_pMarker;
    RemoveDrawObject(marker);
    delete m_pMarker;
}

ZRPoint3D ZRProcSetGridOrigin::GridOriginWorld(ZRViewInfo* vi) const
{
    const ZRPoint2D origin = vi->GetGridOrigin();
    ZRPoint2D view;
    vi->XFormPointCst2View(ZRPoint3D(origin.x, origin.y, 0.0), view);
    return vi->XFormPointView2World(view, ZRViewInfo::PROJECT_CPLANE);
}

int ZRProcSetGridOrigin::Initialize()
{
    const int result = ZRProcPointBase::Initialize();
    ZRViewInfo* vi = m_pViewInfo;
    if (vi == nullptr)
        return result;
    ZRBaseDocument* doc = Document();
    if (doc != nullptr && doc->GetDrawGrid() != nullptr)
        doc->GetDrawGrid()->FadeIn(vi);
    if (m_pMarker == nullptr)
        m_pMarker = new ZRDrawPivot(this, GridOriginWorld(vi));
    else
        m_pMarker->SetPivot(GridOriginWorld(vi));
    AddDrawObject(m_pMarker);
    return result;
}

bool ZRProcSetGridOrigin::Execute()
{
    return ZRProcPointBase::Execute() && GetState() == PROC_STATE_CONFIRMED && Count() == 1;
}

bool ZRProcSetGridOrigin::OnEventLBDown(const ZREventLBDown& e)
{
    ZRDrawBase* const marker = m_pMarker;
    if (marker != nullptr)
        RemoveDrawObject(marker);
    const bool result = ZRProcPointBase::OnEventLBDown(e);
    if (marker != nullptr)
        AddDrawObject(m_pMarker);
    return result;
}

void ZRProcSetGridOrigin::ApplyOrigin(bool partner)
{
    ZRViewInfo* vi = m_pViewInfo;
    if (vi == nullptr || m_pMarker == nullptr)
        return;
    const ZRPoint2D origin = CstOf(vi, m_pMarker->GetPivot());
    vi->SetGridOrigin(origin);
    if (!partner)
        return;
    ZRBaseDocument* doc = Document();
    ZRBaseView* other = nullptr;
    if (doc != nullptr && vi->IsPlan())
        other = doc->AxonoView();
    else if (doc != nullptr && vi->IsAxono())
        other = doc->PlanView();
    if (other != nullptr && other->ViewInfo() != nullptr && other->ViewInfo() != vi)
        other->ViewInfo()->SetGridOrigin(origin);
}

void ZRProcSetGridOrigin::ActivePointChanged()
{
    ZRProcPointBase::ActivePointChanged();
    if (m_pViewInfo == nullptr || m_pMarker == nullptr || m_pProcManager == nullptr ||
        m_pProcManager->DisplayInterface() == nullptr || CountRemaining() != 1)
        return;
    m_pMarker->Update(GetActiveViewPoint(), GetActiveWorldPoint());
    m_pMarker->SetHover(true);
    ApplyOrigin(true);
    Invalidate(0);
}

bool ZRProcSetGridOrigin::AddActivePoint()
{
    if (m_pMarker != nullptr && m_pViewInfo != nullptr)
    {
        m_pMarker->Update(GetActiveViewPoint(), GetActiveWorldPoint());
        m_ptActiveWorld = m_pMarker->GetPivot();
        ApplyOrigin(false);
    }
    ZRProcPointBase::AddActivePoint();
    return true;
}

bool ZRProcSetGridOrigin::OnEventNotify(const ZREventNotify& e)
{
    const bool result = ZRProcPointBase::OnEventNotify(e);
    if (m_pViewInfo == nullptr)
        return result;
    if (e.m_nCode == ZR_NOTIFY_PIVOT_MOVED)
        ApplyOrigin(false);
    SetFocus(FocusControlId, false);
    Invalidate(0);
    return true;
}

bool ZRProcSetGridOrigin::OnViewChange(ZRViewInfo* vi, ZRBaseView* view)
{
    if (!ZRProcPointBase::OnViewChange(vi, view))
        return false;
    if (m_pViewInfo != nullptr && m_pMarker != nullptr)
    {
        m_pMarker->SetPivot(GridOriginWorld(m_pViewInfo));
        ApplyOrigin(true);
    }
    return true;
}

ZRPoint2D ZRProcSetGridOrigin::GetGridOrigin() const
{
    if (m_pViewInfo == nullptr || m_pMarker == nullptr)
        return ZRPoint2D(0.0, 0.0);
    return CstOf(m_pViewInfo, m_pMarker->GetPivot());
}
