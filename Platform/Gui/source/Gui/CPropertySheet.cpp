// Property sheets and wizards on wxPropertySheetDialog.
#include "CPropertySheet.h"

#include "CPropertyPage.h"
#include "WxWindowLink.h"

#include <wx/button.h>
#include <wx/notebook.h>
#include <wx/propdlg.h>
#include <wx/simplebook.h>
#include <wx/sizer.h>

#include <algorithm>

IMPLEMENT_DYNAMIC(CPropertySheet, CDialog)

BEGIN_MESSAGE_MAP(CPropertySheet, CDialog)
ON_COMMAND(ID_WIZBACK, &CPropertySheet::OnWizardBack)
ON_COMMAND(ID_WIZNEXT, &CPropertySheet::OnWizardNext)
ON_COMMAND(ID_WIZFINISH, &CPropertySheet::OnWizardFinish)
END_MESSAGE_MAP()

namespace
{
// The toolkit's sheet with the book control of the framework's sheet: a notebook with tabs, or
// for a wizard a book that shows one page without tabs.
class WxPropertySheetWindow : public wxPropertySheetDialog
{
public:
    explicit WxPropertySheetWindow(bool wizard) : m_wizard(wizard) {}

protected:
    wxBookCtrlBase* CreateBookCtrl() override
    {
        if (m_wizard)
            return new wxSimplebook(this, AFX_IDC_TAB_CONTROL);
        return new wxNotebook(this, AFX_IDC_TAB_CONTROL);
    }

private:
    bool m_wizard;
};

wxButton* PropertySheetButton(wxWindow* sheet, wxSizer* row, int id, const char* label)
{
    auto* button = new wxButton(sheet, id, wxString::FromUTF8(label));
    row->Add(button, 0, wxLEFT, 6);
    return button;
}
} // namespace

CPropertySheet::CPropertySheet() = default;

CPropertySheet::CPropertySheet(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
    : m_nStartPage(int(iSelectPage))
{
    m_pParentWnd = pParentWnd;
    m_strCaption.LoadString(nIDCaption);
}

CPropertySheet::CPropertySheet(LPCTSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage)
    : m_strCaption(pszCaption != nullptr ? pszCaption : ""), m_nStartPage(int(iSelectPage))
{
    m_pParentWnd = pParentWnd;
}

CPropertySheet::~CPropertySheet()
{
    // The pages' windows go before the sheet's (the base removes the sheet's).
    if (m_pWxWindow != nullptr)
        for (CPropertyPage* page : m_pages)
            if (page->m_pWxWindow != nullptr)
                page->DestroyWindow();
}

void CPropertySheet::AddPage(CPropertyPage* pPage)
{
    if (pPage == nullptr || std::find(m_pages.begin(), m_pages.end(), pPage) != m_pages.end())
        return;
    m_pages.push_back(pPage);
    if (m_pTabControl != nullptr)
        MakePage(pPage);
}

CPropertyPage* CPropertySheet::GetPage(int nPage) const
{
    return nPage >= 0 && nPage < GetPageCount() ? m_pages[size_t(nPage)] : nullptr;
}

int CPropertySheet::GetPageIndex(const CPropertyPage* pPage) const
{
    const auto at = std::find(m_pages.begin(), m_pages.end(), pPage);
    return at != m_pages.end() ? int(at - m_pages.begin()) : -1;
}

int CPropertySheet::GetActiveIndex() const
{
    auto* book = m_pTabControl != nullptr
                     ? dynamic_cast<wxBookCtrlBase*>(m_pTabControl->m_pWxWindow)
                     : nullptr;
    if (book == nullptr)
        return m_nStartPage;
    wxWindow* shown = book->GetCurrentPage();
    for (size_t i = 0; i < m_pages.size(); ++i)
        if (shown != nullptr && m_pages[i]->m_pWxWindow == shown)
            return int(i);
    return -1;
}

CPropertyPage* CPropertySheet::GetActivePage() const
{
    return GetPage(GetActiveIndex());
}

BOOL CPropertySheet::SetActivePage(int nPage)
{
    if (nPage < 0 || nPage >= GetPageCount())
        return FALSE;
    auto* book = m_pTabControl != nullptr
                     ? dynamic_cast<wxBookCtrlBase*>(m_pTabControl->m_pWxWindow)
                     : nullptr;
    if (book == nullptr)
    {
        m_nStartPage = nPage;
        return TRUE;
    }
    const int index = book->FindPage(m_pages[size_t(nPage)]->m_pWxWindow);
    if (index == wxNOT_FOUND)
        return FALSE;
    book->SetSelection(size_t(index));
    UpdateWizardButtons(m_pWxWindow);
    return TRUE;
}

BOOL CPropertySheet::SetActivePage(CPropertyPage* pPage)
{
    return SetActivePage(GetPageIndex(pPage));
}

CWnd* CPropertySheet::GetTabControl() const
{
    return m_pTabControl;
}

void CPropertySheet::SetTitle(LPCTSTR lpszText)
{
    m_strCaption = lpszText != nullptr ? lpszText : "";
    if (m_pWxWindow != nullptr)
        SetWindowText(m_strCaption);
}

BOOL CPropertySheet::Create(CWnd* pParentWnd)
{
    return CDialog::Create(0, pParentWnd);
}

BOOL CPropertySheet::DestroyWindow()
{
    for (CPropertyPage* page : m_pages)
        if (page->m_pWxWindow != nullptr)
            page->DestroyWindow();
    m_pTabControl = nullptr;
    return CDialog::DestroyWindow();
}

LRESULT CPropertySheet::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == PSM_GETTABCONTROL)
        return reinterpret_cast<LRESULT>(m_pTabControl);
    return CDialog::WindowProc(message, wParam, lParam);
}

