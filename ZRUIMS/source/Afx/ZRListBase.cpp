// ZRListBase: column and item bookkeeping, message translation, sort state and saved layout.
#include "ZRListBase.h"

#include "CException.h"
#include "CMenu.h"
#include "CWnd.h"
#include "GuiTypes.h"
#include "RegistryInfo.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

ZRListBase::VISUAL_STYLE ZRListBase::m_visualStyle = ZRListBase::VS_UNKNOWN;

namespace
{
char* DupText(const char* text)
{
    if (text == nullptr || text == LPSTR_TEXTCALLBACK)
        return const_cast<char*>(text);
    const std::size_t length = std::strlen(text);
    char* copy = new char[length + 1];
    std::memcpy(copy, text, length + 1);
    return copy;
}

void FreeText(char* text)
{
    if (text != nullptr && text != LPSTR_TEXTCALLBACK)
        delete[] text;
}

bool HasText(const LVITEM* cell)
{
    return cell != nullptr && (cell->mask & LVIF_TEXT) && cell->pszText != nullptr &&
           cell->pszText != LPSTR_TEXTCALLBACK;
}

void PutInt32(BYTE*& out, int32_t value)
{
    const uint32_t bits = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i)
        *out++ = static_cast<BYTE>(bits >> (8 * i));
}

int32_t GetInt32(const BYTE*& in)
{
    uint32_t bits = 0;
    for (int i = 0; i < 4; ++i)
        bits |= static_cast<uint32_t>(*in++) << (8 * i);
    return static_cast<int32_t>(bits);
}
} // namespace

void zr::CopyTextCut(char* buffer, int size, const char* text)
{
    if (buffer == nullptr || size < 1)
        return;
    if (text == nullptr || text == LPSTR_TEXTCALLBACK)
        text = "";
    int length = static_cast<int>(std::strlen(text));
    if (length > size - 1)
    {
        // Back up over continuation bytes so that no character is split.
        length = size - 1;
        while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80)
            --length;
    }
    std::memcpy(buffer, text, length);
    buffer[length] = '\0';
}

ZRListBase::ZRListBase()
{
    // The toolkit draws the header's sort arrows itself, as a themed list view does.
    if (m_visualStyle == VS_UNKNOWN)
        m_visualStyle = VS_THEMED;
    m_crHotColor = GetSysColor(COLOR_HOTLIGHT);
}

ZRListBase::~ZRListBase()
{
    for (COLUMN_DATA* column : m_columns)
    {
        FreeLVColumn(column->pSaved);
        delete column;
    }
}

LRESULT ZRListBase::Default(UINT message, WPARAM wParam, LPARAM lParam) const
{
    return m_pWnd != nullptr ? m_pWnd->DefWindowProc(message, wParam, lParam) : 0;
}

LRESULT ZRListBase::SendHeader(UINT message, WPARAM wParam, LPARAM lParam) const
{
    CWnd* header = CWnd::FromHandle(reinterpret_cast<HWND>(Default(LVM_GETHEADER)));
    return header != nullptr ? header->SendMessage(message, wParam, lParam) : 0;
}

DWORD ZRListBase::GetListStyle() const
{
    return m_pWnd != nullptr ? m_pWnd->GetStyle() : 0;
}

int ZRListBase::GetItemCount() const
{
    return static_cast<int>(Default(LVM_GETITEMCOUNT));
}

ZRListBase::ROW_DATA* ZRListBase::GetRow(int nItem) const
{
    if (nItem < 0 || IsOwnerData())
        return nullptr;
    LVITEM item{};
    item.mask = LVIF_PARAM;
    item.iItem = nItem;
    if (!Default(LVM_GETITEM, 0, reinterpret_cast<LPARAM>(&item)))
        return nullptr;
    return reinterpret_cast<ROW_DATA*>(item.lParam);
}

void ZRListBase::CheckColumn(int nColumn) const
{
    if (nColumn < 0 || nColumn >= GetColumnCount())
        throw CInvalidArgException();
}

LVCOLUMN* ZRListBase::DupLVColumn(const LVCOLUMN* pColumn)
{
    LVCOLUMN* copy = new LVCOLUMN(*pColumn);
    copy->pszText = (pColumn->mask & LVCF_TEXT) ? DupText(pColumn->pszText) : nullptr;
    if (copy->pszText == LPSTR_TEXTCALLBACK)
        copy->pszText = nullptr;
    return copy;
}

LVITEM* ZRListBase::DupLVItem(const LVITEM* pItem)
{
    LVITEM* copy = new LVITEM(*pItem);
    copy->pszText = (pItem->mask & LVIF_TEXT) ? DupText(pItem->pszText) : nullptr;
    return copy;
}

void ZRListBase::FreeLVColumn(LVCOLUMN* pColumn)
{
    if (pColumn == nullptr)
        return;
    FreeText(pColumn->pszText);
    delete pColumn;
}

void ZRListBase::FreeLVItem(LVITEM* pItem)
{
    if (pItem == nullptr)
        return;
    FreeText(pItem->pszText);
    delete pItem;
}

// --- index mapping ---------------------------------------------------------------------------

static bool IsPresent(const ZRListBase::COLUMN_DATA* column)
{
    return column->bEnabled && column->bVisible;
}

int ZRListBase::GetPhysicalIndex(int nColumn) const
{
    int physical = 0;
    for (int c = 0; c < nColumn && c < GetColumnCount(); ++c)
    {
        if (IsPresent(m_columns[c]))
            ++physical;
    }
    return physical;
}

int ZRListBase::GetLogicalIndex(int nPhysicalColumn) const
{
    int physical = 0;
    for (int c = 0; c < GetColumnCount(); ++c)
    {
        if (!IsPresent(m_columns[c]))
            continue;
        if (physical == nPhysicalColumn)
            return c;
        ++physical;
    }
    return -1;
}

