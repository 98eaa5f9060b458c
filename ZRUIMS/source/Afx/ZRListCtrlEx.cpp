// ZRListCtrlEx: header descriptions, sorting by cell text, item records and row walking.
#include "ZRListCtrlEx.h"

#include "GuiTypes.h"
#include "ZRItemInfo.h"
#include "ZRListDisplayInfo.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

IMPLEMENT_DYNCREATE(ZRListCtrlEx, CListCtrl)

namespace
{
// Every state bit a row swap carries along.
constexpr UINT kSwappedStates = 0xFFFFu;

// Reads a number the way the C library's atof does in the C locale: the longest prefix that
// forms a number; 0 when there is none.
double ReadCellNumber(const char* text)
{
    const char* begin = text;
    const char* end = text + std::strlen(text);
    if (*begin == '+' && begin + 1 < end && begin[1] != '-' && begin[1] != '+')
        ++begin;
    double value = 0.0;
    const std::from_chars_result result = std::from_chars(begin, end, value);
    return result.ec == std::errc() ? value : 0.0;
}

bool IsCellNumber(const char* text)
{
    if (text == nullptr || *text == '\0')
        return false;
    for (const char* p = text; *p != '\0'; ++p)
    {
        if (!(*p >= '0' && *p <= '9') && std::strchr("+,-.", *p) == nullptr)
            return false;
    }
    return true;
}

int CompareSign(int value)
{
    return value < 0 ? -1 : (value > 0 ? 1 : 0);
}
} // namespace

ZRListCtrlEx::ZRListCtrlEx()
{
    m_pWnd = this;
}

ZRListCtrlEx::~ZRListCtrlEx()
{
    // The engine's rows go with the window; the records stay with their owners.
    OnDeleteAllItems(0, 0);
}

LRESULT ZRListCtrlEx::Send(UINT message, WPARAM wParam, LPARAM lParam)
{
    return WindowProc(message, wParam, lParam);
}

LRESULT ZRListCtrlEx::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    if (message == WM_REFLECT_BASE + WM_NOTIFY && lParam != 0 &&
        reinterpret_cast<NMHDR*>(lParam)->code == LVN_COLUMNCLICK)
    {
        // The engine turns the arrow; the rows follow and the header is remembered.
        const BOOL handled = HandleListMessage(message, wParam, lParam, &result);
        const int sorted = GetSortColumn();
        if (sorted != 0)
            SortKeepingGroups(std::abs(sorted) - 1, sorted > 0 ? 1 : 0);
        SaveHeader();
        return handled ? result : 0;
    }
    if (!HandleListMessage(message, wParam, lParam, &result))
        result = CListCtrl::WindowProc(message, wParam, lParam);
    // The user changed a width or the order of the header.
    if (message == WM_NOTIFY && lParam != 0)
    {
        const UINT code = reinterpret_cast<NMHDR*>(lParam)->code;
        if (code == HDN_DIVIDERDBLCLICK || code == HDN_DIVIDERDBLCLICKW || code == HDN_ENDTRACK ||
            code == HDN_ENDTRACKW || code == HDN_ENDDRAG)
            SaveHeader();
    }
    return result;
}

// --- header ----------------------------------------------------------------------------------

ZRString ZRListCtrlEx::HeaderName() const
{
    return m_pDisplayInfo != nullptr ? m_pDisplayInfo->GetBrowserName() : ZRString();
}

