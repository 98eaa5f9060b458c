// CButton: a push button, check box or radio button control.
#pragma once

#include "ControlTypes.h"

// A button on a wxButton, a wxCheckBox (BS_CHECKBOX, BS_AUTOCHECKBOX, BS_3STATE,
// BS_AUTO3STATE) or a wxRadioButton (BS_RADIOBUTTON, BS_AUTORADIOBUTTON); window class
// "BUTTON", the kind in the low four style bits. A click reaches the parent as WM_COMMAND with
// BN_CLICKED.
//
// An owner-drawn button (BS_OWNERDRAW) is a plain toolkit window that draws nothing itself:
// each paint comes to OnChildNotify as a reflected WM_DRAWITEM with a DRAWITEMSTRUCT (control
// type ODT_BUTTON, ODS_SELECTED while pushed, ODS_FOCUS, ODS_DISABLED, a CDC as hDC) that it
// hands to DrawItem.
class PLATFORM_GUI_API CButton : public CWnd
{
    DECLARE_DYNAMIC(CButton)

public:
    CButton();
    ~CButton() override;

    BOOL Create(LPCTSTR lpszCaption, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // BST_UNCHECKED, BST_CHECKED or BST_INDETERMINATE; 0 for a push button.
    int GetCheck() const;
    void SetCheck(int nCheck);
    // The check state with BST_PUSHED while the button is shown pushed and BST_FOCUS while it
    // has the focus.
    UINT GetState() const;
    // Shows the button pushed or released.
    void SetState(BOOL bHighlight);
    UINT GetButtonStyle() const { return m_dwStyle & 0xFFFFu; }
    // Setting the kind BS_OWNERDRAW on a button from a layout puts an owner-drawn window in
    // the place of its toolkit button (same parent, id, place, size and label). A check box
    // turned from three states to two (or back) changes its toolkit box with it; an
    // indeterminate state becomes unchecked. The button then gets WM_STYLECHANGED (GWL_STYLE)
    // with the old and new style when the style changed.
    void SetButtonStyle(UINT nStyle, BOOL bRedraw = TRUE);

    // Draws an owner-drawn button; the base draws nothing.
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);
    // A message the parent reflects to the button: WM_DRAWITEM (lParam the DRAWITEMSTRUCT)
    // goes to DrawItem and answers TRUE; anything else FALSE.
    virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);

private:
    bool m_bPushed = false;
};
