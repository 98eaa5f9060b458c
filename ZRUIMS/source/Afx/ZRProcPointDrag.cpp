// The drag tool: a rectangle from the press to the release of the left button.
#include "ZRProcPointDrag.h"

#include "CWnd.h"
#include "InputApi.h"
#include "ZRProcDragSelect.h"
#include "ZRProcManager.h"
#include "ZRViewInfo.h"

ZRProcPointDrag::ZRProcPointDrag(bool selectRectangle, int messageCount, UINT* messageIds)
    : ZRProcPoint(2, messageCount, messageIds)
{
    DisableMaskState(PROC_MASK_SNAP_TOOLBAR | PROC_MASK_CROSS_CURSOR);
    EnableMaskState(PROC_MASK_POINT_HOLD_FIRST);
    m_bSnapWanted = false;
    m_bAngleLockAllowed = false;
    if (selectRectangle)
    {
        m_pDrag = new ZRProcDragSelect(
            m_pProcManager != nullptr ? m_pProcManager->DisplayInterface() : nullptr);
        EnableMaskState(PROC_MASK_POINT_DRAG_SELECT);
    }
}

ZRProcPointDrag::~ZRProcPointDrag() = default;

int ZRProcPointDrag::Initialize()
{
    m_bAngleLockAllowed = false;
    m_bSnapWanted = GetMaskState(PROC_MASK_SNAP_TOOLBAR);
    ReadAngleLockDistance();
    return 0;
}

void ZRProcPointDrag::Return() {}

void ZRProcPointDrag::Cancel()
{
    // A drag in progress is finished by its release, not cancelled.
    if (IsFirst())
        m_nState = PROC_STATE_CANCELLED;
}

bool ZRProcPointDrag::OnEventLBDown(const ZREventLBDown& e)
{
    if (m_pInputView == nullptr)
        return false;
    if (CWnd* wnd = m_pInputView->GetWnd(); wnd != nullptr && wnd->GetSafeHwnd() != nullptr)
        ::SetCapture(wnd->GetSafeHwnd());
    DisableMaskState(PROC_MASK_POINT_FIRST);
    m_ptCurView = ViewOf(e.m_point);
    m_ptCurWorld = m_pInputView->XFormPointView2World(m_ptCurView, ZRViewInfo::PROJECT_CPLANE);
    if (GetMaskState(PROC_MASK_POINT_DRAG_SELECT) && m_pDrag != nullptr)
    {
        m_pDrag->DrawBeg(m_pInputView);
        m_pDrag->Init(m_ptCurView);
    }
    return true;
}

bool ZRProcPointDrag::OnEventLBUp(const ZREventLBUp& e)
{
    ::ReleaseCapture();
    EnableMaskState(PROC_MASK_POINT_FIRST);
    if (m_pInputView != nullptr)
    {
        m_ptEndView = ViewOf(e.m_point);
        m_ptEndWorld = m_pInputView->XFormPointView2World(m_ptEndView, ZRViewInfo::PROJECT_CPLANE);
        if (GetMaskState(PROC_MASK_POINT_DRAG_SELECT) && m_pDrag != nullptr)
            m_pDrag->DrawEnd(m_pInputView);
    }
    if (GetState(PROC_STATE_RUNNING))
        m_nState = PROC_STATE_CONFIRMED;
    return true;
}
