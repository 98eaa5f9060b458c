// CListBox: a list of texts with one selected item.
#pragma once

#include "ControlTypes.h"

class CString;

// A single-selection list box on a wxListBox (window class "LISTBOX"); a choice by the user
// reaches the control as the reflected LBN_SELCHANGE. Counting, the selection and the texts
// work on the drop-down list of an owner-drawn combo box too.
class PLATFORM_GUI_API CListBox : public CWnd
{
    DECLARE_DYNAMIC(CListBox)

public:
    CListBox();
    ~CListBox() override;

    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    int GetCount() const;
    // LB_ERR for no selection.
    int GetCurSel() const;
    // -1 removes the selection; LB_ERR for an index beyond the items.
    int SetCurSel(int nSelect);
    int AddString(LPCTSTR lpszItem);
    int InsertString(int nIndex, LPCTSTR lpszItem);
    int DeleteString(UINT nIndex);
    void ResetContent();
    void GetText(int nIndex, CString& rString) const;

    // The list's own handling of a mouse move, for handlers that add to it: an open drop-down
    // list (the list of an owner-drawn combo box, taken over with SubclassWindow) selects the
    // item under the point at once; then the default handling.
    void OnMouseMove(UINT nFlags, CPoint point);
};
