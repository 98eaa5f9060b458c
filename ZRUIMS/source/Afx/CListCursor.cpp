// CListCursor: row operations of the older list control, refused on an invalid cursor.
#include "CListCursor.h"

#include "CItemInfo.h"
#include "CListCtrlEx.h"

CListCursor::CListCursor(int item, CListCtrlEx* list) : m_nItem(item), m_pList(list) {}

CListCursor::CListCursor(int subItem, int item, CListCtrlEx* list)
    : m_nSubItem(subItem), m_nItem(item), m_pList(list)
{
}

LRESULT CListCursor::Send(UINT message, WPARAM wParam, LPARAM lParam) const
{
    return m_pList->Send(message, wParam, lParam);
}

int CListCursor::GetColumnCount() const
{
    return m_pList != nullptr ? m_pList->GetColumnCount() : 0;
}

int CListCursor::Set(const char* text, int image, CItemInfo* info)
{
    if (!IsValidItem())
        return 0;
    LVITEM item{};
    item.mask = LVIF_TEXT | LVIF_PARAM;
    item.iItem = m_nItem;
    item.pszText = const_cast<char*>(text != nullptr ? text : "");
    item.lParam = reinterpret_cast<LPARAM>(info);
    if (image != -1)
    {
        item.mask |= LVIF_IMAGE;
        item.iImage = image;
    }
    m_nSubItem = 0;
    return Send(LVM_SETITEM, 0, reinterpret_cast<LPARAM>(&item)) ? 1 : 0;
}

int CListCursor::AddSub(const char* text)
{
    if (!IsValidItem())
        return 0;
    ++m_nSubItem;
    return SetText(m_nSubItem, text != nullptr ? text : "") ? 1 : 0;
}

BOOL CListCursor::SetText(int column, const CString& text)
{
    if (!IsValidItem())
        return FALSE;
    LVITEM item{};
    item.iSubItem = column;
    item.pszText = const_cast<char*>(text.GetString());
    return static_cast<BOOL>(Send(LVM_SETITEMTEXT, m_nItem, reinterpret_cast<LPARAM>(&item)));
}

CString CListCursor::GetText(int column) const
{
    if (!IsValidItem())
        return CString();
    return m_pList->GetItemText(m_nItem, column);
}

BOOL CListCursor::SetImageIndex(int image)
{
    if (!IsValidItem())
        return FALSE;
    LVITEM item{};
    item.mask = LVIF_IMAGE;
    item.iItem = m_nItem;
    item.iImage = image;
    return static_cast<BOOL>(Send(LVM_SETITEM, 0, reinterpret_cast<LPARAM>(&item)));
}

int CListCursor::GetImageIndex() const
{
    if (!IsValidItem())
        return -1;
    LVITEM item{};
    item.mask = LVIF_IMAGE;
    item.iItem = m_nItem;
    item.iImage = -1;
    return Send(LVM_GETITEM, 0, reinterpret_cast<LPARAM>(&item)) ? item.iImage : -1;
}

CItemInfo* CListCursor::GetDataPtr() const
{
    return IsValidItem() ? m_pList->GetItemInfo(m_nItem) : nullptr;
}

int CListCursor::GetID() const
{
    const CItemInfo* info = GetDataPtr();
    return info != nullptr ? info->GetID() : 0;
}

DWORD CListCursor::GetData() const
{
    const CItemInfo* info = GetDataPtr();
    return info != nullptr ? info->GetDBIndex() : 0;
}

int CListCursor::SetData(DWORD index)
{
    CItemInfo* info = GetDataPtr();
    return info != nullptr ? info->SetDBIndex(index) : 0;
}

BOOL CListCursor::SetState(UINT state, UINT mask)
{
    if (!IsValidItem())
        return FALSE;
    LVITEM item{};
    item.state = state;
    item.stateMask = mask;
    return static_cast<BOOL>(Send(LVM_SETITEMSTATE, m_nItem, reinterpret_cast<LPARAM>(&item)));
}

UINT CListCursor::GetState(UINT mask) const
{
    return IsValidItem() ? static_cast<UINT>(Send(LVM_GETITEMSTATE, m_nItem, mask)) : 0;
}

BOOL CListCursor::Select(BOOL select)
{
    return SetState(select ? LVIS_SELECTED : 0, LVIS_SELECTED);
}

BOOL CListCursor::IsSelected() const
{
    return GetState(LVIS_SELECTED) != 0;
}

BOOL CListCursor::DropHighlight(BOOL highlight)
{
    return SetState(highlight ? LVIS_DROPHILITED : 0, LVIS_DROPHILITED);
}

BOOL CListCursor::IsDropHighlighted() const
{
    return GetState(LVIS_DROPHILITED) != 0;
}

BOOL CListCursor::SetCheck(BOOL check)
{
    return SetState(INDEXTOSTATEIMAGEMASK(check ? 2 : 1), LVIS_STATEIMAGEMASK);
}

BOOL CListCursor::GetCheck() const
{
    if (!IsValidItem())
        return FALSE;
    return static_cast<BOOL>((GetState(LVIS_STATEIMAGEMASK) >> 12) - 1);
}

BOOL CListCursor::EnsureVisible(BOOL partialOk)
{
    return IsValidItem() ? static_cast<BOOL>(Send(LVM_ENSUREVISIBLE, m_nItem, partialOk)) : FALSE;
}

BOOL CListCursor::GetItemRect(RECT* rect, UINT code) const
{
    if (!IsValidItem() || rect == nullptr)
        return FALSE;
    rect->left = static_cast<LONG>(code);
    return static_cast<BOOL>(Send(LVM_GETITEMRECT, m_nItem, reinterpret_cast<LPARAM>(rect)));
}

int CListCursor::Delete()
{
    return IsValidItem() ? m_pList->DeleteItem(m_nItem) : 0;
}

bool CListCursor::CopyColumns(const CListCursor& source)
{
    if (!IsValidItem() || !source.IsValidItem() ||
        m_pList->GetColumnCount() != source.m_pList->GetColumnCount())
        return false;
    for (int c = 0; c < m_pList->GetColumnCount(); ++c)
        SetText(c, source.GetText(c));
    return true;
}
