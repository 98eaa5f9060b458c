// CPropertySheet: a dialog of property pages in a notebook with OK, Cancel, Apply and Help, or
// a wizard whose pages follow one another with Back, Next and Finish.
#pragma once

#include "CDialog.h"
#include "CString.h"

#include <vector>

class CPropertyPage;

// Flags of the sheet (m_dwSheetFlags): a Help button, the wizard form.
#define PSH_WIZARD 0x00000020u
#define PSH_HASHELP 0x00000200u

// The control ids of a sheet's own windows.
#define AFX_IDC_TAB_CONTROL 0x3020
#define ID_APPLY_NOW 0x3021
#define ID_WIZBACK 0x3023
#define ID_WIZNEXT 0x3024
#define ID_WIZFINISH 0x3025
#define ID_HELP 9

// Asks a sheet for its tab control: the answer is the control's window object (a CWnd*), 0
// when it has none.
#define PSM_GETTABCONTROL (0x0400 + 116)

// The sheet is a wxPropertySheetDialog (resizable when the object's style has WS_THICKFRAME
// when it is made): its book control (id AFX_IDC_TAB_CONTROL; a notebook
// with a tab per page, or for a wizard a book without tabs) holds the pages, and its buttons
// carry the ids of the framework's sheet (IDOK, IDCANCEL, ID_APPLY_NOW, ID_HELP; ID_WIZBACK,
// ID_WIZNEXT, ID_WIZFINISH and IDCANCEL for a wizard). It is run like a dialog, modal (DoModal)
// or modeless (Create). Every page added before is made when the sheet is made, in the order
// added (its OnInitDialog runs then); the sheet is laid out for the largest page.
//
// OK and Finish take each page's values (UpdateData); a page that refuses becomes the active
// page and the sheet stays. Then every page's OnOK runs and the sheet ends with IDOK. Cancel
// runs every page's OnCancel and ends with IDCANCEL. The sheet does not own its pages.
class PLATFORM_GUI_API CPropertySheet : public CDialog
{
    DECLARE_DYNAMIC(CPropertySheet)

public:
    CPropertySheet();
    // nIDCaption: a string resource; iSelectPage: the page active when the sheet opens.
    explicit CPropertySheet(UINT nIDCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    explicit CPropertySheet(LPCTSTR pszCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    ~CPropertySheet() override;

    // Adds a page at the end (made at once when the sheet exists already).
    void AddPage(CPropertyPage* pPage);
    int GetPageCount() const { return static_cast<int>(m_pages.size()); }
    // Null for an index out of range.
    CPropertyPage* GetPage(int nPage) const;
    int GetPageIndex(const CPropertyPage* pPage) const;
    // The page shown; before the sheet exists, the page that it will show first.
    CPropertyPage* GetActivePage() const;
    int GetActiveIndex() const;
    BOOL SetActivePage(int nPage);
    BOOL SetActivePage(CPropertyPage* pPage);
    // The book control of the pages; null before the sheet exists.
    CWnd* GetTabControl() const;
    // The sheet becomes a wizard (before it is made).
    void SetWizardMode() { m_dwSheetFlags |= PSH_WIZARD; }
    BOOL IsWizard() const { return (m_dwSheetFlags & PSH_WIZARD) != 0; }
    void SetTitle(LPCTSTR lpszText);
    const CString& GetTitle() const { return m_strCaption; }

    // Modeless: makes the sheet (hidden until ShowWindow) with its pages.
    BOOL Create(CWnd* pParentWnd = nullptr);
    // Removes the pages' windows, then the sheet's.
    BOOL DestroyWindow() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // PSH_ flags.
    DWORD m_dwSheetFlags = 0;

protected:
    wxWindow* CreateTemplateWindow(wxWindow* parent) override;
    void OnOK() override;
    void OnCancel() override;
    void OnWizardBack();
    void OnWizardNext();
    void OnWizardFinish();
    // Takes every made page's values; false (that page active) when one refuses.
    bool TakePageValues();

private:
    void MakePage(CPropertyPage* pPage);
    // Back only after the first page, Next only before the last.
    void UpdateWizardButtons(wxWindow* sheet);

    CString m_strCaption;
    std::vector<CPropertyPage*> m_pages;
    int m_nStartPage = 0;
    CWnd* m_pTabControl = nullptr;

    DECLARE_MESSAGE_MAP()
};
