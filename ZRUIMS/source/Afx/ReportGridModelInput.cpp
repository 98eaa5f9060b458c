// The report grid model's answers to clicks, keys and header events, and the in-place edit
// protocol.
#include "ReportGridModel.h"

#include "InputApi.h"
#include "ZRListBase.h"

#include <algorithm>

namespace
{
// The text of a cell that an editor hands back: at most 255 characters.
CString CutEditText(const char* text)
{
    char buffer[256];
    zr::CopyTextCut(buffer, int(sizeof(buffer)), text != nullptr ? text : "");
    return CString(buffer);
}
} // namespace

// --- Editing

BOOL zr::ReportGridModel::BeginEdit(int iRow, int iColumn, UINT nKey)
{
    if (iRow == RVI_INVALID || iRow < RVI_EDIT || iColumn < 0 || iColumn >= GetActiveSubItemCount())
        return FALSE;
    if (iRow == RVI_EDIT && (m_dwGridStyle & RVS_SHOWEDITROW) == 0)
        return FALSE;
    const int item = GetItemFromRow(iRow);
    const int subItem = GetSubItemFromColumn(iColumn);
    const Item* record = GetItemRecord(item);
    if (record == nullptr || subItem < 0)
        return FALSE;
    if (m_hEditWnd != nullptr)
        EndEdit(TRUE, nullptr);
    const CString text = GetItemText(item, subItem);
    const UINT state = record->nState;
    const LPARAM lParam = record->lParam;
    if ((state & RVIS_READONLY) != 0)
        return FALSE;
    RECT cell{};
    RECT client{};
    if (!GetCellRect(iRow, iColumn, &cell))
        return FALSE;
    if (GetClientArea(&client) && (cell.bottom <= client.top || cell.top >= client.bottom ||
                                   cell.right <= client.left || cell.left >= client.right))
        return FALSE;

    char buffer[256] = {};
    zr::CopyTextCut(buffer, int(sizeof(buffer)), text);
    _NMRVITEMEDIT edit{};
    edit.hdr.code = RVN_BEGINITEMEDIT;
    edit.iItem = item;
    edit.iSubItem = subItem;
    edit.rect = cell;
    edit.nKey = nKey;
    edit.lpszText = text.IsEmpty() ? nullptr : buffer;
    edit.lParam = lParam;
    if (NotifyRecord(&edit.hdr) != 0)
    {
        // The parent made its own editor; without its window there is no edit.
        if (edit.hWnd == nullptr)
            return FALSE;
        m_hEditWnd = edit.hWnd;
        m_iEditItem = item;
        m_iEditSubItem = subItem;
        FocusEditor(m_hEditWnd);
        return TRUE;
    }
    // The parent may have changed the grid while it answered.
    const int row = GetRowFromItem(item);
    RECT textRect{};
    if (row == RVI_INVALID || !GetItemRect(item, subItem, &textRect, RVIR_TEXT))
        return FALSE;
    textRect.top += 2;
    edit.rect = textRect;
    edit.hWnd = nullptr;
    const HWND editor = CreateOwnEditor(edit, (state & RVIS_BOLD) != 0, text);
    if (editor == nullptr)
        return FALSE;
    m_hEditWnd = editor;
    m_iEditItem = item;
    m_iEditSubItem = subItem;
    FocusEditor(editor);
    return TRUE;
}

void zr::ReportGridModel::EndEdit(BOOL bApply, LPNMRVITEMEDIT lpnmrvie)
{
    if (m_hEditWnd == nullptr || m_bEnding)
        return;
    m_bEnding = TRUE;
    const HWND editor = m_hEditWnd;
    const int item = m_iEditItem;
    const int subItem = m_iEditSubItem;
    const bool alive = IsEditorAlive(editor) != FALSE;
    bool haveText = lpnmrvie != nullptr || alive;
    const CString text = lpnmrvie != nullptr
                             ? CutEditText(lpnmrvie->lpszText)
                             : CutEditText(alive ? GetEditorText(editor).GetString() : "");
    // Forget the editor first: its own end notification, sent while it closes, is not relayed.
    m_hEditWnd = nullptr;
    m_iEditItem = RVI_INVALID;
    m_iEditSubItem = -1;
    if (bApply && haveText && !IsOwnerData())
        SetItemText(item, subItem, text);
    if (alive)
        CloseEditor(editor);
    const int row = GetRowFromItem(item);
    if (row != RVI_INVALID)
        RedrawRows(row, row);
    m_bEnding = FALSE;
}

