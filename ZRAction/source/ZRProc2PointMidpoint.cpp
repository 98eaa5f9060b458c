// The midpoint construction tool.
#include "ZRProc2PointMidpoint.h"

#include "ConstructionPoints.h"
#include "ZRColor.h"
#include "ZRDisplayInterface.h"
#include "ZRLine2D.h"
#include "ZRViewInfo.h"

ZRProc2PointMidpoint::ZRProc2PointMidpoint() : ZRProcPointBase(2)
{
    SetMessageList(2, const_cast<UINT*>(PromptIds), false);
    SetCaption(CaptionId);
    EnableMaskState(PROC_MASK_RESTRICT_VIEW);
    SetDrawAllowedViews(0x1E000);
    AddDrawObject(static_cast<ZRDrawBase*>(this));
}

ZRProc2PointMidpoint::~ZRProc2PointMidpoint()
{
    ZRDrawBase* const self = this;
    RemoveDrawObject(self);
}

bool ZRProc2PointMidpoint::Execute()
{
    const bool confirmed = ZRProcPointBase::Execute() && GetState() == PROC_STATE_CONFIRMED;
    ZRViewInfo* vi = m_pViewInfo;
    if (!confirmed || Count() != 2 || vi == nullptr || vi->GetWnd() == nullptr)
    {
        zr::action::ClearConstructedPoint(*this);
        return false;
    }
    const ZRPoint2D screen = (GetPointsScreen(0) + GetPointsScreen(1)) * 0.5;
    const ZRPoint2D view = (GetPointsView(0) + GetPointsView(1)) * 0.5;
    const ZRPoint3D world = (GetPointsWorld(0) + GetPointsWorld(1)) * 0.5;
    zr::action::PublishConstructedPoint(*this, vi, screen, view, world,
                                        zr::action::ViewSnapFlag(vi) |
                                            zr::action::kSnapConstructMidpoint);
    return true;
}

void ZRProc2PointMidpoint::Draw(ZRViewInfo* vi)
{
    zr::action::DrawConstructionWash(*this, vi);
    if (vi == nullptr || Count() < 1)
        return;
    const ZRLine2D line(GetPointsView(0), m_ptCurView);
    const ZRColor faint(0.0f, 0.0f, 0.0f, 0.3f);
    SetColor(faint);
    DrawLine(line);
    SetColor(faint, ZRColor(0.0f, 0.0f, 0.0f, 0.0f));
    const double handle = vi->CalcSizeScreen2View(ZRDisplayInterface::m_nHandleSize);
    DrawHandle(line.start, handle);
    DrawHandle(line.end, handle);
    zr::action::DrawConstructionCross(*this, vi, line, line.Mean());
}
