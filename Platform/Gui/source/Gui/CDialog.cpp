// Modeless dialogs loaded from XRC layouts in the resource modules.
#include "CDialog.h"

#include "WxWindowLink.h"
#include "ZRResourceTable.h"

#include <wx/dialog.h>
#include <wx/mstream.h>
#include <wx/panel.h>
#include <wx/textctrl.h>
#include <wx/xml/xml.h>
#include <wx/xrc/xmlres.h>

#include <set>
#include <string>

IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
ON_COMMAND(IDOK, &CDialog::OnOK)
ON_COMMAND(IDCANCEL, &CDialog::OnCancel)
ON_MESSAGE(WM_CLOSE, &CDialog::OnCloseMessage)
END_MESSAGE_MAP()

wxXmlDocument* zr::ReadTemplateDocument(UINT id)
{
    const zr::BinaryResource* resource = zr::FindBinaryResource("DIALOG", id);
    if (resource == nullptr)
        return nullptr;
    static bool handlers = false;
    if (!handlers)
    {
        wxXmlResource::Get()->InitAllHandlers();
        handlers = true;
    }
    wxMemoryInputStream stream(resource->data, resource->size);
    auto* document = new wxXmlDocument();
    if (!document->Load(stream) || document->GetRoot() == nullptr)
    {
        delete document;
        return nullptr;
    }
    return document;
}

bool zr::LoadPanelLayout(UINT id)
{
    static std::set<UINT> loaded;
    if (loaded.count(id) != 0)
        return true;
    wxXmlDocument* document = zr::ReadTemplateDocument(id);
    if (document == nullptr)
        return false;
    const wxString name = wxString::Format("%u", id);
    bool found = false;
    for (wxXmlNode* node = document->GetRoot()->GetChildren(); node != nullptr;
         node = node->GetNext())
    {
        if (node->GetType() != wxXML_ELEMENT_NODE || node->GetAttribute("name") != name)
            continue;
        found = true;
        if (node->GetAttribute("class") == "wxDialog")
        {
            node->DeleteAttribute("class");
            node->AddAttribute("class", "wxPanel");
            for (wxXmlNode* child = node->GetChildren(); child != nullptr;)
            {
                wxXmlNode* next = child->GetNext();
                if (child->GetName() == "style" || child->GetName() == "title" ||
                    child->GetName() == "centered")
                {
                    node->RemoveChild(child);
                    delete child;
                }
                child = next;
            }
        }
    }
    if (!found ||
        !wxXmlResource::Get()->LoadDocument(document, wxString::Format("zrpane%u.xrc", id)))
    {
        if (!found)
            delete document;
        return false;
    }
    loaded.insert(id);
    return true;
}

UINT zr::TemplateIdOfName(LPCTSTR lpszTemplateName)
{
    const auto value = reinterpret_cast<UINT_PTR>(lpszTemplateName);
    if (value == 0)
        return 0;
    // A resource number stands in the place of the name.
    if (value <= 0xFFFF)
        return UINT(value);
    const char* digits = lpszTemplateName[0] == '#' ? lpszTemplateName + 1 : lpszTemplateName;
    if (*digits == '\0')
        return 0;
    unsigned long id = 0;
    for (const char* p = digits; *p != '\0'; ++p)
    {
        if (*p < '0' || *p > '9' || id > 0xFFFF)
            return 0;
        id = id * 10 + unsigned(*p - '0');
    }
    return id <= 0xFFFF ? UINT(id) : 0;
}

namespace
{
// Loads the layout of a template into wx's resource set once; false when there is none.
bool LoadDialogLayout(UINT id)
{
    static std::set<UINT> loaded;
    if (loaded.count(id) != 0)
        return true;
    wxXmlDocument* document = zr::ReadTemplateDocument(id);
    if (document == nullptr)
        return false;
    if (!wxXmlResource::Get()->LoadDocument(document, wxString::Format("zrdialog%u.xrc", id)))
        return false;
    loaded.insert(id);
    return true;
}
// A multi-line edit or a control that asks for every key keeps Enter for itself.
bool WantsEnter(wxWindow* dialog)
{
    wxWindow* focus = wxWindow::FindFocus();
    if (focus == nullptr || focus == dialog || wxGetTopLevelParent(focus) != dialog)
        return false;
    if (focus->HasFlag(wxWANTS_CHARS))
        return true;
    auto* text = dynamic_cast<wxTextCtrl*>(focus);
    return text != nullptr && text->IsMultiLine();
}
} // namespace

CDialog::CDialog() = default;

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd)
    : m_nIDTemplate(nIDTemplate), m_pParentWnd(pParentWnd)
{
}

CDialog::~CDialog()
{
    zr::DestroyWxWindow(this);
}

BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd)
{
    if (m_pWxWindow != nullptr)
        return FALSE;
    m_nIDTemplate = nIDTemplate;
    m_pParentWnd = pParentWnd;
    wxWindow* parent = pParentWnd != nullptr ? pParentWnd->m_pWxWindow : nullptr;
    wxWindow* dialog = CreateTemplateWindow(parent);
    if (dialog == nullptr)
        return FALSE;
    zr::AttachWxWindow(this, dialog);
    // Escape cancels the dialog whether or not it has a button with wx's cancel id; Enter
    // confirms a modal dialog (IDOK) unless the focused control takes Enter itself. A modeless
    // dialog (a wait dialog, a tool window) is not closed by Enter. A page leaves both keys to
    // the window around it.
    if (dynamic_cast<wxPanel*>(dialog) == nullptr)
        dialog->Bind(wxEVT_CHAR_HOOK,
                     [dialog](wxKeyEvent& event)
                     {
                         CWnd* wnd = zr::WndFromWx(dialog);
                         const int key = event.GetKeyCode();
                         if (wnd == nullptr)
                         {
                             event.Skip();
                             return;
                         }
                         if (key == WXK_ESCAPE)
                         {
                             wnd->WindowProc(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
                             return;
                         }
                         auto* owner = dynamic_cast<CDialog*>(wnd);
                         if ((key == WXK_RETURN || key == WXK_NUMPAD_ENTER) && owner != nullptr &&
                             owner->IsModal() && !WantsEnter(dialog))
                         {
                             wnd->WindowProc(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
                             return;
                         }
                         event.Skip();
                     });
    OnInitDialog();
    return TRUE;
}

wxWindow* CDialog::CreateTemplateWindow(wxWindow* parent)
{
    if (!LoadDialogLayout(m_nIDTemplate))
        return nullptr;
    auto* dialog = new wxDialog();
    if (!wxXmlResource::Get()->LoadDialog(dialog, parent, wxString::Format("%u", m_nIDTemplate)))
    {
        delete dialog;
        return nullptr;
    }
    return dialog;
}

BOOL CDialog::DestroyWindow()
{
    return zr::DestroyWxWindow(this);
}

BOOL CDialog::OnInitDialog()
{
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK()
{
    if (m_bModal)
    {
        if (UpdateData(TRUE))
            EndDialog(IDOK);
        return;
    }
    DestroyWindow();
}

void CDialog::OnCancel()
{
    if (m_bModal)
    {
        EndDialog(IDCANCEL);
        return;
    }
    DestroyWindow();
}

LRESULT CDialog::OnCloseMessage(WPARAM, LPARAM)
{
    OnCancel();
    return 0;
}
