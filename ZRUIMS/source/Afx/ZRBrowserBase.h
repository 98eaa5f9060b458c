// ZRBrowserBase: the base of the browser panes of the main frame.
#pragma once

#include "CWnd.h"
#include "ZRUIMSExport.h"

// A browser pane. The panes are docked here: a pane never floats, so hiding without force
// leaves it shown, as a docked pane stays when a drag out of it starts.
class ZRUIMS_API ZRBrowserBase : public CWnd
{
public:
    ZRBrowserBase() = default;
    ~ZRBrowserBase() override = default;

    // Shows the pane (activate gives it the focus), or hides it: with force always, without
    // only when it floats.
    virtual void Show(bool show, bool force, bool activate);
    virtual bool IsFloating() const { return false; }
    // Where the pane puts the focus when it is shown activated; nothing in the base.
    virtual void SetFocusTree() {}
};