void ZRListCtrlEx::SetHeader(ZRListDisplayInfo* info)
{
    m_pDisplayInfo = info;
    DeleteAllItems();
    while (GetColumnCount() > 0)
        Send(LVM_DELETECOLUMN, GetColumnCount() - 1);
    if (info == nullptr)
        return;
    for (int i = 0; i < info->Size(); ++i)
    {
        const ZRString name = info->GetName(i);
        int width = info->GetWidth(i);
        if (width == 0)
            width = name.GetLength() * 6 + 25;
        LVCOLUMN column{};
        column.mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT | LVCF_SUBITEM;
        column.fmt = LVCFMT_LEFT;
        column.cx = width;
        column.pszText = const_cast<char*>(name.GetString());
        column.iSubItem = i;
        const int index =
            static_cast<int>(Send(LVM_INSERTCOLUMN, i, reinterpret_cast<LPARAM>(&column)));
        if (index < 0)
            continue;
        EnableColumnHiding(index, TRUE);
        // The engine's own ShowColumn: saving now would overwrite the layout read below.
        ZRListBase::ShowColumn(index, info->GetShow(i) != 0 ? 1 : 0);
    }
    const int sortColumn = info->GetSortColumn();
    SetSortColumn(sortColumn >= 0 && sortColumn < GetColumnCount()
                      ? (info->GetAscending() ? sortColumn + 1 : -(sortColumn + 1))
                      : 0);
    EnableSortIcon(1);
    ColorSortColumn(IsReportView() ? 1 : 0);
    if (IsReportView())
    {
        m_bBuildingHeader = true;
        RestoreState(m_strBaseKey.GetString(), HeaderName().GetString(), "HeaderInfo");
        m_bBuildingHeader = false;
    }
}

void ZRListCtrlEx::SaveHeader()
{
    if (m_pDisplayInfo == nullptr)
        return;
    ZRListDisplayInfo& info = *m_pDisplayInfo;
    for (int i = 0; i < GetColumnCount() && i < info.Size(); ++i)
    {
        const COLUMN_DATA* column = m_columns[i];
        const char* text = column->pSaved != nullptr && column->pSaved->pszText != nullptr
                               ? column->pSaved->pszText
                               : "";
        const int visible = column->bVisible ? 1 : 0;
        const int width = visible ? static_cast<int>(Send(LVM_GETCOLUMNWIDTH, i)) : 0;
        info.SetName(text, i);
        info.SetWidth(width, i);
        info.SetShow(visible, i);
        info.SetOrder(column->nOrder, i);
    }
    const int sorted = GetSortColumn();
    const int index = std::abs(sorted) - 1;
    info.SetSortColumn(sorted != 0 && index < info.Size() ? index : -1, sorted > 0 ? 1 : 0);
    info.WriteDisplayInfo(nullptr);
    if (IsReportView())
        SaveState(m_strBaseKey.GetString(), HeaderName().GetString(), "HeaderInfo");
}

int ZRListCtrlEx::GetColumnName(int column, ZRString& name)
{
    char buffer[512] = {};
    LVCOLUMN lv{};
    lv.mask = LVCF_TEXT;
    lv.pszText = buffer;
    lv.cchTextMax = static_cast<int>(sizeof(buffer));
    const int result = static_cast<int>(Send(LVM_GETCOLUMN, column, reinterpret_cast<LPARAM>(&lv)));
    name = buffer;
    return result;
}

int ZRListCtrlEx::AddColumn(const char* text, int column, int subItem, int mask, int format)
{
    LVCOLUMN lv{};
    lv.mask = static_cast<UINT>(mask);
    lv.fmt = format;
    lv.pszText = const_cast<char*>(text != nullptr ? text : "");
    lv.cx = StringWidth(lv.pszText) + 15;
    if (lv.mask & LVCF_SUBITEM)
        lv.iSubItem = subItem != -1 ? subItem : column;
    return static_cast<int>(Send(LVM_INSERTCOLUMN, column, reinterpret_cast<LPARAM>(&lv)));
}

int ZRListCtrlEx::AddColumnEx(const char* text, int column, int width)
{
    LVCOLUMN lv{};
    lv.mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT | LVCF_SUBITEM;
    lv.fmt = LVCFMT_LEFT;
    lv.pszText = const_cast<char*>(text != nullptr ? text : "");
    lv.cx = width != 0 ? width : StringWidth(lv.pszText) + 15;
    lv.iSubItem = column;
    return static_cast<int>(Send(LVM_INSERTCOLUMN, column, reinterpret_cast<LPARAM>(&lv)));
}