int ZRListBase::GetPhysicalOrder(int nOrder) const
{
    int physical = 0;
    for (const COLUMN_DATA* column : m_columns)
    {
        if (IsPresent(column) && column->nOrder < nOrder)
            ++physical;
    }
    return physical;
}

int ZRListBase::GetLogicalOrder(int nPhysicalOrder) const
{
    if (nPhysicalOrder < 0)
        return -1;
    std::vector<int> orders;
    for (const COLUMN_DATA* column : m_columns)
    {
        if (IsPresent(column))
            orders.push_back(column->nOrder);
    }
    std::sort(orders.begin(), orders.end());
    return nPhysicalOrder < static_cast<int>(orders.size()) ? orders[nPhysicalOrder] : -1;
}

int ZRListBase::IndexToOrder(int nPhysicalColumn)
{
    const int count = GetPhysicalIndex(GetColumnCount());
    if (nPhysicalColumn < 0 || nPhysicalColumn >= count)
        return -1;
    std::vector<int> order(count);
    if (!Default(LVM_GETCOLUMNORDERARRAY, count, reinterpret_cast<LPARAM>(order.data())))
        return -1;
    for (int k = 0; k < count; ++k)
    {
        if (order[k] == nPhysicalColumn)
            return k;
    }
    return -1;
}

int ZRListBase::OrderToIndex(int nPhysicalOrder)
{
    const int count = GetPhysicalIndex(GetColumnCount());
    if (nPhysicalOrder < 0 || nPhysicalOrder >= count)
        return -1;
    std::vector<int> order(count);
    if (!Default(LVM_GETCOLUMNORDERARRAY, count, reinterpret_cast<LPARAM>(order.data())))
        return -1;
    return order[nPhysicalOrder];
}

void ZRListBase::ShiftOrders(int nColumn, int nOldOrder, int nNewOrder)
{
    for (int c = 0; c < GetColumnCount(); ++c)
    {
        if (c == nColumn)
            continue;
        int& order = m_columns[c]->nOrder;
        if (nNewOrder < nOldOrder && order >= nNewOrder && order < nOldOrder)
            ++order;
        else if (nNewOrder > nOldOrder && order > nOldOrder && order <= nNewOrder)
            --order;
    }
    m_columns[nColumn]->nOrder = nNewOrder;
}

// --- column messages -------------------------------------------------------------------------

LRESULT ZRListBase::OnInsertColumn(WPARAM wParam, LPARAM lParam)
{
    const int c = static_cast<int>(wParam);
    const LVCOLUMN* requested = reinterpret_cast<const LVCOLUMN*>(lParam);
    const int count = GetColumnCount();
    if (requested == nullptr || c < 0 || c > count)
        return -1;

    int order = c;
    if (requested->mask & LVCF_ORDER)
        order = std::clamp(requested->iOrder, 0, count);

    LVCOLUMN* copy = DupLVColumn(requested);
    copy->mask &= ~LVCF_SUBITEM;
    // The control always gets the physical position, so that its header order stays the
    // logical order of the present columns.
    LVCOLUMN physical = *copy;
    physical.mask |= LVCF_ORDER;
    physical.iOrder = GetPhysicalOrder(order);
    const LRESULT result =
        Default(LVM_INSERTCOLUMN, GetPhysicalIndex(c), reinterpret_cast<LPARAM>(&physical));
    if (result < 0)
    {
        FreeLVColumn(copy);
        return -1;
    }
    if (c == 0)
        m_nFirstColumnFormat = (requested->mask & LVCF_FMT) ? requested->fmt : LVCFMT_LEFT;
    copy->cx = 0;

    for (COLUMN_DATA* column : m_columns)
    {
        if (column->nOrder >= order)
            ++column->nOrder;
    }
    COLUMN_DATA* data = new COLUMN_DATA;
    data->nOrder = order;
    data->pSaved = copy;
    m_columns.insert(m_columns.begin() + c, data);

    if (m_nSortColumn != 0 && std::abs(m_nSortColumn) - 1 >= c)
        m_nSortColumn += m_nSortColumn > 0 ? 1 : -1;

    const int items = GetItemCount();
    for (int i = 0; i < items; ++i)
    {
        if (ROW_DATA* row = GetRow(i))
            row->cells.insert(row->cells.begin() + c, nullptr);
    }
    return result;
}

LRESULT ZRListBase::OnDeleteColumn(WPARAM wParam, LPARAM)
{
    const int c = static_cast<int>(wParam);
    if (c < 0 || c >= GetColumnCount())
        return 0;
    COLUMN_DATA* column = m_columns[c];
    if (IsPresent(column) && !Default(LVM_DELETECOLUMN, GetPhysicalIndex(c)))
        return 0;

    for (COLUMN_DATA* other : m_columns)
    {
        if (other->nOrder > column->nOrder)
            --other->nOrder;
    }
    if (column->bHideable)
        --m_nHideable;
    FreeLVColumn(column->pSaved);
    delete column;
    m_columns.erase(m_columns.begin() + c);

    if (m_nSortColumn != 0)
    {
        const int sorted = std::abs(m_nSortColumn) - 1;
        if (sorted == c)
            m_nSortColumn = 0;
        else if (sorted > c)
            m_nSortColumn -= m_nSortColumn > 0 ? 1 : -1;
    }

    const int items = GetItemCount();
    for (int i = 0; i < items; ++i)
    {
        ROW_DATA* row = GetRow(i);
        if (row == nullptr || c >= static_cast<int>(row->cells.size()))
            continue;
        FreeLVItem(row->cells[c]);
        row->cells.erase(row->cells.begin() + c);
    }
    return 1;
}

