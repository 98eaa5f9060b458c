// CScrollBar: a scroll-bar control.
#pragma once

#include "ControlTypes.h"

// A horizontal scroll bar on a wxScrollBar (window class "SCROLLBAR") over a range of whole
// numbers (the toolkit's bar counts from 0; the object keeps the range's start). Moves by the
// user reach the control as the reflected WM_HSCROLL.
class PLATFORM_GUI_API CScrollBar : public CWnd
{
    DECLARE_DYNAMIC(CScrollBar)

public:
    CScrollBar();
    ~CScrollBar() override;

    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    void SetScrollRange(int nMinPos, int nMaxPos, BOOL bRedraw = TRUE);
    void GetScrollRange(int* lpMinPos, int* lpMaxPos) const;
    // The position before; the position is kept within the range.
    int SetScrollPos(int nPos, BOOL bRedraw = TRUE);
    int GetScrollPos() const;

private:
    int m_nMin = 0;
};
