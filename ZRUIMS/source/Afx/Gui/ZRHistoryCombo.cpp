// The history combo box: its list in the settings, the prompt and the keys it hands on.
#include "ZRHistoryCombo.h"

#include "ListViewTypes.h"
#include "RegistryInfo.h"
#include "ZRString.h"

#include <wx/ctrlsub.h>
#include <wx/textentry.h>
#include <wx/window.h>

#include <algorithm>
#include <vector>

namespace
{
// Cleaning of stale values never goes past this position.
constexpr int kLastCleanedPosition = 999;

CString TrimmedSpaces(const char* text)
{
    CString trimmed(text != nullptr ? text : "");
    trimmed.Trim(' ');
    return trimmed;
}
} // namespace

BEGIN_MESSAGE_MAP(ZRHistoryCombo, CComboBox)
ON_WM_KEYDOWN()
ON_WM_LBUTTONDOWN()
ON_WM_DESTROY()
ON_MESSAGE(WM_REFLECT_BASE + WM_COMMAND, &ZRHistoryCombo::OnCommandReflect)
END_MESSAGE_MAP()

ZRHistoryCombo::ZRHistoryCombo(bool allowSort) : m_allowSort(allowSort) {}

ZRHistoryCombo::~ZRHistoryCombo()
{
    if (m_pBoundWindow != nullptr)
        m_pBoundWindow->Unbind(wxEVT_DESTROY, &ZRHistoryCombo::OnWxDestroy, this);
    m_pBoundWindow = nullptr;
    // The object goes before its window (a control taken over from a dialog's layout).
    SaveHistory(false);
}

void ZRHistoryCombo::OnWxDestroy(wxWindowDestroyEvent& event)
{
    event.Skip();
    wxWindow* window = m_pBoundWindow;
    if (window == nullptr || event.GetEventObject() != window)
        return;
    m_pBoundWindow = nullptr;
    auto* items = dynamic_cast<wxItemContainer*>(window);
    if (items == nullptr)
        return;
    std::vector<CString> entries;
    for (unsigned i = 0; i < items->GetCount(); ++i)
        entries.emplace_back(items->GetString(i).utf8_str().data());
    auto* entry = dynamic_cast<wxTextEntry*>(window);
    const CString text = entry != nullptr ? CString(entry->GetValue().utf8_str().data()) : CString();
    WriteHistory(entries, text);
}

BOOL ZRHistoryCombo::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    if (!m_allowSort)
        dwStyle &= ~DWORD(CBS_SORT);
    if (!CComboBox::Create(dwStyle, rect, pParentWnd, nID))
        return FALSE;
    // Return and Tab reach the control as keys (the dialog neither confirms nor moves on), and
    // Escape typed here does not cancel the dialog. The dialog hears of keys before the
    // control does, so these three are taken on their way there.
    m_pWxWindow->SetWindowStyleFlag(m_pWxWindow->GetWindowStyleFlag() | wxWANTS_CHARS);
    m_pWxWindow->Bind(wxEVT_CHAR_HOOK,
                      [this](wxKeyEvent& event)
                      {
                          const int key = event.GetKeyCode();
                          if (key == WXK_RETURN || key == WXK_NUMPAD_ENTER || key == WXK_TAB)
                          {
                              MSG msg{GetSafeHwnd(), WM_KEYDOWN,
                                      WPARAM(key == WXK_TAB ? VK_TAB : VK_RETURN), 0, 0,
                                      POINT{0, 0}};
                              PreTranslateMessage(&msg);
                          }
                          else if (key != WXK_ESCAPE)
                              event.Skip();
                      });
    m_pBoundWindow = m_pWxWindow;
    m_pBoundWindow->Bind(wxEVT_DESTROY, &ZRHistoryCombo::OnWxDestroy, this);
    return TRUE;
}

CString ZRHistoryCombo::ValueName(int position) const
{
    CString name;
    name.Format("%s%d", m_prefix.GetString(), position);
    return name;
}

CString ZRHistoryCombo::CurrentItemName() const
{
    if (!m_currentKey.IsEmpty())
        return m_currentKey;
    return m_prefix.IsEmpty() ? CString("Last") : m_prefix;
}

CString ZRHistoryCombo::LoadHistory(LPCTSTR historyKey, LPCTSTR keyPrefix, bool restoreCurrent,
                                    LPCTSTR currentItemKey)
{
    if (historyKey == nullptr || keyPrefix == nullptr || *historyKey == '\0')
        return CString();
    m_historyKey = historyKey;
    m_prefix = keyPrefix;
    m_restoreCurrent = restoreCurrent;
    m_currentKey = currentItemKey != nullptr ? currentItemKey : "";

    RegistryInfo registry;
    CString value;
    for (int position = 0; GetCount() < m_maxItems; ++position)
    {
        registry.GetValue(m_historyKey, ValueName(position), value, "", true);
        if (value.IsEmpty())
            break;
        CComboBox::AddString(value);
    }
    if (m_restoreCurrent)
    {
        registry.GetValue(m_historyKey, CurrentItemName(), value, "", true);
        if (!value.IsEmpty())
        {
            const int found = FindStringExact(-1, value);
            if (found != CB_ERR)
                SetCurSel(found);
            else if ((GetStyle() & 0x3) != CBS_DROPDOWNLIST)
                SetWindowText(value);
        }
    }
    return value;
}

