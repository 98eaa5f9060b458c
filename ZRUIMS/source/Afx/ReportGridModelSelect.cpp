// The report grid model's notifications, selection, focus, sorting, cell layout and the
// visible rows.
#include "ReportGridModel.h"

#include "InputApi.h"

#include <algorithm>
#include <climits>
#include <cstring>

namespace
{
// The case-folded byte of a UTF-8 text: ASCII capitals and the capitals of the Latin-1
// two-byte range (after the lead byte 0xC3) become small letters.
inline unsigned char FoldByte(unsigned char c, unsigned char previous)
{
    if (c >= 'A' && c <= 'Z')
        return static_cast<unsigned char>(c + 32);
    if (previous == 0xC3 && c >= 0x80 && c <= 0x9E && c != 0x97)
        return static_cast<unsigned char>(c + 0x20);
    return c;
}

int Sign(int value)
{
    return value < 0 ? -1 : (value > 0 ? 1 : 0);
}

// The byte length of the UTF-8 character at p (1 for a stray continuation byte).
int CharBytes(const unsigned char* p)
{
    if (*p < 0xC0)
        return 1;
    int length = 1;
    while ((p[length] & 0xC0) == 0x80 && length < 4)
        ++length;
    return length;
}
} // namespace

int zr::CompareTextNoCase(const char* a, const char* b)
{
    const auto* p = reinterpret_cast<const unsigned char*>(a != nullptr ? a : "");
    const auto* q = reinterpret_cast<const unsigned char*>(b != nullptr ? b : "");
    unsigned char previousP = 0;
    unsigned char previousQ = 0;
    for (;; ++p, ++q)
    {
        const unsigned char x = FoldByte(*p, previousP);
        const unsigned char y = FoldByte(*q, previousQ);
        if (x != y)
            return int(x) - int(y);
        if (x == 0)
            return 0;
        previousP = *p;
        previousQ = *q;
    }
}

bool zr::MatchWildcard(const char* pattern, const char* text)
{
    const auto* p = reinterpret_cast<const unsigned char*>(pattern != nullptr ? pattern : "");
    const auto* t = reinterpret_cast<const unsigned char*>(text != nullptr ? text : "");
    const unsigned char* star = nullptr;
    const unsigned char* resume = nullptr;
    unsigned char previousP = 0;
    unsigned char previousT = 0;
    while (*t != 0)
    {
        if (*p == '*')
        {
            star = ++p;
            resume = t;
            continue;
        }
        if (*p == '?')
        {
            ++p;
            t += CharBytes(t);
            continue;
        }
        if (*p != 0 && FoldByte(*p, previousP) == FoldByte(*t, previousT))
        {
            previousP = *p++;
            previousT = *t++;
            continue;
        }
        if (star == nullptr)
            return false;
        // Let the last star take one more character and try again.
        p = star;
        resume += CharBytes(resume);
        t = resume;
        previousP = previousT = 0;
    }
    while (*p == '*')
        ++p;
    return *p == 0;
}

// --- Notifications

LRESULT zr::ReportGridModel::Notify(LPNMREPORTVIEW lpnmrv)
{
    if (lpnmrv == nullptr)
        return 0;
    const int bit = int(RVN_FIRST - lpnmrv->hdr.code);
    if (bit >= 0 && bit < 32 && (m_dwNotifyMask & (1u << bit)) == 0)
        return 0;
    return SendNotification(&lpnmrv->hdr);
}

LRESULT zr::ReportGridModel::NotifyRecord(NMHDR* pHeader)
{
    // Every record starts with the header; Notify reads nothing else of other kinds.
    return Notify(reinterpret_cast<LPNMREPORTVIEW>(pHeader));
}

LRESULT zr::ReportGridModel::NotifyView(UINT nCode, int iItem, int iSubItem, UINT nKeys,
                                        POINT point, UINT nFlags, UINT nState)
{
    _NMREPORTVIEW nm{};
    nm.hdr.code = nCode;
    nm.nKeys = nKeys;
    nm.point = point;
    nm.nFlags = nFlags;
    nm.hItem = GetItemHandle(iItem);
    nm.iItem = iItem;
    nm.iSubItem = iSubItem;
    nm.nState = nState;
    const Item* item = GetItemRecord(iItem);
    nm.lParam = item != nullptr ? item->lParam : 0;
    return Notify(&nm);
}