LRESULT zr::ReportGridModel::OnEditorEnd(LPNMRVITEMEDIT lpnmrvie)
{
    if (lpnmrvie == nullptr || m_hEditWnd == nullptr || m_bEnding ||
        (lpnmrvie->hWnd != m_hEditWnd && lpnmrvie->hdr.hwndFrom != m_hEditWnd))
        return 0;
    _NMRVITEMEDIT relay{};
    relay.hdr.code = RVN_ENDITEMEDIT;
    relay.iItem = m_iEditItem;
    relay.iSubItem = m_iEditSubItem;
    relay.bButton = lpnmrvie->bButton;
    relay.hWnd = m_hEditWnd;
    relay.rect = lpnmrvie->rect;
    relay.nKey = lpnmrvie->nKey;
    relay.lpszText = lpnmrvie->lpszText;
    relay.lParam = lpnmrvie->lParam;
    const LRESULT answer = NotifyRecord(&relay.hdr);
    const BOOL apply = answer == 0 && relay.nKey != VK_ESCAPE && !IsOwnerData();
    EndEdit(apply, &relay);
    return answer;
}

// --- Mouse

BOOL zr::ReportGridModel::ToggleExpand(int iRow, int iSubItem, bool bAsk)
{
    const int item = GetItemFromRow(iRow);
    const HTREEITEM handle = GetItemHandle(item);
    if (handle == nullptr || !HasChildren(handle))
        return FALSE;
    const UINT state = GetItemRecord(item)->nState;
    if (bAsk && NotifyView(RVN_ITEMEXPANDING, item, iSubItem, 0, POINT{0, 0}, 0, state) != 0)
        return FALSE;
    Expand(handle, RVE_TOGGLE);
    const Item* record = GetItemRecord(GetItemIndex(handle));
    NotifyView(RVN_ITEMEXPANDED, GetItemIndex(handle), iSubItem, 0, POINT{0, 0}, 0,
               record != nullptr ? record->nState : 0);
    return TRUE;
}

BOOL zr::ReportGridModel::HandleLButtonDown(UINT nKeys, POINT point, const _RVHITTESTINFO& hit)
{
    const Item* record = GetItemRecord(hit.iItem);
    if (NotifyView(RVN_ITEMCLICK, hit.iItem, hit.iSubItem, nKeys, point, hit.nFlags,
                   record != nullptr ? record->nState : 0) != 0)
        return FALSE;
    const int row = hit.iRow;
    if (GetItemFromRow(row) == RVI_INVALID)
        return TRUE;
    if ((hit.nFlags & RVHT_ONITEMTREEBOX) != 0)
    {
        ToggleExpand(row, hit.iSubItem, true);
        return TRUE;
    }
    const bool shift = (nKeys & MK_SHIFT) != 0;
    const bool control = (nKeys & MK_CONTROL) != 0;
    const bool plain = !shift && !control;
    const bool cellFocus = (m_dwGridStyle & RVS_FOCUSSUBITEMS) != 0;
    const int column = hit.iColumn;
    const bool onFocusedCell = row == GetFocusRow() && column >= 0 && column == m_iFocusColumn &&
                               (row == RVI_EDIT || cellFocus);
    if ((cellFocus || row == RVI_EDIT) && column >= 0)
    {
        const int subItem = GetSubItemFromColumn(column);
        if (subItem >= 0 && (m_subItems[size_t(subItem)].nFormat & RVCF_SUBITEM_NOFOCUS) == 0)
            m_iFocusColumn = column;
    }
    if (row == RVI_EDIT)
        SetFocusRow(RVI_EDIT);
    else
    {
        const int anchor = GetAnchorRow() != RVI_INVALID ? GetAnchorRow() : row;
        if (shift && control)
            SelectRows(row, anchor, TRUE, TRUE, FALSE, TRUE, FALSE);
        else if (shift)
            SelectRows(row, anchor, TRUE, FALSE, FALSE, TRUE, FALSE);
        else if (control)
        {
            SelectRows(row, row, TRUE, TRUE, TRUE, TRUE, FALSE);
            m_iAnchorItem = GetItemFromRow(row);
        }
        else
        {
            SelectRows(row, row, TRUE, FALSE, FALSE, TRUE, FALSE);
            m_iAnchorItem = GetItemFromRow(row);
        }
    }
    RedrawRows(row, row);
    if (m_bClickEdit && plain && onFocusedCell)
        BeginEdit(row, column, 1);
    return TRUE;
}

