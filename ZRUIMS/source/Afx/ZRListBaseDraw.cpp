// ZRListBase: drawing of rows, the tinted sort column, hot tracking, tips, check boxes and keys.
#include "ZRListBase.h"

#include "CDC.h"
#include "CImageList.h"
#include "CWnd.h"
#include "GuiTypes.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace
{
POINT PointOf(LPARAM lParam)
{
    return POINT{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
}

bool Contains(const RECT& rect, POINT point)
{
    return point.x >= rect.left && point.x < rect.right && point.y >= rect.top &&
           point.y < rect.bottom;
}

int Width(const RECT& rect)
{
    return rect.right - rect.left;
}
} // namespace

// --- sort colour -----------------------------------------------------------------------------

COLORREF ZRListBase::ComputeSortColor(COLORREF background) const
{
    int channels[3] = {GetRValue(background), GetGValue(background), GetBValue(background)};
    if (channels[0] > 240 && channels[1] > 240 && channels[2] > 240)
    {
        for (int& c : channels)
            c -= 8;
    }
    else
    {
        for (int& c : channels)
            c = c < 232 ? c + c / 10 : 255;
    }
    return RGB(channels[0], channels[1], channels[2]);
}

void ZRListBase::ColorSortColumn(int bEnable, int nSortColumn)
{
    if ((bEnable != 0) == (m_bColorSortColumn != 0) &&
        (nSortColumn == 0 || nSortColumn == m_nSortColumn))
        return;
    // Displays of 8 bits or less cannot show the tint; the toolkit's displays are all deeper.
    if (bEnable && !m_bColorSortColumn)
        m_crSortColor = ComputeSortColor(static_cast<COLORREF>(Default(LVM_GETBKCOLOR)));
    m_bColorSortColumn = bEnable ? 1 : 0;
    if (nSortColumn != 0)
        m_nSortColumn = nSortColumn;
    InvalidateList(TRUE);
}

LRESULT ZRListBase::OnSetBkColor(WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = Default(LVM_SETBKCOLOR, wParam, lParam);
    if (result && m_bColorSortColumn)
    {
        m_bColorSortColumn = 0;
        ColorSortColumn(1, 0);
    }
    return result;
}

void ZRListBase::OnSysColorChange()
{
    Default(WM_SYSCOLORCHANGE);
    m_crHotColor = GetSysColor(COLOR_HOTLIGHT);
    SetSortIcon();
    if (m_bColorSortColumn)
        m_crSortColor = ComputeSortColor(static_cast<COLORREF>(Default(LVM_GETBKCOLOR)));
}

BOOL ZRListBase::OnEraseBkgnd(CDC*)
{
    // The rows paint their cells' backgrounds (the tinted band included); the control erases
    // the rest.
    return FALSE;
}

void ZRListBase::OnHScroll(UINT nSBCode, UINT nPos)
{
    Default(WM_HSCROLL, MAKEWPARAM(nSBCode, nPos), 0);
    if (m_bColorSortColumn)
        InvalidateList(FALSE);
}

// --- geometry --------------------------------------------------------------------------------

int ZRListBase::GetLabelColumn()
{
    if (!m_bKeepLabelLeft)
        return 0;
    const int first = OrderToIndex(0);
    return first >= 0 ? first : 0;
}

BOOL ZRListBase::GetCellRect(int nItem, int nPhysicalColumn, RECT* pRect)
{
    RECT row{};
    row.left = LVIR_BOUNDS;
    if (!Default(LVM_GETITEMRECT, nItem, reinterpret_cast<LPARAM>(&row)))
        return FALSE;
    const int count = GetPhysicalIndex(GetColumnCount());
    std::vector<int> order(count);
    if (count == 0 ||
        !Default(LVM_GETCOLUMNORDERARRAY, count, reinterpret_cast<LPARAM>(order.data())))
        return FALSE;
    int x = row.left;
    for (int physical : order)
    {
        const int width = static_cast<int>(Default(LVM_GETCOLUMNWIDTH, physical));
        if (physical == nPhysicalColumn)
        {
            *pRect = RECT{x, row.top, x + width, row.bottom};
            return TRUE;
        }
        x += width;
    }
    return FALSE;
}

BOOL ZRListBase::GetLabelRects(int nItem, int nPhysicalColumn, RECT* pCell, RECT* pState,
                               RECT* pIcon, RECT* pLabel)
{
    RECT cell{};
    if (!GetCellRect(nItem, nPhysicalColumn, &cell))
        return FALSE;
    int stateWidth = 0;
    int iconWidth = 0;
    ImageList_GetIconSize(reinterpret_cast<HIMAGELIST>(Default(LVM_GETIMAGELIST, LVSIL_STATE)),
                          &stateWidth, nullptr);
    ImageList_GetIconSize(reinterpret_cast<HIMAGELIST>(Default(LVM_GETIMAGELIST, LVSIL_SMALL)),
                          &iconWidth, nullptr);
    // Check boxes are the control's own state images when the list has none of its own.
    if (stateWidth == 0 && (m_dwExStyle & LVS_EX_CHECKBOXES))
        stateWidth = 16;
    RECT state{cell.left, cell.top, cell.left, cell.bottom};
    if (stateWidth > 0)
    {
        state.left = std::min<LONG>(cell.left + m_nStateIconMargin, cell.right);
        state.right = std::min<LONG>(state.left + stateWidth, cell.right);
    }
    RECT icon{state.right, cell.top, std::min<LONG>(state.right + iconWidth, cell.right),
              cell.bottom};
    RECT label{icon.right, cell.top, cell.right, cell.bottom};
    if (pCell != nullptr)
        *pCell = cell;
    if (pState != nullptr)
        *pState = state;
    if (pIcon != nullptr)
        *pIcon = icon;
    if (pLabel != nullptr)
        *pLabel = label;
    return TRUE;
}

BOOL ZRListBase::GetStateIconRect(int nItem, RECT* pRect)
{
    return GetLabelRects(nItem, GetLabelColumn(), nullptr, pRect, nullptr, nullptr);
}

LRESULT ZRListBase::OnGetItemRect(WPARAM wParam, LPARAM lParam)
{
    RECT* rect = reinterpret_cast<RECT*>(lParam);
    if (rect == nullptr)
        return 0;
    const int code = rect->left;
    if (code == LVIR_BOUNDS || ((code == LVIR_ICON || code == LVIR_LABEL) && !m_bKeepLabelLeft))
        return Default(LVM_GETITEMRECT, wParam, lParam);
    if (code != LVIR_ICON && code != LVIR_LABEL)
        return 0;
    const int item = static_cast<int>(wParam);
    return code == LVIR_ICON
               ? GetLabelRects(item, GetLabelColumn(), nullptr, nullptr, rect, nullptr)
               : GetLabelRects(item, GetLabelColumn(), nullptr, nullptr, nullptr, rect);
}

LRESULT ZRListBase::OnGetSubItemRect(WPARAM wParam, LPARAM lParam)
{
    RECT* rect = reinterpret_cast<RECT*>(lParam);
    if (rect == nullptr || !m_bKeepLabelLeft)
        return Default(LVM_GETSUBITEMRECT, wParam, lParam);
    const int item = static_cast<int>(wParam);
    const int physical = rect->top;
    const int code = rect->left;
    const int label = GetLabelColumn();
    if (physical == label)
    {
        RECT cell{}, icon{}, text{};
        if (!GetLabelRects(item, physical, &cell, nullptr, &icon, &text))
            return 0;
        *rect = code == LVIR_ICON ? icon : code == LVIR_LABEL ? text : cell;
        return 1;
    }
    if (physical == 0)
        return GetCellRect(item, 0, rect);
    return Default(LVM_GETSUBITEMRECT, wParam, lParam);
}

void ZRListBase::CellHitTest(LVHITTESTINFO* pInfo)
{
    RECT row{};
    row.left = LVIR_BOUNDS;
    if (pInfo->iItem < 0 ||
        !Default(LVM_GETITEMRECT, pInfo->iItem, reinterpret_cast<LPARAM>(&row)) ||
        !Contains(row, pInfo->pt))
    {
        pInfo->flags = LVHT_NOWHERE;
        return;
    }
    const int count = GetPhysicalIndex(GetColumnCount());
    const int label = GetLabelColumn();
    for (int p = 0; p < count; ++p)
    {
        RECT cell{}, state{}, icon{}, text{};
        if (!GetLabelRects(pInfo->iItem, p, &cell, &state, &icon, &text) ||
            !Contains(cell, pInfo->pt))
            continue;
        pInfo->iSubItem = p;
        if (p != label)
            pInfo->flags = LVHT_ONITEM;
        else if (Contains(state, pInfo->pt))
            pInfo->flags = LVHT_ONITEMSTATEICON;
        else if (Contains(icon, pInfo->pt))
            pInfo->flags = LVHT_ONITEMICON;
        else if (pInfo->pt.x >= text.left)
            pInfo->flags = LVHT_ONITEMLABEL;
        else if (Width(state) > 0 && pInfo->pt.x < state.left)
            pInfo->flags = LVHT_NOWHERE;
        else
            pInfo->flags = LVHT_ONITEM;
        return;
    }
    pInfo->flags = LVHT_NOWHERE;
}

LRESULT ZRListBase::OnHitTest(WPARAM wParam, LPARAM lParam)
{
    LVHITTESTINFO* info = reinterpret_cast<LVHITTESTINFO*>(lParam);
    if (info == nullptr)
        return -1;
    Default(LVM_HITTEST, wParam, lParam);
    // The cells are laid out by the engine's own rules in every layout, so the flags are
    // found here for every item hit.
    if (info->iItem >= 0)
        CellHitTest(info);
    return info->flags == LVHT_NOWHERE ? -1 : info->iItem;
}

LRESULT ZRListBase::OnSubItemHitTest(WPARAM wParam, LPARAM lParam)
{
    LVHITTESTINFO* info = reinterpret_cast<LVHITTESTINFO*>(lParam);
    if (info == nullptr)
        return -1;
    Default(LVM_SUBITEMHITTEST, wParam, lParam);
    if (info->iItem >= 0)
        CellHitTest(info);
    return info->flags == LVHT_NOWHERE ? -1 : info->iItem;
}

int ZRListBase::KeepLabelLeft(int bKeep)
{
    if (!IsOwnerDraw())
        return 0;
    if ((bKeep != 0) != (m_bKeepLabelLeft != 0))
    {
        m_bKeepLabelLeft = bKeep ? 1 : 0;
        InvalidateList(TRUE);
    }
    return 1;
}

void ZRListBase::JustifyFirstColumn(int nFormat)
{
    m_nFirstColumnFormat = nFormat;
    if (!IsOwnerDraw() && !(m_dwExStyle & LVS_EX_FULLROWSELECT))
        return;
    HDITEM item{};
    item.mask = HDI_FORMAT;
    if (!SendHeader(HDM_GETITEM, 0, reinterpret_cast<LPARAM>(&item)))
        return;
    item.fmt = (item.fmt & ~HDF_JUSTIFYMASK) | (nFormat & HDF_JUSTIFYMASK);
    SendHeader(HDM_SETITEM, 0, reinterpret_cast<LPARAM>(&item));
}

// --- drawing ---------------------------------------------------------------------------------

BOOL ZRListBase::GetLVITEM(int nItem, int nSubItem, LVITEM* pItem)
{
    for (int size = 128;; size *= 2)
    {
        *pItem = LVITEM{};
        pItem->mask = LVIF_TEXT | LVIF_IMAGE | LVIF_PARAM | LVIF_STATE | LVIF_INDENT;
        pItem->iItem = nItem;
        pItem->iSubItem = nSubItem;
        pItem->stateMask = ~0u;
        pItem->pszText = new char[size];
        pItem->pszText[0] = '\0';
        pItem->cchTextMax = size;
        if (!Default(LVM_GETITEM, 0, reinterpret_cast<LPARAM>(pItem)))
        {
            delete[] pItem->pszText;
            pItem->pszText = nullptr;
            return FALSE;
        }
        if (pItem->pszText == LPSTR_TEXTCALLBACK || pItem->pszText == nullptr)
        {
            pItem->pszText = new char[1]{};
            return TRUE;
        }
        if (static_cast<int>(std::strlen(pItem->pszText)) < size - 1 || size >= (1 << 20))
            break;
        delete[] pItem->pszText;
    }
    if (!IsOwnerData() && pItem->lParam != 0)
        pItem->lParam = reinterpret_cast<ROW_DATA*>(pItem->lParam)->lParam;
    return TRUE;
}

void ZRListBase::DrawSmallIcon(CDC* pDC, LVITEM* pItem, RECT* pRect)
{
    if (pItem->iImage < 0 || Width(*pRect) <= 0)
        return;
    UINT style = ILD_TRANSPARENT | (pItem->state & LVIS_OVERLAYMASK);
    if ((pItem->state & LVIS_SELECTED) && HasFocus())
        style |= ILD_BLEND50;
    ImageList_Draw(reinterpret_cast<HIMAGELIST>(Default(LVM_GETIMAGELIST, LVSIL_SMALL)),
                   pItem->iImage, reinterpret_cast<HDC>(pDC), pRect->left, pRect->top, style);
}

void ZRListBase::DrawStateIcon(CDC* pDC, LVITEM* pItem, RECT* pRect)
{
    const int image = static_cast<int>((pItem->state >> 12) & 15) - 1;
    if (image < 0 || Width(*pRect) <= 0)
        return;
    UINT style = ILD_TRANSPARENT;
    if ((pItem->state & LVIS_SELECTED) && HasFocus())
        style |= ILD_BLEND50;
    ImageList_Draw(reinterpret_cast<HIMAGELIST>(Default(LVM_GETIMAGELIST, LVSIL_STATE)), image,
                   reinterpret_cast<HDC>(pDC), pRect->left, pRect->top, style);
}

void ZRListBase::DrawSubItemText(CDC* pDC, LVITEM* pItem, LVCOLUMN* pColumn, RECT* pRect)
{
    if (pItem->pszText == nullptr || pItem->pszText == LPSTR_TEXTCALLBACK ||
        pItem->pszText[0] == '\0' || Width(*pRect) <= 0)
        return;
    UINT format = DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS | DT_VCENTER;
    const int justify = pColumn != nullptr ? pColumn->fmt & LVCFMT_JUSTIFYMASK : LVCFMT_LEFT;
    if (justify == LVCFMT_RIGHT)
        format |= DT_RIGHT;
    else if (justify == LVCFMT_CENTER)
        format |= DT_CENTER;
    pDC->DrawText(pItem->pszText, pRect, format);
}

void ZRListBase::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    CDC* dc = reinterpret_cast<CDC*>(lpDrawItemStruct->hDC);
    const int nItem = static_cast<int>(lpDrawItemStruct->itemID);
    LVITEM item{};
    if (dc == nullptr || !GetLVITEM(nItem, 0, &item))
        return;

    const bool selected = (item.state & LVIS_SELECTED) != 0;
    const bool focus = HasFocus();
    const bool fullRow = (m_dwExStyle & LVS_EX_FULLROWSELECT) != 0;
    bool highlight = false;
    COLORREF selection = 0;
    if (selected && focus)
    {
        highlight = true;
        selection = nItem == m_nHotItem ? m_crHotColor : GetSysColor(COLOR_HIGHLIGHT);
    }
    else if (selected && (GetListStyle() & LVS_SHOWSELALWAYS))
    {
        highlight = true;
        selection = GetSysColor(COLOR_BTNFACE);
    }
    const bool underline = ((m_dwExStyle & LVS_EX_TWOCLICKACTIVATE) && selected) ||
                           ((m_dwExStyle & LVS_EX_ONECLICKACTIVATE) &&
                            (m_dwExStyle & LVS_EX_UNDERLINEHOT) && nItem == m_nHotItem);
    COLORREF textColor = GetSysColor(COLOR_WINDOWTEXT);
    if (selected && focus)
        textColor = GetSysColor(COLOR_HIGHLIGHTTEXT);
    else if (underline)
        textColor = m_crHotColor;

    CFont* listFont = m_pWnd != nullptr ? m_pWnd->GetFont() : nullptr;
    CFont underlined;
    if (underline)
    {
        LOGFONTA lf{};
        // Without a font of its own the list draws in the default font (height 0).
        if (listFont != nullptr)
            listFont->GetLogFont(&lf);
        lf.lfUnderline = 1;
        underlined.CreateFontIndirect(&lf);
    }
    CFont* oldFont = dc->GetCurrentFont();
    CFont* normalFont = listFont != nullptr ? listFont : oldFont;
    const COLORREF oldText = dc->GetTextColor();
    const int oldMode = dc->SetBkMode(TRANSPARENT);

    const COLORREF background = static_cast<COLORREF>(Default(LVM_GETBKCOLOR));
    const int sorted = std::abs(m_nSortColumn) - 1;
    const int count = GetPhysicalIndex(GetColumnCount());
    std::vector<int> order(count);
    if (count > 0)
        Default(LVM_GETCOLUMNORDERARRAY, count, reinterpret_cast<LPARAM>(order.data()));
    const int labelColumn = GetLabelColumn();
    RECT labelArea{};
    RECT rowArea{};
    bool haveRow = false;

    for (int physical : order)
    {
        const int c = GetLogicalIndex(physical);
        RECT cell{}, state{}, icon{}, label{};
        if (c < 0 || !GetLabelRects(nItem, physical, &cell, &state, &icon, &label))
            continue;
        if (!haveRow)
        {
            rowArea = cell;
            haveRow = true;
        }
        rowArea.right = std::max(rowArea.right, cell.right);

        dc->FillSolidRect(&cell, m_bColorSortColumn && c == sorted ? m_crSortColor : background);
        if (highlight && fullRow)
            dc->FillSolidRect(&cell, selection);

        LVITEM cellItem{};
        if (!GetLVITEM(nItem, physical, &cellItem))
            continue;
        cellItem.state = item.state;
        LVCOLUMN column = *m_columns[c]->pSaved;
        if (c == 0)
            column.fmt =
                (column.fmt & ~LVCFMT_JUSTIFYMASK) | (m_nFirstColumnFormat & LVCFMT_JUSTIFYMASK);
        const bool isLabel = physical == labelColumn;
        const bool styled = isLabel || fullRow;
        dc->SelectObject(underline && styled ? &underlined : normalFont);
        dc->SetTextColor(styled ? textColor : GetSysColor(COLOR_WINDOWTEXT));

        RECT text = cell;
        if (isLabel)
        {
            labelArea = label;
            if (highlight && !fullRow)
            {
                const int width = std::min<int>(
                    dc->GetTextWidth(cellItem.pszText) + 2 * m_nFirstColXOff, Width(label));
                RECT mark = label;
                const int justify = column.fmt & LVCFMT_JUSTIFYMASK;
                if (justify == LVCFMT_RIGHT)
                    mark.left = mark.right - width;
                else if (justify == LVCFMT_CENTER)
                    mark.left += (Width(label) - width) / 2;
                mark.right = mark.left + width;
                dc->FillSolidRect(&mark, selection);
            }
            if (Width(cell) > m_nStateIconMargin)
                DrawStateIcon(dc, &cellItem, &state);
            DrawSmallIcon(dc, &cellItem, &icon);
            text = label;
            text.left += m_nFirstColXOff;
            text.right -= physical == 0 ? m_nFirstColXOff : m_nNextColXOff;
        }
        else
        {
            text.left += m_nNextColXOff;
            text.right -= m_nNextColXOff;
            if ((m_dwExStyle & LVS_EX_SUBITEMIMAGES) && cellItem.iImage >= 0)
            {
                int iconWidth = 0;
                ImageList_GetIconSize(
                    reinterpret_cast<HIMAGELIST>(Default(LVM_GETIMAGELIST, LVSIL_SMALL)),
                    &iconWidth, nullptr);
                RECT subIcon{cell.left, cell.top, cell.left + iconWidth, cell.bottom};
                DrawSmallIcon(dc, &cellItem, &subIcon);
                text.left += iconWidth;
            }
        }
        cellItem.iSubItem = c;
        DrawSubItemText(dc, &cellItem, &column, &text);
        delete[] cellItem.pszText;
    }

    if ((item.state & LVIS_FOCUSED) && focus && haveRow)
    {
        RECT frame = labelArea;
        if (fullRow)
        {
            frame = rowArea;
            frame.left = labelArea.left;
        }
        dc->SetTextColor(GetSysColor(COLOR_WINDOWTEXT));
        dc->DrawFocusRect(&frame);
    }
    dc->SelectObject(oldFont);
    dc->SetTextColor(oldText);
    dc->SetBkMode(oldMode);
    delete[] item.pszText;
}

