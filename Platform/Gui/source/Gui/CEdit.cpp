// One-line edits on wxTextCtrl.
#include "CEdit.h"

#include "WxWindowLink.h"

#include <wx/textctrl.h>

IMPLEMENT_DYNAMIC(CEdit, CWnd)

CEdit::CEdit() = default;

CEdit::~CEdit()
{
    zr::DetachWxWindow(this);
}

BOOL CEdit::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    if (pParentWnd == nullptr || pParentWnd->m_pWxWindow == nullptr || m_pWxWindow != nullptr)
        return FALSE;
    m_dwStyle = dwStyle;
    auto* edit = new wxTextCtrl(pParentWnd->m_pWxWindow, int(nID), wxString(),
                                wxPoint(rect.left, rect.top),
                                wxSize(rect.right - rect.left, rect.bottom - rect.top));
    edit->Show((dwStyle & WS_VISIBLE) != 0);
    edit->Enable((dwStyle & WS_DISABLED) == 0);
    zr::AttachWxWindow(this, edit);
    return TRUE;
}

void CEdit::SetSel(int nStart, int nEnd, BOOL)
{
    auto* edit = dynamic_cast<wxTextEntry*>(m_pWxWindow);
    if (edit == nullptr)
        return;
    if (nStart == -1)
        edit->SelectNone();
    else if (nStart == 0 && nEnd == -1)
        edit->SelectAll();
    else
        edit->SetSelection(nStart, nEnd);
}

void CEdit::GetSel(int& nStart, int& nEnd) const
{
    nStart = nEnd = 0;
    auto* edit = dynamic_cast<wxTextEntry*>(m_pWxWindow);
    if (edit == nullptr)
        return;
    long from = 0;
    long to = 0;
    edit->GetSelection(&from, &to);
    nStart = int(from);
    nEnd = int(to);
}

void CEdit::ReplaceSel(LPCTSTR lpszNewText, BOOL)
{
    if (auto* edit = dynamic_cast<wxTextEntry*>(m_pWxWindow))
        edit->WriteText(wxString::FromUTF8(lpszNewText != nullptr ? lpszNewText : ""));
}

LRESULT CEdit::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* edit = dynamic_cast<wxTextEntry*>(m_pWxWindow);
    if (message != WM_CHAR || edit == nullptr)
        return CWnd::DefWindowProc(message, wParam, lParam);
    const unsigned ch = unsigned(wParam);
    if (ch == 8)
    {
        long from = 0;
        long to = 0;
        edit->GetSelection(&from, &to);
        if (from != to)
            edit->Remove(from, to);
        else if (edit->GetInsertionPoint() > 0)
            edit->Remove(edit->GetInsertionPoint() - 1, edit->GetInsertionPoint());
    }
    else if (ch >= 0x20 && ch != 0x7F)
        edit->WriteText(wxString(wxUniChar(ch)));
    return 0;
}
