// ZRToolbarHoveringListBox: the drop-down list of a hovering combo box, which reports the item
// under the mouse.
#pragma once

#include "CListBox.h"
#include "ZRString.h"
#include "ZRUIMSExport.h"

// Takes over the open list of a ZRToolbarHoveringComboBox. Each time the item under the mouse
// changes it remembers the item's index and text and, with a notify window and a hover command
// set, sends WM_COMMAND with the hover command to the notify window. What it remembers stays
// from one opening of the list to the next.
class ZRUIMS_API ZRToolbarHoveringListBox : public CListBox
{
    DECLARE_DYNCREATE(ZRToolbarHoveringListBox)

public:
    ZRToolbarHoveringListBox();
    ~ZRToolbarHoveringListBox() override;

    // The list's own handling first (the selection follows the mouse), then the report.
    void OnMouseMove(UINT nFlags, CPoint point);

    CWnd* m_pNotifyWnd = nullptr;
    int m_nLastHoverIndex = 0;
    ZRString m_strLastHoverText;
    UINT m_nHoverCommandID = 0;

protected:
    DECLARE_MESSAGE_MAP()
};
