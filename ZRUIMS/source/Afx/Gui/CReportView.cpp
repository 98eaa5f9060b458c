// The report view: its grid made in the view and kept at the view's size.
#include "CReportView.h"

#include <wx/window.h>

namespace
{
// The control id of the view's grid.
constexpr UINT kReportId = 1;
} // namespace

CReportView::CReportView() = default;

CReportView::~CReportView() = default;

BOOL CReportView::Create(CFrameWnd* pFrame, CDocument* pDocument, DWORD dwGridStyle)
{
    if (!CView::Create(pFrame, pDocument) || m_pWxWindow == nullptr)
        return FALSE;
    const wxSize size = m_pWxWindow->GetClientSize();
    if (!m_wndReport.Create(WS_CHILD | WS_VISIBLE | (dwGridStyle & RVS_MASK),
                            RECT{0, 0, size.GetWidth(), size.GetHeight()}, this, kReportId))
        return FALSE;
    m_pWxWindow->Bind(wxEVT_SIZE,
                      [this](wxSizeEvent& event)
                      {
                          event.Skip();
                          if (m_wndReport.m_pWxWindow != nullptr && m_pWxWindow != nullptr)
                              m_wndReport.m_pWxWindow->SetSize(m_pWxWindow->GetClientSize());
                      });
    return TRUE;
}

void CReportView::OnDraw(CDC*) {}

BOOL CReportView::DestroyWindow()
{
    if (m_wndReport.m_pWxWindow != nullptr)
        m_wndReport.DestroyWindow();
    return CView::DestroyWindow();
}
