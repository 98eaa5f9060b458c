// ZRProcDialogBar, the pane of a tool's input fields and buttons.
#pragma once

#include "CBCGPDialogBar.h"
#include "ZRUIMSExport.h"

// A tool's dialog bar: a pane made from the tool's dialog template. A click on one of its
// buttons reaches the clicked control's Return when the control is a dialog-bar control
// (ZRProcControlBase); other children are ignored. It has no docking context menu.
class ZRUIMS_API ZRProcDialogBar : public CBCGPDialogBar
{
public:
    ZRProcDialogBar();
    ~ZRProcDialogBar() override;

    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;
    BOOL OnShowControlBarMenu(CPoint point) override;
    void OnCommandRange(UINT id);

protected:
    DECLARE_MESSAGE_MAP()
};
