// CDialog: a modeless or modal dialog made from a dialog layout resource, with data exchange.
#pragma once

#include "GuiTypes.h"

class wxXmlDocument;

namespace zr
{
// The XRC layout of the dialog template id (resource type "DIALOG") as a new document, with
// wx's resource handlers set up; null when there is none or it does not read.
PLATFORM_GUI_API wxXmlDocument* ReadTemplateDocument(UINT id);
// Loads the layout of the template into wx's resource set as a panel object (once), so that
// wxXmlResource::LoadPanel makes it under its number: a dialog object becomes a panel (its
// frame style and title dropped), so that one layout serves a dialog, a page and a pane. False
// when there is no layout or it does not read.
PLATFORM_GUI_API bool LoadPanelLayout(UINT id);
// The template number of a template name: a resource number in the place of a name
// (MAKEINTRESOURCE), "#123" or "123"; 0 for null and for any other name.
PLATFORM_GUI_API UINT TemplateIdOfName(LPCTSTR lpszTemplateName);
} // namespace zr

class CDataExchange;
class wxWindow;

// A dialog whose layout is the "DIALOG" resource of its template number: wx XRC whose dialog
// object and controls are named by their numbers, so that the controls have the ids the code
// uses. IDOK and IDCANCEL (also the Escape key, the window's close box and, in a modal dialog,
// the Enter key) call OnOK and OnCancel.
//
// Modeless: Create, then ShowWindow; OnOK and OnCancel remove the window. Modal: DoModal makes
// the window of the template given to the constructor, disables the parent and runs a nested
// message loop until EndDialog; OnOK takes the controls' values (UpdateData) and ends with
// IDOK, OnCancel ends with IDCANCEL. The modal half lives in CDialogModal.cpp.
class PLATFORM_GUI_API CDialog : public CWnd
{
    DECLARE_DYNAMIC(CDialog)

public:
    CDialog();
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    ~CDialog() override;

    // Makes the dialog (hidden until ShowWindow) as a child of the parent's window (of no
    // window when the parent is null or has none) and calls OnInitDialog. FALSE when no module
    // has the layout or it cannot be read.
    BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    BOOL DestroyWindow() override;

    // Fills the controls from the members (UpdateData(FALSE)); TRUE lets the dialog place the
    // focus.
    virtual BOOL OnInitDialog();

    // Shows the dialog modally and returns the result given to EndDialog; -1 when the window
    // cannot be made. WM_QUIT during the loop ends it with IDCANCEL and is queued again for the
    // outer loop.
    virtual INT_PTR DoModal();
    // Ends the modal loop with the result (the window is removed once the loop has left);
    // a modeless dialog is only hidden.
    void EndDialog(int nResult);
    // TRUE while a modal loop of this dialog runs.
    BOOL IsModal() const { return m_bModal; }

    // Exchanges the members with the controls: FALSE puts the members into the controls, TRUE
    // reads and checks the controls. FALSE when a check failed (the failing control has the
    // focus).
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);

protected:
    // Modeless: both remove the window. Modal: OnOK reads the controls and, when they pass,
    // ends with IDOK; OnCancel ends with IDCANCEL.
    virtual void OnOK();
    virtual void OnCancel();
    LRESULT OnCloseMessage(WPARAM, LPARAM);
    // The data exchange of a dialog with members; the base has none.
    virtual void DoDataExchange(CDataExchange* pDX);
    // Makes the toolkit window of the template (its layout is loaded) as a child of parent:
    // the base a wxDialog. A kind that is a wxPanel (a page) leaves Enter and Escape to the
    // window around it; any other kind gets the dialog keys.
    virtual wxWindow* CreateTemplateWindow(wxWindow* parent);

    UINT m_nIDTemplate = 0;
    CWnd* m_pParentWnd = nullptr;
    // Set by a dialog whose OnInitDialog has sized and placed its window itself: DoModal then
    // neither fits it to its layout nor centres it.
    bool m_bKeepPlacement = false;

private:
    // The nested loop of DoModal; returns when EndDialog was called or WM_QUIT came.
    void RunModalLoop();

    BOOL m_bModal = FALSE;
    bool m_bModalEnded = false;
    int m_nModalResult = -1;

    DECLARE_MESSAGE_MAP()
};
