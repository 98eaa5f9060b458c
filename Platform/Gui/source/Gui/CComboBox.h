// CComboBox: a combo box (an edit or a fixed field with a drop-down list).
#pragma once

#include "ControlTypes.h"

class CString;

// A combo box on a wxComboBox (a wxChoice from a layout works the same; window class
// "COMBOBOX"). A choice by the user reaches the control as the reflected CBN_SELCHANGE and
// CBN_SELENDOK.
class PLATFORM_GUI_API CComboBox : public CWnd
{
    DECLARE_DYNAMIC(CComboBox)

public:
    CComboBox();
    ~CComboBox() override;

    // CBS_DROPDOWNLIST makes a field that cannot be typed into.
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    int GetCount() const;
    // The selected item; CB_ERR for none.
    int GetCurSel() const;
    // Selects the item and shows its text (-1: none, the edit emptied); CB_ERR for an index
    // beyond the items (the selection is removed then).
    int SetCurSel(int nSelect);
    // The index of the new item, CB_ERR without a window.
    int AddString(LPCTSTR lpszString);
    int InsertString(int nIndex, LPCTSTR lpszString);
    // The number of items left, CB_ERR for a bad index.
    int DeleteString(UINT nIndex);
    void ResetContent();
    void GetLBText(int nIndex, CString& rString) const;
    int GetLBTextLen(int nIndex) const;
    // The first item whose text is lpszString (without regard to case) after nIndexStart;
    // CB_ERR when none.
    int FindStringExact(int nIndexStart, LPCTSTR lpszString) const;

    // A value kept with each item (0 for a new item); it moves with the item when others are
    // inserted or deleted. CB_ERR for an index beyond the items (GetItemData) or a failure.
    int SetItemData(int nIndex, DWORD_PTR dwItemData);
    DWORD_PTR GetItemData(int nIndex) const;
};
