// CComboBox: a combo box (an edit or a fixed field with a drop-down list).
#pragma once

#include "ControlTypes.h"

class CString;

// A combo box on a wxComboBox (a wxChoice from a layout works the same; window class
// "COMBOBOX"). A choice by the user reaches the control as the reflected CBN_SELCHANGE and
// CBN_SELENDOK; a change of the edit field by the user as CBN_EDITUPDATE, then CBN_EDITCHANGE
// (changes made by the program send nothing); the focus coming and going as CBN_SETFOCUS and
// CBN_KILLFOCUS.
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
    // The first item after nIndexStart (-1: from the first) whose text begins with lpszString,
    // without regard to case, searching round to the start; CB_ERR when none.
    int FindString(int nStartAfter, LPCTSTR lpszString) const;
    // Selects the item FindString finds and shows its text; CB_ERR (selection unchanged) when
    // none.
    int SelectString(int nStartAfter, LPCTSTR lpszString);
    // The edit field's selection: start in the low word, end in the high word (characters);
    // 0 without an edit field.
    DWORD GetEditSel() const;
    // Selects characters nStartChar to nEndChar of the edit field (-1 as the end: to the end);
    // FALSE without an edit field.
    BOOL SetEditSel(int nStartChar, int nEndChar);

    // A value kept with each item (0 for a new item); it moves with the item when others are
    // inserted or deleted. CB_ERR for an index beyond the items (GetItemData) or a failure.
    int SetItemData(int nIndex, DWORD_PTR dwItemData);
    DWORD_PTR GetItemData(int nIndex) const;
};
