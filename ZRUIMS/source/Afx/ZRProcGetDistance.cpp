// The distance tool: two points, their distance and the overlay that shows it while clicking.
#include "ZRProcGetDistance.h"

#include "ZRDisplayInterface.h"
#include "ZRViewInfo.h"

namespace
{
// Half the handle size of the display in the view's units.
double DistanceHandleHalfSize(ZRViewInfo* vi)
{
    return vi->CalcSizeScreen2View(double(ZRDisplayInterface::m_nHandleSize)) / 2.0;
}
} // namespace

ZRProcGetDistance::ZRProcGetDistance() : ZRProcPointBase(2)
{
    SetDisplay(IDD_ZR_DISTANCE_ANGLE, 0);
    UINT messages[] = {IDS_ZR_DISTANCE_FIRST, IDS_ZR_DISTANCE_SECOND};
    SetMessageList(2, messages, false);
    SetCaption(UINT(ID_ZR_GET_DISTANCE));
    SetProcAllowedViews(PROC_VIEW_PLAN | PROC_VIEW_FRONT);
    EnableMaskState(PROC_MASK_RESTRICT_VIEW);
    // Black at 30 % over the scene, only in the tool's own view.
    SetColor(ZRColor(0.0f, 0.0f, 0.0f, 0.3f));
    SetDrawAllowedViews(0);
    m_nViewFlags |= PROC_VIEW_ACTIVE;
    AddDrawObject(static_cast<ZRDrawBase*>(this));
}

ZRProcGetDistance::~ZRProcGetDistance()
{
    RemoveDrawObject(static_cast<ZRDrawBase* const&>(static_cast<ZRDrawBase*>(this)));
    if (m_pViewInfo != nullptr)
        m_pViewInfo->Invalidate(true, 0);
}

bool ZRProcGetDistance::Execute()
{
    return ZRProcPointBase::Execute() && Count() == 2;
}

double ZRProcGetDistance::GetDistance() const
{
    if (Count() != 2)
        return 0.0;
    return (m_arrWorld[1] - m_arrWorld[0]).Length();
}

void ZRProcGetDistance::Draw(ZRViewInfo* vi)
{
    if (vi == nullptr || Count() < 1)
        return;
    const double h = DistanceHandleHalfSize(vi);
    const ZRPoint2D& first = m_arrView[0];
    const ZRColor shade(0.0f, 0.0f, 0.0f, 0.3f);
    SetColor(shade);
    DrawLine(first, m_ptActiveView);
    // Filled squares without an outline.
    SetColor(ZRColor(0.0f, 0.0f, 0.0f, 0.0f), shade);
    DrawHandle(first, h);
    DrawHandle(m_ptActiveView, h);
    SetColor(shade);
    DrawLengthDimension(vi, first, m_ptActiveView, LENGTH_OFFSET, 20, ZRString(), true);
}