LRESULT ZRListBase::OnGetColumn(WPARAM wParam, LPARAM lParam)
{
    const int c = static_cast<int>(wParam);
    LVCOLUMN* column = reinterpret_cast<LVCOLUMN*>(lParam);
    if (column == nullptr || c < 0 || c >= GetColumnCount())
        return 0;
    const COLUMN_DATA* data = m_columns[c];
    if (IsPresent(data))
    {
        if (!Default(LVM_GETCOLUMN, GetPhysicalIndex(c), lParam))
            return 0;
    }
    else
    {
        const LVCOLUMN* saved = data->pSaved;
        if (column->mask & LVCF_FMT)
            column->fmt = (saved->mask & LVCF_FMT) ? saved->fmt : 0;
        if (column->mask & LVCF_WIDTH)
            column->cx = data->nWidth;
        if (column->mask & LVCF_TEXT)
            zr::CopyTextCut(column->pszText, column->cchTextMax, saved->pszText);
        if (column->mask & LVCF_IMAGE)
            column->iImage = (saved->mask & LVCF_IMAGE) ? saved->iImage : -1;
    }
    if (column->mask & LVCF_ORDER)
        column->iOrder = data->nOrder;
    if (column->mask & LVCF_SUBITEM)
        column->iSubItem = c;
    return 1;
}

LRESULT ZRListBase::OnSetColumn(WPARAM wParam, LPARAM lParam)
{
    const int c = static_cast<int>(wParam);
    const LVCOLUMN* column = reinterpret_cast<const LVCOLUMN*>(lParam);
    if (column == nullptr || c < 0 || c >= GetColumnCount())
        return 0;
    COLUMN_DATA* data = m_columns[c];
    if (IsPresent(data))
    {
        LVCOLUMN physical = *column;
        physical.mask &= ~(LVCF_ORDER | LVCF_SUBITEM);
        if (!Default(LVM_SETCOLUMN, GetPhysicalIndex(c), reinterpret_cast<LPARAM>(&physical)))
            return 0;
    }
    else if (column->mask & LVCF_WIDTH)
    {
        data->nWidth = column->cx;
    }

    LVCOLUMN* saved = data->pSaved;
    if (column->mask & LVCF_FMT)
        saved->fmt = column->fmt;
    if (column->mask & LVCF_IMAGE)
        saved->iImage = column->iImage;
    if ((column->mask & LVCF_TEXT) && column->pszText != LPSTR_TEXTCALLBACK)
    {
        FreeText(saved->pszText);
        saved->pszText = DupText(column->pszText);
    }
    saved->mask |= column->mask & ~(LVCF_ORDER | LVCF_SUBITEM | LVCF_WIDTH);

    if ((column->mask & LVCF_ORDER) && column->iOrder != data->nOrder)
    {
        ShiftOrders(c, data->nOrder, std::clamp(column->iOrder, 0, GetColumnCount() - 1));
        std::vector<int> order(GetColumnCount());
        OnGetColumnOrderArray(order.size(), reinterpret_cast<LPARAM>(order.data()));
        OnSetColumnOrderArray(order.size(), reinterpret_cast<LPARAM>(order.data()));
    }
    return 1;
}

LRESULT ZRListBase::OnGetColumnWidth(WPARAM wParam, LPARAM)
{
    const int c = static_cast<int>(wParam);
    if (c < 0 || c >= GetColumnCount() || !IsPresent(m_columns[c]))
        return 0;
    return Default(LVM_GETCOLUMNWIDTH, GetPhysicalIndex(c));
}

LRESULT ZRListBase::OnSetColumnWidth(WPARAM wParam, LPARAM lParam)
{
    const int c = static_cast<int>(wParam);
    if (c < 0 || c >= GetColumnCount())
        return 0;
    if (IsPresent(m_columns[c]))
        return Default(LVM_SETCOLUMNWIDTH, GetPhysicalIndex(c), lParam);
    m_columns[c]->nWidth = static_cast<int>(lParam);
    return 1;
}

LRESULT ZRListBase::OnGetColumnOrderArray(WPARAM wParam, LPARAM lParam)
{
    int* array = reinterpret_cast<int*>(lParam);
    const int n = std::min(static_cast<int>(wParam), GetColumnCount());
    if (array == nullptr)
        return 0;
    for (int c = 0; c < GetColumnCount(); ++c)
    {
        const int order = m_columns[c]->nOrder;
        if (order >= 0 && order < n)
            array[order] = c;
    }
    return n;
}

LRESULT ZRListBase::OnSetColumnOrderArray(WPARAM wParam, LPARAM lParam)
{
    const int* array = reinterpret_cast<const int*>(lParam);
    const int n = std::min(static_cast<int>(wParam), GetColumnCount());
    if (array == nullptr)
        return 0;
    for (int j = 0; j < n; ++j)
    {
        if (array[j] < 0 || array[j] >= GetColumnCount())
            return 0;
    }
    std::vector<int> physical;
    for (int j = 0; j < n; ++j)
    {
        if (IsPresent(m_columns[array[j]]))
            physical.push_back(GetPhysicalIndex(array[j]));
    }
    const LRESULT result = Default(LVM_SETCOLUMNORDERARRAY, physical.size(),
                                   reinterpret_cast<LPARAM>(physical.data()));
    if (result)
    {
        for (int j = 0; j < n; ++j)
            ShiftOrders(array[j], m_columns[array[j]]->nOrder, j);
    }
    return result;
}

// --- showing and hiding ----------------------------------------------------------------------

void ZRListBase::HideColumn(int nColumn)
{
    CheckColumn(nColumn);
    COLUMN_DATA* column = m_columns[nColumn];
    if (!IsPresent(column))
        return;
    const int physical = GetPhysicalIndex(nColumn);
    column->nWidth = static_cast<int>(Default(LVM_GETCOLUMNWIDTH, physical));
    Default(LVM_DELETECOLUMN, physical);
}

