// The auto-completing combo box: completion on edit updates, Escape, and leaving the field.
#include "ZRComboBoxAutoComplete.h"

#include "CString.h"

namespace
{
// The characters of a UTF-8 text (the edit field counts its positions in characters).
int CharacterCount(const CString& text)
{
    int count = 0;
    for (const char* p = text; *p != '\0'; ++p)
        if ((static_cast<unsigned char>(*p) & 0xC0) != 0x80)
            ++count;
    return count;
}
} // namespace

BEGIN_MESSAGE_MAP(ZRComboBoxAutoComplete, CComboBox)
ON_WM_KEYDOWN()
ON_MESSAGE(WM_REFLECT_BASE + WM_COMMAND, &ZRComboBoxAutoComplete::OnCommandReflect)
END_MESSAGE_MAP()

ZRComboBoxAutoComplete::ZRComboBoxAutoComplete() = default;

ZRComboBoxAutoComplete::~ZRComboBoxAutoComplete() = default;

void ZRComboBoxAutoComplete::RestoreSelection()
{
    SetCurSel(m_nRememberedSel);
}

BOOL ZRComboBoxAutoComplete::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg != nullptr && pMsg->message == WM_KEYDOWN)
    {
        // The toolkit drops the list selection as soon as the text is edited: the selection
        // before the key is the one typing began with.
        m_nSelAtKey = GetCurSel();
        m_bCompleting = true;
        if (pMsg->wParam == VK_DELETE || pMsg->wParam == VK_BACK)
            m_bCompleting = false;
        else if (pMsg->wParam == VK_ESCAPE)
        {
            RestoreSelection();
            m_bEdited = false;
        }
    }
    return FALSE;
}

void ZRComboBoxAutoComplete::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    MSG msg{GetSafeHwnd(), WM_KEYDOWN, WPARAM(nChar), LPARAM(MAKELPARAM(nRepCnt, nFlags)), 0,
            POINT{0, 0}};
    if (!PreTranslateMessage(&msg))
        CComboBox::OnKeyDown(nChar, nRepCnt, nFlags);
}

LRESULT ZRComboBoxAutoComplete::OnCommandReflect(WPARAM wParam, LPARAM)
{
    switch (HIWORD(wParam))
    {
    case CBN_EDITUPDATE:
        OnEditUpdate();
        return 0;
    case CBN_KILLFOCUS:
        OnKillFocus();
        return 0;
    default:
        return 0;
    }
}

void ZRComboBoxAutoComplete::OnEditUpdate()
{
    m_bEdited = true;
    if (!m_bCompleting)
        return;
    if (m_nRememberedSel == -1)
        m_nRememberedSel = m_nSelAtKey != -1 ? m_nSelAtKey : GetCurSel();
    CString typed;
    GetWindowText(typed);
    const DWORD selection = GetEditSel();
    const int start = int(LOWORD(selection));
    const int end = int(HIWORD(selection));
    if (SelectString(-1, typed) == CB_ERR)
    {
        SetWindowText(typed);
        SetEditSel(start, end);
    }
    const int length = CharacterCount(typed);
    if (end < length)
        SetEditSel(start, end);
    else
        SetEditSel(length, -1);
}

void ZRComboBoxAutoComplete::OnKillFocus()
{
    if (!m_bEdited)
        return;
    const int id = GetDlgCtrlID();
    const LPARAM self = reinterpret_cast<LPARAM>(GetSafeHwnd());
    CWnd* parent = GetParent();
    if (parent != nullptr)
        parent->SendMessage(WM_COMMAND, MAKEWPARAM(id, kEditLeft), self);
    m_nRememberedSel = GetCurSel();
    m_bEdited = false;
    if (parent != nullptr)
        parent->SendMessage(WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), self);
}