BOOL ZRListBase::OnCustomDraw(NMHDR* pNMHDR, LRESULT* pResult)
{
    NMLVCUSTOMDRAW* draw = reinterpret_cast<NMLVCUSTOMDRAW*>(pNMHDR);
    *pResult = CDRF_DODEFAULT;
    if (IsOwnerDraw())
        return TRUE;
    const DWORD stage = draw->nmcd.dwDrawStage;
    if (stage == CDDS_PREPAINT)
    {
        *pResult = CDRF_NOTIFYITEMDRAW;
    }
    else if (stage == CDDS_ITEMPREPAINT)
    {
        *pResult = CDRF_NOTIFYSUBITEMDRAW;
    }
    else if (stage == (CDDS_ITEMPREPAINT | CDDS_SUBITEM))
    {
        const int c = GetLogicalIndex(draw->iSubItem);
        const bool postPaint = draw->iSubItem == 0 || (m_dwExStyle & LVS_EX_SUBITEMIMAGES) != 0;
        if (m_bColorSortColumn && c >= 0 && c == std::abs(m_nSortColumn) - 1)
        {
            draw->clrTextBk = m_crSortColor;
            *pResult = CDRF_NEWFONT | CDRF_NOTIFYPOSTPAINT;
        }
        else
        {
            draw->clrTextBk = static_cast<COLORREF>(Default(LVM_GETBKCOLOR));
            *pResult = postPaint ? CDRF_NOTIFYPOSTPAINT : CDRF_DODEFAULT;
        }
    }
    return TRUE;
}

