// The combo-box cell editor: its ending keys, the end notification and closing itself.
#include "CReportComboCtrl.h"

#include "CString.h"
#include "InputApi.h"
#include "ReportCtrlTypes.h"
#include "WxWindowLink.h"

#include <wx/combobox.h>

CReportComboCtrl::CReportComboCtrl(int iItem, int iSubItem)
    : m_iItem(iItem), m_iSubItem(iSubItem), m_nKey(VK_RETURN)
{
}

CReportComboCtrl::~CReportComboCtrl() = default;

BOOL CReportComboCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    if (!CComboBox::Create(dwStyle, rect, pParentWnd, nID))
        return FALSE;
    m_pOwner = pParentWnd;
    m_pWxWindow->Bind(wxEVT_CHAR_HOOK, &CReportComboCtrl::OnKeyDown, this);
    m_pWxWindow->Bind(wxEVT_KILL_FOCUS, &CReportComboCtrl::OnKillFocus, this);
    // While the list is open the focus may leave for it; that does not end the edit.
    m_pWxWindow->Bind(wxEVT_COMBOBOX_DROPDOWN,
                      [this](wxCommandEvent& event)
                      {
                          event.Skip();
                          m_bDropped = true;
                      });
    m_pWxWindow->Bind(wxEVT_COMBOBOX_CLOSEUP,
                      [this](wxCommandEvent& event)
                      {
                          event.Skip();
                          m_bDropped = false;
                      });
    return TRUE;
}

void CReportComboCtrl::BeginEdit(UINT nKey)
{
    auto* combo = dynamic_cast<wxComboBox*>(m_pWxWindow);
    if (combo == nullptr || nKey == 1 || nKey == VK_RETURN || combo->HasFlag(wxCB_READONLY))
        return;
    combo->SetValue(wxString(wxUniChar(nKey)));
    combo->SetInsertionPointEnd();
}

void CReportComboCtrl::OnKeyDown(wxKeyEvent& event)
{
    const int code = event.GetKeyCode();
    UINT key = 0;
    if (code == WXK_TAB)
        key = VK_TAB;
    else if (code == WXK_RETURN || code == WXK_NUMPAD_ENTER)
        key = VK_RETURN;
    else if (code == WXK_ESCAPE)
        key = VK_ESCAPE;
    if (key == 0)
    {
        event.Skip();
        return;
    }
    m_nKey = key;
    // Back to the grid, which ends the edit.
    if (m_pOwner != nullptr && m_pOwner->m_pWxWindow != nullptr)
    {
        wxWindow* grid = m_pOwner->m_pWxWindow;
        wxWindowList& children = grid->GetChildren();
        // The grid's cell area takes the focus when there is one.
        for (wxWindow* child : children)
        {
            if (child->GetName() == "grid window")
            {
                child->SetFocus();
                return;
            }
        }
        grid->SetFocus();
    }
    else
        EndEdit();
}

void CReportComboCtrl::OnKillFocus(wxFocusEvent& event)
{
    event.Skip();
    if (m_bEnded || m_bDropped)
        return;
    // Focus moving inside the combo box (to its edit field) is not a loss.
    for (wxWindow* to = event.GetWindow(); to != nullptr; to = to->GetParent())
    {
        if (to == m_pWxWindow)
            return;
    }
    EndEdit();
}

void CReportComboCtrl::EndEdit()
{
    if (m_bEnded)
        return;
    m_bEnded = TRUE;
    CString text;
    GetWindowText(text);
    _NMRVITEMEDIT edit{};
    edit.hdr.hwndFrom = GetSafeHwnd();
    edit.hdr.idFrom = UINT_PTR(GetDlgCtrlID() > 0 ? GetDlgCtrlID() : 0);
    edit.hdr.code = RVN_ENDITEMEDIT;
    edit.iItem = m_iItem;
    edit.iSubItem = m_iSubItem;
    edit.hWnd = GetSafeHwnd();
    edit.nKey = m_nKey;
    edit.lpszText = const_cast<char*>(text.GetString());
    if (m_pOwner != nullptr)
        m_pOwner->SendMessage(WM_NOTIFY, WPARAM(edit.hdr.idFrom), reinterpret_cast<LPARAM>(&edit));
    PostMessage(WM_CLOSE);
}

BOOL CReportComboCtrl::DestroyWindow()
{
    return zr::DestroyWxWindow(this);
}

void CReportComboCtrl::PostNcDestroy()
{
    delete this;
}