int ZRListCtrlEx::AddColumnEx(UINT stringId, int column, int width)
{
    const ZRString text(stringId);
    return AddColumnEx(text.GetString(), column, width);
}

// --- sorting ---------------------------------------------------------------------------------

int ZRListCtrlEx::CompareItems(const ZRString& text1, const ZRString& text2, std::intptr_t,
                               std::intptr_t, int32_t, int32_t)
{
    if (IsCellNumber(text1.GetString()) && IsCellNumber(text2.GetString()))
    {
        const double a = ReadCellNumber(text1.GetString());
        const double b = ReadCellNumber(text2.GetString());
        return a < b ? -1 : (a > b ? 1 : 0);
    }
    return CompareSign(text1.CompareNoCase(text2.GetString()));
}

int ZRListCtrlEx::CompareCells(const ZRString& text1, const ZRString& text2, LPARAM data1,
                               LPARAM data2, int column, int ascending) const
{
    ZRListSortFunc compare = &CompareItems;
    if (m_pDisplayInfo != nullptr && m_pDisplayInfo->GetSortFunc() != nullptr)
        compare = m_pDisplayInfo->GetSortFunc();
    return CompareSign(compare(text1, text2, static_cast<std::intptr_t>(data1),
                               static_cast<std::intptr_t>(data2), column, ascending));
}

LPARAM ZRListCtrlEx::GetRowData(int index)
{
    return ListRowCursor::GetRowData(*this, index);
}

void ZRListCtrlEx::SwapRows(int row1, int row2)
{
    for (int c = 0; c < GetColumnCount(); ++c)
    {
        const CString text1 = GetSubItemText(row1, c);
        const CString text2 = GetSubItemText(row2, c);
        LVITEM item{};
        item.iSubItem = c;
        item.pszText = const_cast<char*>(text2.GetString());
        Send(LVM_SETITEMTEXT, row1, reinterpret_cast<LPARAM>(&item));
        item.pszText = const_cast<char*>(text1.GetString());
        Send(LVM_SETITEMTEXT, row2, reinterpret_cast<LPARAM>(&item));
    }
    ListRowCursor::SwapRowAttributes(
        *this, row1, row2, LVIF_IMAGE | LVIF_PARAM | LVIF_STATE | LVIF_GROUPID, kSwappedStates);
}

BOOL ZRListCtrlEx::SortTextItems(int column, int ascending, int low, int high)
{
    if (column < 0 || column >= GetColumnCount())
        return FALSE;
    if (high == -1)
        high = GetItemCount() - 1;
    if (low < 0 || high >= GetItemCount() || high - low < 1)
        return FALSE;
    return SortRange(column, ascending, low, high);
}

BOOL ZRListCtrlEx::SortRange(int column, int ascending, int low, int high)
{
    int lo = low;
    int hi = high;
    const int middle = (low + high) / 2;
    const ZRString pivot = GetSubItemText(middle, column);
    const LPARAM pivotData = GetRowData(middle);
    const int before = ascending ? -1 : 1;
    while (lo <= hi)
    {
        while (lo < high && CompareCells(GetSubItemText(lo, column), pivot, GetRowData(lo),
                                         pivotData, column, ascending) == before)
            ++lo;
        while (hi > low && CompareCells(GetSubItemText(hi, column), pivot, GetRowData(hi),
                                        pivotData, column, ascending) == -before)
            --hi;
        if (lo <= hi)
        {
            if (CompareCells(GetSubItemText(lo, column), GetSubItemText(hi, column), GetRowData(lo),
                             GetRowData(hi), column, ascending) != 0)
                SwapRows(lo, hi);
            ++lo;
            --hi;
        }
    }
    if (hi - low >= 1)
        SortRange(column, ascending, low, hi);
    if (high - lo >= 1)
        SortRange(column, ascending, lo, high);
    return TRUE;
}