void ZRListBase::RedisplayColumn(int nColumn)
{
    COLUMN_DATA* column = m_columns[nColumn];
    column->bVisible = 1;
    if (!column->bEnabled)
        return;
    LVCOLUMN insert = *column->pSaved;
    insert.mask = (insert.mask | LVCF_ORDER) & ~(LVCF_SUBITEM | LVCF_WIDTH);
    insert.iOrder = GetPhysicalOrder(column->nOrder);
    const int physical = GetPhysicalIndex(nColumn);
    if (Default(LVM_INSERTCOLUMN, physical, reinterpret_cast<LPARAM>(&insert)) < 0)
        return;
    if (physical == 0)
        JustifyFirstColumn(m_nFirstColumnFormat);
    if (m_nSortColumn != 0 && std::abs(m_nSortColumn) - 1 == nColumn)
        SetSortIcon();
    if (!IsOwnerData() && physical != 0)
    {
        const bool sorts = (GetListStyle() & (LVS_SORTASCENDING | LVS_SORTDESCENDING)) != 0;
        const int items = GetItemCount();
        for (int i = 0; i < items; ++i)
        {
            ROW_DATA* row = GetRow(i);
            if (row == nullptr || nColumn >= static_cast<int>(row->cells.size()) ||
                row->cells[nColumn] == nullptr)
                continue;
            LVITEM cell = *row->cells[nColumn];
            cell.mask &= ~(LVIF_PARAM | LVIF_STATE);
            cell.iItem = i;
            cell.iSubItem = physical;
            if ((cell.mask & LVIF_TEXT) && !sorts)
                cell.pszText = LPSTR_TEXTCALLBACK;
            Default(LVM_SETITEM, 0, reinterpret_cast<LPARAM>(&cell));
        }
    }
    Default(LVM_SETCOLUMNWIDTH, physical, LOWORD(column->nWidth));
}

void ZRListBase::ShowColumn(int nColumn, int bShow)
{
    CheckColumn(nColumn);
    COLUMN_DATA* column = m_columns[nColumn];
    if (!column->bEnabled || !column->bHideable)
        return;
    if (bShow && !column->bVisible)
    {
        RedisplayColumn(nColumn);
    }
    else if (!bShow && column->bVisible)
    {
        HideColumn(nColumn);
        column->bVisible = 0;
    }
}

void ZRListBase::ShowColumnLogical(int nOrder, int bShow)
{
    for (int c = 0; c < GetColumnCount(); ++c)
    {
        if (m_columns[c]->nOrder == nOrder)
        {
            ShowColumn(c, bShow);
            return;
        }
    }
    throw CInvalidArgException();
}

int ZRListBase::GetFirstVisible()
{
    int best = -1;
    for (int c = 0; c < GetColumnCount(); ++c)
    {
        if (IsPresent(m_columns[c]) && (best < 0 || m_columns[c]->nOrder < m_columns[best]->nOrder))
            best = c;
    }
    return best;
}

void ZRListBase::EnableColumn(int nColumn, int bEnable)
{
    CheckColumn(nColumn);
    COLUMN_DATA* column = m_columns[nColumn];
    if (!bEnable && column->bEnabled)
    {
        HideColumn(nColumn);
        column->bEnabled = 0;
    }
    else if (bEnable && !column->bEnabled)
    {
        column->bEnabled = 1;
        if (column->bVisible)
        {
            column->bVisible = 0;
            RedisplayColumn(nColumn);
        }
    }
}

int ZRListBase::IsColumnEnabled(int nColumn) const
{
    CheckColumn(nColumn);
    return m_columns[nColumn]->bEnabled;
}

void ZRListBase::EnableColumnHiding(int nColumn, int bEnable)
{
    if (nColumn < 0 || nColumn >= GetColumnCount())
        return;
    COLUMN_DATA* column = m_columns[nColumn];
    if (bEnable && !column->bHideable)
    {
        // The label column of a list the control draws cannot go away.
        if (nColumn == 0 && !IsOwnerDraw())
            return;
        column->bHideable = 1;
        ++m_nHideable;
    }
    else if (!bEnable && column->bHideable)
    {
        ShowColumn(nColumn, 1);
        column->bHideable = 0;
        --m_nHideable;
    }
}

int ZRListBase::IsColumnVisible(int nColumn) const
{
    CheckColumn(nColumn);
    return m_columns[nColumn]->bVisible;
}

int ZRListBase::GetOrder(int nColumn) const
{
    CheckColumn(nColumn);
    return m_columns[nColumn]->nOrder;
}

void ZRListBase::SetOrder(int nColumn, int nOrder) const
{
    CheckColumn(nColumn);
    m_columns[nColumn]->nOrder = nOrder;
}

// --- items -----------------------------------------------------------------------------------

LRESULT ZRListBase::OnInsertItem(WPARAM, LPARAM lParam)
{
    const LVITEM* requested = reinterpret_cast<const LVITEM*>(lParam);
    if (requested == nullptr || requested->iItem < 0)
        return -1;
    if (IsOwnerData())
        return Default(LVM_INSERTITEM, 0, lParam);

    LVITEM* copy = DupLVItem(requested);
    copy->iSubItem = 0;
    auto row = std::make_unique<ROW_DATA>();
    if (requested->mask & LVIF_PARAM)
        row->lParam = requested->lParam;
    row->cells.assign(GetColumnCount(), nullptr);

    LVITEM physical = *requested;
    physical.iSubItem = 0;
    physical.mask |= LVIF_PARAM;
    physical.lParam = reinterpret_cast<LPARAM>(row.get());
    const bool sorts = (GetListStyle() & (LVS_SORTASCENDING | LVS_SORTDESCENDING)) != 0;
    if ((physical.mask & LVIF_TEXT) && physical.pszText != LPSTR_TEXTCALLBACK && !sorts)
        physical.pszText = LPSTR_TEXTCALLBACK;

    const LRESULT result = Default(LVM_INSERTITEM, 0, reinterpret_cast<LPARAM>(&physical));
    if (result < 0)
    {
        FreeLVItem(copy);
        return -1;
    }
    ROW_DATA* kept = row.release();
    if (!kept->cells.empty())
        kept->cells[0] = copy;
    else
        FreeLVItem(copy);
    RefreshToolTips();
    return result;
}

