// ZRToolbarHoveringComboBoxButton: a combo-box button whose open list reports the item under
// the mouse.
#pragma once

#include "ZRString.h"
#include "ZRToolbarComboBoxButton.h"
#include "ZRUIMSExport.h"

// Makes a ZRToolbarHoveringComboBox that notifies the bar (which routes the command on to its
// owner) with the hover command whenever the item under the mouse changes; the receiver asks
// the button which item that is, to preview it before it is chosen.
class ZRUIMS_API ZRToolbarHoveringComboBoxButton : public ZRToolbarComboBoxButton
{
    DECLARE_SERIAL(ZRToolbarHoveringComboBoxButton)

public:
    explicit ZRToolbarHoveringComboBoxButton(int ownSize = 0);
    ZRToolbarHoveringComboBoxButton(UINT uiID, int iImage, DWORD dwStyle = CBS_DROPDOWNLIST,
                                    int iWidth = 0, int ownSize = 0);
    ~ZRToolbarHoveringComboBoxButton() override;

    // A hovering combo box with the button's style and command in the parent, notifying the
    // parent; null (nothing made) when it cannot be made.
    CComboBox* CreateCombo(CWnd* pWndParent, const CRect& rect) override;

    // The item last under the mouse: its text (empty) and index (-1) when the combo box is no
    // hovering one.
    ZRString GetHoveringText() const;
    int GetHoveringIndex() const;
    void SetHoveringCommandID(UINT nID);
};