// --- hot tracking, tips, clicks and keys -----------------------------------------------------

void ZRListBase::InvalidateList(BOOL bErase)
{
    if (m_pWnd != nullptr && m_pWnd->GetSafeHwnd() != nullptr)
        m_pWnd->Invalidate(bErase);
}

void ZRListBase::InvalidateItem(int nItem)
{
    if (nItem >= 0)
        Default(LVM_REDRAWITEMS, nItem, nItem);
}

void ZRListBase::UpdateHotItem(POINT point)
{
    int hot = -1;
    if (m_dwExStyle & (LVS_EX_ONECLICKACTIVATE | LVS_EX_TWOCLICKACTIVATE))
    {
        LVHITTESTINFO info{};
        info.pt = point;
        info.iItem = -1;
        if (OnSubItemHitTest(0, reinterpret_cast<LPARAM>(&info)) >= 0)
        {
            const bool onLabel = (info.flags & (LVHT_ONITEMLABEL | LVHT_ONITEMICON)) &&
                                 info.iSubItem == GetLabelColumn();
            const bool onRow = (m_dwExStyle & LVS_EX_FULLROWSELECT) && (info.flags & LVHT_ONITEM);
            const bool selected =
                (Default(LVM_GETITEMSTATE, info.iItem, LVIS_SELECTED) & LVIS_SELECTED) != 0;
            if ((onLabel || onRow) && ((m_dwExStyle & LVS_EX_ONECLICKACTIVATE) ||
                                       ((m_dwExStyle & LVS_EX_TWOCLICKACTIVATE) && selected)))
                hot = info.iItem;
        }
    }
    if (hot != m_nHotItem)
    {
        const int before = m_nHotItem;
        m_nHotItem = hot;
        if (IsOwnerDraw())
        {
            InvalidateItem(before);
            InvalidateItem(hot);
        }
    }
}

