// The flat header's window: painting through an off-screen context, the drop-place query, and
// the drag picture and drop marker popups.
#include "CFlatHeaderCtrl.h"

#include "CImageList.h"
#include "CPaintDC.h"
#include "CfxInterfaceUtility.h"
#include "GdiWx.h"
#include "ImageListDraw.h"
#include "WxWindowLink.h"
#include "ZRMemDC.h"

#include <wx/control.h>
#include <wx/dc.h>
#include <wx/dcclient.h>
#include <wx/popupwin.h>
#include <wx/settings.h>
#include <wx/window.h>

#include <algorithm>

IMPLEMENT_DYNAMIC(CFlatHeaderCtrl, CHeaderCtrl)

BEGIN_MESSAGE_MAP(CFlatHeaderCtrl, CHeaderCtrl)
ON_WM_PAINT()
END_MESSAGE_MAP()

namespace
{
// The size of the drop marker.
constexpr int kDropMarkerWidth = 11;
constexpr int kDropMarkerHeight = 7;

wxString Wx(const CString& text)
{
    return wxString::FromUTF8(text.GetString());
}

void Line(wxDC& dc, COLORREF color, int x1, int y1, int x2, int y2)
{
    dc.SetPen(wxPen(zr::ToWxColour(color)));
    dc.DrawLine(x1, y1, x2, y2);
}
} // namespace

CFlatHeaderCtrl::CFlatHeaderCtrl() = default;

CFlatHeaderCtrl::~CFlatHeaderCtrl()
{
    zr::DetachWxWindow(this);
}

BOOL CFlatHeaderCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    if (pParentWnd == nullptr || pParentWnd->m_pWxWindow == nullptr || m_pWxWindow != nullptr)
        return FALSE;
    m_dwStyle = dwStyle;
    auto* window = new wxWindow(pParentWnd->m_pWxWindow, int(nID), wxPoint(rect.left, rect.top),
                                wxSize(rect.right - rect.left, rect.bottom - rect.top),
                                wxFULL_REPAINT_ON_RESIZE | wxBORDER_NONE);
    window->Show((dwStyle & WS_VISIBLE) != 0);
    return Attach(window, pParentWnd);
}

BOOL CFlatHeaderCtrl::Attach(wxWindow* window, CWnd* pParent)
{
    if (window == nullptr)
        return FALSE;
    window->SetBackgroundStyle(wxBG_STYLE_PAINT);
    zr::AttachWxWindow(this, window);
    m_pNotifyParent = pParent;
    UpdateColors();
    return TRUE;
}

CImageList* CFlatHeaderCtrl::SetImageList(CImageList* pImageList)
{
    CImageList* before = m_pImageList;
    m_pImageList = pImageList;
    OnHeaderChanged();
    return before;
}

int CFlatHeaderCtrl::MeasureText(const CString& text) const
{
    if (m_pWxWindow == nullptr)
        return FlatHeaderModel::MeasureText(text);
    return m_pWxWindow->GetTextExtent(Wx(text)).GetWidth();
}

int CFlatHeaderCtrl::GetImageWidth() const
{
    int cx = 0;
    int cy = 0;
    if (m_pImageList != nullptr)
        m_pImageList->GetIconSize(&cx, &cy);
    return cx;
}

void CFlatHeaderCtrl::OnHeaderChanged()
{
    if (m_pWxWindow != nullptr)
        m_pWxWindow->Refresh(false);
}

int CFlatHeaderCtrl::GetWindowHeight() const
{
    return m_pWxWindow != nullptr ? m_pWxWindow->GetClientSize().GetHeight() : 0;
}

BOOL CFlatHeaderCtrl::GetItemRect(int nItem, RECT* pRect) const
{
    if (pRect == nullptr || nItem < 0 || nItem >= GetItemCount())
        return FALSE;
    int left = -GetScrollOffset();
    for (int item = 0; item < nItem; ++item)
        left += GetItemWidth(item);
    const int height = m_pWxWindow != nullptr ? m_pWxWindow->GetClientSize().GetHeight() : 0;
    *pRect = RECT{left, 0, left + GetItemWidth(nItem), height};
    return TRUE;
}

LRESULT CFlatHeaderCtrl::NotifyParent(UINT nCode, int nItem)
{
    if (m_pNotifyParent == nullptr)
        return 0;
    NMHEADER header{};
    header.hdr.hwndFrom = GetSafeHwnd();
    header.hdr.idFrom = UINT_PTR(GetDlgCtrlID());
    header.hdr.code = nCode;
    header.iItem = nItem;
    return m_pNotifyParent->SendMessage(WM_NOTIFY, WPARAM(header.hdr.idFrom),
                                        reinterpret_cast<LPARAM>(&header));
}

