// The report grid model's items, cells, rows and tree.
#include "ReportGridModel.h"

#include "ZRListBase.h"

#include <algorithm>
#include <cstring>

namespace
{
// The longest text a cell keeps, in characters.
constexpr int kCellTextLimit = 255;

// The byte length of the first count characters of a UTF-8 text.
int PrefixBytes(const char* text, int count)
{
    int bytes = 0;
    while (text[bytes] != 0 && count > 0)
    {
        ++bytes;
        while ((static_cast<unsigned char>(text[bytes]) & 0xC0) == 0x80)
            ++bytes;
        --count;
    }
    return bytes;
}
} // namespace

int zr::ReportGridModel::CellTextLimit(CString& text) const
{
    const int bytes = PrefixBytes(text.GetString(), kCellTextLimit);
    if (bytes < text.GetLength())
        text = text.Left(bytes);
    return text.GetLength();
}

zr::ReportGridModel::Item* zr::ReportGridModel::GetItemRecord(int iItem)
{
    return const_cast<Item*>(static_cast<const ReportGridModel*>(this)->GetItemRecord(iItem));
}

const zr::ReportGridModel::Item* zr::ReportGridModel::GetItemRecord(int iItem) const
{
    if (iItem == RVI_EDIT)
        return (m_dwGridStyle & RVS_SHOWEDITROW) != 0 ? &m_editRow : nullptr;
    if (iItem < 0 || iItem >= int(m_items.size()))
        return nullptr;
    return &m_items[size_t(iItem)];
}

zr::ReportGridModel::Cell* zr::ReportGridModel::GetCell(int iItem, int iSubItem)
{
    Item* item = GetItemRecord(iItem);
    if (item == nullptr || iSubItem < 0 || iSubItem >= int(item->cells.size()))
        return nullptr;
    return &item->cells[size_t(iSubItem)];
}

int zr::ReportGridModel::GetItemCount() const
{
    return static_cast<int>(m_items.size());
}

BOOL zr::ReportGridModel::SetItemCount(int iCount)
{
    if (!IsOwnerData() || iCount < 0)
        return FALSE;
    if (m_hEditWnd != nullptr)
        EndEdit(FALSE, nullptr);
    m_items.clear();
    m_items.resize(size_t(iCount));
    m_nOwnerDataCount = iCount;
    m_iFocusItem = m_iAnchorItem = RVI_INVALID;
    RebuildItemRows();
    OnRowsChanged();
    return TRUE;
}

int zr::ReportGridModel::GetIndent(int iItem) const
{
    const Item* item = GetItemRecord(iItem);
    return item != nullptr && item->iIndent > 0 ? item->iIndent : 0;
}

// --- Rows

int zr::ReportGridModel::GetRowFromItem(int iItem) const
{
    if (iItem == RVI_EDIT)
        return (m_dwGridStyle & RVS_SHOWEDITROW) != 0 ? RVI_EDIT : RVI_INVALID;
    if (iItem < 0 || iItem >= int(m_itemRows.size()))
        return RVI_INVALID;
    const int row = m_itemRows[size_t(iItem)];
    return row >= 0 ? row : RVI_INVALID;
}

int zr::ReportGridModel::GetItemFromRow(int iRow) const
{
    if (iRow == RVI_EDIT)
        return (m_dwGridStyle & RVS_SHOWEDITROW) != 0 ? RVI_EDIT : RVI_INVALID;
    if (iRow < 0 || iRow >= GetRowCount())
        return RVI_INVALID;
    return m_rows[size_t(iRow)];
}

int zr::ReportGridModel::GetItemRow(int iItem) const
{
    const int row = GetRowFromItem(iItem);
    return row == RVI_INVALID ? -1 : row;
}

UINT zr::ReportGridModel::GetState(int iRow) const
{
    const Item* item = GetItemRecord(GetItemFromRow(iRow));
    return item != nullptr ? item->nState : 0;
}

BOOL zr::ReportGridModel::SetState(int iRow, UINT nState, UINT nMask)
{
    Item* item = GetItemRecord(GetItemFromRow(iRow));
    if (item == nullptr)
        return FALSE;
    item->nState = (item->nState & ~nMask) | (nState & nMask);
    RedrawRows(iRow, iRow);
    return TRUE;
}

void zr::ReportGridModel::RedrawRows(int iFirst, int iLast, UINT)
{
    if (m_nRedrawLock > 0)
        return;
    if (iLast != -1 && iLast < iFirst)
        std::swap(iFirst, iLast);
    if (m_nRedrawGather > 0)
    {
        // Gathered into one repaint (a selection of many rows).
        m_iGatherFirst = std::min(m_iGatherFirst, iFirst);
        m_iGatherLast = iLast == -1 || m_iGatherLast == -1 ? -1 : std::max(m_iGatherLast, iLast);
        return;
    }
    InvalidateRows(iFirst, iLast);
}

