// ZRRibbonBar: the main frame's ribbon bar. For now it is an empty bar with its window,
// style and id; categories, buttons and the description loader build on it.
#pragma once

#include "CWnd.h"
#include "ZRUIMSExport.h"

class ZRUIMS_API ZRRibbonBar : public CWnd
{
    DECLARE_DYNAMIC(ZRRibbonBar)

public:
    ZRRibbonBar();
    ~ZRRibbonBar() override;

    // Makes the bar's window on the frame; FALSE without a frame or when it exists already.
    BOOL Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID);
    UINT GetBarID() const { return m_nID; }
    // Whether the user may change the ribbon (customisation options as the pack takes them).
    void EnableCustomization(DWORD dwOptions)
    {
        m_dwCustomization = dwOptions;
        m_bCustomization = TRUE;
    }
    BOOL IsCustomizationEnabled() const { return m_bCustomization; }

private:
    UINT m_nID = 0;
    DWORD m_dwCustomization = 0;
    BOOL m_bCustomization = FALSE;
};