LRESULT zr::ReportGridModel::SendNotification(NMHDR*)
{
    return 0;
}

void zr::ReportGridModel::GetExpandedItemText(LPRVITEM) {}

// --- Focus and selection

int zr::ReportGridModel::GetFocusRow() const
{
    if (m_iFocusItem == RVI_EDIT)
        return (m_dwGridStyle & RVS_SHOWEDITROW) != 0 ? RVI_EDIT : RVI_INVALID;
    return GetRowFromItem(m_iFocusItem);
}

void zr::ReportGridModel::SetFocusRow(int iRow)
{
    const int item = GetItemFromRow(iRow);
    if (item == m_iFocusItem)
        return;
    if (Item* old = GetItemRecord(m_iFocusItem))
    {
        old->nState &= ~RVIS_FOCUSED;
        const int oldRow = GetFocusRow();
        if (oldRow != RVI_INVALID)
            RedrawRows(oldRow, oldRow);
    }
    m_iFocusItem = item;
    if (Item* now = GetItemRecord(item))
    {
        now->nState |= RVIS_FOCUSED;
        RedrawRows(iRow, iRow);
    }
}

int zr::ReportGridModel::GetAnchorRow() const
{
    return GetRowFromItem(m_iAnchorItem);
}

void zr::ReportGridModel::ChangeSelection(int iItem, bool bSelect, BOOL bNotify, bool& bChanged)
{
    Item* item = GetItemRecord(iItem);
    if (item == nullptr || iItem < 0 || ((item->nState & RVIS_SELECTED) != 0) == bSelect)
        return;
    const UINT newState =
        bSelect ? (item->nState | RVIS_SELECTED) : (item->nState & ~RVIS_SELECTED);
    if (bNotify && NotifyView(RVN_SELECTIONCHANGING, iItem, 0, 0, POINT{0, 0}, 0, newState) != 0)
        return;
    // The parent may have changed the grid while it answered.
    item = GetItemRecord(iItem);
    if (item == nullptr)
        return;
    item->nState = bSelect ? (item->nState | RVIS_SELECTED) : (item->nState & ~RVIS_SELECTED);
    bChanged = true;
    const int row = GetRowFromItem(iItem);
    if (row != RVI_INVALID)
        RedrawRows(row, row);
    if (bNotify)
        NotifyView(RVN_SELECTIONCHANGED, iItem, 0, 0, POINT{0, 0}, 0, item->nState);
}

void zr::ReportGridModel::SelectRows(int iFirst, int iLast, BOOL bSelect, BOOL bKeepSelection,
                                     BOOL bInvert, BOOL bNotify, BOOL bKeepFocus)
{
    ShowWaitCursor(TRUE);
    if (m_nRedrawGather++ == 0)
    {
        m_iGatherFirst = INT_MAX;
        m_iGatherLast = INT_MIN;
    }
    if ((m_dwGridStyle & RVS_SINGLESELECT) != 0)
    {
        iLast = iFirst;
        bKeepSelection = FALSE;
    }
    if (!bKeepFocus && (GetItemFromRow(iFirst) != RVI_INVALID))
        SetFocusRow(iFirst);
    const int low = std::max(0, std::min(iFirst, iLast));
    const int high = std::min(GetRowCount() - 1, std::max(iFirst, iLast));
    bool changed = false;
    if (bSelect)
    {
        for (int row = low; row <= high; ++row)
        {
            const int item = m_rows[size_t(row)];
            const bool selected = (m_items[size_t(item)].nState & RVIS_SELECTED) != 0;
            ChangeSelection(item, bInvert ? !selected : true, bNotify, changed);
        }
    }
    if (!bKeepSelection)
    {
        for (int item = 0; item < GetItemCount(); ++item)
        {
            if ((m_items[size_t(item)].nState & RVIS_SELECTED) == 0)
                continue;
            const int row = GetRowFromItem(item);
            if (bSelect && row != RVI_INVALID && row >= low && row <= high)
                continue;
            ChangeSelection(item, false, bNotify, changed);
        }
    }
    if (--m_nRedrawGather == 0 && m_iGatherFirst != INT_MAX)
        RedrawRows(m_iGatherFirst, m_iGatherLast);
    ShowWaitCursor(FALSE);
}