void zr::ReportGridModel::RedrawItems(int iFirst, int iLast)
{
    if (iLast < 0)
        iLast = iFirst;
    int low = GetRowCount();
    int high = -1;
    for (int item = std::min(iFirst, iLast); item <= std::max(iFirst, iLast); ++item)
    {
        const int row = GetRowFromItem(item);
        if (row == RVI_INVALID)
            continue;
        low = std::min(low, row);
        high = std::max(high, row);
    }
    if (high >= low)
        RedrawRows(low, high);
}

void zr::ReportGridModel::RebuildItemRows()
{
    if (IsTree() && !IsOwnerData())
    {
        BuildTree();
        return;
    }
    m_rows.resize(m_items.size());
    for (size_t i = 0; i < m_rows.size(); ++i)
        m_rows[i] = int(i);
    m_itemRows = m_rows;
}

void zr::ReportGridModel::InsertRowFor(int iItem, int iRow)
{
    iRow = std::clamp(iRow, 0, GetRowCount());
    m_rows.insert(m_rows.begin() + iRow, iItem);
    if (m_itemRows.size() < m_items.size())
        m_itemRows.resize(m_items.size(), -1);
    for (int row = iRow; row < GetRowCount(); ++row)
        m_itemRows[size_t(m_rows[size_t(row)])] = row;
}

void zr::ReportGridModel::ShiftItemIndices(int iFrom, int iDelta)
{
    auto shift = [iFrom, iDelta](int& index)
    {
        if (index >= iFrom)
            index += iDelta;
    };
    if (iFrom < int(m_items.size()) || iDelta < 0)
    {
        for (int& item : m_rows)
            shift(item);
        for (const TreeNode* node : m_liveNodes)
            shift(const_cast<TreeNode*>(node)->iItem);
    }
    shift(m_iFocusItem);
    shift(m_iAnchorItem);
    shift(m_iEditItem);
}

// --- Item access

BOOL zr::ReportGridModel::GetItem(LPRVITEM lprvi)
{
    if (lprvi == nullptr || lprvi->iSubItem < 0 || lprvi->iSubItem >= GetSubItemCount())
        return FALSE;
    Item* item = GetItemRecord(lprvi->iItem);
    if (item == nullptr)
        return FALSE;
    if (IsOwnerData() && lprvi->iItem >= 0)
    {
        // The parent fills the parts asked for; focus and selection are the grid's.
        _NMRVITEMCALLBACK callback{};
        callback.hdr.code = RVN_ITEMCALLBACK;
        callback.item = *lprvi;
        NotifyRecord(&callback.hdr);
        const LPTSTR buffer = lprvi->lpszText;
        const int size = lprvi->iTextMax;
        *lprvi = callback.item;
        lprvi->lpszText = buffer;
        lprvi->iTextMax = size;
        if (buffer != nullptr && callback.item.lpszText != buffer && size > 0)
            zr::CopyTextCut(buffer, size, callback.item.lpszText);
        lprvi->nState = (lprvi->nState & ~RVIS_GRIDOWNED) | (item->nState & RVIS_GRIDOWNED);
        lprvi->nMask |= RVIM_STATE | RVIM_LPARAM;
        return TRUE;
    }
    const Cell& cell = item->cells[size_t(lprvi->iSubItem)];
    UINT mask = RVIM_STATE | RVIM_LPARAM;
    if (lprvi->lpszText != nullptr && lprvi->iTextMax > 0)
        zr::CopyTextCut(lprvi->lpszText, lprvi->iTextMax, cell.strText);
    if (!cell.strText.IsEmpty())
        mask |= RVIM_TEXT;
    lprvi->iTextColor = cell.iTextColor;
    lprvi->iImage = cell.iImage;
    lprvi->iCheck = cell.iCheck;
    lprvi->iOverlay = cell.iOverlay;
    lprvi->iBkColor = item->iBkColor;
    lprvi->nPreview = item->nPreview;
    lprvi->iIndent = item->iIndent;
    lprvi->nState = item->nState;
    lprvi->lParam = item->lParam;
    mask |= cell.iTextColor >= 0 ? RVIM_TEXTCOLOR : 0;
    mask |= cell.iImage >= 0 ? RVIM_IMAGE : 0;
    mask |= cell.iCheck >= 0 ? RVIM_CHECK : 0;
    mask |= cell.iOverlay >= 0 ? RVIM_OVERLAY : 0;
    mask |= item->iBkColor >= 0 ? RVIM_BKCOLOR : 0;
    mask |= item->nPreview > 0 ? RVIM_PREVIEW : 0;
    mask |= item->iIndent >= 0 ? RVIM_INDENT : 0;
    lprvi->nMask = mask;
    return TRUE;
}

