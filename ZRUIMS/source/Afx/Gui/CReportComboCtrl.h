// CReportComboCtrl: a combo box that a report grid's parent opens over a cell as its editor.
#pragma once

#include "CComboBox.h"
#include "ZRUIMSExport.h"

class wxFocusEvent;
class wxKeyEvent;

// The parent constructs it with the item and sub-item in its answer to RVN_BEGINITEMEDIT, creates
// it as a child of the grid and puts its window into the record. It follows the grid's editing
// protocol: Tab, Enter and Escape are kept as the ending key and give the focus back to the
// grid; losing the focus ends the edit once (RVN_ENDITEMEDIT with the shown text to the grid),
// then it closes itself and the object deletes itself once its window is gone.
class ZRUIMS_API CReportComboCtrl : public CComboBox
{
public:
    CReportComboCtrl(int iItem, int iSubItem);
    ~CReportComboCtrl() override;

    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    // A typed key other than 1 and 13 goes on to the combo box as a character when it has an
    // edit field.
    void BeginEdit(UINT nKey);
    void EndEdit();
    BOOL HasEnded() const { return m_bEnded; }
    UINT GetEndKey() const { return m_nKey; }

    BOOL DestroyWindow() override;

protected:
    void PostNcDestroy() override;

private:
    void OnKeyDown(wxKeyEvent& event);
    void OnKillFocus(wxFocusEvent& event);

    int m_iItem;
    int m_iSubItem;
    UINT m_nKey;
    BOOL m_bEnded = FALSE;
    bool m_bDropped = false;
    CWnd* m_pOwner = nullptr;
};