BOOL zr::ReportGridModel::HandleLButtonDblClk(UINT nKeys, POINT point, const _RVHITTESTINFO& hit)
{
    const Item* record = GetItemRecord(hit.iItem);
    if (NotifyView(RVN_ITEMDBCLICK, hit.iItem, hit.iSubItem, nKeys, point, hit.nFlags,
                   record != nullptr ? record->nState : 0) != 0)
        return FALSE;
    if (hit.iRow >= 0 && (hit.nFlags & RVHT_ONITEMTREEBOX) == 0)
        ToggleExpand(hit.iRow, hit.iSubItem, false);
    return TRUE;
}

BOOL zr::ReportGridModel::HandleRButtonDown(UINT nKeys, POINT point, const _RVHITTESTINFO& hit)
{
    const Item* record = GetItemRecord(hit.iItem);
    if (NotifyView(RVN_ITEMRCLICK, hit.iItem, hit.iSubItem, nKeys, point, hit.nFlags,
                   record != nullptr ? record->nState : 0) != 0)
        return FALSE;
    if (hit.iRow >= 0 && (nKeys & (MK_SHIFT | MK_CONTROL)) == 0)
    {
        SelectRows(hit.iRow, hit.iRow, TRUE, FALSE, FALSE, TRUE, FALSE);
        m_iAnchorItem = GetItemFromRow(hit.iRow);
    }
    return TRUE;
}

BOOL zr::ReportGridModel::HandleRButtonUp(UINT nKeys, POINT point, const _RVHITTESTINFO& hit)
{
    const Item* record = GetItemRecord(hit.iItem);
    return NotifyView(RVN_ITEMRCLICKUP, hit.iItem, hit.iSubItem, nKeys, point, hit.nFlags,
                      record != nullptr ? record->nState : 0) != 0;
}

// --- Keys

BOOL zr::ReportGridModel::MoveFocus(int iRow, UINT nKeys)
{
    if (GetItemFromRow(iRow) == RVI_INVALID)
        return FALSE;
    const bool shift = (nKeys & MK_SHIFT) != 0;
    const bool control = (nKeys & MK_CONTROL) != 0;
    if (shift)
    {
        const int anchor = GetAnchorRow() != RVI_INVALID ? GetAnchorRow() : iRow;
        SelectRows(iRow, anchor, TRUE, control, FALSE, TRUE, FALSE);
    }
    else if (control)
        SetFocusRow(iRow);
    else
    {
        SelectRows(iRow, iRow, TRUE, FALSE, FALSE, TRUE, FALSE);
        m_iAnchorItem = GetItemFromRow(iRow);
    }
    ScrollToRow(iRow, m_iFocusColumn);
    return TRUE;
}

