// The main frame's ribbon bar.
#include "ZRRibbonBar.h"

IMPLEMENT_DYNAMIC(ZRRibbonBar, CWnd)

ZRRibbonBar::ZRRibbonBar() = default;

ZRRibbonBar::~ZRRibbonBar() = default;

BOOL ZRRibbonBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    if (pParentWnd == nullptr || GetSafeHwnd() != nullptr)
        return FALSE;
    m_dwStyle = dwStyle;
    m_nID = nID;
    return CreateHandle();
}
