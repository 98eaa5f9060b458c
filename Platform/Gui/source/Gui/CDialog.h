// CDialog: a modeless dialog made from a dialog layout resource.
#pragma once

#include "GuiTypes.h"

// A dialog whose layout is the "DIALOG" resource of its template number: wx XRC whose dialog
// object and controls are named by their numbers, so that the controls have the ids the code
// uses. IDOK and IDCANCEL (also the Escape key and the window's close box) call OnOK and
// OnCancel.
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

    virtual BOOL OnInitDialog();

protected:
    // A modeless dialog: both remove the window.
    virtual void OnOK();
    virtual void OnCancel();
    LRESULT OnCloseMessage(WPARAM, LPARAM);

    UINT m_nIDTemplate = 0;
    CWnd* m_pParentWnd = nullptr;

    DECLARE_MESSAGE_MAP()
};