BOOL zr::ReportGridModel::SetItem(LPRVITEM lprvi)
{
    if (lprvi == nullptr || IsOwnerData())
        return FALSE;
    Cell* cell = GetCell(lprvi->iItem, lprvi->iSubItem);
    Item* item = GetItemRecord(lprvi->iItem);
    if (cell == nullptr || item == nullptr)
        return FALSE;
    const UINT mask = lprvi->nMask;
    bool layout = false;
    if (mask & RVIM_TEXT)
    {
        cell->strText = lprvi->lpszText != nullptr ? lprvi->lpszText : "";
        CellTextLimit(cell->strText);
    }
    if (mask & RVIM_TEXTCOLOR)
        cell->iTextColor = lprvi->iTextColor;
    if (mask & RVIM_IMAGE)
        cell->iImage = lprvi->iImage;
    if (mask & RVIM_CHECK)
        cell->iCheck = std::clamp(lprvi->iCheck, -1, RVCHECK_RADIO_CHECKED_X);
    if (mask & RVIM_OVERLAY)
        cell->iOverlay = lprvi->iOverlay;
    if (mask & RVIM_BKCOLOR)
        item->iBkColor = lprvi->iBkColor;
    if (mask & RVIM_PREVIEW)
    {
        layout = item->nPreview != std::max(0, lprvi->nPreview);
        m_nPreviewItems += (lprvi->nPreview > 0 ? 1 : 0) - (item->nPreview > 0 ? 1 : 0);
        item->nPreview = std::max(0, lprvi->nPreview);
    }
    if (mask & RVIM_INDENT)
        item->iIndent = lprvi->iIndent;
    if (mask & RVIM_STATE)
        item->nState = (item->nState & RVIS_GRIDOWNED) | (lprvi->nState & ~RVIS_GRIDOWNED);
    if (mask & RVIM_LPARAM)
        item->lParam = lprvi->lParam;
    if (layout)
        OnRowsChanged();
    const int row = GetRowFromItem(lprvi->iItem);
    if (row != RVI_INVALID)
        RedrawRows(row, row);
    return TRUE;
}

CString zr::ReportGridModel::GetItemText(int iItem, int iSubItem)
{
    if (IsOwnerData())
    {
        char buffer[1024] = {};
        _RVITEM rvi{};
        rvi.nMask = RVIM_TEXT;
        rvi.iItem = iItem;
        rvi.iSubItem = iSubItem;
        rvi.lpszText = buffer;
        rvi.iTextMax = int(sizeof(buffer));
        if (!GetItem(&rvi))
            return CString();
        CString text(buffer);
        CellTextLimit(text);
        return text;
    }
    const Cell* cell = GetCell(iItem, iSubItem);
    return cell != nullptr ? cell->strText : CString();
}

int zr::ReportGridModel::GetItemText(int iItem, int iSubItem, LPTSTR lpszText, int iLen)
{
    if (lpszText == nullptr || iLen < 1)
        return 0;
    const CString text = GetItemText(iItem, iSubItem);
    zr::CopyTextCut(lpszText, iLen, text);
    return int(std::strlen(lpszText));
}

BOOL zr::ReportGridModel::SetItemText(int iItem, int iSubItem, LPCTSTR lpszText)
{
    _RVITEM rvi{};
    rvi.nMask = RVIM_TEXT;
    rvi.iItem = iItem;
    rvi.iSubItem = iSubItem;
    rvi.lpszText = const_cast<LPTSTR>(lpszText);
    return SetItem(&rvi);
}

int zr::ReportGridModel::GetItemImage(int iItem, int iSubItem)
{
    const Cell* cell = GetCell(iItem, iSubItem);
    return cell != nullptr ? cell->iImage : -1;
}

BOOL zr::ReportGridModel::SetItemImage(int iItem, int iSubItem, int iImage)
{
    _RVITEM rvi{};
    rvi.nMask = RVIM_IMAGE;
    rvi.iItem = iItem;
    rvi.iSubItem = iSubItem;
    rvi.iImage = iImage;
    return SetItem(&rvi);
}

int zr::ReportGridModel::GetItemCheck(int iItem, int iSubItem)
{
    const Cell* cell = GetCell(iItem, iSubItem);
    return cell != nullptr ? cell->iCheck : -1;
}

BOOL zr::ReportGridModel::SetItemCheck(int iItem, int iSubItem, int iCheck)
{
    _RVITEM rvi{};
    rvi.nMask = RVIM_CHECK;
    rvi.iItem = iItem;
    rvi.iSubItem = iSubItem;
    rvi.iCheck = iCheck;
    return SetItem(&rvi);
}

