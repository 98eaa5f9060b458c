// The report grid's own edit: keys that end it, the end notification, the browse button.
#include "CReportEditCtrl.h"

#include "CReportCtrl.h"
#include "InputApi.h"
#include "ReportCtrlTypes.h"
#include "WxWindowLink.h"
#include "ZRListBase.h"

#include <wx/button.h>
#include <wx/textctrl.h>

#include <algorithm>

namespace
{
// The browse button appears when the edit is this much wider than high.
constexpr int kButtonMargin = 10;
} // namespace

CReportEditCtrl::CReportEditCtrl(int iItem, int iSubItem, BOOL bButton)
    : m_iItem(iItem), m_iSubItem(iSubItem), m_bButton(bButton), m_nKey(VK_RETURN)
{
}

CReportEditCtrl::~CReportEditCtrl()
{
    zr::DetachWxWindow(this);
}

BOOL CReportEditCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    if (pParentWnd == nullptr || pParentWnd->m_pWxWindow == nullptr || m_pWxWindow != nullptr)
        return FALSE;
    m_pOwner = dynamic_cast<CReportCtrl*>(pParentWnd);
    m_dwStyle = dwStyle;
    if (!MakeControls(pParentWnd->m_pWxWindow, rect))
        return FALSE;
    m_pWxWindow->SetId(int(nID));
    ShowEditor((dwStyle & WS_VISIBLE) != 0);
    return TRUE;
}

BOOL CReportEditCtrl::CreateOn(wxWindow* parent, CReportCtrl* pOwner)
{
    if (parent == nullptr || m_pWxWindow != nullptr)
        return FALSE;
    m_pOwner = pOwner;
    m_dwStyle = WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL;
    return MakeControls(parent, RECT{0, 0, 10, 10});
}

BOOL CReportEditCtrl::MakeControls(wxWindow* parent, const RECT& rect)
{
    auto* edit = new wxTextCtrl(parent, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
                                wxTE_PROCESS_ENTER | wxTE_PROCESS_TAB | wxBORDER_SIMPLE);
    wxFont font = parent->GetFont();
    if (m_pOwner != nullptr && m_pOwner->GetGridWindow() != nullptr)
        font = m_pOwner->GetGridWindow()->GetFont();
    if (m_bBold)
        font.MakeBold();
    edit->SetFont(font);
    // The ending keys are taken before the field or the dialog acts on them.
    edit->Bind(wxEVT_CHAR_HOOK, &CReportEditCtrl::OnKeyDown, this);
    edit->Bind(wxEVT_KILL_FOCUS, &CReportEditCtrl::OnKillFocus, this);
    zr::AttachWxWindow(this, edit);
    if (m_bButton)
    {
        m_pButton =
            new wxButton(parent, wxID_ANY, "...", wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
        m_pButton->SetFont(font);
        // A click on the button asks the parent; the focus stays in the edit.
        m_pButton->SetCanFocus(false);
        m_pButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Browse(); });
        m_pButton->Hide();
    }
    Place(rect);
    return TRUE;
}

void CReportEditCtrl::SetStartState(const CString& text, UINT nKey, BOOL bBold)
{
    m_strStart = text;
    m_nStartKey = nKey;
    m_bBold = bBold;
}

void CReportEditCtrl::StartEdit()
{
    SetWindowText(m_strStart);
    BeginEdit(m_nStartKey);
}

void CReportEditCtrl::BeginEdit(UINT nKey)
{
    auto* edit = dynamic_cast<wxTextCtrl*>(m_pWxWindow);
    if (edit == nullptr)
        return;
    const long length = edit->GetLastPosition();
    if (nKey == 1 || nKey == VK_RETURN)
    {
        edit->SetInsertionPointEnd();
        edit->SelectNone();
    }
    else if (nKey == VK_BACK)
    {
        if (length > 0)
            edit->Remove(length - 1, length);
        edit->SetInsertionPointEnd();
    }
    else if (nKey == VK_TAB || (nKey >= 32 && nKey <= 40))
        edit->SelectAll();
    else
    {
        edit->ChangeValue(wxString(wxUniChar(nKey)));
        edit->SetInsertionPointEnd();
    }
}

void CReportEditCtrl::TakeFocus()
{
    auto* edit = dynamic_cast<wxTextCtrl*>(m_pWxWindow);
    if (edit == nullptr)
        return;
    // The toolkit selects a field's whole text when it gets the focus; the caret stays where
    // BeginEdit put it.
    long from = 0;
    long to = 0;
    edit->GetSelection(&from, &to);
    const long insertion = edit->GetInsertionPoint();
    edit->SetFocus();
    if (from != to)
        edit->SetSelection(from, to);
    else
    {
        edit->SelectNone();
        edit->SetInsertionPoint(insertion);
    }
}

