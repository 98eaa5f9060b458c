// CDataExchange: the data exchange between a dialog's members and its controls (DDX), its
// failure path, and the exchange functions over plain wx controls.
#pragma once

#include "CException.h"
#include "ControlTypes.h"
#include "GuiTypes.h"

class CString;

// Thrown by CDataExchange::Fail after the user was told what is wrong; UpdateData catches it.
class PLATFORM_GUI_API CUserException : public CException
{
public:
    CUserException() : CException("User exception") {}
    ~CUserException() override;
};

// One exchange run of a dialog (UpdateData). Exchange functions find their control with
// PrepareCtrl, which remembers it as the last control; a check that fails calls Fail, which
// gives that control the focus (selecting an edit's text) and ends the run.
class PLATFORM_GUI_API CDataExchange
{
public:
    CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate);

    // TRUE: controls to members (with checks); FALSE: members to controls.
    BOOL m_bSaveAndValidate;
    CWnd* m_pDlgWnd;
    // The control id of the last PrepareCtrl; 0 before the first.
    int m_idLastControl = 0;
    BOOL m_bEditLastControl = FALSE;

    // The window object of the dialog's control; null when the dialog has no such control.
    CWnd* PrepareCtrl(int nIDC);
    // As PrepareCtrl for an edit control, whose text Fail selects.
    CWnd* PrepareEditCtrl(int nIDC);
    // Focuses the last prepared control and throws CUserException.
    [[noreturn]] void Fail();
};


// A check box's state (BST_UNCHECKED, BST_CHECKED, BST_INDETERMINATE) and the member. A missing
// control leaves the member and the dialog unchanged.
PLATFORM_GUI_API void DDX_Check(CDataExchange* pDX, int nIDC, int& value);

// A bool through the check-box exchange (unchecked 0, checked 1).
PLATFORM_GUI_API void DDX_CheckBool(CDataExchange* pDX, UINT nIDC, bool& value);

// A control's text and the member. A missing control leaves the member and the dialog
// unchanged.
PLATFORM_GUI_API void DDX_Text(CDataExchange* pDX, int nIDC, CString& value);

// The index of the checked button of a radio group that starts at control nIDC (the group
// runs while the following controls are radio buttons that start no group of their own): -1
// when none is checked. Loading checks the button of the index (the others go off); an index
// outside the group leaves none of them checked (the toolkit keeps one button of a group on,
// so a hidden button of the group takes that part).
PLATFORM_GUI_API void DDX_Radio(CDataExchange* pDX, int nIDC, int& value);

// Makes the dialog's control nIDC the window of rControl (once, when it has none yet).
PLATFORM_GUI_API void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl);