wxWindow* CPropertySheet::CreateTemplateWindow(wxWindow* parent)
{
    auto* sheet = new WxPropertySheetWindow(IsWizard());
    // The toolkit decides at creation whether the frame can be resized.
    const long frame = (m_dwStyle & WS_THICKFRAME) != 0 ? wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER
                                                        : wxDEFAULT_DIALOG_STYLE;
    if (!sheet->Create(parent, wxID_ANY, wxString::FromUTF8(m_strCaption.GetString()),
                       wxDefaultPosition, wxDefaultSize, frame))
    {
        delete sheet;
        return nullptr;
    }
    wxBookCtrlBase* book = sheet->GetBookCtrl();
    m_pTabControl = zr::WrapWxWindow(book);
    for (CPropertyPage* page : m_pages)
        MakePage(page);

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->AddStretchSpacer();
    if (IsWizard())
    {
        PropertySheetButton(sheet, row, ID_WIZBACK, "< Zurück");
        PropertySheetButton(sheet, row, ID_WIZNEXT, "Weiter >");
        PropertySheetButton(sheet, row, ID_WIZFINISH, "Fertig stellen");
        PropertySheetButton(sheet, row, IDCANCEL, "Abbrechen");
    }
    else
    {
        PropertySheetButton(sheet, row, IDOK, "OK");
        PropertySheetButton(sheet, row, IDCANCEL, "Abbrechen");
        // Apply stays off until a page has something to apply.
        PropertySheetButton(sheet, row, ID_APPLY_NOW, "Übernehmen")->Disable();
    }
    if ((m_dwSheetFlags & PSH_HASHELP) != 0)
        PropertySheetButton(sheet, row, ID_HELP, "Hilfe");
    sheet->GetInnerSizer()->Add(row, 0, wxEXPAND | wxTOP, 8);

    if (m_nStartPage >= 0 && m_nStartPage < int(book->GetPageCount()))
        book->ChangeSelection(size_t(m_nStartPage));
    UpdateWizardButtons(sheet);
    sheet->LayoutDialog(0);
    return sheet;
}

void CPropertySheet::MakePage(CPropertyPage* pPage)
{
    if (pPage->m_pWxWindow == nullptr)
        pPage->Create(m_pTabControl);
}

bool CPropertySheet::TakePageValues()
{
    for (size_t i = 0; i < m_pages.size(); ++i)
        if (m_pages[i]->m_pWxWindow != nullptr && !m_pages[i]->UpdateData(TRUE))
        {
            SetActivePage(int(i));
            return false;
        }
    return true;
}

void CPropertySheet::OnOK()
{
    if (!TakePageValues())
        return;
    for (CPropertyPage* page : m_pages)
        if (page->m_pWxWindow != nullptr)
            page->OnOK();
    if (IsModal())
        EndDialog(IDOK);
    else
        DestroyWindow();
}

void CPropertySheet::OnCancel()
{
    for (CPropertyPage* page : m_pages)
        if (page->m_pWxWindow != nullptr)
            page->OnCancel();
    if (IsModal())
        EndDialog(IDCANCEL);
    else
        DestroyWindow();
}

void CPropertySheet::OnWizardBack()
{
    SetActivePage(GetActiveIndex() - 1);
    UpdateWizardButtons(m_pWxWindow);
}

void CPropertySheet::OnWizardNext()
{
    SetActivePage(GetActiveIndex() + 1);
    UpdateWizardButtons(m_pWxWindow);
}

void CPropertySheet::OnWizardFinish()
{
    OnOK();
}

void CPropertySheet::UpdateWizardButtons(wxWindow* sheet)
{
    if (!IsWizard() || sheet == nullptr)
        return;
    const int active = GetActiveIndex();
    if (wxWindow* back = sheet->FindWindow(ID_WIZBACK))
        back->Enable(active > 0);
    if (wxWindow* next = sheet->FindWindow(ID_WIZNEXT))
        next->Enable(active + 1 < GetPageCount());
}
