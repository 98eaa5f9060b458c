// ZRToolbarMenuButton: a drop-down menu button whose menu always shows all of its commands.
#pragma once

#include "CBCGPToolbarMenuButton.h"
#include "ZRUIMSExport.h"

// The pack's menu button whose popup shows every item, also while the pack hides rarely used
// commands elsewhere. Its items are menu buttons of this class too, so that an item's default
// mark can be set (SetDefaultButton).
class ZRUIMS_API ZRToolbarMenuButton : public CBCGPToolbarMenuButton
{
    DECLARE_SERIAL(ZRToolbarMenuButton)

public:
    ZRToolbarMenuButton();
    ZRToolbarMenuButton(const CBCGPToolbarMenuButton& src);
    ZRToolbarMenuButton(const ZRToolbarMenuButton& src);
    ZRToolbarMenuButton(UINT uiCmdID, HMENU hMenu, int iImage, LPCTSTR lpszText = nullptr,
                        BOOL bUserButton = FALSE);
    ~ZRToolbarMenuButton() override;

    // Marks the button (an item of a drop-down) as its menu's default item, or not.
    void SetDefaultButton(int bDefault) { m_bDefault = bDefault != 0 ? TRUE : FALSE; }
    // Shows every item: the pack's show-all-commands mode is on while the popup is open and
    // as it was before afterwards.
    BOOL OnClick(CWnd* pWnd, BOOL bDelay = TRUE) override;
};
