// The report grid's painting: the cell area through an off-screen context, cells with colours,
// tree lines and boxes, images, check states and texts, grid lines, focus, previews and the
// area below the rows.
#include "CReportCtrl.h"

#include "CImageList.h"
#include "CfxInterfaceUtility.h"
#include "GdiWx.h"
#include "ImageListDraw.h"
#include "ReportGridView.h"
#include "ZRMemDC.h"

#include <wx/control.h>
#include <wx/dcclient.h>

#include <algorithm>

namespace
{
wxPen LinePen(COLORREF color, int style)
{
    wxPen pen(zr::ToWxColour(color), 1,
              style == RVGS_DOT ? wxPENSTYLE_DOT
                                : (style == RVGS_DASH ? wxPENSTYLE_SHORT_DASH : wxPENSTYLE_SOLID));
    return pen;
}
} // namespace

void CReportCtrl::PaintGridWindow()
{
    if (m_pGrid == nullptr)
        return;
    wxWindow* cells = m_pGrid->GetGridWindow();
    wxPaintDC paint(cells);
    CDC target(&paint);
    const wxSize size = cells->GetClientSize();
    const CRect client(0, 0, size.GetWidth(), size.GetHeight());
    // Drawn off screen and copied in one step.
    ZRMemDC memory(&target, &client);
    const wxRect update = cells->GetUpdateRegion().GetBox();
    DrawCtrl(&memory, RECT{update.GetLeft(), update.GetTop(), update.GetRight() + 1,
                           update.GetBottom() + 1});
}

void CReportCtrl::DrawCtrl(CDC* pDC, const RECT& area)
{
    wxDC* dc = pDC->m_pWxDC;
    if (dc == nullptr || m_pGrid == nullptr)
        return;
    const wxSize size = m_pGrid->GetGridWindow()->GetClientSize();
    dc->SetBrush(wxBrush(zr::ToWxColour(GetSchemeColors().background)));
    dc->SetPen(*wxTRANSPARENT_PEN);
    dc->DrawRectangle(area.left, area.top, area.right - area.left, area.bottom - area.top);
    if (m_pBkImage != nullptr)
    {
        // The background picture, tiled from the cell area's corner.
        const int width = m_pBkImage->GetWidth();
        const int height = m_pBkImage->GetHeight();
        for (int y = area.top - area.top % height; y < area.bottom; y += height)
            for (int x = area.left - area.left % width; x < area.right; x += width)
                dc->DrawBitmap(*m_pBkImage, x, y);
    }

    // The grid draws the cells in the area through the renderer, in scrolled coordinates.
    const wxRegion region(area.left, area.top, area.right - area.left, area.bottom - area.top);
    const wxPoint origin = dc->GetDeviceOrigin();
    m_pGrid->PrepareDC(*dc);
    const wxGridCellCoordsArray exposed = m_pGrid->CalcCellsExposed(region);
    m_pGrid->DrawGridCellArea(*dc, exposed);
    int firstRow = m_pGrid->GetNumberRows();
    int lastRow = -1;
    for (size_t i = 0; i < exposed.size(); ++i)
    {
        firstRow = std::min(firstRow, exposed[i].GetRow());
        lastRow = std::max(lastRow, exposed[i].GetRow());
    }
    dc->SetDeviceOrigin(origin.x, origin.y);
    if (lastRow >= 0)
        PaintPreviews(*dc, firstRow, lastRow);

    int rowsBottom = 0;
    if (m_pGrid->GetNumberRows() > 0)
    {
        const wxRect last = m_pGrid->CellToRect(m_pGrid->GetNumberRows() - 1, 0);
        int x = 0;
        m_pGrid->CalcScrolledPosition(0, last.GetBottom() + 1, &x, &rowsBottom);
    }
    DrawBkgnd(pDC, RECT{0, 0, size.GetWidth(), size.GetHeight()}, rowsBottom);
}