void CReportEditCtrl::Place(const RECT& rect)
{
    if (m_pWxWindow == nullptr)
        return;
    const int width = std::max(1, int(rect.right - rect.left));
    const int height = std::max(1, int(rect.bottom - rect.top));
    const bool button = m_pButton != nullptr && width > height + kButtonMargin;
    m_pWxWindow->SetSize(rect.left, rect.top, button ? width - height : width, height);
    if (m_pButton != nullptr)
    {
        m_pButton->SetSize(rect.right - height, rect.top, height, height);
        m_pButton->Show(button && m_pWxWindow->IsShown());
    }
}

void CReportEditCtrl::ShowEditor(bool show)
{
    if (m_pWxWindow == nullptr)
        return;
    m_pWxWindow->Show(show);
    if (m_pButton != nullptr)
        m_pButton->Show(show && m_pButton->GetSize().GetWidth() > 0 &&
                        m_pWxWindow->GetSize().GetWidth() + m_pButton->GetSize().GetWidth() >
                            m_pButton->GetSize().GetHeight() + kButtonMargin);
}

wxWindow* CReportEditCtrl::GetButtonWindow() const
{
    return m_pButton;
}

void CReportEditCtrl::OnKeyDown(wxKeyEvent& event)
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
    // The ending key; giving the focus back to the grid ends the edit.
    m_nKey = key;
    if (m_pOwner != nullptr && m_pOwner->GetGridWindow() != nullptr)
        m_pOwner->GetGridWindow()->SetFocus();
    else
        EndEdit();
}

void CReportEditCtrl::OnKillFocus(wxFocusEvent& event)
{
    event.Skip();
    if (m_bEnded || m_bBrowsing)
        return;
    if (m_pButton != nullptr && event.GetWindow() == m_pButton)
    {
        Browse();
        return;
    }
    EndEdit();
}

void CReportEditCtrl::Browse()
{
    if (m_pOwner == nullptr)
        return;
    m_bBrowsing = TRUE;
    CString text;
    GetWindowText(text);
    char buffer[256];
    zr::CopyTextCut(buffer, int(sizeof(buffer)), text);
    _NMRVITEMEDIT edit{};
    edit.hdr.hwndFrom = GetSafeHwnd();
    edit.hdr.code = RVN_BUTTONCLICK;
    edit.iItem = m_iItem;
    edit.iSubItem = m_iSubItem;
    edit.bButton = m_bButton;
    edit.hWnd = GetSafeHwnd();
    edit.nKey = m_nKey;
    edit.lpszText = buffer;
    const LRESULT answer = m_pOwner->NotifyParent(&edit.hdr);
    // Whatever the parent wrote, at most 255 characters come back.
    buffer[sizeof(buffer) - 1] = '\0';
    if (answer == 1 && m_pWxWindow != nullptr)
    {
        char taken[256];
        zr::CopyTextCut(taken, int(sizeof(taken)), buffer);
        SetWindowText(taken);
        if (auto* field = dynamic_cast<wxTextCtrl*>(m_pWxWindow))
            field->SetInsertionPointEnd();
    }
    // The edit keeps the focus.
    if (m_pWxWindow != nullptr)
        m_pWxWindow->SetFocus();
    m_bBrowsing = FALSE;
}

void CReportEditCtrl::EndEdit()
{
    if (m_bEnded)
        return;
    m_bEnded = TRUE;
    CString text;
    GetWindowText(text);
    _NMRVITEMEDIT edit{};
    edit.hdr.hwndFrom = GetSafeHwnd();
    edit.hdr.idFrom = UINT_PTR(m_pWxWindow != nullptr ? std::max(0, m_pWxWindow->GetId()) : 0);
    edit.hdr.code = RVN_ENDITEMEDIT;
    edit.iItem = m_iItem;
    edit.iSubItem = m_iSubItem;
    edit.bButton = m_bButton;
    edit.hWnd = GetSafeHwnd();
    edit.nKey = m_nKey;
    edit.lpszText = const_cast<char*>(text.GetString());
    if (m_pOwner != nullptr)
        m_pOwner->SendMessage(WM_NOTIFY, WPARAM(edit.hdr.idFrom), reinterpret_cast<LPARAM>(&edit));
    PostMessage(WM_CLOSE);
}

BOOL CReportEditCtrl::DestroyWindow()
{
    if (m_pButton != nullptr)
    {
        m_pButton->Destroy();
        m_pButton = nullptr;
    }
    return zr::DestroyWxWindow(this);
}

void CReportEditCtrl::PostNcDestroy()
{
    delete this;
}
