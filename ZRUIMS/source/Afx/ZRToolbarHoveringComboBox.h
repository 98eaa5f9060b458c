// ZRToolbarHoveringComboBox: the combo box of a hovering combo-box button.
#pragma once

#include "CBCGPComboBox.h"
#include "CEdit.h"
#include "ZRToolbarHoveringListBox.h"
#include "ZRUIMSExport.h"

class CDC;

// A tool-bar combo box whose drop-down list, once it opens, is taken over by a hovering list
// box that reports the item under the mouse to the notify window with the hover command.
class ZRUIMS_API ZRToolbarHoveringComboBox : public CBCGPComboBox
{
    DECLARE_DYNCREATE(ZRToolbarHoveringComboBox)

public:
    ZRToolbarHoveringComboBox();
    ~ZRToolbarHoveringComboBox() override;

    // The pack's tool-bar combo window (CBCGPToolbarComboBoxButton::CreateComboWindow).
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    void SetHoveringCommandID(UINT nID);
    UINT GetHoveringCommandID() const { return m_nHoverCommandID; }
    const ZRToolbarHoveringListBox& GetHoveringList() const { return m_wndListBox; }

    // The colour request of a part: the edit part (CTLCOLOR_EDIT) and the drop-down list
    // (CTLCOLOR_LISTBOX) are taken over once; the list gets the notify window and the hover
    // command. No brush of its own.
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    // Lets both parts go again.
    void OnDestroy();

    CWnd* m_pNotifyWnd = nullptr;

protected:
    DECLARE_MESSAGE_MAP()

    CEdit m_wndEdit;
    ZRToolbarHoveringListBox m_wndListBox;
    UINT m_nHoverCommandID = 0;
};