void ZRHistoryCombo::SaveHistory(bool addCurrent)
{
    if (m_historyKey.IsEmpty() || m_pWxWindow == nullptr)
        return;
    if (addCurrent)
    {
        CString text;
        if (GetWindowTextTrimmed(text) > 0)
            AddString(text);
    }
    std::vector<CString> entries;
    for (int position = 0; position < GetCount(); ++position)
    {
        CString entry;
        GetLBText(position, entry);
        entries.push_back(entry);
    }
    CString text;
    GetWindowText(text);
    WriteHistory(entries, text);
}

void ZRHistoryCombo::WriteHistory(const std::vector<CString>& entries, const CString& fieldText)
{
    if (m_historyKey.IsEmpty())
        return;
    RegistryInfo registry;
    const int count = std::min(int(entries.size()), m_maxItems + 1);
    for (int position = 0; position < count; ++position)
        registry.SetValue(m_historyKey, ValueName(position), entries[size_t(position)]);
    for (int position = count; position <= kLastCleanedPosition; ++position)
    {
        CString stale;
        if (!registry.GetValue(m_historyKey, ValueName(position), stale, "", false))
            break;
        registry.DeleteValue(m_historyKey, ValueName(position));
    }
    if (m_restoreCurrent)
        registry.SetValue(m_historyKey, CurrentItemName(), fieldText);
}

void ZRHistoryCombo::ClearHistory(bool deleteSettings)
{
    ResetContent();
    if (m_historyKey.IsEmpty() || !deleteSettings)
        return;
    RegistryInfo registry;
    for (int position = 0; position <= kLastCleanedPosition; ++position)
    {
        CString stale;
        if (!registry.GetValue(m_historyKey, ValueName(position), stale, "", false))
            break;
        registry.DeleteValue(m_historyKey, ValueName(position));
    }
    registry.DeleteValue(m_historyKey, CurrentItemName());
}

int ZRHistoryCombo::AddString(LPCTSTR lpszString)
{
    if (!HasHistory())
        return CComboBox::AddString(lpszString);
    const CString text = TrimmedSpaces(lpszString);
    InsertString(0, text);
    for (int i = 1; i < GetCount(); ++i)
    {
        CString entry;
        GetLBText(i, entry);
        if (entry.CompareNoCase(text) == 0)
        {
            DeleteString(UINT(i));
            break;
        }
    }
    DropBeyondMaximum();
    SetCurSel(0);
    return 0;
}

void ZRHistoryCombo::DropBeyondMaximum()
{
    while (GetCount() > std::max(m_maxItems, 0))
        DeleteString(UINT(GetCount() - 1));
}

void ZRHistoryCombo::SetMaxHistoryItems(int count)
{
    m_maxItems = count;
    DropBeyondMaximum();
}

void ZRHistoryCombo::StoreValue(bool ignoreEmpty)
{
    CString text;
    GetWindowText(text);
    if (ignoreEmpty && text.IsEmpty())
        return;
    AddString(text);
}

void ZRHistoryCombo::SetPromptText(LPCTSTR text)
{
    if (text == nullptr || *text == '\0')
        return;
    m_prompt = text;
    SetWindowText(m_prompt);
}

void ZRHistoryCombo::SetPromptText(UINT textId)
{
    const ZRString text(textId);
    SetPromptText(text.GetString());
}

BOOL ZRHistoryCombo::GetText(CString& text)
{
    text.Empty();
    if (GetPromptTextActive())
        return FALSE;
    if (GetWindowTextTrimmed(text) == 0)
        return FALSE;
    AddString(text);
    return TRUE;
}

int ZRHistoryCombo::GetWindowTextTrimmed(CString& text) const
{
    GetWindowText(text);
    text.Trim();
    return text.GetLength();
}

BOOL ZRHistoryCombo::GetPromptTextActive() const
{
    CString text;
    GetWindowTextTrimmed(text);
    return text.CompareNoCase(m_prompt) == 0;
}

void ZRHistoryCombo::ClearActivePrompt()
{
    if (GetPromptTextActive())
        SetWindowText("");
}

BOOL ZRHistoryCombo::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg == nullptr || pMsg->message != WM_KEYDOWN ||
        (pMsg->wParam != VK_RETURN && pMsg->wParam != VK_TAB))
        return FALSE;
    NMHDR header{GetSafeHwnd(), UINT_PTR(GetDlgCtrlID()),
                 UINT(pMsg->wParam == VK_RETURN ? kReturnNotify : kTabNotify)};
    if (CWnd* owner = GetParent())
        owner->SendMessage(WM_NOTIFY, WPARAM(header.idFrom), reinterpret_cast<LPARAM>(&header));
    return TRUE;
}

void ZRHistoryCombo::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    MSG msg{GetSafeHwnd(), WM_KEYDOWN, WPARAM(nChar), LPARAM(MAKELPARAM(nRepCnt, nFlags)), 0,
            POINT{0, 0}};
    if (!PreTranslateMessage(&msg))
        CComboBox::OnKeyDown(nChar, nRepCnt, nFlags);
}

void ZRHistoryCombo::OnLButtonDown(UINT nFlags, POINT point)
{
    CComboBox::OnLButtonDown(nFlags, point);
    ClearActivePrompt();
}

void ZRHistoryCombo::OnDestroy()
{
    SaveHistory(false);
}

LRESULT ZRHistoryCombo::OnCommandReflect(WPARAM wParam, LPARAM)
{
    // Answering 0 lets the parent hear of the focus change as well.
    switch (HIWORD(wParam))
    {
    case CBN_SETFOCUS:
        ClearActivePrompt();
        break;
    case CBN_KILLFOCUS:
    {
        CString text;
        if (GetPromptTextActive() || GetWindowTextTrimmed(text) == 0)
            SetWindowText(m_prompt);
        break;
    }
    default:
        break;
    }
    return 0;
}
