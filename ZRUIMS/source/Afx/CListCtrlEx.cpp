// CListCtrlEx: rows with records, the case-insensitive sort, column widths, row tips and rows
// inserted from containers.
#include "CListCtrlEx.h"

#include "CItemInfo.h"
#include "CListCursorContainer.h"
#include "ZRCodePage.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CListCtrlEx, CListCtrl)

namespace
{
constexpr UINT kAllRowStates = 0xFFFFu;
}

LRESULT CListCtrlEx::Send(UINT message, WPARAM wParam, LPARAM lParam)
{
    return WindowProc(message, wParam, lParam);
}

CListCursor CListCtrlEx::Insert(int index, const char* text, int image, CItemInfo* info)
{
    return CListCursor(
        ListRowCursor::InsertRow(*this, index, text, image, reinterpret_cast<LPARAM>(info)), this);
}

CListCursor CListCtrlEx::Add(const char* text, int image, CItemInfo* info)
{
    return Insert(GetItemCount(), text, image, info);
}

CListCursor CListCtrlEx::Insert(int index, const char* text, int image, int id)
{
    return Insert(index, text, image, new CItemInfo(id));
}

CListCursor CListCtrlEx::Add(const char* text, int image, int id)
{
    return Insert(GetItemCount(), text, image, id);
}

CListCursor CListCtrlEx::Insert(int index, CListCursorContainer& container)
{
    if (container.m_texts.IsEmpty())
        return CListCursor(-1, this);
    CListCursor cursor = Insert(index, container.m_texts[0].GetString(), container.m_nImage,
                                container.m_pInfo != nullptr ? container.m_pInfo->Copy() : nullptr);
    if (!cursor.IsValidItem())
        return cursor;
    for (int c = 1; c < container.m_texts.GetSize(); ++c)
        cursor.AddSub(container.m_texts[c].GetString());
    cursor.SetState(container.m_nState, kAllRowStates);
    return cursor;
}

CListCursor CListCtrlEx::Add(CListCursorContainer& container)
{
    return Insert(GetItemCount(), container);
}

CItemInfo* CListCtrlEx::GetItemInfo(int index)
{
    return reinterpret_cast<CItemInfo*>(ListRowCursor::GetRowData(*this, index));
}

CListCursor CListCtrlEx::FindByData(DWORD value)
{
    for (int i = 0; i < GetItemCount(); ++i)
    {
        const CItemInfo* info = GetItemInfo(i);
        if (info != nullptr && info->GetDBIndex() == value)
            return CListCursor(i, this);
    }
    return CListCursor();
}

BOOL CListCtrlEx::DeleteItem(int index)
{
    if (index < 0 || index >= GetItemCount())
        return FALSE;
    if (m_bAutoDeleteItemInfo)
    {
        CItemInfo* info = GetItemInfo(index);
        ListRowCursor::ClearRowData(*this, index);
        delete info;
    }
    return static_cast<BOOL>(Send(LVM_DELETEITEM, index));
}

BOOL CListCtrlEx::DeleteAllItems()
{
    for (int count = GetItemCount(); count > 0; --count)
        DeleteItem(0);
    return TRUE;
}

int CListCtrlEx::GetColumnCount()
{
    return static_cast<int>(GetHeaderCtrl()->DefWindowProc(HDM_GETITEMCOUNT, 0, 0));
}

void CListCtrlEx::SwapRows(int row1, int row2)
{
    for (int c = 0; c < GetColumnCount(); ++c)
    {
        const CString text1 = GetItemText(row1, c);
        const CString text2 = GetItemText(row2, c);
        SetItemText(row1, c, text2.GetString());
        SetItemText(row2, c, text1.GetString());
    }
    ListRowCursor::SwapRowAttributes(*this, row1, row2, LVIF_IMAGE | LVIF_PARAM | LVIF_STATE,
                                     kAllRowStates);
}

BOOL CListCtrlEx::SortTextItems(int column, BOOL ascending, int low, int high)
{
    if (column < 0 || column >= GetColumnCount())
        return FALSE;
    if (high == -1)
        high = GetItemCount() - 1;
    if (low < 0 || low >= high || high >= GetItemCount())
        return FALSE;
    int lo = low;
    int hi = high;
    const CString pivot = GetItemText((low + high) / 2, column);
    while (lo <= hi)
    {
        if (ascending)
        {
            while (lo < high && pivot.CompareNoCase(GetItemText(lo, column).GetString()) > 0)
                ++lo;
            while (hi > low && pivot.CompareNoCase(GetItemText(hi, column).GetString()) < 0)
                --hi;
        }
        else
        {
            while (lo < high && pivot.CompareNoCase(GetItemText(lo, column).GetString()) < 0)
                ++lo;
            while (hi > low && pivot.CompareNoCase(GetItemText(hi, column).GetString()) > 0)
                --hi;
        }
        if (lo <= hi)
        {
            if (GetItemText(lo, column).CompareNoCase(GetItemText(hi, column).GetString()) != 0)
                SwapRows(lo, hi);
            ++lo;
            --hi;
        }
    }
    if (low < hi)
        SortTextItems(column, ascending, low, hi);
    if (lo < high)
        SortTextItems(column, ascending, lo, high);
    return TRUE;
}

