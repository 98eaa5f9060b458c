// The flat header's items with their extended records, width rules, sort state and colours.
#include "FlatHeaderModel.h"

#include "VisualColorSource.h"

#include <algorithm>

zr::FlatHeaderModel::FlatHeaderModel()
{
    UpdateColors();
}

zr::FlatHeaderModel::~FlatHeaderModel() = default;

int zr::FlatHeaderModel::InsertItem(int index, const Item& item)
{
    if (index < 0)
        return -1;
    index = std::min(index, GetItemCount());
    Item added = item;
    added.cxy = std::max(0, added.cxy);
    added.ex = HDITEMEX();
    m_items.insert(m_items.begin() + index, added);
    if (m_iSortColumn >= index)
        ++m_iSortColumn;
    OnHeaderChanged();
    return index;
}

BOOL zr::FlatHeaderModel::DeleteItem(int index)
{
    if (index < 0 || index >= GetItemCount())
        return FALSE;
    m_items.erase(m_items.begin() + index);
    if (m_iSortColumn == index)
        m_iSortColumn = -1;
    else if (m_iSortColumn > index)
        --m_iSortColumn;
    OnHeaderChanged();
    return TRUE;
}

void zr::FlatHeaderModel::DeleteAllItems()
{
    m_items.clear();
    m_iSortColumn = -1;
    OnHeaderChanged();
}

BOOL zr::FlatHeaderModel::MoveItem(int from, int to)
{
    const int count = GetItemCount();
    if (from < 0 || from >= count || to < 0 || to >= count)
        return FALSE;
    if (from == to)
        return TRUE;
    Item moved = m_items[size_t(from)];
    m_items.erase(m_items.begin() + from);
    m_items.insert(m_items.begin() + to, moved);
    // The sort arrow stays with its item.
    if (m_iSortColumn == from)
        m_iSortColumn = to;
    else if (from < m_iSortColumn && m_iSortColumn <= to)
        --m_iSortColumn;
    else if (to <= m_iSortColumn && m_iSortColumn < from)
        ++m_iSortColumn;
    OnHeaderChanged();
    return TRUE;
}

const zr::FlatHeaderModel::Item* zr::FlatHeaderModel::GetItemData(int index) const
{
    return index >= 0 && index < GetItemCount() ? &m_items[size_t(index)] : nullptr;
}

zr::FlatHeaderModel::Item* zr::FlatHeaderModel::GetItemData(int index)
{
    return index >= 0 && index < GetItemCount() ? &m_items[size_t(index)] : nullptr;
}

int zr::FlatHeaderModel::GetItemWidth(int index) const
{
    const Item* item = GetItemData(index);
    return item != nullptr ? item->cxy : -1;
}

BOOL zr::FlatHeaderModel::SetItemWidth(int index, int width)
{
    Item* item = GetItemData(index);
    if (item == nullptr)
        return FALSE;
    item->cxy = std::max(0, width);
    OnHeaderChanged();
    return TRUE;
}

int zr::FlatHeaderModel::ContentWidth(int nItem, BOOL bWithArrow) const
{
    const Item* item = GetItemData(nItem);
    if (item == nullptr)
        return 0;
    int width = m_iSpacing;
    if (item->iImage >= 0 && (item->fmt & HDF_IMAGE) != 0 && GetImageWidth() > 0)
        width += m_iSpacing + GetImageWidth();
    if (item->cxBitmap > 0)
        width += m_iSpacing + item->cxBitmap;
    if (bWithArrow)
        width += m_iSpacing + m_sizeArrow.cx;
    if (!item->text.IsEmpty())
        width += m_iSpacing + MeasureText(item->text);
    return width;
}

BOOL zr::FlatHeaderModel::SetItemEx(int nItem, HDITEMEX* pHDItemEx)
{
    Item* item = GetItemData(nItem);
    if (item == nullptr || pHDItemEx == nullptr)
        return FALSE;
    item->ex = *pHDItemEx;
    const UINT style = item->ex.nStyle;
    int width = item->cxy;
    bool workedOut = false;
    if ((style & HDF_EX_AUTOWIDTH) != 0)
    {
        width = ContentWidth(nItem, (style & HDF_EX_INCLUDESORT) != 0);
        workedOut = true;
    }
    if ((style & HDF_EX_FIXEDWIDTH) != 0)
    {
        if (workedOut)
            item->cxy = width;
    }
    else
    {
        // The minimum first, then a positive maximum: the maximum wins a conflict.
        width = std::max(width, item->ex.iMinWidth);
        if (item->ex.iMaxWidth > 0)
            width = std::min(width, item->ex.iMaxWidth);
        item->cxy = std::max(0, width);
    }
    OnHeaderChanged();
    return TRUE;
}