int ZRListCtrlEx::Sort()
{
    if (m_pDisplayInfo == nullptr)
        return 0;
    SetRedraw(0);
    SortKeepingGroups(m_pDisplayInfo->GetSortColumn(), m_pDisplayInfo->GetAscending());
    SetRedraw(1);
    return 1;
}

void ZRListCtrlEx::SortKeepingGroups(int column, int ascending)
{
    const BOOL grouped = IsGroupViewEnabled();
    if (grouped)
        Send(LVM_ENABLEGROUPVIEW, FALSE);
    SortTextItems(column, ascending, 0, -1);
    if (grouped)
        ResortGroupedList();
}

void ZRListCtrlEx::ResortGroupedList()
{
    struct Row
    {
        LVITEM item{};
        std::vector<CString> texts;
    };
    std::vector<Row> rows(static_cast<std::size_t>(GetItemCount()));
    for (int i = 0; i < GetItemCount(); ++i)
    {
        Row& row = rows[static_cast<std::size_t>(i)];
        row.item.mask = LVIF_IMAGE | LVIF_PARAM | LVIF_STATE | LVIF_GROUPID;
        row.item.iItem = i;
        row.item.stateMask = kSwappedStates;
        Send(LVM_GETITEM, 0, reinterpret_cast<LPARAM>(&row.item));
        for (int c = 0; c < GetColumnCount(); ++c)
            row.texts.push_back(GetSubItemText(i, c));
    }
    // The records stay: only the rows go.
    Send(LVM_DELETEALLITEMS);
    Send(LVM_ENABLEGROUPVIEW, TRUE);
    for (std::size_t i = 0; i < rows.size(); ++i)
    {
        Row& row = rows[i];
        row.item.mask |= LVIF_TEXT;
        row.item.iItem = static_cast<int>(i);
        row.item.iSubItem = 0;
        row.item.pszText = const_cast<char*>(row.texts.empty() ? "" : row.texts[0].GetString());
        const int at =
            static_cast<int>(Send(LVM_INSERTITEM, 0, reinterpret_cast<LPARAM>(&row.item)));
        if (at < 0)
            continue;
        // Insertion leaves selection and focus out; they follow here.
        Send(LVM_SETITEM, 0, reinterpret_cast<LPARAM>(&row.item));
        for (std::size_t c = 1; c < row.texts.size(); ++c)
        {
            LVITEM cell{};
            cell.iSubItem = static_cast<int>(c);
            cell.pszText = const_cast<char*>(row.texts[c].GetString());
            Send(LVM_SETITEMTEXT, at, reinterpret_cast<LPARAM>(&cell));
        }
    }
}

// --- rows ------------------------------------------------------------------------------------

ZRListCursor ZRListCtrlEx::Insert(int index, const char* text, int image, ZRItemInfo* info)
{
    return ZRListCursor(
        ListRowCursor::InsertRow(*this, index, text, image, reinterpret_cast<LPARAM>(info)), this);
}

ZRListCursor ZRListCtrlEx::Add(const char* text, int image, ZRItemInfo* info)
{
    return Insert(GetItemCount(), text, image, info);
}

POSITION ZRListCtrlEx::GetFirstPosition()
{
    return ListRowCursor::FirstPosition(GetItemCount());
}

ZRListCursor ZRListCtrlEx::GetNext(POSITION& pos)
{
    return ZRListCursor(ListRowCursor::NextPosition(pos, GetItemCount()), this);
}

POSITION ZRListCtrlEx::GetFirstSelectedPosition()
{
    return ListRowCursor::FirstSelectedPosition(*this);
}

ZRListCursor ZRListCtrlEx::GetNextSelected(POSITION& pos)
{
    return ZRListCursor(ListRowCursor::NextSelectedPosition(*this, pos), this);
}

