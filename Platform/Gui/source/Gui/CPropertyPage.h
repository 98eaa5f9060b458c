// CPropertyPage: one page of a property sheet, a panel made from a dialog layout.
#pragma once

#include "CDialog.h"
#include "CString.h"

// A page is a panel (a top-level dialog cannot sit in a tab): its layout is the "DIALOG"
// resource of its template, a dialog object being laid out as a panel. Create makes it as a
// child of a window; in a notebook (wxBookCtrlBase) it becomes a page with its caption.
// Enter and Escape are left to the window around the page, and its OK and Cancel do not end
// anything: the sheet does.
class PLATFORM_GUI_API CPropertyPage : public CDialog
{
    DECLARE_DYNAMIC(CPropertyPage)

public:
    CPropertyPage();
    // nIDCaption: the string of the page's tab; 0 takes the layout's title.
    explicit CPropertyPage(UINT nIDTemplate, UINT nIDCaption = 0);
    explicit CPropertyPage(LPCTSTR lpszTemplateName, UINT nIDCaption = 0);
    ~CPropertyPage() override;

    using CDialog::Create;
    // Makes the page's panel in the parent's window and calls OnInitDialog; FALSE without a
    // parent window or a layout, or when the page exists already.
    BOOL Create(CWnd* pParentWnd);
    // Takes the page out of its notebook, then removes its window.
    BOOL DestroyWindow() override;

    // The text of the page's tab.
    const CString& GetCaption() const { return m_strCaption; }
    void SetCaption(LPCTSTR lpszCaption)
    {
        m_strCaption = lpszCaption != nullptr ? lpszCaption : "";
    }
    UINT GetTemplateID() const { return m_nIDTemplate; }

protected:
    wxWindow* CreateTemplateWindow(wxWindow* parent) override;
    void OnOK() override;
    void OnCancel() override;

private:
    // The sheet runs the pages' OnOK and OnCancel.
    friend class CPropertySheet;

    void LeaveBook();

    CString m_strCaption;
};