void CReportCtrl::PaintPreviews(wxDC& dc, int iFirstTableRow, int iLastTableRow)
{
    if (GetProperty(RVP_ENABLEPREVIEW) == 0 || GetActiveSubItemCount() == 0)
        return;
    RECT first{};
    RECT last{};
    for (int tableRow = iFirstTableRow; tableRow <= iLastTableRow; ++tableRow)
    {
        const int row = RowOfTableRow(tableRow);
        const int item = GetItemFromRow(row);
        UINT state = 0;
        int preview = 0;
        if (!GetItemState(item, &state, nullptr, &preview) || preview <= 0 ||
            !GetCellRect(row, 0, &first) || !GetCellRect(row, GetActiveSubItemCount() - 1, &last))
            continue;
        // The cell area's coordinates (the rectangles are the control's).
        const wxPoint origin = m_pGrid->GetGridWindow()->GetPosition();
        _NMRVDRAWPREVIEW draw{};
        draw.hdr.code = RVN_ITEMDRAWPREVIEW;
        CDC cdc(&dc);
        draw.hDC = reinterpret_cast<HDC>(&cdc);
        draw.iItem = item;
        draw.nState = state;
        draw.rect = RECT{first.left - origin.x, first.top + GetItemHeight() - origin.y,
                         last.right - origin.x, first.bottom - origin.y};
        draw.lParam = GetItemData(item);
        dc.SetClippingRegion(draw.rect.left, draw.rect.top, draw.rect.right - draw.rect.left,
                             draw.rect.bottom - draw.rect.top);
        NotifyParent(&draw.hdr);
        dc.DestroyClippingRegion();
    }
}

void CReportCtrl::DrawBkgnd(CDC* pDC, const RECT& area, int iRowsBottom)
{
    wxDC* dc = pDC->m_pWxDC;
    if (dc == nullptr)
        return;
    const SchemeColors& colors = GetSchemeColors();
    if ((GetGridStyle() & RVS_SHOWHGRIDEX) != 0 && GetActiveSubItemCount() > 0)
    {
        // The grid lines go on below the last row, one row height apart.
        const int height = std::max(1, GetItemHeight());
        const int left = -GetHorizontalScroll();
        int right = left;
        for (int column = 0; column < GetActiveSubItemCount(); ++column)
            right += m_wndHeader.GetItemWidth(column);
        dc->SetPen(LinePen(colors.gridLines, int(GetProperty(RVP_GRIDSTYLE))));
        for (int y = iRowsBottom + height - 1; y < area.bottom; y += height)
        {
            if ((GetGridStyle() & RVS_SHOWHGRID) != 0)
                dc->DrawLine(left, y, right, y);
            if ((GetGridStyle() & RVS_SHOWVGRID) != 0)
            {
                int x = left;
                for (int column = 0; column < GetActiveSubItemCount(); ++column)
                {
                    x += m_wndHeader.GetItemWidth(column);
                    dc->DrawLine(x - 1, y - height + 1, x - 1, y + 1);
                }
            }
        }
    }
    if (GetItemCount() == 0 && !GetNoItemText().IsEmpty())
    {
        const wxString text = wxString::FromUTF8(GetNoItemText().GetString());
        dc->SetFont(m_pGrid->GetDefaultCellFont());
        dc->SetTextForeground(zr::ToWxColour(GetSysColor(COLOR_GRAYTEXT)));
        const wxSize extent = dc->GetTextExtent(text);
        const int top = std::max(int(area.top), iRowsBottom);
        dc->DrawText(text, (area.left + area.right - extent.GetWidth()) / 2,
                     top + std::max(0, (int(area.bottom) - top) / 4 - extent.GetHeight() / 2));
    }
}