LRESULT CFlatHeaderCtrl::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case HDM_GETITEMCOUNT:
        return GetItemCount();
    case HDM_SETHOTDIVIDER:
        return SetHotDivider(POINT{short(LOWORD(lParam)), short(HIWORD(lParam))});
    case WM_SYSCOLORCHANGE:
        UpdateColors();
        return 0;
    default:
        return CHeaderCtrl::DefWindowProc(message, wParam, lParam);
    }
}

void CFlatHeaderCtrl::OnPaint()
{
    CPaintDC dc(this);
    if (dc.m_pWxDC == nullptr || m_pWxWindow == nullptr)
        return;
    const wxSize size = m_pWxWindow->GetClientSize();
    const CRect client(0, 0, size.GetWidth(), size.GetHeight());
    if (IsDoubleBuffered())
    {
        ZRMemDC memory(&dc, &client);
        DrawCtrl(&memory);
    }
    else
        DrawCtrl(&dc);
}

void CFlatHeaderCtrl::DrawCtrl(CDC* pDC)
{
    wxDC* dc = pDC->m_pWxDC;
    if (dc == nullptr || m_pWxWindow == nullptr)
        return;
    const wxSize size = m_pWxWindow->GetClientSize();
    dc->SetBrush(wxBrush(zr::ToWxColour(GetFaceColor())));
    dc->SetPen(*wxTRANSPARENT_PEN);
    dc->DrawRectangle(0, 0, size.GetWidth(), size.GetHeight());
    dc->SetFont(m_pWxWindow->GetFont());
    int used = -GetScrollOffset();
    for (int item = 0; item < GetItemCount(); ++item)
    {
        RECT rect{};
        GetItemRect(item, &rect);
        used = rect.right;
        if (rect.right <= 0 || rect.left >= size.GetWidth() || rect.right <= rect.left)
            continue;
        DrawItem(pDC, item, rect);
        if (item + 1 < GetItemCount())
        {
            Line(*dc, GetHighlightColor(), rect.right - 1, rect.top + 2, rect.right - 1,
                 rect.bottom - 2);
            if (!IsVisualStyle())
                Line(*dc, GetShadowColor(), rect.right - 2, rect.top + 2, rect.right - 2,
                     rect.bottom - 2);
        }
    }
    if (!IsVisualStyle() && used > 0)
    {
        // The raised frame around the width the items use.
        const int right = std::min(used, size.GetWidth()) - 1;
        const int bottom = size.GetHeight() - 1;
        Line(*dc, GetHighlightColor(), 0, 0, right, 0);
        Line(*dc, GetHighlightColor(), 0, 0, 0, bottom);
        Line(*dc, GetShadowColor(), 0, bottom, right + 1, bottom);
        Line(*dc, GetShadowColor(), right, 0, right, bottom);
    }
}

void CFlatHeaderCtrl::DrawItem(CDC* pDC, int nItem, const RECT& rect)
{
    const Item* item = GetItemData(nItem);
    wxDC* dc = pDC->m_pWxDC;
    if (item == nullptr || dc == nullptr)
        return;
    RECT room{rect.left + GetSpacing(), rect.top, rect.right - GetSpacing(), rect.bottom};
    DrawImage(pDC, nItem, room);
    BOOL ascending = TRUE;
    if (GetSortColumn(&ascending) == nItem && room.right - room.left > GetArrowSize().cx)
    {
        const RECT arrow{room.right - GetArrowSize().cx, rect.top, room.right, rect.bottom};
        DrawArrow(pDC, arrow, ascending);
        room.right = arrow.left - GetSpacing();
    }
    if (item->text.IsEmpty() || room.right <= room.left || (item->fmt & HDF_STRING) == 0)
        return;
    const int width = room.right - room.left;
    const wxString text = wxControl::Ellipsize(Wx(item->text), *dc, wxELLIPSIZE_END, width);
    const wxSize extent = dc->GetTextExtent(text);
    int x = room.left;
    if ((item->fmt & HDF_JUSTIFYMASK) == HDF_RIGHT)
        x = room.right - extent.GetWidth();
    else if ((item->fmt & HDF_JUSTIFYMASK) == HDF_CENTER)
        x = room.left + (width - extent.GetWidth()) / 2;
    dc->SetTextForeground(zr::ToWxColour(GetTextColor()));
    dc->SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc->SetClippingRegion(room.left, room.top, width, room.bottom - room.top);
    dc->DrawText(text, x, room.top + (room.bottom - room.top - extent.GetHeight()) / 2);
    dc->DestroyClippingRegion();
}

