// CBCGPRibbonComboBox: a combo box element of the ribbon.
#pragma once

#include "CBCGPRibbonEdit.h"

#include <string>
#include <vector>

// Items are texts with a value each. On the ribbon's window it is a wxComboBox (read-only
// without an edit box); a choice by the user selects the item and runs the element's command.
class PLATFORM_PACK_API CBCGPRibbonComboBox : public CBCGPRibbonEdit
{
    DECLARE_DYNCREATE(CBCGPRibbonComboBox)

public:
    CBCGPRibbonComboBox();
    CBCGPRibbonComboBox(UINT nID, BOOL bHasEditBox = TRUE, int nWidth = -1,
                        LPCTSTR lpszLabel = nullptr, int nImage = -1);
    ~CBCGPRibbonComboBox() override;

    // The index of the new item at the end.
    int AddItem(LPCTSTR lpszItem, DWORD_PTR dwData = 0);
    int GetCount() const { return int(m_items.size()); }
    // Null beyond the items.
    LPCTSTR GetItem(int iIndex) const;
    // 0 beyond the items.
    DWORD_PTR GetItemData(int iIndex) const;
    // The first item with that text (case counts); -1 when none.
    int FindItem(LPCTSTR lpszText) const;
    void RemoveAllItems();
    // Selects the item and shows its text; an index beyond the items selects none (FALSE).
    BOOL SelectItem(int iIndex);
    // -1 for no selection.
    int GetCurSel() const { return m_nSelected; }
    BOOL HasEditBox() const { return m_bHasEditBox; }

    void CopyFrom(const CBCGPBaseRibbonElement& src) override;
    void UpdateControl() override;
    // The user chose the item: it is selected and the command runs.
    void OnSelectItem(int iIndex);

protected:
    wxWindow* CreateControl(wxWindow* pParent) override;

private:
    struct Item
    {
        std::string text;
        DWORD_PTR data = 0;
    };
    std::vector<Item> m_items;
    int m_nSelected = -1;
    BOOL m_bHasEditBox = TRUE;
    // The items the control shows (it is filled anew when they change).
    bool m_bItemsChanged = true;
};
