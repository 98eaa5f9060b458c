// CBCGPRibbonStatusBar: the UI pack's status bar of a frame, with its information field.
#pragma once

#include "GuiTypes.h"
#include "PlatformPackExport.h"

#include <string>

// The status bar of a frame, on a wxStatusBar. Made on a frame it becomes the frame's message
// bar. SetInformation shows a text in place of the bar's normal contents (the first field)
// until it is called with an empty text or null.
class PLATFORM_PACK_API CBCGPRibbonStatusBar : public CWnd
{
    DECLARE_DYNAMIC(CBCGPRibbonStatusBar)

public:
    CBCGPRibbonStatusBar();
    ~CBCGPRibbonStatusBar() override;

    // Makes the bar on the frame (a wxStatusBar when the frame has a wx window).
    BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE, UINT nID = 0xE801);
    BOOL DestroyWindow() override;

    void SetInformation(LPCTSTR lpszInfo);
    // The information text shown now; empty when the bar shows its normal contents.
    LPCTSTR GetInformation() const { return m_information.c_str(); }

private:
    std::string m_information;
    CWnd* m_pFrame = nullptr;
};