LRESULT ZRListBase::OnSetItem(WPARAM, LPARAM lParam)
{
    const LVITEM* requested = reinterpret_cast<const LVITEM*>(lParam);
    if (requested == nullptr || requested->iItem < 0 || requested->iSubItem < 0 ||
        requested->iSubItem >= GetColumnCount())
        return 0;
    if (IsOwnerData())
    {
        LVITEM physical = *requested;
        physical.iSubItem = GetPhysicalIndex(requested->iSubItem);
        return Default(LVM_SETITEM, 0, reinterpret_cast<LPARAM>(&physical));
    }
    ROW_DATA* row = GetRow(requested->iItem);
    if (row == nullptr)
        return 0;
    const int c = requested->iSubItem;

    if (IsPresent(m_columns[c]))
    {
        LVITEM physical = *requested;
        physical.mask &= ~LVIF_PARAM;
        physical.iSubItem = GetPhysicalIndex(c);
        const bool sorts = (GetListStyle() & (LVS_SORTASCENDING | LVS_SORTDESCENDING)) != 0;
        if ((physical.mask & LVIF_TEXT) && physical.pszText != LPSTR_TEXTCALLBACK && !sorts)
            physical.pszText = LPSTR_TEXTCALLBACK;
        if (physical.mask != 0 && !Default(LVM_SETITEM, 0, reinterpret_cast<LPARAM>(&physical)))
            return 0;
    }
    else if (requested->mask & (LVIF_STATE | LVIF_GROUPID))
    {
        LVITEM state{};
        state.mask = requested->mask & (LVIF_STATE | LVIF_GROUPID);
        state.iGroupId = requested->iGroupId;
        state.iItem = requested->iItem;
        state.state = requested->state;
        state.stateMask = requested->stateMask;
        if (!Default(LVM_SETITEM, 0, reinterpret_cast<LPARAM>(&state)))
            return 0;
    }

    LVITEM*& cell = row->cells[c];
    if (cell == nullptr)
    {
        cell = DupLVItem(requested);
        cell->mask &= ~LVIF_PARAM;
    }
    else
    {
        if (requested->mask & LVIF_IMAGE)
            cell->iImage = requested->iImage;
        if (requested->mask & LVIF_INDENT)
            cell->iIndent = requested->iIndent;
        if (requested->mask & LVIF_STATE)
            cell->state =
                (cell->state & ~requested->stateMask) | (requested->state & requested->stateMask);
        if (requested->mask & LVIF_TEXT)
        {
            FreeText(cell->pszText);
            cell->pszText = DupText(requested->pszText);
        }
        cell->mask |= requested->mask & ~LVIF_PARAM;
    }
    if (requested->mask & LVIF_PARAM)
        row->lParam = requested->lParam;
    RefreshToolTips();
    return 1;
}

LRESULT ZRListBase::OnSetItemText(WPARAM wParam, LPARAM lParam)
{
    const LVITEM* requested = reinterpret_cast<const LVITEM*>(lParam);
    if (requested == nullptr)
        return 0;
    LVITEM item{};
    item.mask = LVIF_TEXT;
    item.iItem = static_cast<int>(wParam);
    item.iSubItem = requested->iSubItem;
    item.pszText = requested->pszText;
    return OnSetItem(0, reinterpret_cast<LPARAM>(&item));
}

LRESULT ZRListBase::OnGetItem(WPARAM, LPARAM lParam)
{
    LVITEM* item = reinterpret_cast<LVITEM*>(lParam);
    if (item == nullptr || item->iItem < 0 || item->iSubItem < 0 ||
        item->iSubItem >= GetColumnCount())
        return 0;
    const int c = item->iSubItem;
    if (IsPresent(m_columns[c]) || IsOwnerData())
    {
        item->iSubItem = GetPhysicalIndex(c);
        const LRESULT result = Default(LVM_GETITEM, 0, lParam);
        item->iSubItem = c;
        if (!result)
            return 0;
        if ((item->mask & LVIF_PARAM) && !IsOwnerData() && item->lParam != 0)
            item->lParam = reinterpret_cast<ROW_DATA*>(item->lParam)->lParam;
        return result;
    }

    LVITEM first{};
    first.mask = LVIF_PARAM | (item->mask & (LVIF_STATE | LVIF_GROUPID));
    first.iItem = item->iItem;
    first.stateMask = item->stateMask;
    if (!Default(LVM_GETITEM, 0, reinterpret_cast<LPARAM>(&first)))
        return 0;
    if (item->mask & LVIF_GROUPID)
        item->iGroupId = first.iGroupId;
    const ROW_DATA* row = reinterpret_cast<const ROW_DATA*>(first.lParam);
    const LVITEM* cell =
        row != nullptr && c < static_cast<int>(row->cells.size()) ? row->cells[c] : nullptr;
    if (item->mask & LVIF_STATE)
        item->state = first.state;
    if (item->mask & LVIF_IMAGE)
        item->iImage = cell != nullptr && (cell->mask & LVIF_IMAGE) ? cell->iImage : 0;
    if (item->mask & LVIF_INDENT)
        item->iIndent = cell != nullptr && (cell->mask & LVIF_INDENT) ? cell->iIndent : 0;
    if (item->mask & LVIF_TEXT)
        zr::CopyTextCut(item->pszText, item->cchTextMax, HasText(cell) ? cell->pszText : "");
    if (item->mask & LVIF_PARAM)
        item->lParam = row != nullptr ? row->lParam : 0;
    return 1;
}