int zr::ReportGridModel::GetFirstSelectedItem()
{
    return GetNextSelectedItem(-1);
}

int zr::ReportGridModel::GetNextSelectedItem(int iItem)
{
    for (int item = std::max(0, iItem + 1); item < GetItemCount(); ++item)
    {
        if ((m_items[size_t(item)].nState & RVIS_SELECTED) != 0)
            return item;
    }
    return RVI_INVALID;
}

int zr::ReportGridModel::GetSelectedItems(int* lpiItems, int iSize)
{
    if (lpiItems == nullptr || iSize <= 0)
        return 0;
    int count = 0;
    for (int item = GetFirstSelectedItem(); item >= 0 && count < iSize;
         item = GetNextSelectedItem(item))
        lpiItems[count++] = item;
    return count;
}

int zr::ReportGridModel::GetSelectedItemCount()
{
    int count = 0;
    for (const Item& item : m_items)
        count += (item.nState & RVIS_SELECTED) != 0 ? 1 : 0;
    return count;
}

BOOL zr::ReportGridModel::IsItemSelected(int iItem)
{
    const Item* item = GetItemRecord(iItem);
    return item != nullptr && iItem >= 0 && (item->nState & RVIS_SELECTED) != 0;
}

BOOL zr::ReportGridModel::SetSelection(int iItem, BOOL bKeepSelection)
{
    const int row = GetRowFromItem(iItem);
    if (row == RVI_INVALID || row == RVI_EDIT)
        return FALSE;
    SelectRows(row, row, TRUE, bKeepSelection, FALSE, TRUE, FALSE);
    m_iAnchorItem = iItem;
    return TRUE;
}

BOOL zr::ReportGridModel::SetSelection(HTREEITEM hItem, BOOL bKeepSelection)
{
    const int item = GetItemIndex(hItem);
    if (item == RVI_INVALID)
        return FALSE;
    ExpandUp(hItem, TRUE);
    return SetSelection(item, bKeepSelection);
}

BOOL zr::ReportGridModel::SetSelection(const std::vector<HTREEITEM>& items, BOOL bKeepSelection)
{
    std::vector<int> indices;
    for (HTREEITEM handle : items)
    {
        const int item = GetItemIndex(handle);
        if (item != RVI_INVALID)
        {
            ExpandUp(handle, TRUE);
            indices.push_back(item);
        }
    }
    return SetSelection(indices, bKeepSelection);
}

BOOL zr::ReportGridModel::SetSelection(const std::vector<int>& items, BOOL bKeepSelection)
{
    bool changed = false;
    std::vector<bool> wanted(m_items.size(), false);
    for (int item : items)
    {
        if (item >= 0 && item < GetItemCount())
            wanted[size_t(item)] = true;
    }
    if (!bKeepSelection)
    {
        for (int item = 0; item < GetItemCount(); ++item)
        {
            if (!wanted[size_t(item)])
                ChangeSelection(item, false, TRUE, changed);
        }
    }
    int first = RVI_INVALID;
    for (int item : items)
    {
        if (item < 0 || item >= GetItemCount())
            continue;
        ChangeSelection(item, true, TRUE, changed);
        if (first == RVI_INVALID)
            first = item;
    }
    if (first != RVI_INVALID && GetRowFromItem(first) != RVI_INVALID)
    {
        SetFocusRow(GetRowFromItem(first));
        m_iAnchorItem = first;
    }
    return first != RVI_INVALID;
}

