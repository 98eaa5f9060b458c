// The report grid's tooltip popup: its text, size and place, and clicks passed on to the grid.
#include "CReportTipCtrl.h"

#include "CReportCtrl.h"
#include "WxWindowLink.h"

#include <wx/dcbuffer.h>
#include <wx/grid.h>
#include <wx/popupwin.h>
#include <wx/settings.h>

namespace
{
// Space around the text inside the tip.
constexpr int kTipMargin = 2;
} // namespace

CReportTipCtrl::CReportTipCtrl() = default;

CReportTipCtrl::~CReportTipCtrl()
{
    if (m_pWxWindow != nullptr)
        zr::DestroyWxWindow(this);
}

BOOL CReportTipCtrl::Create(CReportCtrl* pReport)
{
    if (pReport == nullptr || pReport->GetGrid() == nullptr || m_pWxWindow != nullptr)
        return FALSE;
    m_pReport = pReport;
    auto* popup = new wxPopupWindow(pReport->GetGrid(), wxBORDER_SIMPLE);
    popup->SetName("MFCReportTipCtrl");
    popup->SetBackgroundStyle(wxBG_STYLE_PAINT);
    popup->Bind(wxEVT_PAINT,
                [this, popup](wxPaintEvent&)
                {
                    wxAutoBufferedPaintDC dc(popup);
                    dc.SetBackground(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_INFOBK)));
                    dc.Clear();
                    dc.SetFont(popup->GetFont());
                    dc.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_INFOTEXT));
                    const wxString text = wxString::FromUTF8(m_strText.GetString());
                    const int height = dc.GetTextExtent(text).GetHeight();
                    dc.DrawText(text, kTipMargin,
                                (popup->GetClientSize().GetHeight() - height) / 2);
                });
    // A click on the tip is the grid's: the tip goes and the click lands on the cell below.
    auto passOn = [this, popup](wxMouseEvent& event)
    {
        const wxPoint screen = popup->ClientToScreen(event.GetPosition());
        Hide();
        wxWindow* cells = m_pReport != nullptr ? m_pReport->GetGridWindow() : nullptr;
        if (cells == nullptr)
            return;
        wxMouseEvent forwarded(event);
        forwarded.SetEventObject(cells);
        forwarded.SetPosition(cells->ScreenToClient(screen));
        cells->GetEventHandler()->ProcessEvent(forwarded);
    };
    popup->Bind(wxEVT_LEFT_DOWN, passOn);
    popup->Bind(wxEVT_LEFT_DCLICK, passOn);
    popup->Bind(wxEVT_RIGHT_DOWN, passOn);
    popup->Bind(wxEVT_MOUSEWHEEL, passOn);
    // The mouse over the tip is over the grid: the grid decides whether the tip stays.
    popup->Bind(wxEVT_MOTION,
                [this, popup](wxMouseEvent& event)
                {
                    wxWindow* cells = m_pReport != nullptr ? m_pReport->GetGridWindow() : nullptr;
                    if (cells == nullptr)
                        return;
                    wxMouseEvent forwarded(event);
                    forwarded.SetEventObject(cells);
                    forwarded.SetPosition(
                        cells->ScreenToClient(popup->ClientToScreen(event.GetPosition())));
                    cells->GetEventHandler()->ProcessEvent(forwarded);
                });
    zr::AttachWxWindow(this, popup);
    return TRUE;
}

void CReportTipCtrl::ShowTip(const CString& text, POINT screenTopLeft, int iRowHeight, BOOL bBold)
{
    auto* popup = dynamic_cast<wxPopupWindow*>(m_pWxWindow);
    if (popup == nullptr || m_pReport == nullptr || m_pReport->GetGrid() == nullptr)
        return;
    m_strText = text;
    m_bBold = bBold;
    wxFont font = m_pReport->GetGrid()->GetDefaultCellFont();
    if (bBold)
        font.MakeBold();
    popup->SetFont(font);
    const wxSize extent = popup->GetTextExtent(wxString::FromUTF8(text.GetString()));
    popup->SetClientSize(extent.GetWidth() + 2 * kTipMargin,
                         std::max(iRowHeight, extent.GetHeight()));
    popup->Move(screenTopLeft.x - kTipMargin - 1, screenTopLeft.y);
    popup->Refresh();
    if (!popup->IsShown())
        popup->Show();
}

void CReportTipCtrl::Hide()
{
    if (m_pWxWindow != nullptr && m_pWxWindow->IsShown())
        m_pWxWindow->Hide();
}

BOOL CReportTipCtrl::IsShown() const
{
    return m_pWxWindow != nullptr && m_pWxWindow->IsShown();
}