void CListCtrlEx::AutoSizeColumns(int column, int width)
{
    const DWORD style = GetStyle();
    m_dwStyle = (style & ~LVS_TYPEMASK) | LVS_REPORT;
    const int first = column < 0 ? 0 : column;
    const int last = column < 0 ? GetColumnCount() - 1 : column;
    for (int c = first; c <= last; ++c)
    {
        if (width != 0)
        {
            Send(LVM_SETCOLUMNWIDTH, c, width);
            continue;
        }
        Send(LVM_SETCOLUMNWIDTH, c, LVSCW_AUTOSIZE);
        const int contents = static_cast<int>(Send(LVM_GETCOLUMNWIDTH, c));
        Send(LVM_SETCOLUMNWIDTH, c, LVSCW_AUTOSIZE_USEHEADER);
        const int header = static_cast<int>(Send(LVM_GETCOLUMNWIDTH, c));
        Send(LVM_SETCOLUMNWIDTH, c, std::max({contents, header, 10}));
    }
    m_dwStyle = (m_dwStyle & ~LVS_TYPEMASK) | (style & LVS_TYPEMASK);
}

BOOL CListCtrlEx::GetRowTipText(UINT id, CString& text)
{
    text.Empty();
    if (id == 0 || id > static_cast<UINT>(GetItemCount()))
        return FALSE;
    const int row = static_cast<int>(id) - 1;
    for (int c = 0; c < GetColumnCount(); ++c)
    {
        char title[1024] = {};
        LVCOLUMN lv{};
        lv.mask = LVCF_TEXT;
        lv.pszText = title;
        lv.cchTextMax = static_cast<int>(sizeof(title));
        Send(LVM_GETCOLUMN, c, reinterpret_cast<LPARAM>(&lv));
        if (c > 0)
            text += "\n";
        text += title;
        text += ":  ";
        text += GetItemText(row, c);
    }
    return TRUE;
}

BOOL CListCtrlEx::OnToolTipText(UINT id, NMHDR* pNMHDR, LRESULT* pResult)
{
    if (!GetRowTipText(id, m_strTipText))
        return FALSE;
    if (pNMHDR != nullptr && pNMHDR->code == TTN_GETDISPINFOW)
    {
        // The tip text is UTF-8; wide characters on this system are UTF-32.
        const std::u16string utf16 = zr::Utf8ToUtf16(m_strTipText.GetString());
        m_strWideTipText.clear();
        for (size_t i = 0; i < utf16.size(); ++i)
        {
            char32_t c = utf16[i];
            if (c >= 0xD800 && c < 0xDC00 && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 &&
                utf16[i + 1] < 0xE000)
                c = 0x10000 + ((c - 0xD800) << 10) + (utf16[++i] - 0xDC00);
            m_strWideTipText.push_back(static_cast<wchar_t>(c));
        }
        reinterpret_cast<NMTTDISPINFOW*>(pNMHDR)->lpszText = m_strWideTipText.data();
    }
    else if (pNMHDR != nullptr)
        reinterpret_cast<NMTTDISPINFO*>(pNMHDR)->lpszText =
            const_cast<char*>(m_strTipText.GetString());
    if (pResult != nullptr)
        *pResult = 0;
    return TRUE;
}

INT_PTR CListCtrlEx::OnToolHitTest(POINT point, TOOLINFO* pTI)
{
    RECT client{};
    GetClientRect(&client);
    const int count = GetItemCount();
    if (point.x < client.left || point.x >= client.right || point.y < client.top ||
        point.y >= client.bottom || count == 0)
        return -1;
    const int top = static_cast<int>(Send(LVM_GETTOPINDEX));
    const int last = std::min(top + static_cast<int>(Send(LVM_GETCOUNTPERPAGE)), count);
    for (int row = std::max(top, 0); row < last; ++row)
    {
        RECT rect{LVIR_BOUNDS, 0, 0, 0};
        if (Send(LVM_GETITEMRECT, WPARAM(row), reinterpret_cast<LPARAM>(&rect)) == 0 ||
            point.x < rect.left || point.x >= rect.right || point.y < rect.top ||
            point.y >= rect.bottom)
            continue;
        if (pTI != nullptr)
        {
            pTI->hwnd = GetSafeHwnd();
            pTI->uId = static_cast<UINT_PTR>(row + 1);
            pTI->lpszText = LPSTR_TEXTCALLBACK;
            pTI->rect = rect;
        }
        return row + 1;
    }
    return -1;
}

POSITION CListCtrlEx::GetFirstPosition()
{
    return ListRowCursor::FirstPosition(GetItemCount());
}

CListCursor CListCtrlEx::GetNext(POSITION& pos)
{
    return CListCursor(ListRowCursor::NextPosition(pos, GetItemCount()), this);
}

POSITION CListCtrlEx::GetFirstSelectedPosition()
{
    return ListRowCursor::FirstSelectedPosition(*this);
}

CListCursor CListCtrlEx::GetNextSelected(POSITION& pos)
{
    return CListCursor(ListRowCursor::NextSelectedPosition(*this, pos), this);
}

CListCursor CListCtrlEx::GetFirstSelected()
{
    return CListCursor(ListRowCursor::FirstSelectedIndex(*this), this);
}

void CListCtrlEx::SelectAll(BOOL select)
{
    ListRowCursor::SetAllRowStates(*this, select ? LVIS_SELECTED : 0, LVIS_SELECTED);
}

void CListCtrlEx::DropHighlightAll(BOOL highlight)
{
    ListRowCursor::SetAllRowStates(*this, highlight ? LVIS_DROPHILITED : 0, LVIS_DROPHILITED);
}

int CListCtrlEx::AddColumnEx(const char* text, int column, int width)
{
    LVCOLUMN lv{};
    lv.mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT | LVCF_SUBITEM;
    lv.fmt = LVCFMT_LEFT;
    lv.pszText = const_cast<char*>(text != nullptr ? text : "");
    lv.cx =
        width != 0
            ? width
            : static_cast<int>(Send(LVM_GETSTRINGWIDTH, 0, reinterpret_cast<LPARAM>(lv.pszText))) +
                  15;
    lv.iSubItem = column;
    return static_cast<int>(Send(LVM_INSERTCOLUMN, column, reinterpret_cast<LPARAM>(&lv)));
}