BOOL zr::ReportGridModel::SetSelection(LPCTSTR lpszPattern, int iSubItem, BOOL bKeepSelection)
{
    if (lpszPattern == nullptr || iSubItem < 0 || iSubItem >= GetSubItemCount())
        return FALSE;
    std::vector<int> matching;
    for (int item = 0; item < GetItemCount(); ++item)
    {
        if (zr::MatchWildcard(lpszPattern, GetItemText(item, iSubItem)))
            matching.push_back(item);
    }
    if (matching.empty())
    {
        if (!bKeepSelection)
        {
            bool changed = false;
            for (int item = 0; item < GetItemCount(); ++item)
                ChangeSelection(item, false, TRUE, changed);
        }
        return FALSE;
    }
    return SetSelection(matching, bKeepSelection);
}

BOOL zr::ReportGridModel::SetSelectionLessEq(LPARAM lLimit, BOOL bKeepSelection)
{
    std::vector<int> matching;
    for (int item = 0; item < GetItemCount(); ++item)
    {
        if (m_items[size_t(item)].lParam <= lLimit)
            matching.push_back(item);
    }
    return SetSelection(matching, bKeepSelection);
}

void zr::ReportGridModel::ClearSelection()
{
    for (int item = 0; item < GetItemCount(); ++item)
    {
        Item& record = m_items[size_t(item)];
        if ((record.nState & RVIS_SELECTED) == 0)
            continue;
        record.nState &= ~RVIS_SELECTED;
        const int row = GetRowFromItem(item);
        if (row != RVI_INVALID)
            RedrawRows(row, row);
    }
}

void zr::ReportGridModel::SelectAll()
{
    if ((m_dwGridStyle & RVS_SINGLESELECT) != 0 || GetRowCount() == 0)
        return;
    SelectRows(0, GetRowCount() - 1, TRUE, TRUE, FALSE, TRUE, TRUE);
}

void zr::ReportGridModel::InvertSelection()
{
    if ((m_dwGridStyle & RVS_SINGLESELECT) != 0 || GetRowCount() == 0)
        return;
    SelectRows(0, GetRowCount() - 1, TRUE, TRUE, TRUE, TRUE, TRUE);
}

int zr::ReportGridModel::GetCurrentFocus(int* lpiColumn)
{
    if (lpiColumn != nullptr)
        *lpiColumn = m_iFocusColumn;
    return GetFocusRow();
}

BOOL zr::ReportGridModel::AdjustFocus(int iRow, int iColumn)
{
    if (GetItemFromRow(iRow) == RVI_INVALID)
        return FALSE;
    if (iColumn >= 0)
    {
        const int subItem = GetSubItemFromColumn(iColumn);
        if (subItem < 0 || (m_subItems[size_t(subItem)].nFormat & RVCF_SUBITEM_NOFOCUS) != 0)
            return FALSE;
        const int old = m_iFocusColumn;
        m_iFocusColumn = iColumn;
        if (old != iColumn)
            RedrawRows(iRow, iRow);
    }
    SetFocusRow(iRow);
    ScrollToRow(iRow, iColumn);
    return TRUE;
}

// --- Sorting

int zr::ReportGridModel::CompareItems(int iItem1, int iSubItem1, int iItem2, int iSubItem2)
{
    if (m_pfnCompare != nullptr)
        return m_pfnCompare(iItem1, iSubItem1, iItem2, iSubItem2, m_lCompareData);
    if (m_iSortKeySubItem >= 0 && iSubItem1 == m_iSortKeySubItem &&
        iSubItem2 == m_iSortKeySubItem && iItem1 >= 0 && iItem2 >= 0 &&
        size_t(iItem1) < m_sortKeys.size() && size_t(iItem2) < m_sortKeys.size())
    {
        // The same rules on the keys read for this sort.
        const SortKey& a = m_sortKeys[size_t(iItem1)];
        const SortKey& b = m_sortKeys[size_t(iItem2)];
        if (*a.text != 0 || *b.text != 0)
            return Sign(zr::CompareTextNoCase(a.text, b.text));
        if (a.check >= 0 || b.check >= 0)
            return Sign(a.check - b.check);
        return Sign(a.image - b.image);
    }
    const Cell* a = GetCell(iItem1, iSubItem1);
    const Cell* b = GetCell(iItem2, iSubItem2);
    if (a == nullptr || b == nullptr)
    {
        // Owner data: the texts come from the parent.
        return Sign(
            zr::CompareTextNoCase(GetItemText(iItem1, iSubItem1), GetItemText(iItem2, iSubItem2)));
    }
    if (!a->strText.IsEmpty() || !b->strText.IsEmpty())
        return Sign(zr::CompareTextNoCase(a->strText, b->strText));
    if (a->iCheck >= 0 || b->iCheck >= 0)
        return Sign(a->iCheck - b->iCheck);
    return Sign(a->iImage - b->iImage);
}