LRESULT ZRListBase::OnGetItemText(WPARAM wParam, LPARAM lParam)
{
    LVITEM* item = reinterpret_cast<LVITEM*>(lParam);
    const int nItem = static_cast<int>(wParam);
    if (item == nullptr || nItem < 0 || item->iSubItem < 0 || item->iSubItem >= GetColumnCount())
        return 0;
    const int c = item->iSubItem;
    if (IsPresent(m_columns[c]) || IsOwnerData())
    {
        item->iSubItem = GetPhysicalIndex(c);
        const LRESULT result = Default(LVM_GETITEMTEXT, wParam, lParam);
        item->iSubItem = c;
        return result;
    }
    const ROW_DATA* row = GetRow(nItem);
    const LVITEM* cell =
        row != nullptr && c < static_cast<int>(row->cells.size()) ? row->cells[c] : nullptr;
    zr::CopyTextCut(item->pszText, item->cchTextMax, HasText(cell) ? cell->pszText : "");
    return item->pszText != nullptr && item->cchTextMax > 0
               ? static_cast<LRESULT>(std::strlen(item->pszText))
               : 0;
}

BOOL ZRListBase::OnGetdispinfo(NMHDR* pNMHDR, LRESULT* pResult)
{
    NMLVDISPINFO* info = reinterpret_cast<NMLVDISPINFO*>(pNMHDR);
    *pResult = 0;
    if (m_bInDispInfo)
        return FALSE;
    m_bInDispInfo = 1;
    LVITEM& item = info->item;
    const int physical = item.iSubItem;
    int c = GetLogicalIndex(physical);
    if ((GetListStyle() & LVS_TYPEMASK) != LVS_REPORT)
        c = GetFirstVisible();

    bool askParent = true;
    LPARAM applicationData = item.lParam;
    if (!IsOwnerData() && c >= 0)
    {
        const ROW_DATA* row = reinterpret_cast<const ROW_DATA*>(item.lParam);
        if (row == nullptr)
            row = GetRow(item.iItem);
        const LVITEM* cell =
            row != nullptr && c < static_cast<int>(row->cells.size()) ? row->cells[c] : nullptr;
        if (row != nullptr)
            applicationData = row->lParam;
        askParent = !HasText(cell) || (cell->mask & LVIF_IMAGE && cell->iImage == I_IMAGECALLBACK);
        if ((item.mask & LVIF_TEXT) && HasText(cell))
            zr::CopyTextCut(item.pszText, item.cchTextMax, cell->pszText);
        if ((item.mask & LVIF_IMAGE) && cell != nullptr && (cell->mask & LVIF_IMAGE) &&
            cell->iImage != I_IMAGECALLBACK)
            item.iImage = cell->iImage;
    }
    CWnd* parent = m_pWnd != nullptr ? m_pWnd->GetParent() : nullptr;
    if (askParent && parent != nullptr && c >= 0)
    {
        const LPARAM kept = item.lParam;
        item.iSubItem = c;
        item.lParam = applicationData;
        parent->SendMessage(WM_NOTIFY, m_pWnd->GetDlgCtrlID(), reinterpret_cast<LPARAM>(info));
        item.lParam = kept;
    }
    item.iSubItem = physical;
    m_bInDispInfo = 0;
    return TRUE;
}

BOOL ZRListBase::OnODCacheHint(NMHDR* pNMHDR, LRESULT* pResult)
{
    const NMLVCACHEHINT* hint = reinterpret_cast<const NMLVCACHEHINT*>(pNMHDR);
    m_nCacheFrom = hint->iFrom;
    m_nCacheTo = hint->iTo;
    *pResult = 0;
    return FALSE;
}

LRESULT ZRListBase::OnDeleteItem(WPARAM wParam, LPARAM lParam)
{
    ROW_DATA* row = GetRow(static_cast<int>(wParam));
    const LRESULT result = Default(LVM_DELETEITEM, wParam, lParam);
    if (result && row != nullptr)
    {
        for (LVITEM* cell : row->cells)
            FreeLVItem(cell);
        delete row;
    }
    return result;
}

LRESULT ZRListBase::OnDeleteAllItems(WPARAM wParam, LPARAM lParam)
{
    std::vector<ROW_DATA*> rows;
    const int items = GetItemCount();
    for (int i = 0; i < items; ++i)
    {
        if (ROW_DATA* row = GetRow(i))
            rows.push_back(row);
    }
    // The control may ask for texts while it deletes: detach the rows first.
    for (int i = 0; i < items && !IsOwnerData(); ++i)
    {
        LVITEM detach{};
        detach.mask = LVIF_PARAM;
        detach.iItem = i;
        Default(LVM_SETITEM, 0, reinterpret_cast<LPARAM>(&detach));
    }
    for (ROW_DATA* row : rows)
    {
        for (LVITEM* cell : row->cells)
            FreeLVItem(cell);
        delete row;
    }
    return Default(LVM_DELETEALLITEMS, wParam, lParam);
}

LRESULT ZRListBase::OnFindItem(WPARAM wParam, LPARAM lParam)
{
    const LVFINDINFO* find = reinterpret_cast<const LVFINDINFO*>(lParam);
    if (find == nullptr || !(find->flags & LVFI_PARAM) || IsOwnerData())
        return Default(LVM_FINDITEM, wParam, lParam);
    const int start = static_cast<int>(static_cast<INT_PTR>(wParam));
    const int items = GetItemCount();
    for (int i = std::max(start + 1, 0); i < items; ++i)
    {
        const ROW_DATA* row = GetRow(i);
        if (row != nullptr && row->lParam == find->lParam)
            return i;
    }
    if (find->flags & LVFI_WRAP)
    {
        for (int i = 0; i <= start && i < items; ++i)
        {
            const ROW_DATA* row = GetRow(i);
            if (row != nullptr && row->lParam == find->lParam)
                return i;
        }
    }
    return -1;
}