BOOL zr::ReportGridModel::HandleKeyDown(UINT nChar, UINT nKeys)
{
    const int focus = GetFocusRow();
    const int item = GetItemFromRow(focus);
    const Item* record = GetItemRecord(item);
    _NMREPORTVIEW nm{};
    nm.hdr.code = RVN_KEYDOWN;
    nm.nKeys = nChar;
    nm.nFlags = nKeys;
    nm.iItem = item;
    nm.iSubItem = GetSubItemFromColumn(m_iFocusColumn);
    nm.hItem = GetItemHandle(item);
    nm.nState = record != nullptr ? record->nState : 0;
    nm.lParam = record != nullptr ? record->lParam : 0;
    if (Notify(&nm) != 0)
        return FALSE;
    const int rows = GetRowCount();
    const bool editRow = (m_dwGridStyle & RVS_SHOWEDITROW) != 0;
    const int firstRow = editRow ? RVI_EDIT : 0;
    const int page = std::max(1, GetRowsPerPage() - 1);
    switch (nChar)
    {
    case VK_UP:
        return focus == RVI_INVALID ? MoveFocus(firstRow, nKeys)
                                    : (focus > firstRow ? MoveFocus(focus - 1, nKeys) : TRUE);
    case VK_DOWN:
        if (focus == RVI_INVALID)
            return MoveFocus(firstRow, nKeys);
        return focus + 1 < rows ? MoveFocus(focus == RVI_EDIT ? 0 : focus + 1, nKeys) : TRUE;
    case VK_PRIOR:
        return rows > 0 ? MoveFocus(std::max(0, focus - page), nKeys) : TRUE;
    case VK_NEXT:
        return rows > 0 ? MoveFocus(std::min(rows - 1, std::max(0, focus) + page), nKeys) : TRUE;
    case VK_HOME:
        return rows > 0 ? MoveFocus(0, nKeys) : TRUE;
    case VK_END:
        return rows > 0 ? MoveFocus(rows - 1, nKeys) : TRUE;
    case VK_LEFT:
    case VK_RIGHT:
    {
        const int step = nChar == VK_LEFT ? -1 : 1;
        if ((m_dwGridStyle & RVS_FOCUSSUBITEMS) != 0 || focus == RVI_EDIT)
        {
            for (int column = m_iFocusColumn + step;
                 column >= 0 && column < GetActiveSubItemCount(); column += step)
            {
                const int subItem = GetSubItemFromColumn(column);
                if ((m_subItems[size_t(subItem)].nFormat & RVCF_SUBITEM_NOFOCUS) == 0)
                {
                    m_iFocusColumn = column;
                    RedrawRows(focus, focus);
                    ScrollToRow(focus, column);
                    break;
                }
            }
            return TRUE;
        }
        const HTREEITEM handle = GetItemHandle(item);
        if (handle == nullptr)
            return TRUE;
        const TreeNode* node = NodeOf(handle);
        if (nChar == VK_RIGHT)
        {
            if (!node->children.empty() && !node->bExpanded)
                ToggleExpand(focus, nm.iSubItem, true);
            else if (!node->children.empty())
                MoveFocus(GetRowFromItem(node->children.front()->iItem), 0);
        }
        else if (node->bExpanded && !node->children.empty())
            ToggleExpand(focus, nm.iSubItem, true);
        else if (node->parent != &m_root)
            MoveFocus(GetRowFromItem(node->parent->iItem), 0);
        return TRUE;
    }
    case VK_ADD:
    case VK_SUBTRACT:
    {
        const HTREEITEM handle = GetItemHandle(item);
        if (handle != nullptr && HasChildren(handle) &&
            (NodeOf(handle)->bExpanded == (nChar == VK_SUBTRACT)))
            ToggleExpand(focus, nm.iSubItem, true);
        return TRUE;
    }
    case VK_SPACE:
        if (focus >= 0 && (nKeys & MK_CONTROL) != 0)
        {
            SelectRows(focus, focus, TRUE, TRUE, TRUE, TRUE, TRUE);
            return TRUE;
        }
        return FALSE;
    default:
        return FALSE;
    }
}

