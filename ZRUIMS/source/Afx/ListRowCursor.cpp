// ListRowCursor: row operations as list messages, refused on an invalid cursor, and row walks.
#include "ListRowCursor.h"

#include "CListCtrl.h"

#include <cstdint>
#include <utility>

namespace
{
POSITION RowPosition(int index)
{
    return index >= 0 ? reinterpret_cast<POSITION>(std::intptr_t(index + 1)) : nullptr;
}

// The label text, image (unless it is -1) and data word of one row.
LVITEM RowLabelItem(int index, const char* text, int image, LPARAM data)
{
    LVITEM item{};
    item.mask = LVIF_TEXT | LVIF_PARAM;
    item.iItem = index;
    item.pszText = const_cast<char*>(text != nullptr ? text : "");
    item.lParam = data;
    if (image != -1)
    {
        item.mask |= LVIF_IMAGE;
        item.iImage = image;
    }
    return item;
}

int RowAtPosition(POSITION pos)
{
    return static_cast<int>(reinterpret_cast<std::intptr_t>(pos)) - 1;
}
} // namespace

LRESULT ListRowCursor::Send(UINT message, WPARAM wParam, LPARAM lParam) const
{
    return m_pCtrl->WindowProc(message, wParam, lParam);
}

int ListRowCursor::SetRow(const char* text, int image, LPARAM data)
{
    if (!IsValidItem())
        return 0;
    LVITEM item = RowLabelItem(m_nItem, text, image, data);
    m_nSubItem = 0;
    return Send(LVM_SETITEM, 0, reinterpret_cast<LPARAM>(&item)) ? 1 : 0;
}

int ListRowCursor::AddSub(const char* text)
{
    if (!IsValidItem())
        return 0;
    ++m_nSubItem;
    return SetText(m_nSubItem, text != nullptr ? text : "") ? 1 : 0;
}

BOOL ListRowCursor::SetText(int column, const CString& text)
{
    if (!IsValidItem())
        return FALSE;
    LVITEM item{};
    item.iSubItem = column;
    item.pszText = const_cast<char*>(text.GetString());
    return static_cast<BOOL>(Send(LVM_SETITEMTEXT, m_nItem, reinterpret_cast<LPARAM>(&item)));
}

BOOL ListRowCursor::SetImageIndex(int image)
{
    if (!IsValidItem())
        return FALSE;
    LVITEM item{};
    item.mask = LVIF_IMAGE;
    item.iItem = m_nItem;
    item.iImage = image;
    return static_cast<BOOL>(Send(LVM_SETITEM, 0, reinterpret_cast<LPARAM>(&item)));
}

int ListRowCursor::GetImageIndex() const
{
    if (!IsValidItem())
        return -1;
    LVITEM item{};
    item.mask = LVIF_IMAGE;
    item.iItem = m_nItem;
    item.iImage = -1;
    return Send(LVM_GETITEM, 0, reinterpret_cast<LPARAM>(&item)) ? item.iImage : -1;
}

BOOL ListRowCursor::SetState(UINT state, UINT mask)
{
    if (!IsValidItem())
        return FALSE;
    LVITEM item{};
    item.state = state;
    item.stateMask = mask;
    return static_cast<BOOL>(Send(LVM_SETITEMSTATE, m_nItem, reinterpret_cast<LPARAM>(&item)));
}

UINT ListRowCursor::GetState(UINT mask) const
{
    return IsValidItem() ? static_cast<UINT>(Send(LVM_GETITEMSTATE, m_nItem, mask)) : 0;
}

BOOL ListRowCursor::Select(BOOL select)
{
    return SetState(select ? LVIS_SELECTED : 0, LVIS_SELECTED);
}

BOOL ListRowCursor::IsSelected() const
{
    return GetState(LVIS_SELECTED) != 0;
}

BOOL ListRowCursor::DropHighlight(BOOL highlight)
{
    return SetState(highlight ? LVIS_DROPHILITED : 0, LVIS_DROPHILITED);
}

BOOL ListRowCursor::IsDropHighlighted() const
{
    return GetState(LVIS_DROPHILITED) != 0;
}

