// Dialog-bar push buttons: their event on Return and click, and arrow navigation in a group.
#include "ZRProcButton.h"

#include "ZREvent.h"
#include "ZRProcBase.h"

BEGIN_MESSAGE_MAP(ZRProcButton, CBCGPButton)
ZR_PROC_CONTROL_MESSAGES()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

ZR_IMPLEMENT_PROC_CONTROL_WIRING(ZRProcButton, CBCGPButton)

ZRProcButton::ZRProcButton() : ZRProcButton(kNone, kNone, 1, 0, 1, 0) {}

ZRProcButton::ZRProcButton(UINT notifyCode, UINT nextCtrlId, int wantChar, int wantKey,
                           int wantReturn, int arrowNavigation)
    : ZRProcControlBase(this, notifyCode, nextCtrlId, wantChar, wantKey, 0, wantReturn, 1),
      m_bArrowNavigation(arrowNavigation)
{
    if (notifyCode != kNone)
        SetEvent(new ZREventNotify(notifyCode, 0));
}

ZRProcButton::~ZRProcButton() = default;

int ZRProcButton::Return()
{
    if (m_pEvent != nullptr)
    {
        if (m_bClickSent)
            m_bClickSent = false;
        else
            Post(m_pEvent->Duplicate());
    }
    if (m_nNextCtrlID != kNone && m_pTool != nullptr)
        m_pTool->SetFocus(int(m_nNextCtrlID), m_bForceLeaveFocus != 0);
    return m_pEvent != nullptr ? 0 : 1;
}

void ZRProcButton::OnLButtonDown(UINT nFlags, CPoint point)
{
    m_bClickSent = false;
    CBCGPButton::OnLButtonDown(nFlags, point);
    // The toolkit holds the mouse for a pressed button itself, so releases outside it still
    // come here.
    SetState(TRUE);
}

void ZRProcButton::OnLButtonUp(UINT nFlags, CPoint point)
{
    CBCGPButton::OnLButtonUp(nFlags, point);
    POINT screen = point;
    ::ClientToScreen(GetSafeHwnd(), &screen);
    RECT rect{};
    if (zr::GetWindowRect(this, &rect) && screen.x >= rect.left && screen.x < rect.right &&
        screen.y >= rect.top && screen.y < rect.bottom && m_pEvent != nullptr)
    {
        Post(m_pEvent->Duplicate());
        m_bClickSent = true;
    }
    SetState(FALSE);
}

int ZRProcButton::SpecialKeyDown(unsigned nChar, unsigned nRepCnt, unsigned nFlags)
{
    m_bClickSent = false;
    CBCGPButton::OnKeyDown(nChar, nRepCnt, nFlags);
    if (m_bArrowNavigation && nChar >= VK_LEFT && nChar <= VK_DOWN)
    {
        const bool previous = nChar == VK_LEFT || nChar == VK_UP;
        CWnd* next = zr::GetNextDlgGroupItem(this, previous);
        if (next != nullptr && next != this)
        {
            next->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, 0);
            next->SendMessage(WM_LBUTTONUP, 0, 0);
        }
    }
    return 0;
}

ZROKButton::ZROKButton()
{
    SetEvent(new ZREventNotify(66, 0));
}

ZRCancelButton::ZRCancelButton()
{
    SetEvent(new ZREventNotify(67, 0));
}

ZRHelpButton::ZRHelpButton()
{
    SetEvent(new ZREventNotify(9, 0));
}