BOOL zr::ReportGridModel::SetItemData(int iItem, LPARAM lParam)
{
    Item* item = GetItemRecord(iItem);
    if (item == nullptr)
        return FALSE;
    item->lParam = lParam;
    return TRUE;
}

LPARAM zr::ReportGridModel::GetItemData(int iItem)
{
    const Item* item = GetItemRecord(iItem);
    return item != nullptr ? item->lParam : 0;
}

CString zr::ReportGridModel::GetItemString(int iItem, TCHAR cSeparator)
{
    CString text;
    if (GetItemRecord(iItem) == nullptr)
        return text;
    for (int subItem = 0; subItem < GetSubItemCount(); ++subItem)
    {
        if (subItem > 0)
            text += cSeparator;
        text += GetItemText(iItem, subItem);
    }
    return text;
}

// --- Insertion

namespace
{
// Applies the cell and item parts of a record to an item (text cut to the cell limit).
template <class ItemT, class CellT> void ApplyRecord(ItemT& item, CellT& cell, const _RVITEM& rvi)
{
    const UINT mask = rvi.nMask;
    if (mask & RVIM_TEXT)
        cell.strText = rvi.lpszText != nullptr ? rvi.lpszText : "";
    if (mask & RVIM_TEXTCOLOR)
        cell.iTextColor = rvi.iTextColor;
    if (mask & RVIM_IMAGE)
        cell.iImage = rvi.iImage;
    if (mask & RVIM_CHECK)
        cell.iCheck = std::clamp(rvi.iCheck, -1, RVCHECK_RADIO_CHECKED_X);
    if (mask & RVIM_OVERLAY)
        cell.iOverlay = rvi.iOverlay;
    if (mask & RVIM_BKCOLOR)
        item.iBkColor = rvi.iBkColor;
    if (mask & RVIM_PREVIEW)
        item.nPreview = std::max(0, rvi.nPreview);
    if (mask & RVIM_INDENT)
        item.iIndent = rvi.iIndent;
    if (mask & RVIM_STATE)
        item.nState = rvi.nState & ~RVIS_GRIDOWNED;
    if (mask & RVIM_LPARAM)
        item.lParam = rvi.lParam;
}

_RVITEM SimpleRecord(LPCTSTR text, int image, int check, int textColor)
{
    _RVITEM rvi{};
    rvi.nMask = RVIM_TEXT | RVIM_IMAGE | RVIM_CHECK | RVIM_TEXTCOLOR;
    rvi.lpszText = const_cast<LPTSTR>(text);
    rvi.iImage = image;
    rvi.iCheck = check;
    rvi.iTextColor = textColor;
    return rvi;
}
} // namespace

int zr::ReportGridModel::AddItem(LPRVITEM lprvi)
{
    if (IsTree() || IsOwnerData())
        return RVI_INVALID;
    if (lprvi != nullptr)
    {
        _RVITEM rvi = *lprvi;
        rvi.iItem = GetItemCount();
        return InsertItem(&rvi);
    }
    // A copy of what the user typed into the edit row.
    const int index = InsertItem(GetItemCount(), nullptr);
    if (index < 0)
        return index;
    Item& item = m_items[size_t(index)];
    for (size_t subItem = 0; subItem < item.cells.size() && subItem < m_editRow.cells.size();
         ++subItem)
        item.cells[subItem] = m_editRow.cells[subItem];
    RedrawRows(GetRowFromItem(index), GetRowFromItem(index));
    return index;
}

int zr::ReportGridModel::AddItem(LPCTSTR lpszText, int iImage, int iCheck, int iTextColor)
{
    return InsertItem(GetItemCount(), lpszText, iImage, iCheck, iTextColor);
}

int zr::ReportGridModel::InsertItem(int iItem, LPCTSTR lpszText, int iImage, int iCheck,
                                    int iTextColor)
{
    _RVITEM rvi = SimpleRecord(lpszText, iImage, iCheck, iTextColor);
    rvi.iItem = iItem;
    return InsertItem(&rvi);
}

int zr::ReportGridModel::InsertItem(LPRVITEM lprvi)
{
    if (IsTree() || IsOwnerData() || lprvi == nullptr || lprvi->iItem < 0 || lprvi->iSubItem < 0 ||
        (lprvi->iSubItem >= GetSubItemCount() && GetSubItemCount() > 0))
        return RVI_INVALID;
    const int count = GetItemCount();
    const int index = std::min(lprvi->iItem, count);
    // The new row goes where the item that had this index is shown (or at the end).
    const int row = index < count ? GetRowFromItem(index) : GetRowCount();
    ShiftItemIndices(index, 1);
    Item item;
    item.cells.resize(m_subItems.size());
    if (!item.cells.empty())
    {
        ApplyRecord(item, item.cells[size_t(lprvi->iSubItem)], *lprvi);
        CellTextLimit(item.cells[size_t(lprvi->iSubItem)].strText);
    }
    m_nPreviewItems += item.nPreview > 0 ? 1 : 0;
    m_items.insert(m_items.begin() + index, std::move(item));
    m_itemRows.insert(m_itemRows.begin() + index, -1);
    InsertRowFor(index, row == RVI_INVALID ? GetRowCount() : row);
    OnRowsChanged();
    return index;
}