BOOL ListRowCursor::SetCheck(BOOL check)
{
    return SetState(INDEXTOSTATEIMAGEMASK(check ? 2 : 1), LVIS_STATEIMAGEMASK);
}

BOOL ListRowCursor::GetCheck() const
{
    if (!IsValidItem())
        return FALSE;
    return static_cast<BOOL>((GetState(LVIS_STATEIMAGEMASK) >> 12) - 1);
}

BOOL ListRowCursor::EnsureVisible(BOOL partialOk)
{
    return IsValidItem() ? static_cast<BOOL>(Send(LVM_ENSUREVISIBLE, m_nItem, partialOk)) : FALSE;
}

BOOL ListRowCursor::GetItemRect(RECT* rect, UINT code) const
{
    if (!IsValidItem() || rect == nullptr)
        return FALSE;
    rect->left = static_cast<LONG>(code);
    return static_cast<BOOL>(Send(LVM_GETITEMRECT, m_nItem, reinterpret_cast<LPARAM>(rect)));
}

POSITION ListRowCursor::FirstPosition(int itemCount)
{
    return itemCount > 0 ? RowPosition(0) : nullptr;
}

int ListRowCursor::NextPosition(POSITION& pos, int itemCount)
{
    const int index = RowAtPosition(pos);
    pos = index + 1 < itemCount ? RowPosition(index + 1) : nullptr;
    return index;
}

POSITION ListRowCursor::FirstSelectedPosition(CListCtrl& list)
{
    return RowPosition(FirstSelectedIndex(list));
}

int ListRowCursor::NextSelectedPosition(CListCtrl& list, POSITION& pos)
{
    const int index = RowAtPosition(pos);
    pos = RowPosition(
        static_cast<int>(list.WindowProc(LVM_GETNEXTITEM, WPARAM(index), LVNI_SELECTED)));
    return index;
}

int ListRowCursor::FirstSelectedIndex(CListCtrl& list)
{
    return static_cast<int>(list.WindowProc(LVM_GETNEXTITEM, WPARAM(-1), LVNI_SELECTED));
}

int ListRowCursor::InsertRow(CListCtrl& list, int index, const char* text, int image, LPARAM data)
{
    LVITEM item = RowLabelItem(index, text, image, data);
    const int at =
        static_cast<int>(list.WindowProc(LVM_INSERTITEM, 0, reinterpret_cast<LPARAM>(&item)));
    return at < 0 ? -1 : at;
}

void ListRowCursor::SetAllRowStates(CListCtrl& list, UINT state, UINT mask)
{
    LVITEM item{};
    item.state = state;
    item.stateMask = mask;
    list.WindowProc(LVM_SETITEMSTATE, WPARAM(-1), reinterpret_cast<LPARAM>(&item));
}

LPARAM ListRowCursor::GetRowData(CListCtrl& list, int index)
{
    LVITEM item{};
    item.mask = LVIF_PARAM;
    item.iItem = index;
    return list.WindowProc(LVM_GETITEM, 0, reinterpret_cast<LPARAM>(&item)) ? item.lParam : 0;
}

void ListRowCursor::ClearRowData(CListCtrl& list, int index)
{
    LVITEM item{};
    item.mask = LVIF_PARAM;
    item.iItem = index;
    list.WindowProc(LVM_SETITEM, 0, reinterpret_cast<LPARAM>(&item));
}

void ListRowCursor::SwapRowAttributes(CListCtrl& list, int row1, int row2, UINT mask,
                                      UINT stateMask)
{
    LVITEM items[2] = {};
    const int rows[2] = {row1, row2};
    for (int i = 0; i < 2; ++i)
    {
        items[i].mask = mask;
        items[i].iItem = rows[i];
        items[i].stateMask = stateMask;
        list.WindowProc(LVM_GETITEM, 0, reinterpret_cast<LPARAM>(&items[i]));
    }
    std::swap(items[0].iItem, items[1].iItem);
    for (LVITEM& item : items)
    {
        item.stateMask = stateMask;
        list.WindowProc(LVM_SETITEM, 0, reinterpret_cast<LPARAM>(&item));
    }
}
