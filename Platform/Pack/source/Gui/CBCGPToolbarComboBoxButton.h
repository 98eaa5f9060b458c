// CBCGPToolbarComboBoxButton: a tool-bar button that shows a combo box.
#pragma once

#include "CBCGPToolbarButton.h"
#include "ControlTypes.h"

#include <vector>

class CComboBox;

// A button whose face is a combo box, made when the button goes into a bar with a window. The
// button keeps its own list of items with their data and the selection, which it gives to
// the combo box it makes and which a choice in the combo box updates; choosing an item sends
// the button's command to the bar's owner. The combo box is an owner-drawn one (a combo
// control with a drop-down list of the pack's own), whose list tells the combo object when it
// opens (WM_CTLCOLOR with CTLCOLOR_LISTBOX and the list's window), so that the object may take
// the list over.
class PLATFORM_PACK_API CBCGPToolbarComboBoxButton : public CBCGPToolbarButton
{
    DECLARE_SERIAL(CBCGPToolbarComboBoxButton)

public:
    CBCGPToolbarComboBoxButton();
    // A width of 0 gives kDefaultWidth.
    CBCGPToolbarComboBoxButton(UINT uiID, int iImage, DWORD dwStyle = CBS_DROPDOWNLIST,
                               int iWidth = 0);
    ~CBCGPToolbarComboBoxButton() override;

    // Also copies style, width, items, data and selection of a combo-box button.
    void CopyFrom(const CBCGPToolbarButton& src) override;
    // The width by the height of a button.
    SIZE OnCalculateSize(CDC* pDC, const SIZE& sizeDefault, BOOL bHorz) override;
    // Shows the combo box with the button, unless the pack draws combo boxes flat.
    void OnShow(BOOL bShow) override;
    // Makes the combo box in the bar (CreateCombo) and gives it the items; leaving the bar
    // destroys it.
    void OnChangeParentWnd(CWnd* pWndParent) override;
    CWnd* GetControlWnd() const override;
    void EnableWindow(BOOL bEnable = TRUE) override;

    // Makes the combo box of the button in the bar; null when it cannot be made. The base makes
    // a CComboBox with CreateComboWindow.
    virtual CComboBox* CreateCombo(CWnd* pWndParent, const CRect& rect);
    CComboBox* GetComboBox() const { return m_pWndCombo; }
    // The toolkit combo box of the pack in the parent (see the class comment), joined to combo.
    // FALSE when the parent has no window or combo has one already.
    static BOOL CreateComboWindow(CComboBox* combo, DWORD dwStyle, const RECT& rect,
                                  CWnd* pParentWnd, UINT nID);

    // The items: added at the end (their index is returned), read, and all removed.
    int AddItem(LPCTSTR lpszItem, DWORD_PTR dwData = 0);
    int GetCount() const { return int(m_lstItems.size()); }
    // Null beyond the items.
    LPCTSTR GetItem(int iIndex) const;
    // 0 beyond the items.
    DWORD_PTR GetItemData(int iIndex) const;
    void RemoveAllItems();
    // The selected item; -1 for none.
    int GetCurSel() const { return m_iSelIndex; }
    // Selects the item (-1: none) in the button and its combo box; with bNotify the button's
    // command goes to the bar's owner as for a choice by the user. FALSE beyond the items.
    BOOL SelectItem(int iIndex, BOOL bNotify = TRUE);
    // The text of the selected item (empty for none).
    LPCTSTR GetText() const { return m_strEdit.GetString(); }
    DWORD GetComboStyle() const { return m_dwStyle; }
    int GetWidth() const { return m_iWidth; }

    // The user chose an item in the combo box: the button takes it over and sends its command.
    void OnComboSelection();

    // The pack's flat drawing of combo boxes in bars: the bar draws the face and shows the
    // combo window only while it is used. Bars here do not draw faces, so it is off by default.
    static void SetFlatMode(BOOL bFlat = TRUE);
    static BOOL IsFlatMode();

    static constexpr int kDefaultWidth = 150;

protected:
    // Gives the combo box the button's items and selection.
    void FillCombo();

    CComboBox* m_pWndCombo = nullptr;
    std::vector<CString> m_lstItems;
    std::vector<DWORD_PTR> m_lstItemData;
    int m_iSelIndex = -1;
    CString m_strEdit;
    DWORD m_dwStyle = CBS_DROPDOWNLIST;
    int m_iWidth = kDefaultWidth;
};
