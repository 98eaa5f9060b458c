// CBCGPRibbonButton: a push button element of the ribbon status bar.
#pragma once

#include "CBCGPRibbonStatusBar.h"

// A button with its text (the element's text); a click sends its command id (WM_COMMAND) to
// the frame the bar belongs to, which routes it like a menu command.
class PLATFORM_PACK_API CBCGPRibbonButton : public CBCGPRibbonStatusBarPane
{
public:
    // The image indices are those of the pack; the bar shows text buttons only.
    CBCGPRibbonButton(UINT nID, LPCTSTR lpszText, int nSmallImageIndex = -1,
                      int nLargeImageIndex = -1);

    // What a click does: the command goes to the bar's frame. Nothing while the element is on
    // no bar or the bar on no frame.
    void OnClick();

protected:
    wxWindow* CreateControl(wxWindow* pParent) override;
    void UpdateControl() override;
};
