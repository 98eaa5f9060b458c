// Scroll bars on wxScrollBar.
#include "CScrollBar.h"

#include "WxWindowLink.h"

#include <wx/scrolbar.h>

#include <algorithm>

IMPLEMENT_DYNAMIC(CScrollBar, CWnd)

namespace
{
wxScrollBar* ScrollBarOf(const CWnd* wnd)
{
    return dynamic_cast<wxScrollBar*>(wnd->m_pWxWindow);
}
} // namespace

CScrollBar::CScrollBar() = default;

CScrollBar::~CScrollBar()
{
    zr::DetachWxWindow(this);
}

BOOL CScrollBar::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    if (pParentWnd == nullptr || pParentWnd->m_pWxWindow == nullptr || m_pWxWindow != nullptr)
        return FALSE;
    m_dwStyle = dwStyle;
    auto* bar = new wxScrollBar(pParentWnd->m_pWxWindow, int(nID), wxPoint(rect.left, rect.top),
                                wxSize(rect.right - rect.left, rect.bottom - rect.top));
    bar->SetScrollbar(0, 1, 101, 10);
    bar->Show((dwStyle & WS_VISIBLE) != 0);
    zr::AttachWxWindow(this, bar);
    return TRUE;
}

void CScrollBar::SetScrollRange(int nMinPos, int nMaxPos, BOOL bRedraw)
{
    wxScrollBar* bar = ScrollBarOf(this);
    if (bar == nullptr)
        return;
    const int position = GetScrollPos();
    m_nMin = std::min(nMinPos, nMaxPos);
    const int range = std::max(nMinPos, nMaxPos) - m_nMin + 1;
    const int clamped = std::clamp(position, m_nMin, m_nMin + range - 1);
    bar->SetScrollbar(clamped - m_nMin, 1, range, std::max(1, range / 10), bRedraw != FALSE);
}

void CScrollBar::GetScrollRange(int* lpMinPos, int* lpMaxPos) const
{
    wxScrollBar* bar = ScrollBarOf(this);
    if (lpMinPos != nullptr)
        *lpMinPos = m_nMin;
    if (lpMaxPos != nullptr)
        *lpMaxPos = bar != nullptr ? m_nMin + bar->GetRange() - 1 : m_nMin;
}

int CScrollBar::SetScrollPos(int nPos, BOOL bRedraw)
{
    wxScrollBar* bar = ScrollBarOf(this);
    if (bar == nullptr)
        return 0;
    const int before = GetScrollPos();
    const int clamped = std::clamp(nPos - m_nMin, 0, std::max(0, bar->GetRange() - 1));
    bar->SetThumbPosition(clamped);
    if (bRedraw)
        bar->Refresh();
    return before;
}

int CScrollBar::GetScrollPos() const
{
    wxScrollBar* bar = ScrollBarOf(this);
    return bar != nullptr ? m_nMin + bar->GetThumbPosition() : 0;
}