BOOL zr::ReportGridModel::HandleChar(UINT nChar, UINT nKeys)
{
    if ((nKeys & MK_CONTROL) != 0 || m_hEditWnd != nullptr)
        return FALSE;
    const int focus = GetFocusRow();
    const bool cellFocus = (m_dwGridStyle & RVS_FOCUSSUBITEMS) != 0;
    if (focus == RVI_INVALID || m_iFocusColumn < 0 || (!cellFocus && focus != RVI_EDIT))
        return FALSE;
    // Printable characters, Enter and Backspace open the editor; Tab and Escape do not.
    if (nChar < 0x20 && nChar != VK_RETURN && nChar != VK_BACK)
        return FALSE;
    BeginEdit(focus, m_iFocusColumn, nChar);
    return TRUE;
}

// --- Header events

void zr::ReportGridModel::HandleHeaderClick(int iColumn)
{
    if (m_hEditWnd != nullptr)
        EndEdit(TRUE, nullptr);
    const int subItem = GetSubItemFromColumn(iColumn);
    if (subItem < 0)
        return;
    const LRESULT answer =
        NotifyView(RVN_HEADERCLICK, RVI_INVALID, subItem, UINT(subItem), POINT{0, 0}, 0, 0);
    if (answer == 0 && (m_dwGridStyle & RVS_NOSORT) == 0 && !IsOwnerData())
    {
        const BOOL ascending = !(m_iSortSubItem == subItem && m_bSortAscending);
        SortItems(subItem, ascending);
    }
    NotifyView(RVN_HEADERCLICKED, RVI_INVALID, subItem, UINT(subItem), POINT{0, 0}, 0, 0);
}

void zr::ReportGridModel::HandleColumnResized(int iColumn, int iWidth)
{
    if (m_hEditWnd != nullptr)
        EndEdit(TRUE, nullptr);
    const int subItem = GetSubItemFromColumn(iColumn);
    if (subItem < 0)
        return;
    m_pHeader->SetItemWidth(iColumn, m_pHeader->LimitWidth(iColumn, iWidth));
    m_subItems[size_t(subItem)].iWidth = m_pHeader->GetItemWidth(iColumn);
    OnColumnsChanged();
    NotifyView(RVN_LAYOUTCHANGED, RVI_INVALID, subItem, 0, POINT{0, 0}, 0, 0);
}

void zr::ReportGridModel::HandleDividerDblClick(int iColumn)
{
    if (m_hEditWnd != nullptr)
        EndEdit(TRUE, nullptr);
    const int subItem = GetSubItemFromColumn(iColumn);
    if (subItem < 0)
        return;
    if (NotifyView(RVN_DIVIDERDBLCLICK, RVI_INVALID, subItem, 0, POINT{0, 0}, 0, 0) != 0)
        return;
    if ((m_subItems[size_t(subItem)].nFormat & RVCF_EX_NOAUTOWIDTH) != 0 ||
        m_pHeader->IsFixedWidth(iColumn))
        return;
    const int width = m_pHeader->LimitWidth(iColumn, MeasureSubItem(subItem));
    m_pHeader->SetItemWidth(iColumn, width);
    m_subItems[size_t(subItem)].iWidth = width;
    OnColumnsChanged();
}

void zr::ReportGridModel::HandleColumnMoved(int iFrom, int iTo)
{
    if (iFrom == iTo || !m_pHeader->MoveItem(iFrom, iTo))
        return;
    if (m_iFocusColumn == iFrom)
        m_iFocusColumn = iTo;
    else if (iFrom < m_iFocusColumn && m_iFocusColumn <= iTo)
        --m_iFocusColumn;
    else if (iTo <= m_iFocusColumn && m_iFocusColumn < iFrom)
        ++m_iFocusColumn;
    OnColumnsChanged();
    InvalidateRows(0, -1);
}
