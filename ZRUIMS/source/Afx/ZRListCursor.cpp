// ZRListCursor: row operations through the cursor's list, refused on an invalid cursor.
#include "ZRListCursor.h"

#include "ZRItemInfo.h"
#include "ZRListCtrlEx.h"

int ZRListCursor::GetColumnCount() const
{
    return m_pList != nullptr ? m_pList->GetColumnCount() : 0;
}

int ZRListCursor::Set(const char* text, int image, ZRItemInfo* info)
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
    return m_pList->WindowProc(LVM_SETITEM, 0, reinterpret_cast<LPARAM>(&item)) ? 1 : 0;
}

int ZRListCursor::AddSub(const char* text)
{
    if (!IsValidItem())
        return 0;
    ++m_nSubItem;
    return SetText(m_nSubItem, text != nullptr ? text : "") ? 1 : 0;
}

BOOL ZRListCursor::SetText(int column, const CString& text)
{
    if (!IsValidItem())
        return FALSE;
    LVITEM item{};
    item.iSubItem = column;
    item.pszText = const_cast<char*>(text.GetString());
    return static_cast<BOOL>(
        m_pList->WindowProc(LVM_SETITEMTEXT, m_nItem, reinterpret_cast<LPARAM>(&item)));
}

CString ZRListCursor::GetText(int column) const
{
    if (!IsValidItem() || column < 0 || column >= m_pList->GetColumnCount() ||
        m_nItem >= m_pList->GetItemCount())
        return CString();
    return m_pList->GetSubItemText(m_nItem, column);
}

BOOL ZRListCursor::SetImageIndex(int image)
{
    if (!IsValidItem())
        return FALSE;
    LVITEM item{};
    item.mask = LVIF_IMAGE;
    item.iItem = m_nItem;
    item.iImage = image;
    return static_cast<BOOL>(m_pList->WindowProc(LVM_SETITEM, 0, reinterpret_cast<LPARAM>(&item)));
}

int ZRListCursor::GetImageIndex() const
{
    if (!IsValidItem())
        return -1;
    LVITEM item{};
    item.mask = LVIF_IMAGE;
    item.iItem = m_nItem;
    item.iImage = -1;
    return m_pList->WindowProc(LVM_GETITEM, 0, reinterpret_cast<LPARAM>(&item)) ? item.iImage : -1;
}

ZRItemInfo* ZRListCursor::GetDataPtr() const
{
    return IsValidItem() ? m_pList->GetItemInfo(m_nItem) : nullptr;
}

BOOL ZRListCursor::SetState(UINT state, UINT mask)
{
    if (!IsValidItem())
        return FALSE;
    LVITEM item{};
    item.state = state;
    item.stateMask = mask;
    return static_cast<BOOL>(
        m_pList->WindowProc(LVM_SETITEMSTATE, m_nItem, reinterpret_cast<LPARAM>(&item)));
}

UINT ZRListCursor::GetState(UINT mask) const
{
    if (!IsValidItem())
        return 0;
    return static_cast<UINT>(m_pList->WindowProc(LVM_GETITEMSTATE, m_nItem, mask));
}

BOOL ZRListCursor::Select(BOOL select)
{
    return SetState(select ? LVIS_SELECTED : 0, LVIS_SELECTED);
}

BOOL ZRListCursor::IsSelected() const
{
    return GetState(LVIS_SELECTED) != 0;
}

BOOL ZRListCursor::DropHighlight(BOOL highlight)
{
    return SetState(highlight ? LVIS_DROPHILITED : 0, LVIS_DROPHILITED);
}

BOOL ZRListCursor::IsDropHighlighted() const
{
    return GetState(LVIS_DROPHILITED) != 0;
}

BOOL ZRListCursor::SetCheck(BOOL check)
{
    return SetState(INDEXTOSTATEIMAGEMASK(check ? 2 : 1), LVIS_STATEIMAGEMASK);
}

BOOL ZRListCursor::GetCheck() const
{
    if (!IsValidItem())
        return FALSE;
    return static_cast<BOOL>((GetState(LVIS_STATEIMAGEMASK) >> 12) - 1);
}

BOOL ZRListCursor::EnsureVisible(BOOL partialOk)
{
    if (!IsValidItem())
        return FALSE;
    return static_cast<BOOL>(m_pList->WindowProc(LVM_ENSUREVISIBLE, m_nItem, partialOk));
}

BOOL ZRListCursor::GetItemRect(RECT* rect, UINT code) const
{
    if (!IsValidItem() || rect == nullptr)
        return FALSE;
    rect->left = static_cast<LONG>(code);
    return static_cast<BOOL>(
        m_pList->WindowProc(LVM_GETITEMRECT, m_nItem, reinterpret_cast<LPARAM>(rect)));
}

int ZRListCursor::Delete()
{
    if (!IsValidItem())
        return 0;
    return m_pList->DeleteItem(m_nItem);
}

bool ZRListCursor::CopyColumns(const ZRListCursor& source)
{
    if (!IsValidItem() || !source.IsValidItem() ||
        m_pList->GetColumnCount() != source.m_pList->GetColumnCount())
        return false;
    for (int c = 0; c < m_pList->GetColumnCount(); ++c)
        SetText(c, source.GetText(c));
    return true;
}