HTREEITEM zr::ReportGridModel::InsertItem(LPCTSTR lpszText, int iImage, int iCheck, int iTextColor,
                                          HTREEITEM hParent, HTREEITEM hAfter, int iTreeSubItem)
{
    _RVITEM rvi = SimpleRecord(lpszText, iImage, iCheck, iTextColor);
    return InsertItem(&rvi, hParent, hAfter, iTreeSubItem);
}

HTREEITEM zr::ReportGridModel::InsertItem(LPRVITEM lprvi, HTREEITEM hParent, HTREEITEM hAfter,
                                          int iTreeSubItem)
{
    if (!IsTree() || IsOwnerData() || lprvi == nullptr || lprvi->iSubItem < 0 ||
        (lprvi->iSubItem >= GetSubItemCount() && GetSubItemCount() > 0))
        return nullptr;
    TreeNode* parent = hParent == nullptr || hParent == RVTI_ROOT ? &m_root : NodeOf(hParent);
    if (parent == nullptr)
        return nullptr;
    const int index = GetItemCount();
    Item item;
    item.cells.resize(m_subItems.size());
    if (!item.cells.empty())
    {
        ApplyRecord(item, item.cells[size_t(lprvi->iSubItem)], *lprvi);
        CellTextLimit(item.cells[size_t(lprvi->iSubItem)].strText);
    }
    m_nPreviewItems += item.nPreview > 0 ? 1 : 0;
    item.node = std::make_unique<TreeNode>();
    TreeNode* node = item.node.get();
    node->iItem = index;
    node->parent = parent;
    node->iTreeSubItem = iTreeSubItem;
    m_items.push_back(std::move(item));
    m_itemRows.push_back(-1);
    m_liveNodes.insert(node);

    size_t position = parent->children.size();
    if (hAfter == RVTI_FIRST)
        position = 0;
    else if (hAfter == RVTI_SORT)
        position = size_t(SortedPosition(parent, index, iTreeSubItem));
    else if (hAfter != RVTI_LAST && hAfter != nullptr)
    {
        const TreeNode* sibling = NodeOf(hAfter);
        auto it = std::find(parent->children.begin(), parent->children.end(), sibling);
        if (it != parent->children.end())
            position = size_t(it - parent->children.begin()) + 1;
    }
    const bool firstChild = parent->children.empty();
    parent->children.insert(parent->children.begin() + long(position), node);

    if (m_bFlatTree)
        return reinterpret_cast<HTREEITEM>(node);
    // The depth of the new item, and its parent's expander.
    int depth = 1;
    for (const TreeNode* up = parent; up != &m_root; up = up->parent)
        ++depth;
    m_items[size_t(index)].iIndent = depth;
    if (parent != &m_root && firstChild)
    {
        Item& owner = m_items[size_t(parent->iItem)];
        owner.nState = (owner.nState & ~(RVIS_TREEOPEN | RVIS_TREECLOSED)) |
                       (parent->bExpanded ? RVIS_TREEOPEN : RVIS_TREECLOSED);
        RedrawRows(GetRowFromItem(parent->iItem), GetRowFromItem(parent->iItem));
    }
    // A row only when the parent is shown with its children.
    const bool shown =
        parent == &m_root || (parent->bExpanded && GetRowFromItem(parent->iItem) != RVI_INVALID);
    if (shown)
    {
        int row = 0;
        if (position == 0)
            row = parent == &m_root ? 0 : GetRowFromItem(parent->iItem) + 1;
        else
        {
            const TreeNode* last = parent->children[position - 1];
            while (last->bExpanded && !last->children.empty())
                last = last->children.back();
            row = GetRowFromItem(last->iItem) + 1;
        }
        InsertRowFor(index, row);
        OnRowsChanged();
    }
    return reinterpret_cast<HTREEITEM>(node);
}

// --- Deletion

void zr::ReportGridModel::NotifyDeleted(int iItem)
{
    const Item* item = GetItemRecord(iItem);
    if (item == nullptr)
        return;
    NotifyView(RVN_ITEMDELETED, iItem, 0, 0, POINT{0, 0}, 0, item->nState);
}