void CReportCtrl::DrawItem(CDC* pDC, const RECT& rect, int iRow, int iColumn)
{
    wxDC* dc = pDC->m_pWxDC;
    const int item = GetItemFromRow(iRow);
    const int subItem = GetSubItemFromColumn(iColumn);
    UINT state = 0;
    int background = -1;
    if (dc == nullptr || !GetItemState(item, &state, &background, nullptr) || subItem < 0)
        return;
    const SchemeColors& colors = GetSchemeColors();
    const bool focusWindow = HasFocus() != FALSE;
    const bool selected = (state & RVIS_SELECTED) != 0 && iRow != RVI_EDIT;
    const COLORREF own = GetColor(background);
    COLORREF back = background >= 0 && own != CLR_INVALID ? own : colors.background;
    COLORREF text = colors.text;
    RECT itemArea = rect;
    itemArea.bottom = std::min(rect.bottom, rect.top + GetItemHeight());

    dc->SetPen(*wxTRANSPARENT_PEN);
    dc->SetBrush(wxBrush(zr::ToWxColour(back)));
    // Rows without a colour of their own let the background picture show.
    if (m_pBkImage == nullptr || (background >= 0 && own != CLR_INVALID))
        dc->DrawRectangle(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    if (selected && (focusWindow || (GetGridStyle() & RVS_SHOWSELALWAYS) != 0))
    {
        back = focusWindow ? colors.highlight : colors.inactiveSelection;
        if (focusWindow)
            text = colors.highlightText;
        dc->SetBrush(wxBrush(zr::ToWxColour(back)));
        dc->DrawRectangle(itemArea.left, itemArea.top, itemArea.right - itemArea.left,
                          itemArea.bottom - itemArea.top);
    }

    char buffer[256] = {};
    _RVITEM rvi{};
    rvi.iItem = item;
    rvi.iSubItem = subItem;
    rvi.lpszText = buffer;
    rvi.iTextMax = int(sizeof(buffer));
    GetItem(&rvi);

    bool drawn = false;
    if ((state & RVIS_OWNERDRAW) != 0)
    {
        // The parent draws the cell; a non-zero answer says it did.
        _NMRVITEMDRAW draw{};
        draw.hdr.code = RVN_ITEMDRAW;
        draw.lprvi = &rvi;
        draw.hDC = reinterpret_cast<HDC>(pDC);
        draw.rect = itemArea;
        drawn = NotifyParent(&draw.hdr) != 0;
    }
    if (!drawn)
    {
        if (iColumn == 0 && GetIndentOf(item) > 0 && (GetStyleEx() & RVSEX_TREELINES) != 0)
        {
            DrawTreeLines(pDC, itemArea, item);
            RECT box{};
            if (GetTreeBoxRect(item, itemArea, &box))
                DrawTreeBox(pDC, box, (state & RVIS_TREEOPEN) != 0);
        }
        RECT part{};
        if (rvi.iImage >= 0 && GetCellPartRect(item, subItem, iColumn, itemArea, RVIR_IMAGE, &part))
            DrawImage(pDC, part, rvi.iImage, rvi.iOverlay, state | (selected ? RVIS_SELECTED : 0));
        if (rvi.iCheck >= 0 && GetCellPartRect(item, subItem, iColumn, itemArea, RVIR_CHECK, &part))
            DrawCheck(pDC, part, rvi.iCheck);
        _RVSUBITEM rvs{};
        GetSubItem(subItem, &rvs);
        if (GetCellPartRect(item, subItem, iColumn, itemArea, RVIR_TEXT, &part))
        {
            COLORREF color = text;
            const COLORREF cellColor = rvi.iTextColor >= 0 ? GetColor(rvi.iTextColor) : CLR_INVALID;
            if (cellColor != CLR_INVALID &&
                (!(selected && focusWindow) || (GetGridStyle() & RVS_SHOWCOLORALWAYS) != 0))
                color = cellColor;
            DrawText(pDC, part, CString(buffer), rvs.nFormat & RVCF_JUSTIFYMASK, color,
                     (state & RVIS_BOLD) != 0);
        }
    }
    DrawGridLines(*dc, rect);
    int focusColumn = -1;
    if (focusWindow && iRow == GetCurrentFocus(&focusColumn))
    {
        const bool cellFocus = (GetGridStyle() & RVS_FOCUSSUBITEMS) != 0 || iRow == RVI_EDIT;
        if (!cellFocus)
            DrawFocusLines(*dc, itemArea, iColumn, true);
        else if (focusColumn == iColumn)
            DrawFocusLines(*dc, itemArea, iColumn, false);
    }
}

void CReportCtrl::DrawGridLines(wxDC& dc, const RECT& rect)
{
    const DWORD style = GetGridStyle();
    if ((style & (RVS_SHOWHGRID | RVS_SHOWVGRID)) == 0)
        return;
    dc.SetPen(LinePen(GetSchemeColors().gridLines, int(GetProperty(RVP_GRIDSTYLE))));
    if ((style & RVS_SHOWHGRID) != 0)
        dc.DrawLine(rect.left, rect.bottom - 1, rect.right, rect.bottom - 1);
    if ((style & RVS_SHOWVGRID) != 0)
        dc.DrawLine(rect.right - 1, rect.top, rect.right - 1, rect.bottom);
}

void CReportCtrl::DrawFocusLines(wxDC& dc, const RECT& rect, int iColumn, bool wholeRow)
{
    wxPen pen(zr::ToWxColour(GetSchemeColors().text), 1, wxPENSTYLE_DOT);
    dc.SetPen(pen);
    const int right = rect.right - 1;
    const int bottom = rect.bottom - 1;
    dc.DrawLine(rect.left, rect.top, right + 1, rect.top);
    dc.DrawLine(rect.left, bottom, right + 1, bottom);
    if (!wholeRow || iColumn == 0)
        dc.DrawLine(rect.left, rect.top, rect.left, bottom);
    if (!wholeRow || iColumn == GetActiveSubItemCount() - 1)
        dc.DrawLine(right, rect.top, right, bottom + 1);
}

void CReportCtrl::DrawTreeLines(CDC* pDC, const RECT& cell, int iItem)
{
    wxDC* dc = pDC->m_pWxDC;
    const HTREEITEM handle = GetItemHandle(iItem);
    const int depth = GetIndentOf(iItem);
    if (dc == nullptr || handle == nullptr || depth <= 0)
        return;
    const int unit = GetItemHeight();
    const int middleY = cell.top + (cell.bottom - cell.top) / 2;
    auto centreX = [&cell, unit](int level) { return cell.left + (level - 1) * unit + unit / 2; };
    dc->SetPen(wxPen(zr::ToWxColour(GetSchemeColors().shadow3D), 1, wxPENSTYLE_DOT));
    // The item's own joint: down from above, on to the next sibling, across to the content.
    const int x = centreX(depth);
    const bool next = GetNextItem(handle, RVGN_NEXT) != nullptr;
    dc->DrawLine(x, cell.top, x, next ? cell.bottom : middleY);
    dc->DrawLine(x, middleY, cell.left + depth * unit, middleY);
    // The ancestors' lines pass by where they have siblings below.
    HTREEITEM ancestor = GetNextItem(handle, RVGN_PARENT);
    for (int level = depth - 1; level >= 1 && ancestor != nullptr; --level)
    {
        if (GetNextItem(ancestor, RVGN_NEXT) != nullptr)
            dc->DrawLine(centreX(level), cell.top, centreX(level), cell.bottom);
        ancestor = GetNextItem(ancestor, RVGN_PARENT);
    }
}

void CReportCtrl::DrawTreeBox(CDC* pDC, const RECT& box, BOOL bExpanded)
{
    wxDC* dc = pDC->m_pWxDC;
    if (dc == nullptr)
        return;
    const SchemeColors& colors = GetSchemeColors();
    dc->SetPen(wxPen(zr::ToWxColour(colors.shadow3D)));
    dc->SetBrush(wxBrush(zr::ToWxColour(colors.background)));
    dc->DrawRectangle(box.left, box.top, box.right - box.left, box.bottom - box.top);
    const int middleX = (box.left + box.right) / 2;
    const int middleY = (box.top + box.bottom) / 2;
    dc->SetPen(wxPen(zr::ToWxColour(colors.text)));
    dc->DrawLine(box.left + 2, middleY, box.right - 2, middleY);
    if (!bExpanded)
        dc->DrawLine(middleX, box.top + 2, middleX, box.bottom - 2);
}

void CReportCtrl::DrawImage(CDC* pDC, const RECT& part, int iImage, int iOverlay, UINT nState)
{
    if (m_pImageList == nullptr)
        return;
    // The blend: by the item's state in mode 0 (with the blend colour), else by the selection.
    const int mode = int(GetProperty(RVP_IMAGEMODE));
    UINT style = ILD_TRANSPARENT;
    COLORREF foreground = CLR_DEFAULT;
    if (mode == 0)
    {
        if ((nState & RVIS_IMAGEBLEND25) != 0)
            style |= ILD_BLEND25;
        if ((nState & RVIS_IMAGEBLEND50) != 0)
            style |= ILD_BLEND50;
        foreground = COLORREF(GetProperty(RVP_BLENDCOLOR));
    }
    else if ((nState & RVIS_SELECTED) != 0 && mode != 3)
        style |= mode == 1 ? ILD_BLEND50 : ILD_BLEND25;
    const SIZE size{part.right - part.left, part.bottom - part.top};
    CfxDrawIndirect(m_pImageList, pDC, iImage, POINT{part.left, part.top}, size, POINT{0, 0}, style,
                    SRCCOPY, CLR_DEFAULT, foreground, 0, 0, 0);
    if (iOverlay >= 0)
        CfxDrawIndirect(m_pImageList, pDC, iOverlay, POINT{part.left, part.top}, size, POINT{0, 0},
                        ILD_TRANSPARENT, SRCCOPY, CLR_DEFAULT, CLR_DEFAULT, 0, 0, 0);
}

void CReportCtrl::DrawCheck(CDC* pDC, const RECT& part, int iCheck)
{
    wxDC* dc = pDC->m_pWxDC;
    if (dc == nullptr || iCheck < 0)
        return;
    if (m_pCheckImageList != nullptr)
    {
        CfxDrawIndirect(m_pCheckImageList, pDC, iCheck, POINT{part.left, part.top},
                        SIZE{part.right - part.left, part.bottom - part.top}, POINT{0, 0},
                        ILD_TRANSPARENT, SRCCOPY, CLR_DEFAULT, CLR_DEFAULT, 0, 0, 0);
        return;
    }
    const SchemeColors& colors = GetSchemeColors();
    const int style = int(GetProperty(RVP_CHECKSTYLE));
    const bool radio = iCheck >= RVCHECK_RADIO;
    const bool checked = (iCheck & 1) != 0;
    const bool crossed = (iCheck & 2) != 0;
    const int width = part.right - part.left;
    const int height = part.bottom - part.top;
    const wxColour frame = zr::ToWxColour(style == RVCS_MONO ? colors.text : colors.shadow3D);
    dc->SetPen(wxPen(frame));
    dc->SetBrush(wxBrush(zr::ToWxColour(colors.background)));
    if (radio)
        dc->DrawEllipse(part.left, part.top, width, height);
    else
        dc->DrawRectangle(part.left, part.top, width, height);
    if (style == RVCS_3D && !radio)
    {
        dc->SetPen(wxPen(zr::ToWxColour(colors.light3D)));
        dc->DrawLine(part.left + 1, part.bottom - 1, part.right - 1, part.bottom - 1);
        dc->DrawLine(part.right - 1, part.top + 1, part.right - 1, part.bottom);
    }
    if (checked)
    {
        dc->SetPen(wxPen(zr::ToWxColour(colors.text)));
        dc->SetBrush(wxBrush(zr::ToWxColour(colors.text)));
        if (radio)
            dc->DrawEllipse(part.left + width / 4, part.top + height / 4, (width + 1) / 2,
                            (height + 1) / 2);
        else
        {
            const wxPoint tick[3] = {wxPoint(part.left + 2, part.top + height / 2),
                                     wxPoint(part.left + width / 2 - 1, part.bottom - 3),
                                     wxPoint(part.right - 2, part.top + 2)};
            dc->DrawLines(3, tick);
        }
    }
    if (crossed)
    {
        // Crossed out: a red cross of two diagonal lines two pixels wide.
        dc->SetPen(wxPen(wxColour(255, 0, 0), 2));
        dc->DrawLine(part.left, part.top, part.right, part.bottom);
        dc->DrawLine(part.left, part.bottom, part.right, part.top);
    }
}

void CReportCtrl::DrawText(CDC* pDC, const RECT& part, const CString& text, UINT nFormat,
                           COLORREF crText, BOOL bBold)
{
    wxDC* dc = pDC->m_pWxDC;
    if (dc == nullptr || text.IsEmpty() || nFormat == RVCF_NOTEXT || part.right <= part.left)
        return;
    wxFont font = m_pGrid != nullptr ? m_pGrid->GetDefaultCellFont() : dc->GetFont();
    if (bBold)
        font.MakeBold();
    dc->SetFont(font);
    dc->SetTextForeground(zr::ToWxColour(crText));
    dc->SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    const int width = part.right - part.left;
    // One line with an ellipsis when it does not fit.
    const wxString shown =
        wxControl::Ellipsize(wxString::FromUTF8(text.GetString()), *dc, wxELLIPSIZE_END, width);
    const wxSize extent = dc->GetTextExtent(shown);
    int x = part.left;
    if (nFormat == RVCF_RIGHT)
        x = part.right - extent.GetWidth();
    else if (nFormat == RVCF_CENTER)
        x = part.left + (width - extent.GetWidth()) / 2;
    dc->SetClippingRegion(part.left, part.top, width, part.bottom - part.top);
    dc->DrawText(shown, x, part.top + (part.bottom - part.top - extent.GetHeight()) / 2);
    dc->DestroyClippingRegion();
}
