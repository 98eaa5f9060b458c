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
    // Whether the ribbon shows key tips while Alt is held. The bar keeps the flag until it
    // draws key tips of its own; point tools switch them off while they run.
    void EnableKeyTips(BOOL enable = TRUE) { m_bKeyTips = enable; }
    BOOL IsKeyTipsEnabled() const { return m_bKeyTips; }

private:
    UINT m_nID = 0;
    DWORD m_dwCustomization = 0;
    BOOL m_bCustomization = FALSE;
    BOOL m_bKeyTips = FALSE;
};