void zr::ReportGridModel::RemoveItemRecord(int iItem)
{
    Item& item = m_items[size_t(iItem)];
    const int row = GetRowFromItem(iItem);
    if (row != RVI_INVALID)
    {
        m_rows.erase(m_rows.begin() + row);
        for (int later = row; later < GetRowCount(); ++later)
            m_itemRows[size_t(m_rows[size_t(later)])] = later;
    }
    if (TreeNode* node = item.node.get())
    {
        TreeNode* parent = node->parent;
        auto& siblings = parent->children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), node), siblings.end());
        m_liveNodes.erase(node);
        if (parent != &m_root && siblings.empty())
            m_items[size_t(parent->iItem)].nState &= ~(RVIS_TREEOPEN | RVIS_TREECLOSED);
    }
    if (m_iEditItem == iItem)
    {
        if (m_hEditWnd != nullptr)
            CloseEditor(m_hEditWnd);
        m_hEditWnd = nullptr;
        m_iEditItem = RVI_INVALID;
    }
    m_nPreviewItems -= item.nPreview > 0 ? 1 : 0;
    const bool hadFocus = m_iFocusItem == iItem;
    if (m_iAnchorItem == iItem)
        m_iAnchorItem = RVI_INVALID;
    m_items.erase(m_items.begin() + iItem);
    m_itemRows.erase(m_itemRows.begin() + iItem);
    if (hadFocus)
        m_iFocusItem = RVI_INVALID;
    ShiftItemIndices(iItem + 1, -1);
    // The focus stays on the row where the deleted item was.
    if (hadFocus && row != RVI_INVALID && GetRowCount() > 0)
    {
        const int next = m_rows[size_t(std::min(row, GetRowCount() - 1))];
        m_iFocusItem = next;
        m_items[size_t(next)].nState |= RVIS_FOCUSED;
    }
}

BOOL zr::ReportGridModel::DeleteItem(int iItem)
{
    if (iItem < 0 || iItem >= GetItemCount() || IsOwnerData())
        return FALSE;
    if (const TreeNode* node = m_items[size_t(iItem)].node.get())
        return DeleteItem(reinterpret_cast<HTREEITEM>(const_cast<TreeNode*>(node)));
    NotifyDeleted(iItem);
    // The parent's answer may have changed the grid.
    if (iItem >= GetItemCount())
        return FALSE;
    RemoveItemRecord(iItem);
    OnRowsChanged();
    return TRUE;
}

BOOL zr::ReportGridModel::DeleteItem(HTREEITEM hItem)
{
    TreeNode* node = NodeOf(hItem);
    if (node == nullptr)
        return FALSE;
    // Descendants first (post-order), each reported before it goes.
    std::vector<TreeNode*> order;
    std::vector<std::pair<TreeNode*, size_t>> stack{{node, 0}};
    while (!stack.empty())
    {
        auto& [current, next] = stack.back();
        if (next < current->children.size())
        {
            TreeNode* child = current->children[next++];
            stack.emplace_back(child, 0);
        }
        else
        {
            order.push_back(current);
            stack.pop_back();
        }
    }
    for (TreeNode* gone : order)
    {
        if (m_liveNodes.count(gone) == 0)
            continue;
        NotifyDeleted(gone->iItem);
        if (m_liveNodes.count(gone) != 0)
            RemoveItemRecord(gone->iItem);
    }
    OnRowsChanged();
    return TRUE;
}

BOOL zr::ReportGridModel::DeleteAllItems()
{
    if (m_hEditWnd != nullptr)
        EndEdit(FALSE, nullptr);
    for (int item = 0; item < GetItemCount(); ++item)
        NotifyDeleted(item);
    m_items.clear();
    m_rows.clear();
    m_itemRows.clear();
    m_root.children.clear();
    m_liveNodes.clear();
    m_nOwnerDataCount = 0;
    m_nPreviewItems = 0;
    m_iFocusItem = m_iAnchorItem = RVI_INVALID;
    OnRowsChanged();
    return TRUE;
}

// --- Rows in visible order

BOOL zr::ReportGridModel::MoveUp(int iRow)
{
    if (IsOwnerData() || iRow <= 0 || iRow >= GetRowCount())
        return FALSE;
    std::swap(m_rows[size_t(iRow)], m_rows[size_t(iRow - 1)]);
    m_itemRows[size_t(m_rows[size_t(iRow)])] = iRow;
    m_itemRows[size_t(m_rows[size_t(iRow - 1)])] = iRow - 1;
    OnRowsChanged();
    return TRUE;
}

BOOL zr::ReportGridModel::MoveDown(int iRow)
{
    if (IsOwnerData() || iRow < 0 || iRow + 1 >= GetRowCount())
        return FALSE;
    return MoveUp(iRow + 1);
}