int ZRListBase::CALLBACK_CompareFunc(LPARAM lParam1, LPARAM lParam2, LPARAM lParamSort)
{
    const ZRListBase* self = reinterpret_cast<const ZRListBase*>(lParamSort);
    const ROW_DATA* row1 = reinterpret_cast<const ROW_DATA*>(lParam1);
    const ROW_DATA* row2 = reinterpret_cast<const ROW_DATA*>(lParam2);
    return self->m_pfnCompare(row1 != nullptr ? row1->lParam : 0,
                              row2 != nullptr ? row2->lParam : 0, self->m_lCompareData);
}

LRESULT ZRListBase::OnSortItems(WPARAM wParam, LPARAM lParam)
{
    PFNLVCOMPARE compare = reinterpret_cast<PFNLVCOMPARE>(lParam);
    if (compare == nullptr)
        return 0;
    m_pfnCompare = compare;
    m_lCompareData = static_cast<LPARAM>(wParam);
    m_bTipsEnabled = 0;
    const LRESULT result = Default(LVM_SORTITEMS, reinterpret_cast<WPARAM>(this),
                                   reinterpret_cast<LPARAM>(&CALLBACK_CompareFunc));
    m_bTipsEnabled = 1;
    if (result)
        RefreshToolTips();
    return result;
}

// --- sort column and header arrows -----------------------------------------------------------

void ZRListBase::SetSortColumn(int nSortColumn)
{
    if (nSortColumn == m_nSortColumn)
        return;
    const int before = std::abs(m_nSortColumn);
    m_nSortColumn = nSortColumn;
    SetSortIcon();
    if (before != std::abs(nSortColumn))
        InvalidateList(TRUE);
}

void ZRListBase::EnableSortIcon(int bEnable, int nSortColumn)
{
    m_bSortIcon = bEnable;
    if (nSortColumn != 0)
        m_nSortColumn = nSortColumn;
    SetSortIcon();
}

void ZRListBase::SetSortIcon()
{
    const int sorted = std::abs(m_nSortColumn) - 1;
    for (int c = 0; c < GetColumnCount(); ++c)
    {
        if (!IsPresent(m_columns[c]))
            continue;
        const int physical = GetPhysicalIndex(c);
        HDITEM item{};
        item.mask = HDI_FORMAT;
        if (!SendHeader(HDM_GETITEM, physical, reinterpret_cast<LPARAM>(&item)))
            continue;
        item.fmt = (item.fmt & HDF_JUSTIFYMASK) | HDF_STRING;
        if (m_bSortIcon && c == sorted)
            item.fmt |= m_nSortColumn > 0 ? HDF_SORTUP : HDF_SORTDOWN;
        SendHeader(HDM_SETITEM, physical, reinterpret_cast<LPARAM>(&item));
    }
}

BOOL ZRListBase::OnColumnclick(NMHDR* pNMHDR, LRESULT* pResult)
{
    const NMLISTVIEW* info = reinterpret_cast<const NMLISTVIEW*>(pNMHDR);
    *pResult = 0;
    const int c = GetLogicalIndex(info->iSubItem);
    if (c < 0)
        return FALSE;
    if (m_nSortColumn != 0 && std::abs(m_nSortColumn) - 1 == c)
        SetSortColumn(-m_nSortColumn);
    else
        SetSortColumn(c + 1);
    // The owner sorts; the parent hears of the click too.
    return FALSE;
}

LRESULT ZRListBase::OnSetImageList(WPARAM wParam, LPARAM lParam)
{
    return Default(LVM_SETIMAGELIST, wParam, lParam);
}

// --- header menu -----------------------------------------------------------------------------

void ZRListBase::BuildHeaderMenu(CMenu& menu) const
{
    std::vector<int> byOrder;
    for (int c = 0; c < GetColumnCount(); ++c)
        byOrder.push_back(c);
    std::sort(byOrder.begin(), byOrder.end(),
              [this](int a, int b) { return m_columns[a]->nOrder < m_columns[b]->nOrder; });
    for (int c : byOrder)
    {
        const COLUMN_DATA* column = m_columns[c];
        if (!column->bEnabled)
            continue;
        UINT flags = MF_STRING;
        if (column->bVisible)
            flags |= MF_CHECKED;
        if (!column->bHideable)
            flags |= MF_GRAYED;
        const char* text = column->pSaved->pszText != nullptr ? column->pSaved->pszText : "";
        menu.AppendMenu(flags, static_cast<UINT_PTR>(HEADER_MENU_FIRST_ID + c), text);
    }
}

void ZRListBase::OnContextMenu(CWnd* pWnd, POINT point)
{
    if (m_pWnd == nullptr)
        return;
    const HWND header = reinterpret_cast<HWND>(Default(LVM_GETHEADER));
    if (pWnd != nullptr && header != nullptr && pWnd->GetSafeHwnd() == header)
    {
        if (m_nHideable <= 0)
            return;
        m_bHeaderMenuShown = 1;
        CMenu menu;
        menu.CreatePopupMenu();
        BuildHeaderMenu(menu);
        menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, m_pWnd);
        return;
    }
    if (CWnd* parent = m_pWnd->GetParent())
        parent->SendMessage(
            WM_CONTEXTMENU,
            reinterpret_cast<WPARAM>(pWnd != nullptr ? pWnd->GetSafeHwnd() : m_pWnd->GetSafeHwnd()),
            MAKELPARAM(point.x, point.y));
}

BOOL ZRListBase::OnCommand(WPARAM wParam, LPARAM)
{
    const UINT id = LOWORD(wParam);
    if (HIWORD(wParam) != 0 || id < HEADER_MENU_FIRST_ID || id > HEADER_MENU_LAST_ID)
        return FALSE;
    const int c = static_cast<int>(id - HEADER_MENU_FIRST_ID);
    if (c >= GetColumnCount())
        return FALSE;
    ShowColumn(c, !m_columns[c]->bVisible);
    return TRUE;
}

// --- layout image ----------------------------------------------------------------------------

