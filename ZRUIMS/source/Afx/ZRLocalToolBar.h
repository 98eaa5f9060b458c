// ZRLocalToolBar: a tool bar of a pane or dialog that takes its button states from its owner.
#pragma once

#include "CBCGPToolBar.h"
#include "ZRUIMSExport.h"

// A bar inside a pane or dialog: the states of its buttons come from the routing of its owner
// window (its parent window when it has no owner), not from the frame it is given, and it is
// not offered in the pack's list of tool bars.
class ZRUIMS_API ZRLocalToolBar : public CBCGPToolBar
{
public:
    ZRLocalToolBar();
    ~ZRLocalToolBar() override;

    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;
    BOOL AllowShowOnList() const override { return FALSE; }
};