int zr::ReportGridModel::CompareItems(LPRVITEM lprvi1, LPRVITEM lprvi2)
{
    if (lprvi1 == nullptr || lprvi2 == nullptr)
        return 0;
    const char* text1 = (lprvi1->nMask & RVIM_TEXT) != 0 ? lprvi1->lpszText : nullptr;
    const char* text2 = (lprvi2->nMask & RVIM_TEXT) != 0 ? lprvi2->lpszText : nullptr;
    if ((text1 != nullptr && *text1 != 0) || (text2 != nullptr && *text2 != 0))
        return Sign(zr::CompareTextNoCase(text1, text2));
    const int check1 = (lprvi1->nMask & RVIM_CHECK) != 0 ? lprvi1->iCheck : -1;
    const int check2 = (lprvi2->nMask & RVIM_CHECK) != 0 ? lprvi2->iCheck : -1;
    if (check1 >= 0 || check2 >= 0)
        return Sign(check1 - check2);
    const int image1 = (lprvi1->nMask & RVIM_IMAGE) != 0 ? lprvi1->iImage : -1;
    const int image2 = (lprvi2->nMask & RVIM_IMAGE) != 0 ? lprvi2->iImage : -1;
    return Sign(image1 - image2);
}

void zr::ReportGridModel::SetSortCallback(PFNRVCOMPARE lpfnCallback, LPARAM lParam)
{
    m_pfnCompare = lpfnCallback;
    m_lCompareData = lParam;
}

void zr::ReportGridModel::QuickSort(std::vector<int>& items, int iSubItem, BOOL bAscending)
{
    // The keys of the default comparison are read once into a compact table, so that the
    // comparisons do not walk the items; ties keep their present order (a stable result).
    PrepareSortKeys(iSubItem);
    std::vector<int> before(m_items.size(), 0);
    for (size_t row = 0; row < items.size(); ++row)
        before[size_t(items[row])] = int(row);
    std::sort(items.begin(), items.end(),
              [this, iSubItem, bAscending, &before](int a, int b)
              {
                  const int result = CompareItems(a, iSubItem, b, iSubItem);
                  if (result != 0)
                      return bAscending ? result < 0 : result > 0;
                  return before[size_t(a)] < before[size_t(b)];
              });
    m_sortKeys.clear();
    m_sortText.clear();
    m_iSortKeySubItem = -1;
}

void zr::ReportGridModel::PrepareSortKeys(int iSubItem)
{
    m_sortKeys.clear();
    m_iSortKeySubItem = -1;
    if (m_pfnCompare != nullptr || IsOwnerData() || iSubItem < 0 || iSubItem >= GetSubItemCount())
        return;
    // The texts are copied side by side, so that the comparisons read close memory.
    size_t bytes = 0;
    for (const Item& item : m_items)
        bytes += size_t(item.cells[size_t(iSubItem)].strText.GetLength()) + 1;
    m_sortText.assign(bytes, '\0');
    m_sortKeys.resize(m_items.size());
    size_t offset = 0;
    for (size_t item = 0; item < m_items.size(); ++item)
    {
        const Cell& cell = m_items[item].cells[size_t(iSubItem)];
        const size_t length = size_t(cell.strText.GetLength());
        std::memcpy(&m_sortText[offset], cell.strText.GetString(), length);
        m_sortKeys[item] = SortKey{&m_sortText[offset], cell.iCheck, cell.iImage};
        offset += length + 1;
    }
    m_iSortKeySubItem = iSubItem;
}