BOOL zr::FlatHeaderModel::GetItemEx(int nItem, HDITEMEX* pHDItemEx) const
{
    const Item* item = GetItemData(nItem);
    if (item == nullptr || pHDItemEx == nullptr)
        return FALSE;
    *pHDItemEx = item->ex;
    if ((item->ex.nStyle & HDF_EX_FIXEDWIDTH) != 0)
        pHDItemEx->iMinWidth = pHDItemEx->iMaxWidth = item->cxy;
    return TRUE;
}

UINT zr::FlatHeaderModel::GetItemExStyle(int nItem) const
{
    const Item* item = GetItemData(nItem);
    return item != nullptr ? item->ex.nStyle : 0;
}

BOOL zr::FlatHeaderModel::SetItemExStyle(int nItem, UINT nStyle)
{
    Item* item = GetItemData(nItem);
    if (item == nullptr)
        return FALSE;
    item->ex.nStyle = nStyle;
    OnHeaderChanged();
    return TRUE;
}

int zr::FlatHeaderModel::LimitWidth(int nItem, int width) const
{
    const Item* item = GetItemData(nItem);
    if (item == nullptr)
        return width;
    if ((item->ex.nStyle & HDF_EX_FIXEDWIDTH) != 0)
        return item->cxy;
    width = std::max(width, item->ex.iMinWidth);
    if (item->ex.iMaxWidth > 0)
        width = std::min(width, item->ex.iMaxWidth);
    return std::max(0, width);
}

void zr::FlatHeaderModel::SetSortColumn(int nColumn, BOOL bAscending)
{
    m_iSortColumn = nColumn >= 0 && nColumn < GetItemCount() ? nColumn : -1;
    m_bSortAscending = bAscending ? TRUE : FALSE;
    OnHeaderChanged();
}

int zr::FlatHeaderModel::GetSortColumn(BOOL* pbAscending) const
{
    if (pbAscending != nullptr)
        *pbAscending = m_bSortAscending;
    return m_iSortColumn;
}

BOOL zr::FlatHeaderModel::ModifyProperty(WPARAM wParam, LPARAM lParam)
{
    switch (wParam)
    {
    case FH_PROPERTY_SPACING:
        m_iSpacing = std::max(0, int(lParam));
        break;
    case FH_PROPERTY_ARROW:
        m_sizeArrow.cx = std::max(1, int(lParam & 0xFFFF));
        m_sizeArrow.cy = std::max(1, int((lParam >> 16) & 0xFFFF));
        break;
    case FH_PROPERTY_ENABLETOOLTIPS:
        m_bToolTips = lParam != 0 ? TRUE : FALSE;
        break;
    default:
        return FALSE;
    }
    OnHeaderChanged();
    return TRUE;
}

void zr::FlatHeaderModel::UpdateColors()
{
    if (m_bVisualStyle)
    {
        const VisualColorSource& source = VisualColorSource::Current();
        m_cr3DFace = source.GetHeaderFace();
        m_crText = RGB(215, 210, 220);
        m_cr3DHighLight = GetSysColor(COLOR_BTNHIGHLIGHT);
        m_cr3DShadow = source.GetLineColor();
    }
    else
    {
        m_cr3DHighLight = GetSysColor(COLOR_BTNHIGHLIGHT);
        m_cr3DShadow = GetSysColor(COLOR_BTNSHADOW);
        m_cr3DFace = GetSysColor(COLOR_BTNFACE);
        m_crText = GetSysColor(COLOR_BTNTEXT);
    }
    OnHeaderChanged();
}

int zr::FlatHeaderModel::GetHeight() const
{
    return m_iHeight >= 0 ? m_iHeight : GetWindowHeight();
}

int zr::FlatHeaderModel::MeasureText(const CString& text) const
{
    return 7 * text.GetLength();
}
