// CEdit: a one-line text edit control.
#pragma once

#include "ControlTypes.h"

// An edit on a wxTextCtrl (window class "EDIT"). Characters sent to it as WM_CHAR by code are
// typed as the toolkit types them from the keyboard: printable ones replace the selection,
// backspace removes it or the character before the insertion point.
class PLATFORM_GUI_API CEdit : public CWnd
{
    DECLARE_DYNAMIC(CEdit)

public:
    CEdit();
    ~CEdit() override;

    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // Selects from nStart to nEnd (characters); 0, -1 selects all, -1 removes the selection.
    void SetSel(int nStart, int nEnd, BOOL bNoScroll = FALSE);
    void GetSel(int& nStart, int& nEnd) const;
    void ReplaceSel(LPCTSTR lpszNewText, BOOL bCanUndo = FALSE);

    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};
