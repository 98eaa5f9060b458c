// The point-sequence tool base's events: presses take points, moves and arrow keys steer the
// active point, releases and notifications confirm or cancel.
#include "ZRProcPointBase.h"

#include "InputApi.h"
#include "ZRSnapManager.h"
#include "ZRViewInfo.h"

namespace
{
bool PointBaseIsArrow(UINT key)
{
    return key >= VK_LEFT && key <= VK_DOWN;
}
} // namespace

bool ZRProcPointBase::OnEventLBDown(const ZREventLBDown& e)
{
    if (!ZRProcInputBase::OnEventLBDown(e))
        return false;
    // Input mode 0: no manipulator took the press, so it gives a point.
    if (m_nInputMode == 0)
    {
        m_ptActiveScreen = m_ptCurScreen;
        m_ptActiveView = m_ptCurView;
        m_ptActiveWorld = m_ptCurWorld;
        AddActivePoint();
        ActivePointChanged();
    }
    return true;
}

bool ZRProcPointBase::OnEventLBUp(const ZREventLBUp& e)
{
    if (!ZRProcInputBase::OnEventLBUp(e))
        return false;
    // A tool of a fixed number of points ends on the release of the button of its last one.
    if (GetState(PROC_STATE_RUNNING) && IsLimitReached())
        m_nState = PROC_STATE_CONFIRMED;
    FocusNavigation();
    return true;
}

bool ZRProcPointBase::OnEventMouseMove(const ZREventMouseMove& e)
{
    if (!ZRProcInputBase::OnEventMouseMove(e))
        return false;
    if (m_nInputMode == 0 && m_bMoved)
    {
        m_ptActiveScreen = m_ptCurScreen;
        m_ptActiveView = m_ptCurView;
        m_ptActiveWorld = m_ptCurWorld;
        ActivePointChanged();
        ShowTypedOffset();
    }
    return true;
}

bool ZRProcPointBase::OnEventLDblClk(const ZREventLDblClk& e)
{
    // Both presses of the double click were handled already: no further point.
    if (GetState(PROC_STATE_RUNNING))
        TakeView(e.m_pViewInfo);
    return true;
}

bool ZRProcPointBase::OnEventActivate(const ZREventActivate& e)
{
    TakeView(e.m_pViewInfo);
    return true;
}

bool ZRProcPointBase::OnEventSysKeyDown(const ZREventSysKeyDown&)
{
    // Alt drives the angle lock; its key events end here.
    return true;
}

bool ZRProcPointBase::OnEventSysKeyUp(const ZREventSysKeyUp&)
{
    return true;
}

bool ZRProcPointBase::OnEventKeyDown(const ZREventKeyDown& e)
{
    if (m_pViewInfo == nullptr || !PointBaseIsArrow(e.m_nChar))
        return ZRProcInputBase::OnEventKeyDown(e);
    if (m_nInputMode == 0)
    {
        // The first key after a point starts from that point (the typed offset is zero then);
        // without points it starts from the cursor.
        if (Count() > 0)
            m_ptActiveView = m_arrView[Count() - 1] + m_ptTypedOffset;
        else
            m_ptActiveView = m_ptCurView;
    }
    ZRProcInputBase::OnEventKeyDown(e);
    m_ptActiveView = m_ptActiveView + m_ptKeyOffset;
    m_pViewInfo->XFormPointView2World(m_ptActiveView, m_ptActiveWorld, ZRViewInfo::PROJECT_CPLANE);
    m_pViewInfo->XFormPointView2Screen(m_ptActiveView, m_ptActiveScreen);
    ActivePointChanged();
    if (Count() > 0)
    {
        m_ptTypedOffset = m_ptActiveView - m_arrView[Count() - 1];
        ShowTypedOffset();
    }
    return true;
}

bool ZRProcPointBase::OnEventNotify(const ZREventNotify& e)
{
    switch (e.m_nCode)
    {
    case 1:
    case 66:
        Confirm();
        break;
    case 2:
    case 67:
        Cancel();
        break;
    case ZR_NOTIFY_POINT_TYPED:
        SelectPoint(e);
        break;
    case ZR_NOTIFY_POINT_OFFSET:
        if (m_bOffsetEnabled)
            GetValues(IDC_ZR_POINT_OFFSET, &m_dOffset, PROC_DOUBLE);
        break;
    default:
        return ZRProcInputBase::OnEventNotify(e);
    }
    Invalidate(0);
    return true;
}

bool ZRProcPointBase::OnEventPoint(const ZREventPoint& e)
{
    if (m_pViewInfo == nullptr && e.m_pViewInfo != nullptr)
        TakeView(e.m_pViewInfo);
    if (m_pViewInfo == nullptr)
        return false;
    m_ptActiveView = e.m_ptView;
    m_ptActiveWorld = e.m_ptWorld;
    m_pViewInfo->XFormPointView2Screen(m_ptActiveView, m_ptActiveScreen);
    AddActivePoint();
    ActivePointChanged();
    if (GetState(PROC_STATE_RUNNING) && IsLimitReached())
        m_nState = PROC_STATE_CONFIRMED;
    return true;
}