void zr::ReportGridModel::TreeSort(TreeNode* node, int iSubItem, BOOL bAscending)
{
    std::stable_sort(node->children.begin(), node->children.end(),
                     [this, iSubItem, bAscending](const TreeNode* a, const TreeNode* b)
                     {
                         const int result = CompareItems(a->iItem, iSubItem, b->iItem, iSubItem);
                         return bAscending ? result < 0 : result > 0;
                     });
    for (TreeNode* child : node->children)
        TreeSort(child, iSubItem, bAscending);
}

void zr::ReportGridModel::SortRows()
{
    if (m_iSortSubItem < 0)
        return;
    if (IsTree() && !m_bFlatTree)
    {
        PrepareSortKeys(m_iSortSubItem);
        TreeSort(&m_root, m_iSortSubItem, m_bSortAscending);
        m_sortKeys.clear();
        m_iSortKeySubItem = -1;
        BuildTree();
    }
    else
    {
        QuickSort(m_rows, m_iSortSubItem, m_bSortAscending);
        for (int row = 0; row < GetRowCount(); ++row)
            m_itemRows[size_t(m_rows[size_t(row)])] = row;
        OnRowsChanged();
    }
    const int focus = GetFocusRow();
    if (focus >= 0)
        ScrollToRow(focus, -1);
}

BOOL zr::ReportGridModel::SortItems(int iSubItem, BOOL bAscending)
{
    if (IsOwnerData() || iSubItem < 0 || iSubItem >= GetSubItemCount() ||
        !IsActiveSubItem(iSubItem))
        return FALSE;
    if (m_hEditWnd != nullptr)
        EndEdit(TRUE, nullptr);
    m_iSortSubItem = iSubItem;
    m_bSortAscending = bAscending ? TRUE : FALSE;
    SyncSortArrow();
    SortRows();
    return TRUE;
}

BOOL zr::ReportGridModel::ResortItems()
{
    if (m_iSortSubItem < 0 || IsOwnerData())
        return FALSE;
    SortRows();
    return TRUE;
}

BOOL zr::ReportGridModel::GetSortSettings(int* lpiSubItem, BOOL* lpbAscending)
{
    if (lpiSubItem != nullptr)
        *lpiSubItem = m_iSortSubItem;
    if (lpbAscending != nullptr)
        *lpbAscending = m_bSortAscending;
    return m_iSortSubItem >= 0;
}

int zr::ReportGridModel::SortedPosition(TreeNode* parent, int iItem, int iSubItem)
{
    const int subItem = iSubItem >= 0 ? iSubItem : m_iSortSubItem;
    auto& siblings = parent->children;
    if (subItem < 0 || subItem >= GetSubItemCount())
        return int(siblings.size());
    const BOOL ascending = m_bSortAscending;
    // After the last sibling that does not sort behind the new item.
    auto it = std::upper_bound(siblings.begin(), siblings.end(), iItem,
                               [this, subItem, ascending](int item, const TreeNode* sibling)
                               {
                                   const int result =
                                       CompareItems(item, subItem, sibling->iItem, subItem);
                                   return ascending ? result < 0 : result > 0;
                               });
    return int(it - siblings.begin());
}

// --- Cell layout

BOOL zr::ReportGridModel::GetItemRect(int iItem, int iSubItem, RECT* lpRect, UINT nCode)
{
    if (lpRect == nullptr)
        return FALSE;
    const int row = GetRowFromItem(iItem);
    const int column = GetColumnFromSubItem(iSubItem);
    RECT cell{};
    if (row == RVI_INVALID || column < 0 || !GetCellRect(row, column, &cell))
        return FALSE;
    if (nCode == RVIR_BOUNDS)
    {
        *lpRect = cell;
        return TRUE;
    }
    return GetCellPartRect(iItem, iSubItem, column, cell, nCode, lpRect);
}