ZRListCursor ZRListCtrlEx::GetFirstSelected()
{
    return ZRListCursor(ListRowCursor::FirstSelectedIndex(*this), this);
}

ZRListCursor ZRListCtrlEx::HitTest(POINT point, UINT* flags)
{
    LVHITTESTINFO info{};
    info.pt = point;
    const int item = static_cast<int>(Send(LVM_HITTEST, 0, reinterpret_cast<LPARAM>(&info)));
    if (flags != nullptr)
        *flags = info.flags;
    return ZRListCursor(item, this);
}

ZRListCursor ZRListCtrlEx::FindByData(ZRItemInfo* info)
{
    LVFINDINFO find{};
    find.flags = LVFI_PARAM;
    find.lParam = reinterpret_cast<LPARAM>(info);
    const int item =
        static_cast<int>(Send(LVM_FINDITEM, WPARAM(-1), reinterpret_cast<LPARAM>(&find)));
    return item >= 0 ? ZRListCursor(item, this) : ZRListCursor();
}

void ZRListCtrlEx::SelectAll(BOOL select)
{
    ListRowCursor::SetAllRowStates(*this, select ? LVIS_SELECTED : 0, LVIS_SELECTED);
}

void ZRListCtrlEx::DropHighlightAll(BOOL highlight)
{
    ListRowCursor::SetAllRowStates(*this, highlight ? LVIS_DROPHILITED : 0, LVIS_DROPHILITED);
}

ZRItemInfo* ZRListCtrlEx::GetItemInfo(int index)
{
    return reinterpret_cast<ZRItemInfo*>(GetRowData(index));
}

BOOL ZRListCtrlEx::DeleteItem(int index)
{
    if (index < 0 || index >= GetItemCount())
        return FALSE;
    if (m_bAutoDeleteItems)
    {
        ZRItemInfo* info = GetItemInfo(index);
        // The row must not point at a deleted record while it goes.
        ListRowCursor::ClearRowData(*this, index);
        delete info;
    }
    return static_cast<BOOL>(Send(LVM_DELETEITEM, index));
}

BOOL ZRListCtrlEx::DeleteAllItems()
{
    for (int count = GetItemCount(); count > 0; --count)
        DeleteItem(0);
    return TRUE;
}

// --- tips, redrawing and columns -------------------------------------------------------------

CString ZRListCtrlEx::GetToolTip(int item) const
{
    ZRListCtrlEx* self = const_cast<ZRListCtrlEx*>(this);
    std::vector<int> byOrder;
    for (int c = 0; c < GetColumnCount(); ++c)
        byOrder.push_back(c);
    std::sort(byOrder.begin(), byOrder.end(),
              [this](int a, int b) { return m_columns[a]->nOrder < m_columns[b]->nOrder; });
    CString tip;
    for (int c : byOrder)
    {
        const COLUMN_DATA* column = m_columns[c];
        if (!column->bEnabled || !column->bVisible)
            continue;
        const CString cell = self->GetSubItemText(item, c);
        if (cell.IsEmpty())
            continue;
        const char* header = column->pSaved != nullptr && column->pSaved->pszText != nullptr
                                 ? column->pSaved->pszText
                                 : "";
        CString line;
        line.Format(std::strlen(header) > 8 ? "%s:\t%s\n" : "%s:\t\t%s\n", header,
                    cell.GetString());
        tip += line;
    }
    return tip;
}

void ZRListCtrlEx::SetRedraw(int redraw)
{
    if (!redraw)
    {
        if (m_nRedrawLock == 0)
            Send(WM_SETREDRAW, FALSE);
        ++m_nRedrawLock;
        return;
    }
    if (--m_nRedrawLock <= 0)
    {
        Send(WM_SETREDRAW, TRUE);
        m_nRedrawLock = 0;
    }
}

void ZRListCtrlEx::ShowColumn(int column, int show)
{
    ZRListBase::ShowColumn(column, show);
    if (!m_bBuildingHeader)
        SaveHeader();
}