int zr::ReportGridModel::GetItemRowArray(int* lpiItems, int iSize)
{
    if (lpiItems == nullptr || iSize <= 0)
        return 0;
    const int count = std::min(iSize, GetRowCount());
    std::copy(m_rows.begin(), m_rows.begin() + count, lpiItems);
    return count;
}

BOOL zr::ReportGridModel::SetItemRowArray(const int* lpiItems, int iSize)
{
    if (lpiItems == nullptr || iSize != GetRowCount() || IsOwnerData())
        return FALSE;
    // Only a reordering of the rows shown now.
    std::vector<int> sortedNew(lpiItems, lpiItems + iSize);
    std::vector<int> sortedOld = m_rows;
    std::sort(sortedNew.begin(), sortedNew.end());
    std::sort(sortedOld.begin(), sortedOld.end());
    if (sortedNew != sortedOld)
        return FALSE;
    m_rows.assign(lpiItems, lpiItems + iSize);
    for (int row = 0; row < GetRowCount(); ++row)
        m_itemRows[size_t(m_rows[size_t(row)])] = row;
    OnRowsChanged();
    return TRUE;
}

// --- Tree

zr::ReportGridModel::TreeNode* zr::ReportGridModel::NodeOf(HTREEITEM hItem) const
{
    if (hItem == RVTI_ROOT)
        return const_cast<TreeNode*>(&m_root);
    auto* node = reinterpret_cast<TreeNode*>(hItem);
    return m_liveNodes.count(node) != 0 ? node : nullptr;
}

void zr::ReportGridModel::BuildTreeRows(TreeNode* node, int iDepth)
{
    for (TreeNode* child : node->children)
    {
        Item& item = m_items[size_t(child->iItem)];
        m_rows.push_back(child->iItem);
        item.nState &= ~(RVIS_TREEOPEN | RVIS_TREECLOSED);
        if (m_bFlatTree)
        {
            item.iIndent = 0;
            BuildTreeRows(child, iDepth + 1);
            continue;
        }
        item.iIndent = iDepth;
        if (!child->children.empty())
            item.nState |= child->bExpanded ? RVIS_TREEOPEN : RVIS_TREECLOSED;
        if (child->bExpanded)
            BuildTreeRows(child, iDepth + 1);
    }
}

void zr::ReportGridModel::BuildTree()
{
    if (!IsTree())
    {
        RebuildItemRows();
        return;
    }
    const HTREEITEM focus = GetTreeFocus();
    m_rows.clear();
    BuildTreeRows(&m_root, 1);
    m_itemRows.assign(m_items.size(), -1);
    for (int row = 0; row < GetRowCount(); ++row)
        m_itemRows[size_t(m_rows[size_t(row)])] = row;
    if (focus != nullptr)
        SetTreeFocus(focus);
    OnRowsChanged();
}

HTREEITEM zr::ReportGridModel::GetTreeFocus()
{
    Item* item = GetItemRecord(m_iFocusItem);
    if (item == nullptr || m_iFocusItem < 0)
        return nullptr;
    item->nState &= ~RVIS_FOCUSED;
    const HTREEITEM handle = GetItemHandle(m_iFocusItem);
    m_iFocusItem = RVI_INVALID;
    return handle;
}

void zr::ReportGridModel::SetTreeFocus(HTREEITEM hItem)
{
    const TreeNode* node = NodeOf(hItem);
    if (node == nullptr || node == &m_root)
        return;
    // A hidden item gives the focus to its nearest shown ancestor.
    while (node != &m_root && GetRowFromItem(node->iItem) == RVI_INVALID)
        node = node->parent;
    if (node == &m_root)
        return;
    m_iFocusItem = node->iItem;
    m_items[size_t(node->iItem)].nState |= RVIS_FOCUSED;
    ScrollToRow(GetRowFromItem(node->iItem), -1);
}

HTREEITEM zr::ReportGridModel::GetNextItem(HTREEITEM hItem, UINT nCode)
{
    if (nCode == RVGN_FOCUSED)
        return m_iFocusItem >= 0 ? GetItemHandle(m_iFocusItem) : nullptr;
    const TreeNode* node = NodeOf(hItem);
    if (node == nullptr)
        return nullptr;
    auto handle = [](const TreeNode* n)
    { return reinterpret_cast<HTREEITEM>(const_cast<TreeNode*>(n)); };
    switch (nCode)
    {
    case RVGN_ROOT:
        if (node == &m_root)
            return nullptr;
        while (node->parent != &m_root)
            node = node->parent;
        return handle(node);
    case RVGN_NEXT:
    case RVGN_PREVIOUS:
    {
        if (node == &m_root)
            return nullptr;
        const auto& siblings = node->parent->children;
        auto it = std::find(siblings.begin(), siblings.end(), node);
        if (nCode == RVGN_NEXT)
            return it + 1 < siblings.end() ? handle(*(it + 1)) : nullptr;
        return it != siblings.begin() ? handle(*(it - 1)) : nullptr;
    }
    case RVGN_PARENT:
        return node != &m_root && node->parent != &m_root ? handle(node->parent) : nullptr;
    case RVGN_CHILD:
        return node->children.empty() ? nullptr : handle(node->children.front());
    default:
        return nullptr;
    }
}