void CFlatHeaderCtrl::DrawArrow(CDC* pDC, const RECT& rect, BOOL bAscending)
{
    wxDC* dc = pDC->m_pWxDC;
    if (dc == nullptr)
        return;
    const SIZE size = GetArrowSize();
    const int left = rect.left;
    const int top = rect.top + (rect.bottom - rect.top - size.cy) / 2;
    const int right = left + size.cx;
    const int bottom = top + size.cy;
    const int middle = left + size.cx / 2;
    wxPoint points[3];
    if (bAscending)
    {
        points[0] = wxPoint(middle, top);
        points[1] = wxPoint(right, bottom);
        points[2] = wxPoint(left, bottom);
    }
    else
    {
        points[0] = wxPoint(left, top);
        points[1] = wxPoint(right, top);
        points[2] = wxPoint(middle, bottom);
    }
    if (IsVisualStyle())
    {
        dc->SetBrush(wxBrush(zr::ToWxColour(GetHighlightColor())));
        dc->SetPen(wxPen(zr::ToWxColour(GetHighlightColor())));
        dc->DrawPolygon(3, points);
        return;
    }
    // The raised outline: lit edges in the highlight colour, the others in the shadow colour.
    Line(*dc, bAscending ? GetShadowColor() : GetHighlightColor(), points[0].x, points[0].y,
         points[2].x, points[2].y);
    Line(*dc, GetHighlightColor(), points[0].x, points[0].y, points[1].x, points[1].y);
    Line(*dc, bAscending ? GetHighlightColor() : GetShadowColor(), points[1].x, points[1].y,
         points[2].x, points[2].y);
}

void CFlatHeaderCtrl::DrawImage(CDC* pDC, int nItem, RECT& rect)
{
    const Item* item = GetItemData(nItem);
    if (item == nullptr || m_pImageList == nullptr || item->iImage < 0 ||
        (item->fmt & HDF_IMAGE) == 0)
        return;
    int cx = 0;
    int cy = 0;
    m_pImageList->GetIconSize(&cx, &cy);
    const int width = std::min(cx, int(rect.right - rect.left));
    if (width <= 0)
        return;
    const bool onRight = (item->fmt & HDF_BITMAP_ON_RIGHT) != 0;
    const POINT position{onRight ? rect.right - width : rect.left,
                         rect.top + (rect.bottom - rect.top - cy) / 2};
    CfxDrawIndirect(m_pImageList, pDC, item->iImage, position, SIZE{width, cy}, POINT{0, 0},
                    ILD_NORMAL, SRCCOPY, CLR_DEFAULT, CLR_DEFAULT, 0, 0, 0);
    if (onRight)
        rect.right -= width + GetSpacing();
    else
        rect.left += width + GetSpacing();
}

int CFlatHeaderCtrl::SetHotDivider(POINT screenPoint)
{
    if (m_pWxWindow == nullptr)
        return -1;
    const wxPoint local = m_pWxWindow->ScreenToClient(wxPoint(screenPoint.x, screenPoint.y));
    const wxSize size = m_pWxWindow->GetClientSize();
    if (local.x < 0 || local.y < 0 || local.x >= size.GetWidth() || local.y >= size.GetHeight())
    {
        HideDropMarker();
        return -1;
    }
    // The divider nearest the point: before the item whose left half holds it.
    int position = GetItemCount();
    int dividerX = -GetScrollOffset();
    for (int item = 0; item < GetItemCount(); ++item)
    {
        RECT rect{};
        GetItemRect(item, &rect);
        dividerX = rect.right;
        if (local.x < (rect.left + rect.right) / 2)
        {
            position = item;
            dividerX = rect.left;
            break;
        }
    }
    if (m_pDropWnd == nullptr)
    {
        m_pDropWnd = std::make_unique<CFHDropWnd>();
        m_pDropWnd->Create(this, GetTextColor());
    }
    const wxPoint screen = m_pWxWindow->ClientToScreen(wxPoint(dividerX, 0));
    m_pDropWnd->ShowAt(screen.x, screen.y);
    return position;
}

void CFlatHeaderCtrl::HideDropMarker()
{
    if (m_pDropWnd != nullptr)
        m_pDropWnd->Hide();
}

// --- CFHDragWnd

CFHDragWnd::CFHDragWnd() = default;

CFHDragWnd::~CFHDragWnd()
{
    if (m_pWxWindow != nullptr)
        zr::DestroyWxWindow(this);
}

