// The column chooser on a wx owner-drawn list: its entries, their drawing and the drag onto
// the grid's header.
#include "CReportSubItemListCtrl.h"

#include "CFlatHeaderCtrl.h"
#include "CReportCtrl.h"
#include "WxWindowLink.h"

#include <wx/dc.h>
#include <wx/settings.h>
#include <wx/vlbox.h>

namespace
{
// The owner-drawn list behind the chooser.
class SubItemList : public wxVListBox
{
public:
    SubItemList(CReportSubItemListCtrl* owner, wxWindow* parent, wxWindowID id, const wxPoint& pos,
                const wxSize& size)
        : wxVListBox(parent, id, pos, size, wxBORDER_SUNKEN), m_owner(owner)
    {
    }

    void OnDrawItem(wxDC& dc, const wxRect& rect, size_t n) const override
    {
        const int subItem = m_owner->GetSubItem(int(n));
        const bool greyed = m_owner->Disable(subItem) != FALSE;
        dc.SetFont(GetFont());
        dc.SetTextForeground(wxSystemSettings::GetColour(
            greyed ? wxSYS_COLOUR_GRAYTEXT
                   : (IsSelected(n) ? wxSYS_COLOUR_HIGHLIGHTTEXT : wxSYS_COLOUR_WINDOWTEXT)));
        const wxString text = wxString::FromUTF8(m_owner->GetText(int(n)).GetString());
        dc.DrawText(text, rect.GetLeft() + 2,
                    rect.GetTop() + (rect.GetHeight() - dc.GetTextExtent(text).GetHeight()) / 2);
    }

    wxCoord OnMeasureItem(size_t) const override
    {
        // A plain list's row, two pixels higher.
        return GetCharHeight() + 4 + 2;
    }

private:
    CReportSubItemListCtrl* m_owner;
};
} // namespace

CReportSubItemListCtrl::CReportSubItemListCtrl() = default;

CReportSubItemListCtrl::~CReportSubItemListCtrl()
{
    m_pDragWnd.reset();
    if (m_pWxWindow != nullptr)
        zr::DestroyWxWindow(this);
}

BOOL CReportSubItemListCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    if (pParentWnd == nullptr || pParentWnd->m_pWxWindow == nullptr || m_pWxWindow != nullptr)
        return FALSE;
    m_dwStyle = dwStyle;
    auto* list =
        new SubItemList(this, pParentWnd->m_pWxWindow, int(nID), wxPoint(rect.left, rect.top),
                        wxSize(rect.right - rect.left, rect.bottom - rect.top));
    list->Show((dwStyle & WS_VISIBLE) != 0);
    list->Bind(wxEVT_LEFT_DOWN,
               [this, list](wxMouseEvent& event)
               {
                   event.Skip();
                   const int index = list->VirtualHitTest(event.GetY());
                   if (index != wxNOT_FOUND &&
                       BeginDrag(index, POINT{list->ClientToScreen(event.GetPosition()).x,
                                              list->ClientToScreen(event.GetPosition()).y}))
                       list->CaptureMouse();
               });
    list->Bind(wxEVT_MOTION,
               [this, list](wxMouseEvent& event)
               {
                   event.Skip();
                   if (m_iDragIndex >= 0 && event.LeftIsDown())
                   {
                       const wxPoint screen = list->ClientToScreen(event.GetPosition());
                       Dragging(POINT{screen.x, screen.y});
                   }
               });
    list->Bind(wxEVT_LEFT_UP,
               [this, list](wxMouseEvent& event)
               {
                   event.Skip();
                   if (list->HasCapture())
                       list->ReleaseMouse();
                   if (m_iDragIndex >= 0)
                   {
                       const wxPoint screen = list->ClientToScreen(event.GetPosition());
                       Drop(POINT{screen.x, screen.y});
                   }
               });
    list->Bind(wxEVT_MOUSE_CAPTURE_LOST, [this](wxMouseCaptureLostEvent&) { CancelDrag(); });
    zr::AttachWxWindow(this, list);
    Fill();
    return TRUE;
}

BOOL CReportSubItemListCtrl::DestroyWindow()
{
    m_pDragWnd.reset();
    return zr::DestroyWxWindow(this);
}

void CReportSubItemListCtrl::Fill()
{
    m_subItems.clear();
    if (m_pReport != nullptr)
    {
        for (int subItem = 0; subItem < m_pReport->GetSubItemCount(); ++subItem)
        {
            if (!m_pReport->IsActiveSubItem(subItem) && Include(subItem))
                m_subItems.push_back(subItem);
        }
    }
    if (auto* list = dynamic_cast<wxVListBox*>(m_pWxWindow))
    {
        list->SetItemCount(m_subItems.size());
        list->Refresh();
    }
}

BOOL CReportSubItemListCtrl::Include(int)
{
    return TRUE;
}

BOOL CReportSubItemListCtrl::Disable(int)
{
    return FALSE;
}

int CReportSubItemListCtrl::GetSubItem(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetCount() ? m_subItems[size_t(nIndex)] : -1;
}

CString CReportSubItemListCtrl::GetText(int nIndex) const
{
    _RVSUBITEM rvs{};
    if (m_pReport == nullptr || !m_pReport->GetSubItem(GetSubItem(nIndex), &rvs) ||
        rvs.lpszText == nullptr)
        return CString();
    return CString(rvs.lpszText);
}

BOOL CReportSubItemListCtrl::BeginDrag(int nIndex, POINT screenPoint)
{
    const int subItem = GetSubItem(nIndex);
    if (m_pReport == nullptr || subItem < 0 || Disable(subItem))
        return FALSE;
    m_iDragIndex = nIndex;
    m_pDragWnd = std::make_unique<CFHDragWnd>();
    CReportHeaderCtrl* header = m_pReport->GetHeaderCtrl();
    const int width = m_pReport->GetSubItemWidth(subItem);
    const int height =
        header->m_pWxWindow != nullptr ? header->m_pWxWindow->GetSize().GetHeight() : 20;
    m_pDragWnd->Create(header, GetText(nIndex),
                       SIZE{width > 0 ? width : 80, height > 0 ? height : 20});
    (void)screenPoint;
    return TRUE;
}

void CReportSubItemListCtrl::Dragging(POINT screenPoint)
{
    if (m_iDragIndex < 0 || m_pReport == nullptr)
        return;
    if (m_pDragWnd != nullptr)
        m_pDragWnd->MoveTo(POINT{screenPoint.x + 8, screenPoint.y + 8});
    m_pReport->GetHeaderCtrl()->SetHotDivider(screenPoint);
}

int CReportSubItemListCtrl::Drop(POINT screenPoint)
{
    const int subItem = GetSubItem(m_iDragIndex);
    int column = -1;
    if (m_pReport != nullptr && subItem >= 0)
    {
        CReportHeaderCtrl* header = m_pReport->GetHeaderCtrl();
        const int position = header->SetHotDivider(screenPoint);
        header->HideDropMarker();
        if (position >= 0)
            column = m_pReport->ActivateSubItem(subItem, position);
    }
    CancelDrag();
    return column;
}

void CReportSubItemListCtrl::CancelDrag()
{
    m_iDragIndex = -1;
    m_pDragWnd.reset();
    if (m_pReport != nullptr)
        m_pReport->GetHeaderCtrl()->HideDropMarker();
}
