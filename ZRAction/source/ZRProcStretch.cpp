// The stretch tool.
#include "ZRProcStretch.h"

#include "ZRDisplayInterface.h"
#include "ZREvent.h"
#include "ZRLine2D.h"
#include "ZRViewInfo.h"

namespace
{
UINT g_stretchPrompts[5] = {ZRProcStretch::PromptIds[0], ZRProcStretch::PromptIds[1],
                            ZRProcStretch::PromptIds[2], ZRProcStretch::PromptIds[3],
                            ZRProcStretch::PromptIds[4]};
}

ZRProcStretch::ZRProcStretch() : ZRProcPointBase(5)
{
    SetMessageList(5, g_stretchPrompts, false);
    SetCaption(CaptionId);
    SetHelpID(HelpId);
    // The tool keeps to the view kind of its first press.
    EnableMaskState(PROC_MASK_RESTRICT_VIEW);
    AddDrawObject(static_cast<ZRDrawBase*>(this));
}

ZRProcStretch::~ZRProcStretch()
{
    ZRDrawBase* const self = this;
    RemoveDrawObject(self);
}

bool ZRProcStretch::Execute()
{
    return ZRProcPointBase::Execute() && GetState() == PROC_STATE_CONFIRMED && Count() > 2;
}

bool ZRProcStretch::AddActivePoint()
{
    const bool added = ZRProcPointBase::AddActivePoint();
    if (!added)
        return false;
    switch (Count())
    {
    case 2:
        DisableMaskState(PROC_MASK_ANGLE_LOCK);
        break;
    case 3:
        // The distance may now be typed; the next press is the angle lock's reference.
        EnableOffset(true);
        SetNumericInputToOffset(true);
        EnableMaskState(PROC_MASK_SET_LOCK_ORIGIN);
        break;
    case 4:
        SetNumericInputToOffset(false);
        EnableMaskState(PROC_MASK_ANGLE_LOCK);
        break;
    default:
        break;
    }
    return true;
}

void ZRProcStretch::ActivePointChanged()
{
    ZRProcPointBase::ActivePointChanged();
    Update(m_ptActiveView, m_ptActiveWorld);
}

void ZRProcStretch::Update(const ZRPoint2D& viewPoint, const ZRPoint3D&)
{
    if (Count() == 2)
        m_bSide = ZRLine2D(GetPointsView(0), GetPointsView(1)).ClockSign(viewPoint) == 1;
}

bool ZRProcStretch::OnEventNotify(const ZREventNotify& e)
{
    switch (e.m_nCode)
    {
    case 66:
        m_nState = PROC_STATE_CONFIRMED;
        return true;
    case 67:
        // The framework knows no state of its own for the right button's cancel.
        Cancel();
        return true;
    case ZR_NOTIFY_POINT_OFFSET:
        GetOffset();
        m_nState = PROC_STATE_CONFIRMED;
        Invalidate(0);
        return true;
    default:
        return ZRProcInputBase::OnEventNotify(e);
    }
}

void ZRProcStretch::DrawSegment(ZRViewInfo* vi, const ZRPoint2D& from, const ZRPoint2D& to,
                                bool infinite)
{
    const ZRColor faint(0.0f, 0.0f, 0.0f, 0.3f);
    SetColor(faint);
    if (infinite)
        DrawInfiniteLine(vi, from, to);
    else
        DrawLine(from, to);
    SetColor(faint, ZRColor(0.0f, 0.0f, 0.0f, 0.0f));
    const double handle = vi->CalcSizeScreen2View(ZRDisplayInterface::m_nHandleSize);
    DrawHandle(from, handle);
    DrawHandle(to, handle);
}

void ZRProcStretch::Draw(ZRViewInfo* vi)
{
    const int n = Count();
    if (vi == nullptr || vi != m_pViewInfo || n < 1)
        return;
    const ECoordinateMode saved = GetCoordinateMode();
    SetCoordinateMode(COORDINATES_VIEW);
    if (n == 1)
        DrawSegment(vi, GetPointsView(0), m_ptActiveView, true);
    else
    {
        const ZRLine2D line(GetPointsView(0), GetPointsView(1));
        DrawSegment(vi, line.start, line.end, true);
        const float* rgb = n == 2 ? ChoosingColour : ChosenColour;
        SetColor(ZRColor(rgb[0], rgb[1], rgb[2], 0.6f), ZRColor(rgb[0], rgb[1], rgb[2], 0.4f));
        const ZRPoint2D normal = line.Normal();
        DrawChoiceArrow(vi, line.Mean(), m_bSide ? normal * -1.0 : normal, 100.0);
        if (n >= 4)
            DrawSegment(vi, GetPointsView(3), m_ptActiveView, false);
    }
    SetCoordinateMode(saved);
}
