// CPrintInfo: what a view learns of the print job it draws a page of.
#pragma once

#include "CRect.h"
#include "WinTypes.h"

// The job's state as the views read it: preview or print, the page range and the page being
// drawn, and the printable rectangle of the page in device pixels.
class CPrintInfo
{
public:
    BOOL m_bPreview = FALSE;
    BOOL m_bContinuePrinting = TRUE;
    UINT m_nCurPage = 1;
    // The printable area of the page in pixels.
    CRect m_rectDraw;

    void SetMinPage(UINT nMinPage) { m_nMinPage = nMinPage; }
    void SetMaxPage(UINT nMaxPage) { m_nMaxPage = nMaxPage; }
    UINT GetMinPage() const { return m_nMinPage; }
    // 0xFFFF while the page count is not known.
    UINT GetMaxPage() const { return m_nMaxPage; }

private:
    UINT m_nMinPage = 1;
    UINT m_nMaxPage = 0xFFFF;
};