int ZRListBase::GetState(BYTE** ppData, UINT* pSize) const
{
    const int n = GetColumnCount();
    if (n == 0 || ppData == nullptr)
        return 0;
    const UINT size = 9u * n + 8u;
    BYTE* data = new BYTE[size];
    BYTE* out = data;
    PutInt32(out, n);
    PutInt32(out, m_nSortColumn);
    for (int c = 0; c < n; ++c)
    {
        const COLUMN_DATA* column = m_columns[c];
        *out++ = column->bHideable ? column->bVisible : 1;
        int width = column->nWidth;
        if (IsPresent(column))
            width = static_cast<int>(Default(LVM_GETCOLUMNWIDTH, GetPhysicalIndex(c)));
        PutInt32(out, width);
        PutInt32(out, column->nOrder);
    }
    *ppData = data;
    if (pSize != nullptr)
        *pSize = size;
    return 1;
}

int ZRListBase::SetState(BYTE* pData, UINT nSize)
{
    const int n = GetColumnCount();
    if (pData == nullptr || nSize < 8)
        return 0;
    const BYTE* in = pData;
    const int32_t count = GetInt32(in);
    if (count != n || nSize != 9u * static_cast<UINT>(n) + 8u)
        return 0;
    const int32_t sort = GetInt32(in);
    if (sort < -n || sort > n)
        return 0;

    // An image whose orders repeat a value would leave a display position without a column:
    // such an image is refused before anything changes.
    {
        const BYTE* scan = in;
        std::vector<bool> seen(n, false);
        for (int c = 0; c < n; ++c)
        {
            scan += 5;
            const int32_t order = GetInt32(scan);
            if (order >= 0 && order < n)
            {
                if (seen[order])
                    return 0;
                seen[order] = true;
            }
        }
    }

    SetSortColumn(sort);
    for (int c = 0; c < n; ++c)
    {
        const BYTE visible = *in++;
        const int32_t width = GetInt32(in);
        const int32_t order = GetInt32(in);
        if (order < 0 || order >= n)
            return 0;
        COLUMN_DATA* column = m_columns[c];
        if ((visible != 0) != (column->bVisible != 0) && (column->bHideable || !column->bVisible))
            ShowColumn(c, visible);
        OnSetColumnWidth(c, LOWORD(width));
        column->nOrder = order;
    }
    std::vector<int> array(n);
    for (int c = 0; c < n; ++c)
        array[m_columns[c]->nOrder] = c;
    OnSetColumnOrderArray(n, reinterpret_cast<LPARAM>(array.data()));
    return 1;
}

int ZRListBase::SaveState(const char* key, const char* subKey, const char* valueName) const
{
    BYTE* data = nullptr;
    UINT size = 0;
    if (!GetState(&data, &size))
        return 0;
    CString path(key);
    path += "\\";
    path += subKey;
    RegistryInfo registry;
    const bool written = registry.SetValue(path, valueName, data, size, 1);
    delete[] data;
    return written ? 1 : 0;
}

int ZRListBase::RestoreState(const char* key, const char* subKey, const char* valueName)
{
    if (GetColumnCount() == 0)
        return 0;
    CString path(key);
    path += "\\";
    path += subKey;
    RegistryInfo registry;
    void* data = nullptr;
    unsigned long size = 0;
    if (!registry.GetValue(path, valueName, data, size, false) || data == nullptr)
        return 0;
    const int result = SetState(static_cast<BYTE*>(data), static_cast<UINT>(size));
    delete[] static_cast<unsigned char*>(data);
    return result;
}

// --- cells and checked items -----------------------------------------------------------------

CString ZRListBase::GetSubItemText(int nItem, int nColumn)
{
    CheckColumn(nColumn);
    if (IsOwnerData())
        return CString();
    const ROW_DATA* row = GetRow(nItem);
    if (row == nullptr || nColumn >= static_cast<int>(row->cells.size()))
        return CString();
    const LVITEM* cell = row->cells[nColumn];
    return HasText(cell) ? CString(cell->pszText) : CString();
}

POSITION ZRListBase::GetFirstCheckedItemPosition() const
{
    const int items = GetItemCount();
    for (int i = 0; i < items; ++i)
    {
        if (((Default(LVM_GETITEMSTATE, i, LVIS_STATEIMAGEMASK) & LVIS_STATEIMAGEMASK) >> 12) == 2)
            return reinterpret_cast<POSITION>(static_cast<UINT_PTR>(i + 1));
    }
    return nullptr;
}

int ZRListBase::GetNextCheckedItem(POSITION& pos) const
{
    const int item = static_cast<int>(reinterpret_cast<UINT_PTR>(pos)) - 1;
    pos = nullptr;
    const int items = GetItemCount();
    for (int i = item + 1; i < items; ++i)
    {
        if (((Default(LVM_GETITEMSTATE, i, LVIS_STATEIMAGEMASK) & LVIS_STATEIMAGEMASK) >> 12) == 2)
        {
            pos = reinterpret_cast<POSITION>(static_cast<UINT_PTR>(i + 1));
            break;
        }
    }
    return item;
}

int ZRListBase::StringWidth(const char* text) const
{
    return static_cast<int>(Default(LVM_GETSTRINGWIDTH, 0, reinterpret_cast<LPARAM>(text)));
}

BOOL ZRListBase::IsColumnWidthSufficient(int nColumn, const char* text)
{
    CheckColumn(nColumn);
    if (!IsPresent(m_columns[nColumn]))
        return FALSE;
    const int physical = GetPhysicalIndex(nColumn);
    const int margin = physical == GetLabelColumn() ? m_nFirstColXOff : m_nNextColXOff;
    const int width = static_cast<int>(Default(LVM_GETCOLUMNWIDTH, physical));
    return StringWidth(text) + 2 * margin <= width;
}

void ZRListBase::OnDestroy()
{
    OnDeleteAllItems(0, 0);
    Default(WM_DESTROY);
}