void ZRListBase::ResetTipTracking()
{
    m_nTipItem = -1;
    m_nTipSubItem = -1;
    m_nTipFlags = 0;
}

void ZRListBase::RefreshToolTips()
{
    ResetTipTracking();
}

CString ZRListBase::GetToolTip(int, int, UINT, int& bCellTip) const
{
    bCellTip = 0;
    return CString();
}

CString ZRListBase::GetToolTip(int) const
{
    return CString();
}

void ZRListBase::OnMouseMove(UINT nFlags, POINT point)
{
    Default(WM_MOUSEMOVE, nFlags, MAKELPARAM(point.x, point.y));
    if (!m_bAppActive)
    {
        if (m_nTipItem != -1 || m_nTipSubItem != -1 || m_nTipFlags != 0)
            ResetTipTracking();
        return;
    }
    LVHITTESTINFO info{};
    info.pt = point;
    info.iItem = -1;
    OnSubItemHitTest(0, reinterpret_cast<LPARAM>(&info));
    UpdateHotItem(point);
    if (!m_bTipsEnabled)
        return;
    if (info.iItem < 0 || info.flags == LVHT_NOWHERE || (m_bSubItemTips && info.iSubItem < 0))
    {
        ResetTipTracking();
        m_strTipText.Empty();
        return;
    }
    const int column = GetLogicalIndex(info.iSubItem);
    if (info.iItem != m_nTipItem || info.iSubItem != m_nTipSubItem || info.flags != m_nTipFlags)
    {
        CString text;
        if (m_bSubItemTips)
        {
            int cellTip = 0;
            text = GetToolTip(info.iItem, column, info.flags, cellTip);
            m_bCellTip = cellTip;
        }
        else if (info.iItem != m_nTipItem)
        {
            text = GetToolTip(info.iItem);
            m_bCellTip = 0;
        }
        else if (!m_bCellTip)
        {
            text = m_strTipText;
        }
        else
        {
            m_bCellTip = 0;
        }

        // A label cut off by its column shows its full text.
        if (text.IsEmpty() && m_bLabelTips && (info.flags & LVHT_ONITEMLABEL))
        {
            const int label = GetLabelColumn();
            RECT labelRect{};
            LVITEM cell{};
            if (GetLabelRects(info.iItem, label, nullptr, nullptr, nullptr, &labelRect) &&
                GetLVITEM(info.iItem, label, &cell))
            {
                const int margin = label == 0 ? m_nFirstColXOff : m_nNextColXOff;
                if (Width(labelRect) < StringWidth(cell.pszText) + 2 * margin)
                {
                    text = cell.pszText;
                    m_bCellTip = 1;
                }
                delete[] cell.pszText;
            }
        }
        m_strTipText = text;
        m_strTipTextW.clear();
    }
    m_nTipItem = info.iItem;
    m_nTipSubItem = info.iSubItem;
    m_nTipFlags = info.flags;
}