BOOL zr::ReportGridModel::GetCellPartRect(int iItem, int iSubItem, int iColumn, const RECT& cell,
                                          UINT nCode, RECT* lpRect) const
{
    if (iSubItem < 0 || iSubItem >= GetSubItemCount() || lpRect == nullptr)
        return FALSE;
    const UINT format = m_subItems[size_t(iSubItem)].nFormat;
    const int top = cell.top;
    const int bottom = std::min(int(cell.bottom), cell.top + GetItemHeight() -
                                                      ((m_dwGridStyle & RVS_SHOWHGRID) ? 1 : 0));
    const int height = bottom - top;
    int x = cell.left + m_iSpacing;
    if (iColumn == 0)
        x += GetIndent(iItem) * GetItemHeight();
    auto place = [&](SIZE size, RECT* part)
    {
        part->left = x;
        part->top = top + (height - size.cy) / 2;
        part->right = x + size.cx;
        part->bottom = part->top + size.cy;
        x += size.cx + m_iSpacing;
    };
    RECT image{};
    RECT check{};
    const bool hasImage = (format & RVCF_SUBITEM_IMAGE) != 0 && m_sizeImage.cx > 0;
    const bool hasCheck = (format & RVCF_SUBITEM_CHECK) != 0;
    if (hasImage)
        place(m_sizeImage, &image);
    if (hasCheck)
        place(m_sizeCheckImage.cx > 0 ? m_sizeCheckImage : m_sizeCheck, &check);
    RECT part{};
    switch (nCode)
    {
    case RVIR_IMAGE:
        if (!hasImage)
            return FALSE;
        part = image;
        break;
    case RVIR_CHECK:
        if (!hasCheck)
            return FALSE;
        part = check;
        break;
    case RVIR_TEXT:
        if ((format & RVCF_JUSTIFYMASK) == RVCF_NOTEXT)
            return FALSE;
        part = RECT{x, top, cell.right - m_iSpacing, bottom};
        break;
    default:
        return FALSE;
    }
    if (part.right > cell.right || part.right <= part.left || part.bottom <= part.top)
        return FALSE;
    *lpRect = part;
    return TRUE;
}

BOOL zr::ReportGridModel::GetTreeBoxRect(int iItem, const RECT& cell, RECT* lpRect) const
{
    const Item* item = GetItemRecord(iItem);
    const int indent = GetIndent(iItem);
    if (item == nullptr || lpRect == nullptr || indent <= 0 ||
        (item->nState & (RVIS_TREEOPEN | RVIS_TREECLOSED)) == 0)
        return FALSE;
    const int unit = GetItemHeight();
    const int size = std::max(5, std::min(9, unit - 6)) | 1;
    const int centreX = cell.left + (indent - 1) * unit + unit / 2;
    const int centreY = cell.top + std::min(unit, int(cell.bottom - cell.top)) / 2;
    *lpRect = RECT{centreX - size / 2, centreY - size / 2, centreX + size / 2 + 1,
                   centreY + size / 2 + 1};
    return lpRect->right <= cell.right;
}

UINT zr::ReportGridModel::HitTestCell(int iItem, int iSubItem, int iColumn, const RECT& cell,
                                      POINT point) const
{
    auto inside = [&point](const RECT& r)
    { return point.x >= r.left && point.x < r.right && point.y >= r.top && point.y < r.bottom; };
    RECT part{};
    if (iColumn == 0 && GetTreeBoxRect(iItem, cell, &part) && inside(part))
        return RVHT_ONITEMTREEBOX;
    const Item* item = GetItemRecord(iItem);
    if (item != nullptr && item->nPreview > 0 && point.y >= cell.top + GetItemHeight())
        return RVHT_ONITEMPREVIEW;
    if (GetCellPartRect(iItem, iSubItem, iColumn, cell, RVIR_IMAGE, &part) && inside(part))
        return RVHT_ONITEMIMAGE;
    if (GetCellPartRect(iItem, iSubItem, iColumn, cell, RVIR_CHECK, &part) && inside(part))
        return RVHT_ONITEMCHECK;
    return RVHT_ONITEMTEXT;
}

