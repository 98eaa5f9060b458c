// ZRProcControlBase, window side: moving the focus after Return and Tab, system keys,
// pre-translation, colours, the alert message and attaching to a layout's control.
#include "CDC.h"
#include "ControlTypes.h"
#include "WxWindowLink.h"
#include "ZREvent.h"
#include "ZRProcBase.h"
#include "ZRProcControlBase.h"

#include <wx/textctrl.h>
#include <wx/window.h>

namespace
{
// Set when a key went down with Alt held: the next message takes the framework's normal way so
// that Alt combinations reach the menus. One value for every control.
unsigned char g_altSeen = 0;
} // namespace

void ZRProcControlBase::FocusControl(unsigned id, bool force)
{
    if (m_pWnd == nullptr)
        return;
    CWnd* parent = m_pWnd->GetParent();
    if (id == kNone)
    {
        // Through the parent and back: the control sees a kill focus and a set focus.
        if (parent != nullptr)
            parent->SetFocus();
        m_pWnd->SetFocus();
        return;
    }
    if (m_pTool != nullptr)
    {
        m_pTool->SetFocus(int(id), force);
        return;
    }
    if (CWnd* next = parent != nullptr ? parent->GetDlgItem(int(id)) : nullptr)
        next->SetFocus();
}

void ZRProcControlBase::MoveTabFocus(unsigned nFlags)
{
    if (m_pWnd == nullptr)
        return;
    const bool shift = GetKeyState(VK_SHIFT) < 0;
    if (m_pTool != nullptr)
    {
        CWnd* next = zr::GetNextDlgTabItem(m_pWnd, shift);
        if (next == nullptr)
            return;
        CWnd* bar = m_pTool->GetDisplay();
        CWnd* target = bar != nullptr ? bar->GetDlgItem(next->GetDlgCtrlID()) : nullptr;
        if (target != nullptr &&
            ((target->IsWindowVisible() && target->IsWindowEnabled()) || m_bForceLeaveFocus))
            target->SetFocus();
        return;
    }
    CWnd* parent = m_pWnd->GetParent();
    if (GetKeyState(VK_CONTROL) < 0)
    {
        if (parent != nullptr)
            parent->SendMessage(WM_CHAR, 9, LPARAM((nFlags & 0xFFFF) | 0x10000));
        return;
    }
    CWnd* next = zr::GetNextDlgTabItem(m_pWnd, shift);
    if (next == nullptr)
        return;
    if (next == m_pWnd && m_bForceLeaveFocus && parent != nullptr)
        parent->SetFocus();
    next->SetFocus();
}

bool ZRProcControlBase::BaseOnSysKeyDown(unsigned nChar, unsigned nRepCnt, unsigned nFlags)
{
    if (m_pTool != nullptr)
    {
        ZREventSysKeyDown event(nChar, nRepCnt, nFlags);
        m_pTool->OnEventSysKeyDown(event);
    }
    return true;
}

bool ZRProcControlBase::BaseOnSysKeyUp(unsigned nChar, unsigned nRepCnt, unsigned nFlags)
{
    if (m_pTool != nullptr)
    {
        ZREventSysKeyUp event(nChar, nRepCnt, nFlags);
        m_pTool->OnEventSysKeyUp(event);
    }
    return true;
}

BOOL ZRProcControlBase::BasePreTranslateMessage(MSG* msg)
{
    if (msg == nullptr || m_pWnd == nullptr)
        return FALSE;
    if ((msg->message == WM_KEYDOWN || msg->message == WM_SYSKEYDOWN) &&
        GetKeyState(VK_MENU) < 0)
        g_altSeen = 1;
    auto dispatch = [this, msg]()
    {
        ::TranslateMessage(msg);
        m_pWnd->WindowProc(msg->message, msg->wParam, msg->lParam);
        return TRUE;
    };
    if (msg->message == WM_SYSKEYDOWN || msg->message == WM_SYSKEYUP)
        return dispatch();
    if (m_bWantAccel)
    {
        g_altSeen = 0;
        return FALSE;
    }
    if (g_altSeen)
    {
        g_altSeen = 0;
        return FALSE;
    }
    return dispatch();
}

HBRUSH ZRProcControlBase::BaseCtlColor(CDC* dc, unsigned)
{
    if (dc != nullptr)
    {
        dc->SetTextColor(m_crText);
        dc->SetBkColor(m_crBackground);
    }
    return m_hBrush;
}

bool ZRProcControlBase::AttachToDlgItem(unsigned id, CWnd* parent)
{
    if (m_pWnd == nullptr || !zr::SubclassDlgItem(m_pWnd, id, parent))
        return false;
    // The control takes Return, Tab and navigation keys itself rather than the panel.
    wxWindow* window = m_pWnd->m_pWxWindow;
    if (window != nullptr && m_nDlgCode != 0)
    {
        long style = window->GetWindowStyleFlag() | wxWANTS_CHARS;
        if (dynamic_cast<wxTextCtrl*>(window) != nullptr)
            style |= wxTE_PROCESS_ENTER | wxTE_PROCESS_TAB;
        window->SetWindowStyleFlag(style);
    }
    return true;
}

void ZRSetControlAlert(CWnd* dialog, unsigned id, EControlAlert alert)
{
    if (dialog == nullptr)
        return;
    if (CWnd* control = dialog->GetDlgItem(int(id)))
        control->SendMessage(kControlAlertMessage, WPARAM(alert), 0);
}