void ZRListBase::ToggleCheck(int nItem)
{
    const UINT state = static_cast<UINT>(Default(LVM_GETITEMSTATE, nItem, LVIS_STATEIMAGEMASK));
    const UINT next = ((state & LVIS_STATEIMAGEMASK) >> 12) == 2 ? 1 : 2;
    LVITEM change{};
    change.stateMask = LVIS_STATEIMAGEMASK;
    change.state = INDEXTOSTATEIMAGEMASK(next);
    Default(LVM_SETITEMSTATE, nItem, reinterpret_cast<LPARAM>(&change));
    const bool selected = (Default(LVM_GETITEMSTATE, nItem, LVIS_SELECTED) & LVIS_SELECTED) != 0;
    if (!selected)
        return;
    // A whole selection follows the item whose box was clicked.
    for (int i = static_cast<int>(Default(LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
         i >= 0; i = static_cast<int>(Default(LVM_GETNEXTITEM, i, LVNI_SELECTED)))
    {
        if (i != nItem)
            Default(LVM_SETITEMSTATE, i, reinterpret_cast<LPARAM>(&change));
    }
}

void ZRListBase::OnLButtonDown(UINT nFlags, POINT point)
{
    if (m_dwExStyle & LVS_EX_CHECKBOXES)
    {
        LVHITTESTINFO info{};
        info.pt = point;
        info.iItem = -1;
        if (OnHitTest(0, reinterpret_cast<LPARAM>(&info)) >= 0 &&
            (info.flags & LVHT_ONITEMSTATEICON))
        {
            ToggleCheck(info.iItem);
            UpdateHotItem(point);
            return;
        }
    }
    Default(WM_LBUTTONDOWN, nFlags, MAKELPARAM(point.x, point.y));
    UpdateHotItem(point);
}

void ZRListBase::OnLButtonDblClk(UINT nFlags, POINT point)
{
    if (m_dwExStyle & LVS_EX_CHECKBOXES)
    {
        LVHITTESTINFO info{};
        info.pt = point;
        info.iItem = -1;
        if (OnHitTest(0, reinterpret_cast<LPARAM>(&info)) >= 0 &&
            (info.flags & LVHT_ONITEMSTATEICON))
        {
            ToggleCheck(info.iItem);
            UpdateHotItem(point);
            return;
        }
    }
    Default(WM_LBUTTONDBLCLK, nFlags, MAKELPARAM(point.x, point.y));
    UpdateHotItem(point);
}

void ZRListBase::OnLButtonUp(UINT nFlags, POINT point)
{
    Default(WM_LBUTTONUP, nFlags, MAKELPARAM(point.x, point.y));
}

void ZRListBase::OnMButtonDown(UINT nFlags, POINT point)
{
    LVHITTESTINFO info{};
    info.pt = point;
    info.iItem = -1;
    CWnd* parent = m_pWnd != nullptr ? m_pWnd->GetParent() : nullptr;
    if (parent != nullptr && OnHitTest(0, reinterpret_cast<LPARAM>(&info)) >= 0)
    {
        NMHDR header{};
        header.hwndFrom = m_pWnd->GetSafeHwnd();
        header.idFrom = static_cast<UINT_PTR>(info.iItem);
        header.code = NM_FIRST - 9;
        parent->SendMessage(WM_NOTIFY, m_pWnd->GetDlgCtrlID(), reinterpret_cast<LPARAM>(&header));
        return;
    }
    Default(WM_MBUTTONDOWN, nFlags, MAKELPARAM(point.x, point.y));
}

void ZRListBase::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    const bool labelMoved = OrderToIndex(0) > 0;
    if (nChar == VK_CONTROL)
    {
        m_bCtrlDown = 1;
        if (labelMoved)
            return;
    }
    else if (nChar == VK_ADD && m_bCtrlDown && labelMoved)
    {
        const int count = GetPhysicalIndex(GetColumnCount());
        for (int p = 0; p < count; ++p)
            Default(LVM_SETCOLUMNWIDTH, p, LVSCW_AUTOSIZE);
        return;
    }
    else if (nChar == VK_SPACE && (m_dwExStyle & LVS_EX_CHECKBOXES))
    {
        const int focused =
            static_cast<int>(Default(LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED));
        if (focused >= 0)
        {
            const UINT state =
                static_cast<UINT>(Default(LVM_GETITEMSTATE, focused, LVIS_STATEIMAGEMASK));
            LVITEM change{};
            change.stateMask = LVIS_STATEIMAGEMASK;
            change.state = INDEXTOSTATEIMAGEMASK(((state >> 12) & 15) == 2 ? 1 : 2);
            Default(LVM_SETITEMSTATE, focused, reinterpret_cast<LPARAM>(&change));
            for (int i = static_cast<int>(
                     Default(LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
                 i >= 0; i = static_cast<int>(Default(LVM_GETNEXTITEM, i, LVNI_SELECTED)))
                Default(LVM_SETITEMSTATE, i, reinterpret_cast<LPARAM>(&change));
            return;
        }
    }
    Default(WM_KEYDOWN, nChar, MAKELPARAM(nRepCnt, nFlags));
}

void ZRListBase::OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (nChar == VK_CONTROL)
        m_bCtrlDown = 0;
    Default(WM_KEYUP, nChar, MAKELPARAM(nRepCnt, nFlags));
}

void ZRListBase::OnSetFocus(CWnd* pOldWnd)
{
    m_bHasFocus = 1;
    Default(WM_SETFOCUS,
            reinterpret_cast<WPARAM>(pOldWnd != nullptr ? pOldWnd->GetSafeHwnd() : nullptr));
    // The focus frame follows the window focus.
    InvalidateItem(
        static_cast<int>(Default(LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED)));
}

void ZRListBase::OnKillFocus(CWnd* pNewWnd)
{
    m_bHasFocus = 0;
    Default(WM_KILLFOCUS,
            reinterpret_cast<WPARAM>(pNewWnd != nullptr ? pNewWnd->GetSafeHwnd() : nullptr));
    InvalidateItem(
        static_cast<int>(Default(LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED)));
}

LRESULT ZRListBase::OnSetExtendedStyle(WPARAM wParam, LPARAM lParam)
{
    const DWORD before = m_dwExStyle;
    const DWORD mask = wParam != 0 ? static_cast<DWORD>(wParam) : ~0u;
    m_dwExStyle = (m_dwExStyle & ~mask) | (static_cast<DWORD>(lParam) & mask);
    m_bLabelTips = (m_dwExStyle & LVS_EX_LABELTIP) ? 1 : 0;
    if (!(m_dwExStyle & (LVS_EX_ONECLICKACTIVATE | LVS_EX_TWOCLICKACTIVATE)))
        m_nHotItem = -1;
    Default(LVM_SETEXTENDEDLISTVIEWSTYLE, 0, m_dwExStyle & ~LVS_EX_LABELTIP);
    return before;
}

// --- notifications and routing ---------------------------------------------------------------

BOOL ZRListBase::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    NMHDR* header = reinterpret_cast<NMHDR*>(lParam);
    *pResult = 0;
    if (header == nullptr)
        return FALSE;
    switch (header->code)
    {
    case HDN_ENDDRAG:
    {
        const NMHEADER* info = reinterpret_cast<const NMHEADER*>(header);
        const int c = GetLogicalIndex(info->iItem);
        if (c >= 0 && info->pitem != nullptr && info->pitem->iOrder >= 0)
        {
            const int order = GetLogicalOrder(info->pitem->iOrder);
            if (order >= 0)
                ShiftOrders(c, m_columns[c]->nOrder, order);
        }
        // The control moves the column itself.
        return FALSE;
    }
    case HDN_ITEMCLICK:
        *pResult = Default(WM_NOTIFY, wParam, lParam);
        return TRUE;
    case HDN_ITEMCHANGED:
    case HDN_ITEMCHANGEDW:
    case HDN_ENDTRACK:
    case HDN_ENDTRACKW:
        *pResult = Default(WM_NOTIFY, wParam, lParam);
        if (m_bColorSortColumn)
            InvalidateList(FALSE);
        return TRUE;
    case HDN_DIVIDERDBLCLICK:
    case HDN_DIVIDERDBLCLICKW:
    {
        const NMHEADER* info = reinterpret_cast<const NMHEADER*>(header);
        const int physical = info->iItem;
        const int label = GetLabelColumn();
        if (m_bKeepLabelLeft && label != 0 && (physical == label || physical == 0))
        {
            // The control measures the item label in column 0 only: measure the cells here.
            const int c = GetLogicalIndex(physical);
            int width = 0;
            const int items = GetItemCount();
            for (int i = 0; i < items; ++i)
            {
                LVITEM cell{};
                if (!GetLVITEM(i, physical, &cell))
                    continue;
                width = std::max(width, StringWidth(cell.pszText));
                delete[] cell.pszText;
            }
            RECT icon{};
            int iconOffset = 0;
            if (items > 0 && GetLabelRects(0, physical, nullptr, nullptr, &icon, nullptr))
            {
                RECT cell{};
                GetCellRect(0, physical, &cell);
                iconOffset = icon.right - cell.left;
            }
            width += m_nNextColXOff + (c == 0 ? m_nNextColXOff : iconOffset + 2);
            Default(LVM_SETCOLUMNWIDTH, physical, width);
        }
        else
        {
            Default(LVM_SETCOLUMNWIDTH, physical, LVSCW_AUTOSIZE);
        }
        *pResult = 0;
        return TRUE;
    }
    case TTN_GETDISPINFO:
    {
        NMTTDISPINFO* info = reinterpret_cast<NMTTDISPINFO*>(header);
        info->lpszText = const_cast<char*>(m_strTipText.GetString());
        return TRUE;
    }
    case TTN_POP:
        if (!m_bAppActive)
            ResetTipTracking();
        return FALSE;
    default:
        return FALSE;
    }
}

BOOL ZRListBase::HandleListMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    LRESULT dummy = 0;
    LRESULT& result = pResult != nullptr ? *pResult : dummy;
    result = 0;
    switch (message)
    {
    case LVM_INSERTCOLUMN:
        result = OnInsertColumn(wParam, lParam);
        return TRUE;
    case LVM_DELETECOLUMN:
        result = OnDeleteColumn(wParam, lParam);
        return TRUE;
    case LVM_GETCOLUMN:
        result = OnGetColumn(wParam, lParam);
        return TRUE;
    case LVM_SETCOLUMN:
        result = OnSetColumn(wParam, lParam);
        return TRUE;
    case LVM_GETCOLUMNWIDTH:
        result = OnGetColumnWidth(wParam, lParam);
        return TRUE;
    case LVM_SETCOLUMNWIDTH:
        result = OnSetColumnWidth(wParam, lParam);
        return TRUE;
    case LVM_GETCOLUMNORDERARRAY:
        result = OnGetColumnOrderArray(wParam, lParam);
        return TRUE;
    case LVM_SETCOLUMNORDERARRAY:
        result = OnSetColumnOrderArray(wParam, lParam);
        return TRUE;
    case LVM_INSERTITEM:
        result = OnInsertItem(wParam, lParam);
        return TRUE;
    case LVM_DELETEITEM:
        result = OnDeleteItem(wParam, lParam);
        return TRUE;
    case LVM_DELETEALLITEMS:
        result = OnDeleteAllItems(wParam, lParam);
        return TRUE;
    case LVM_GETITEM:
        result = OnGetItem(wParam, lParam);
        return TRUE;
    case LVM_SETITEM:
        result = OnSetItem(wParam, lParam);
        return TRUE;
    case LVM_GETITEMTEXT:
        result = OnGetItemText(wParam, lParam);
        return TRUE;
    case LVM_SETITEMTEXT:
        result = OnSetItemText(wParam, lParam);
        return TRUE;
    case LVM_FINDITEM:
        result = OnFindItem(wParam, lParam);
        return TRUE;
    case LVM_SORTITEMS:
        result = OnSortItems(wParam, lParam);
        return TRUE;
    case LVM_GETITEMRECT:
        result = OnGetItemRect(wParam, lParam);
        return TRUE;
    case LVM_GETSUBITEMRECT:
        result = OnGetSubItemRect(wParam, lParam);
        return TRUE;
    case LVM_HITTEST:
        result = OnHitTest(wParam, lParam);
        return TRUE;
    case LVM_SUBITEMHITTEST:
        result = OnSubItemHitTest(wParam, lParam);
        return TRUE;
    case LVM_SETEXTENDEDLISTVIEWSTYLE:
        result = OnSetExtendedStyle(wParam, lParam);
        return TRUE;
    case LVM_GETEXTENDEDLISTVIEWSTYLE:
        result = m_dwExStyle;
        return TRUE;
    case LVM_SETIMAGELIST:
        result = OnSetImageList(wParam, lParam);
        return TRUE;
    case LVM_SETBKCOLOR:
        result = OnSetBkColor(wParam, lParam);
        return TRUE;
    case WM_NOTIFY:
        return OnNotify(wParam, lParam, &result);
    case WM_REFLECT_BASE + WM_NOTIFY:
    {
        NMHDR* header = reinterpret_cast<NMHDR*>(lParam);
        if (header == nullptr)
            return FALSE;
        LRESULT answer = 0;
        BOOL handled = FALSE;
        switch (header->code)
        {
        case LVN_GETDISPINFO:
            handled = OnGetdispinfo(header, &answer);
            break;
        case LVN_ODCACHEHINT:
            handled = OnODCacheHint(header, &answer);
            break;
        case LVN_COLUMNCLICK:
            handled = OnColumnclick(header, &answer);
            break;
        case NM_CUSTOMDRAW:
            handled = OnCustomDraw(header, &answer);
            break;
        default:
            break;
        }
        // The notification's own answer goes where wParam points; the message answers whether
        // it was handled (the parent is asked otherwise).
        if (wParam != 0)
            *reinterpret_cast<LRESULT*>(wParam) = answer;
        result = handled;
        return handled;
    }
    case WM_REFLECT_BASE + WM_DRAWITEM:
        DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
        result = TRUE;
        return TRUE;
    case WM_CONTEXTMENU:
        OnContextMenu(CWnd::FromHandle(reinterpret_cast<HWND>(wParam)), PointOf(lParam));
        return TRUE;
    case WM_COMMAND:
        // Only the header menu's commands, while it is the menu last shown.
        if (lParam != 0 || !m_bHeaderMenuShown || !OnCommand(wParam, lParam))
            return FALSE;
        result = TRUE;
        return TRUE;
    case WM_ERASEBKGND:
        result = OnEraseBkgnd(reinterpret_cast<CDC*>(wParam));
        return result != 0;
    case WM_HSCROLL:
        OnHScroll(LOWORD(wParam), HIWORD(wParam));
        return TRUE;
    case WM_KEYDOWN:
        OnKeyDown(static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam));
        return TRUE;
    case WM_KEYUP:
        OnKeyUp(static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam));
        return TRUE;
    case WM_LBUTTONDOWN:
        OnLButtonDown(static_cast<UINT>(wParam), PointOf(lParam));
        return TRUE;
    case WM_LBUTTONUP:
        OnLButtonUp(static_cast<UINT>(wParam), PointOf(lParam));
        return TRUE;
    case WM_LBUTTONDBLCLK:
        OnLButtonDblClk(static_cast<UINT>(wParam), PointOf(lParam));
        return TRUE;
    case WM_MBUTTONDOWN:
        OnMButtonDown(static_cast<UINT>(wParam), PointOf(lParam));
        return TRUE;
    case WM_MOUSEMOVE:
        OnMouseMove(static_cast<UINT>(wParam), PointOf(lParam));
        return TRUE;
    case WM_SETFOCUS:
        OnSetFocus(CWnd::FromHandle(reinterpret_cast<HWND>(wParam)));
        return TRUE;
    case WM_KILLFOCUS:
        OnKillFocus(CWnd::FromHandle(reinterpret_cast<HWND>(wParam)));
        return TRUE;
    case WM_SYSCOLORCHANGE:
        OnSysColorChange();
        return TRUE;
    case WM_DESTROY:
        OnDestroy();
        return TRUE;
    default:
        return FALSE;
    }
}