BOOL CFHDragWnd::Create(CFlatHeaderCtrl* pHeader, const CString& title, SIZE size)
{
    if (pHeader == nullptr || pHeader->m_pWxWindow == nullptr || m_pWxWindow != nullptr)
        return FALSE;
    m_pHeader = pHeader;
    m_strTitle = title;
    auto* popup = new wxPopupWindow(pHeader->m_pWxWindow, wxBORDER_SIMPLE);
    popup->SetName("MFCFHDragWnd");
    popup->SetClientSize(std::max<long>(8, size.cx), std::max<long>(8, size.cy));
    popup->SetFont(pHeader->m_pWxWindow->GetFont());
    popup->SetBackgroundStyle(wxBG_STYLE_PAINT);
    popup->Bind(wxEVT_PAINT,
                [this, popup](wxPaintEvent&)
                {
                    wxPaintDC paint(popup);
                    CDC dc(&paint);
                    if (m_pHeader != nullptr && m_pHeader->IsDoubleBuffered())
                    {
                        const wxSize client = popup->GetClientSize();
                        const CRect rect(0, 0, client.GetWidth(), client.GetHeight());
                        ZRMemDC memory(&dc, &rect);
                        Paint(&memory);
                    }
                    else
                        Paint(&dc);
                });
    zr::AttachWxWindow(this, popup);
    return TRUE;
}

void CFHDragWnd::Paint(CDC* pDC)
{
    wxDC* dc = pDC->m_pWxDC;
    if (dc == nullptr || m_pWxWindow == nullptr || m_pHeader == nullptr)
        return;
    const wxSize size = m_pWxWindow->GetClientSize();
    dc->SetBrush(wxBrush(zr::ToWxColour(m_pHeader->GetFaceColor())));
    dc->SetPen(*wxTRANSPARENT_PEN);
    dc->DrawRectangle(0, 0, size.GetWidth(), size.GetHeight());
    dc->SetFont(m_pWxWindow->GetFont());
    dc->SetTextForeground(zr::ToWxColour(m_pHeader->GetTextColor()));
    const int spacing = m_pHeader->GetSpacing();
    const wxString text = wxControl::Ellipsize(Wx(m_strTitle), *dc, wxELLIPSIZE_END,
                                               std::max(0, size.GetWidth() - 2 * spacing));
    dc->DrawText(text, spacing, (size.GetHeight() - dc->GetTextExtent(text).GetHeight()) / 2);
}

void CFHDragWnd::MoveTo(POINT screenPoint)
{
    if (auto* popup = dynamic_cast<wxPopupWindow*>(m_pWxWindow))
    {
        popup->Position(wxPoint(screenPoint.x, screenPoint.y), wxSize(0, 0));
        if (!popup->IsShown())
            popup->Show();
    }
}

// --- CFHDropWnd

CFHDropWnd::CFHDropWnd() = default;

CFHDropWnd::~CFHDropWnd()
{
    if (m_pWxWindow != nullptr)
        zr::DestroyWxWindow(this);
}

BOOL CFHDropWnd::Create(CWnd* pOwner, COLORREF color)
{
    if (m_pWxWindow != nullptr || pOwner == nullptr || pOwner->m_pWxWindow == nullptr)
        return FALSE;
    m_color = color;
    auto* popup = new wxPopupWindow(pOwner->m_pWxWindow, wxBORDER_NONE);
    popup->SetName("MFCFHDropWnd");
    popup->SetClientSize(kDropMarkerWidth, kDropMarkerHeight);
    popup->SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW));
    popup->Bind(wxEVT_PAINT,
                [this, popup](wxPaintEvent&)
                {
                    wxPaintDC dc(popup);
                    dc.SetBrush(wxBrush(zr::ToWxColour(m_color)));
                    dc.SetPen(wxPen(zr::ToWxColour(m_color)));
                    const wxPoint arrow[3] = {wxPoint(0, 0), wxPoint(kDropMarkerWidth - 1, 0),
                                              wxPoint(kDropMarkerWidth / 2, kDropMarkerHeight - 1)};
                    dc.DrawPolygon(3, arrow);
                });
    zr::AttachWxWindow(this, popup);
    return TRUE;
}

void CFHDropWnd::ShowAt(int screenX, int screenY)
{
    if (auto* popup = dynamic_cast<wxPopupWindow*>(m_pWxWindow))
    {
        popup->Move(screenX - kDropMarkerWidth / 2, screenY - kDropMarkerHeight);
        if (!popup->IsShown())
            popup->Show();
    }
}

void CFHDropWnd::Hide()
{
    if (m_pWxWindow != nullptr && m_pWxWindow->IsShown())
        m_pWxWindow->Hide();
}

BOOL CFHDropWnd::IsShown() const
{
    return m_pWxWindow != nullptr && m_pWxWindow->IsShown();
}
