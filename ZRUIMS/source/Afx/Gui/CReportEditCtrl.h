// CReportEditCtrl: the report grid's own in-place edit, with the optional "..." browse button.
#pragma once

#include "CEdit.h"
#include "CString.h"
#include "ZRUIMSExport.h"

class CReportCtrl;
class wxButton;
class wxFocusEvent;
class wxKeyEvent;
class wxWindow;

// The edit follows the grid's editing protocol: Tab, Enter and Escape are kept as the ending key
// (Enter by default) and give the focus back to the grid; losing the focus ends the edit once:
// its text goes to the grid with RVN_ENDITEMEDIT (from its own window) and it closes itself; the
// object deletes itself once its window is gone. With the browse flag and an edit more than 10
// pixels wider than high, a square "..." button stands at its right; when the button gets the
// focus, the grid's parent is asked with RVN_BUTTONCLICK (a 256-byte text buffer) and an answer
// of 1 takes the buffer's text; the edit goes on.
class ZRUIMS_API CReportEditCtrl : public CEdit
{
public:
    CReportEditCtrl(int iItem, int iSubItem, BOOL bButton = FALSE);
    ~CReportEditCtrl() override;

    // A visible child edit of the grid with automatic horizontal scrolling over the rectangle
    // (client coordinates of the grid).
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    // The edit on a window of the grid (its cell area), owned by the grid.
    BOOL CreateOn(wxWindow* parent, CReportCtrl* pOwner);
    // The text and key the edit starts with, and the bold font.
    void SetStartState(const CString& text, UINT nKey, BOOL bBold);
    // Puts the start text in and places the caret by the start key.
    void StartEdit();
    // Places the caret by the key that started the edit: 1 and 13 after the text; 8 after the
    // text with the last character deleted; 9 and 32 to 40 select the whole text; any other
    // selects the whole text and replaces it with that character.
    void BeginEdit(UINT nKey);
    // Ends the edit once (the end notification, then a close message to itself).
    void EndEdit();
    // Takes the keyboard focus keeping the caret and selection that BeginEdit made.
    void TakeFocus();
    BOOL HasEnded() const { return m_bEnded; }
    // The edit and its button in the rectangle of the parent window.
    void Place(const RECT& rect);
    void ShowEditor(bool show);

    int GetItem() const { return m_iItem; }
    int GetSubItem() const { return m_iSubItem; }
    UINT GetEndKey() const { return m_nKey; }
    wxWindow* GetButtonWindow() const;

    BOOL DestroyWindow() override;

protected:
    void PostNcDestroy() override;

private:
    BOOL MakeControls(wxWindow* parent, const RECT& rect);
    void OnKeyDown(wxKeyEvent& event);
    void OnKillFocus(wxFocusEvent& event);
    void Browse();

    int m_iItem;
    int m_iSubItem;
    BOOL m_bButton;
    UINT m_nKey;
    BOOL m_bEnded = FALSE;
    BOOL m_bBold = FALSE;
    BOOL m_bBrowsing = FALSE;
    CString m_strStart;
    UINT m_nStartKey = 1;
    CReportCtrl* m_pOwner = nullptr;
    wxButton* m_pButton = nullptr;
};