int zr::ReportGridModel::MeasureSubItem(int iSubItem)
{
    if (iSubItem < 0 || iSubItem >= GetSubItemCount())
        return 0;
    const UINT format = m_subItems[size_t(iSubItem)].nFormat;
    const int column = GetColumnFromSubItem(iSubItem);
    // spacing + image + spacing + check box + spacing + text
    int parts = 3 * m_iSpacing;
    if ((format & RVCF_SUBITEM_IMAGE) != 0 && m_sizeImage.cx > 0)
        parts += m_sizeImage.cx;
    if ((format & RVCF_SUBITEM_CHECK) != 0)
        parts += m_sizeCheckImage.cx > 0 ? m_sizeCheckImage.cx : m_sizeCheck.cx;
    int widest = parts;
    for (int item = 0; item < GetItemCount(); ++item)
    {
        int width = parts;
        if ((format & RVCF_JUSTIFYMASK) != RVCF_NOTEXT)
            width += MeasureText(GetItemText(item, iSubItem),
                                 (m_items[size_t(item)].nState & RVIS_BOLD) != 0);
        if (column == 0)
            width += GetIndent(item) * GetItemHeight();
        widest = std::max(widest, width);
    }
    return widest;
}

// --- The visible rows

BOOL zr::ReportGridModel::EnsureVisible(int iItem, BOOL)
{
    const int row = GetRowFromItem(iItem);
    if (row == RVI_INVALID)
        return FALSE;
    ScrollToRow(row, -1);
    return TRUE;
}

BOOL zr::ReportGridModel::EnsureVisible(HTREEITEM hItem, BOOL bPartialOK)
{
    const int item = GetItemIndex(hItem);
    if (item == RVI_INVALID)
        return FALSE;
    ExpandUp(hItem, TRUE);
    if (m_bFlatTree)
        BuildTree();
    return EnsureVisible(item, bPartialOK);
}

int zr::ReportGridModel::GetTopIndex()
{
    return GetItemFromRow(GetFirstVisibleRow());
}

int zr::ReportGridModel::GetVisibleCount()
{
    return GetRowsPerPage();
}

BOOL zr::ReportGridModel::IsItemVisible(int iItem, BOOL)
{
    const int row = GetRowFromItem(iItem);
    if (row == RVI_INVALID)
        return FALSE;
    if (row == RVI_EDIT)
        return TRUE;
    const int first = GetFirstVisibleRow();
    return row >= first && row < first + std::max(1, GetRowsPerPage());
}

void zr::ReportGridModel::PageUp()
{
    if (GetRowCount() == 0)
        return;
    ScrollToRow(std::max(0, GetFirstVisibleRow() - std::max(1, GetRowsPerPage())), -1);
}

void zr::ReportGridModel::PageDown()
{
    if (GetRowCount() == 0)
        return;
    const int page = std::max(1, GetRowsPerPage());
    ScrollToRow(std::min(GetRowCount() - 1, GetFirstVisibleRow() + 2 * page - 1), -1);
}

CString zr::ReportGridModel::GetCopyText()
{
    CString text;
    for (int row = 0; row < GetRowCount(); ++row)
    {
        const int item = m_rows[size_t(row)];
        if ((m_items[size_t(item)].nState & RVIS_SELECTED) == 0)
            continue;
        for (int column = 0; column < GetActiveSubItemCount(); ++column)
        {
            if (column > 0)
                text += m_cCopySeparator;
            else if (IsTree())
            {
                for (int level = 1; level < GetIndent(item); ++level)
                    text += m_strCopyIndent;
            }
            text += GetItemText(item, GetSubItemFromColumn(column));
        }
        text += '\n';
    }
    return text;
}

BOOL zr::ReportGridModel::GetItemState(int iItem, UINT* pnState, int* piBkColor,
                                       int* pnPreview) const
{
    const Item* item = GetItemRecord(iItem);
    if (item == nullptr)
        return FALSE;
    if (pnState != nullptr)
        *pnState = item->nState;
    if (piBkColor != nullptr)
        *piBkColor = item->iBkColor;
    if (pnPreview != nullptr)
        *pnPreview = item->nPreview;
    return TRUE;
}