BOOL zr::ReportGridModel::Expand(HTREEITEM hItem, UINT nCode)
{
    TreeNode* node = NodeOf(hItem);
    if (node == nullptr || node == &m_root || nCode > RVE_TOGGLE)
        return FALSE;
    const bool expand = nCode == RVE_TOGGLE ? !node->bExpanded : nCode == RVE_EXPAND;
    if (expand == node->bExpanded)
        return TRUE;
    node->bExpanded = expand;
    if (!m_bFlatTree)
        BuildTree();
    return TRUE;
}

void zr::ReportGridModel::ExpandAllImpl(TreeNode* node, UINT nCode, int iDepth, int iLevel)
{
    if (iDepth >= 0 && iLevel > iDepth)
        return;
    for (TreeNode* child : node->children)
    {
        ExpandAllImpl(child, nCode, iDepth, iLevel + 1);
        if (!child->children.empty())
            child->bExpanded = nCode == RVE_TOGGLE ? !child->bExpanded : nCode == RVE_EXPAND;
    }
}

BOOL zr::ReportGridModel::ExpandAll(HTREEITEM hItem, UINT nCode, int iDepth)
{
    TreeNode* node = NodeOf(hItem);
    if (node == nullptr || nCode > RVE_TOGGLE)
        return FALSE;
    ExpandAllImpl(node, nCode, iDepth, 1);
    if (node != &m_root && !node->children.empty())
        node->bExpanded = nCode == RVE_TOGGLE ? !node->bExpanded : nCode == RVE_EXPAND;
    if (!m_bFlatTree)
        BuildTree();
    return TRUE;
}

BOOL zr::ReportGridModel::ExpandUp(HTREEITEM hItem, BOOL bExpand)
{
    TreeNode* node = NodeOf(hItem);
    if (node == nullptr || node == &m_root)
        return FALSE;
    for (TreeNode* up = node->parent; up != &m_root; up = up->parent)
        up->bExpanded = bExpand != FALSE;
    if (!m_bFlatTree)
        BuildTree();
    return TRUE;
}

int zr::ReportGridModel::GetItemIndex(HTREEITEM hItem) const
{
    const TreeNode* node = NodeOf(hItem);
    return node != nullptr && node != &m_root ? node->iItem : RVI_INVALID;
}

HTREEITEM zr::ReportGridModel::GetItemHandle(int iItem) const
{
    const Item* item = GetItemRecord(iItem);
    return item != nullptr && item->node ? reinterpret_cast<HTREEITEM>(item->node.get()) : nullptr;
}

BOOL zr::ReportGridModel::HasChildren(HTREEITEM hItem) const
{
    const TreeNode* node = NodeOf(hItem);
    return node != nullptr && !node->children.empty();
}

BOOL zr::ReportGridModel::IsChild(HTREEITEM hParent, HTREEITEM hItem) const
{
    const TreeNode* parent = NodeOf(hParent);
    const TreeNode* node = NodeOf(hItem);
    return parent != nullptr && node != nullptr && node != &m_root && node->parent == parent;
}

BOOL zr::ReportGridModel::IsDescendent(HTREEITEM hAncestor, HTREEITEM hItem) const
{
    const TreeNode* ancestor = NodeOf(hAncestor);
    const TreeNode* node = NodeOf(hItem);
    if (ancestor == nullptr || node == nullptr || node == &m_root)
        return FALSE;
    for (const TreeNode* up = node->parent; up != nullptr; up = up->parent)
    {
        if (up == ancestor)
            return TRUE;
    }
    return FALSE;
}

BOOL zr::ReportGridModel::SetTreeSubItem(HTREEITEM hItem, int iSubItem)
{
    TreeNode* node = NodeOf(hItem);
    if (node == nullptr || node == &m_root)
        return FALSE;
    node->iTreeSubItem = iSubItem;
    return TRUE;
}

int zr::ReportGridModel::GetItemCount(HTREEITEM hItem, BOOL bRecursive) const
{
    const TreeNode* node = NodeOf(hItem);
    if (node == nullptr)
        return 0;
    int count = int(node->children.size());
    if (bRecursive)
    {
        for (const TreeNode* child : node->children)
            count += GetItemCount(reinterpret_cast<HTREEITEM>(const_cast<TreeNode*>(child)), TRUE);
    }
    return count;
}
