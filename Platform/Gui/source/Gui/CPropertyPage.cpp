// Property pages as panels made from dialog layouts.
#include "CPropertyPage.h"

#include "WxWindowLink.h"

#include <wx/bookctrl.h>
#include <wx/panel.h>
#include <wx/xml/xml.h>
#include <wx/xrc/xmlres.h>

#include <memory>

IMPLEMENT_DYNAMIC(CPropertyPage, CDialog)

namespace
{
// The title of the template's dialog object; empty when it has none.
CString LayoutTitle(UINT id)
{
    std::unique_ptr<wxXmlDocument> document(zr::ReadTemplateDocument(id));
    if (document == nullptr)
        return CString();
    const wxString name = wxString::Format("%u", id);
    for (wxXmlNode* node = document->GetRoot()->GetChildren(); node != nullptr;
         node = node->GetNext())
    {
        if (node->GetType() != wxXML_ELEMENT_NODE || node->GetAttribute("name") != name)
            continue;
        for (wxXmlNode* child = node->GetChildren(); child != nullptr; child = child->GetNext())
            if (child->GetName() == "title")
                return CString(child->GetNodeContent().utf8_str().data());
    }
    return CString();
}
} // namespace

CPropertyPage::CPropertyPage() = default;

CPropertyPage::CPropertyPage(UINT nIDTemplate, UINT nIDCaption) : CDialog(nIDTemplate)
{
    if (nIDCaption != 0)
        m_strCaption.LoadString(nIDCaption);
}

CPropertyPage::CPropertyPage(LPCTSTR lpszTemplateName, UINT nIDCaption)
    : CPropertyPage(zr::TemplateIdOfName(lpszTemplateName), nIDCaption)
{
}

CPropertyPage::~CPropertyPage()
{
    LeaveBook();
}

BOOL CPropertyPage::DestroyWindow()
{
    LeaveBook();
    return CDialog::DestroyWindow();
}

void CPropertyPage::LeaveBook()
{
    // A notebook must not keep a page whose window goes.
    if (m_pWxWindow == nullptr)
        return;
    if (auto* book = dynamic_cast<wxBookCtrlBase*>(m_pWxWindow->GetParent()))
    {
        const int index = book->FindPage(m_pWxWindow);
        if (index != wxNOT_FOUND)
            book->RemovePage(size_t(index));
    }
}

BOOL CPropertyPage::Create(CWnd* pParentWnd)
{
    if (pParentWnd == nullptr || pParentWnd->m_pWxWindow == nullptr)
        return FALSE;
    if (m_strCaption.IsEmpty())
        m_strCaption = LayoutTitle(m_nIDTemplate);
    return CDialog::Create(m_nIDTemplate, pParentWnd);
}

wxWindow* CPropertyPage::CreateTemplateWindow(wxWindow* parent)
{
    if (parent == nullptr || !zr::LoadPanelLayout(m_nIDTemplate))
        return nullptr;
    auto* panel = new wxPanel();
    if (!wxXmlResource::Get()->LoadPanel(panel, parent, wxString::Format("%u", m_nIDTemplate)))
    {
        delete panel;
        return nullptr;
    }
    panel->Fit();
    if (auto* book = dynamic_cast<wxBookCtrlBase*>(parent))
        book->AddPage(panel, wxString::FromUTF8(static_cast<const char*>(m_strCaption)));
    return panel;
}

void CPropertyPage::OnOK() {}

void CPropertyPage::OnCancel() {}
