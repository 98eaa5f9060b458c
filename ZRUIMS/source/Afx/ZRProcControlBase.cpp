// ZRProcControlBase: routing a control's input to the tools and colouring its background.
#include "ZRProcControlBase.h"

#include "CWnd.h"
#include "ZRBaseApplication.h"
#include "ZREvent.h"
#include "ZRProcManager.h"

ZRProcControlBase::ZRProcControlBase(CWnd* wnd, unsigned notifyCode, unsigned nextCtrlId,
                                     int wantChar, int wantKey, int wantTab, int wantReturn,
                                     int wantAccel)
    : m_pWnd(wnd), m_bWantChar(wantChar), m_bWantKey(wantKey), m_bWantAccel(wantAccel),
      m_bWantTab(wantTab), m_bWantReturn(wantReturn), m_nNotifyCode(notifyCode),
      m_nNextCtrlID(nextCtrlId)
{
}

ZRProcControlBase::~ZRProcControlBase()
{
    delete m_pEvent;
    if (m_hBrush)
        DeleteBrush(m_hBrush);
}

int ZRProcControlBase::Numeric(unsigned, unsigned, unsigned)
{
    return 3;
}

int ZRProcControlBase::Literal(unsigned, unsigned, unsigned)
{
    return 3;
}

int ZRProcControlBase::SpecialChar(unsigned, unsigned, unsigned)
{
    return 3;
}

int ZRProcControlBase::SpecialKeyDown(unsigned, unsigned, unsigned)
{
    return 3;
}

int ZRProcControlBase::SpecialKeyUp(unsigned, unsigned, unsigned)
{
    return 3;
}

void ZRProcControlBase::Post(ZREvent* event)
{
    if (ZRProcManager* manager = ZRProcMgr())
        manager->CreateEvent(event);
    else
        delete event;
}

int ZRProcControlBase::Return()
{
    int result = 1;
    if (m_bWantReturn && m_nNotifyCode != kNone)
    {
        Post(new ZREventNotify(m_nNotifyCode, m_pWnd ? m_pWnd->GetDlgCtrlID() : 0));
        result = 0;
    }
    // The focus moves on even when no event was sent.
    if (m_nNextCtrlID != kNone)
        FocusControl(m_nNextCtrlID, m_bForceLeaveFocus != 0);
    else if (m_bForceLeaveFocus)
        FocusControl(kNone, true);
    return result;
}

int ZRProcControlBase::Tab(unsigned nFlags)
{
    int result = 1;
    if (m_bWantTab && m_nNotifyCode != kNone)
    {
        Post(new ZREventNotify(m_nNotifyCode, m_pWnd ? m_pWnd->GetDlgCtrlID() : 0));
        result = 0;
    }
    MoveTabFocus(nFlags);
    return result;
}

void ZRProcControlBase::SetEvent(ZREvent* event)
{
    if (event != m_pEvent)
        delete m_pEvent;
    m_pEvent = event;
}

void ZRProcControlBase::SetBackColor(COLORREF color, bool redraw)
{
    m_crBackground = color;
    if (m_hBrush)
        DeleteBrush(m_hBrush);
    m_hBrush = CreateSolidBrush(color);
    if (redraw && m_pWnd)
        m_pWnd->RedrawWindow(nullptr, nullptr, 0x0400 | 0x0004 | 0x0100 | 0x0001);
}

void ZRProcControlBase::SetTextColor(COLORREF color, bool redraw)
{
    m_crText = color;
    if (redraw && m_pWnd)
        m_pWnd->Invalidate(TRUE);
}

void ZRProcControlBase::SetAlert(EControlAlert alert)
{
    COLORREF color = 0xFFFFFF;
    switch (alert)
    {
    case ControlAlertNormal:
        if (m_pWnd && m_pWnd->m_pWxWindow && !m_pWnd->IsWindowEnabled())
            color = GetSysColor(COLOR_BTNFACE);
        break;
    case ControlAlertWarning:
        color = 0x00FFFF;
        break;
    case ControlAlertError:
        color = 0x0000FF;
        break;
    }
    SetBackColor(color, true);
}

long ZRProcControlBase::BaseOnSetControlAlert(unsigned long alert, long)
{
    SetAlert(EControlAlert(alert));
    return 0;
}

bool ZRProcControlBase::BaseOnChar(unsigned nChar, unsigned nRepCnt, unsigned nFlags)
{
    int flags = m_bWantChar ? 3 : 2;
    if (nChar == 27)
        flags = 1;
    else if (nChar == 9)
        flags &= Tab(nFlags);
    else if (nChar == 13)
        flags &= Return();
    else if ((nChar >= '0' && nChar <= '9') || nChar == '+' || nChar == '-')
        flags &= Numeric(nChar, nRepCnt, nFlags);
    else if ((nChar >= 'A' && nChar <= 'Z') || (nChar >= 'a' && nChar <= 'z'))
        flags &= Literal(nChar, nRepCnt, nFlags);
    else
        flags &= SpecialChar(nChar, nRepCnt, nFlags);
    if ((flags & 1) && m_nDlgCode != 0)
        Post(new ZREventChar(nChar, nRepCnt, nFlags));
    return (flags & 2) == 0;
}

bool ZRProcControlBase::KeyRouting(bool down, unsigned nChar, unsigned nRepCnt, unsigned nFlags)
{
    // Virtual-key codes of digits and letters are 0x30-0x39 and 0x41-0x5A; the locale's
    // character test would also take codes such as the numeric keypad's as letters.
    const bool alphanumeric = (nChar >= 0x30 && nChar <= 0x39) || (nChar >= 0x41 && nChar <= 0x5A);
    if (m_nDlgCode == 0 || alphanumeric)
        return false;
    const int flags =
        down ? SpecialKeyDown(nChar, nRepCnt, nFlags) : SpecialKeyUp(nChar, nRepCnt, nFlags);
    const bool repeatOfModifier = (nFlags & 0x4000) && (nChar == 0x10 || nChar == 0x11);
    if ((flags & 1) && m_bWantKey && !repeatOfModifier)
    {
        if (down)
            Post(new ZREventKeyDown(nChar, nRepCnt, nFlags));
        else
            Post(new ZREventKeyUp(nChar, nRepCnt, nFlags));
    }
    return (flags & 2) == 0;
}

bool ZRProcControlBase::BaseOnKeyDown(unsigned nChar, unsigned nRepCnt, unsigned nFlags)
{
    return KeyRouting(true, nChar, nRepCnt, nFlags);
}

bool ZRProcControlBase::BaseOnKeyUp(unsigned nChar, unsigned nRepCnt, unsigned nFlags)
{
    return KeyRouting(false, nChar, nRepCnt, nFlags);
}
