// The MDI frame on a wxFrame laid out by a wxAuiManager, with a wxAuiNotebook client.
#include "CMDIFrameWnd.h"

#include "CMDIChildWnd.h"
#include "WxFrameCommands.h"
#include "WxWindowLink.h"

#include <wx/aui/auibook.h>
#include <wx/aui/framemanager.h>
#include <wx/frame.h>

#include <algorithm>

IMPLEMENT_DYNAMIC(CMDIFrameWnd, CFrameWnd)

// The notebook's events for the frame object. The notebook may outlive the object (wx deletes
// top-level windows later), so the object lets go of it before it goes.
class CMDIFrameWnd::NotebookEvents : public wxEvtHandler
{
public:
    explicit NotebookEvents(CMDIFrameWnd* owner) : m_owner(owner) {}

    void OnPageChanged(wxAuiNotebookEvent& event)
    {
        event.Skip();
        wxAuiNotebook* notebook = m_owner->m_pNotebook;
        if (notebook == nullptr || event.GetSelection() == wxNOT_FOUND)
            return;
        wxWindow* page = notebook->GetPage(event.GetSelection());
        for (CMDIChildWnd* child : m_owner->m_children)
        {
            if (child->m_pWxWindow == page)
                m_owner->m_pActiveChild = child;
        }
    }

    void OnDestroy(wxWindowDestroyEvent& event)
    {
        event.Skip();
        if (event.GetEventObject() == m_owner->m_pNotebook)
            m_owner->m_pNotebook = nullptr;
        // The manager lets go of the frame before the frame goes.
        if (m_owner->m_pAuiManager != nullptr &&
            event.GetEventObject() == m_owner->m_pAuiManager->GetManagedWindow())
            m_owner->ReleaseAuiManager();
    }

private:
    CMDIFrameWnd* m_owner;
};

CMDIFrameWnd::CMDIFrameWnd() = default;

CMDIFrameWnd::~CMDIFrameWnd()
{
    ReleaseNotebook();
    for (CMDIChildWnd* child : std::vector<CMDIChildWnd*>(m_children))
        RemoveChild(child);
    delete m_pNotebookEvents;
}

void CMDIFrameWnd::ReleaseAuiManager()
{
    if (m_pAuiManager == nullptr)
        return;
    if (wxWindow* frame = m_pAuiManager->GetManagedWindow(); frame != nullptr && m_pNotebookEvents)
        frame->Unbind(wxEVT_DESTROY, &NotebookEvents::OnDestroy, m_pNotebookEvents);
    m_pAuiManager->UnInit();
    delete m_pAuiManager;
    m_pAuiManager = nullptr;
}

void CMDIFrameWnd::ReleaseNotebook()
{
    ReleaseAuiManager();
    if (m_pNotebook != nullptr && m_pNotebookEvents != nullptr)
    {
        m_pNotebook->Unbind(wxEVT_AUINOTEBOOK_PAGE_CHANGED, &NotebookEvents::OnPageChanged,
                            m_pNotebookEvents);
        m_pNotebook->Unbind(wxEVT_DESTROY, &NotebookEvents::OnDestroy, m_pNotebookEvents);
    }
    m_pNotebook = nullptr;
}

BOOL CMDIFrameWnd::DestroyWindow()
{
    ReleaseNotebook();
    return CFrameWnd::DestroyWindow();
}

BOOL CMDIFrameWnd::Create(LPCTSTR lpszWindowName, CWnd* pParentWnd)
{
    if (m_pWxWindow != nullptr)
        return FALSE;
    wxWindow* parent = pParentWnd != nullptr ? pParentWnd->m_pWxWindow : nullptr;
    auto* frame =
        new wxFrame(parent, wxID_ANY, wxString::FromUTF8(lpszWindowName ? lpszWindowName : ""));
    // Client and layout manager exist before the frame gets its handle, so the frame's
    // WM_CREATE handler can dock panes and add bars.
    m_pNotebook = new wxAuiNotebook(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                    wxAUI_NB_TOP | wxAUI_NB_TAB_MOVE | wxAUI_NB_SCROLL_BUTTONS);
    m_pAuiManager = new wxAuiManager(frame, wxAUI_MGR_DEFAULT);
    m_pAuiManager->AddPane(m_pNotebook, wxAuiPaneInfo().Name("MDIClient").CenterPane());
    m_pAuiManager->Update();
    // The selected page's child is the active child.
    if (m_pNotebookEvents == nullptr)
        m_pNotebookEvents = new NotebookEvents(this);
    frame->Bind(wxEVT_DESTROY, &NotebookEvents::OnDestroy, m_pNotebookEvents);
    m_pNotebook->Bind(wxEVT_AUINOTEBOOK_PAGE_CHANGED, &NotebookEvents::OnPageChanged,
                      m_pNotebookEvents);
    m_pNotebook->Bind(wxEVT_DESTROY, &NotebookEvents::OnDestroy, m_pNotebookEvents);
    zr::AttachWxWindow(this, frame);
    if (m_pWxWindow != frame)
        return FALSE; // WM_CREATE refused the window
    zr::BindFrameCommands(this, frame);
    SyncMenuBar();
    return TRUE;
}

void CMDIFrameWnd::RecalcLayout(BOOL bNotify)
{
    if (m_pAuiManager != nullptr)
        m_pAuiManager->Update();
    else
        CFrameWnd::RecalcLayout(bNotify);
}

CMDIChildWnd* CMDIFrameWnd::MDIGetActive(BOOL* pbMaximized) const
{
    if (pbMaximized != nullptr)
        *pbMaximized = FALSE;
    return m_pActiveChild;
}

void CMDIFrameWnd::MDIActivate(CWnd* pWndActivate)
{
    auto* child = static_cast<CMDIChildWnd*>(pWndActivate);
    if (std::find(m_children.begin(), m_children.end(), child) == m_children.end())
        return;
    m_pActiveChild = child;
    if (m_pNotebook != nullptr && child->m_pWxWindow != nullptr)
    {
        const int page = m_pNotebook->GetPageIndex(child->m_pWxWindow);
        if (page != wxNOT_FOUND)
            m_pNotebook->SetSelection(page);
    }
}

CFrameWnd* CMDIFrameWnd::GetActiveFrame()
{
    return m_pActiveChild != nullptr ? static_cast<CFrameWnd*>(m_pActiveChild) : this;
}

void CMDIFrameWnd::AddChild(CMDIChildWnd* pChild)
{
    if (pChild != nullptr &&
        std::find(m_children.begin(), m_children.end(), pChild) == m_children.end())
        m_children.push_back(pChild);
}

void CMDIFrameWnd::RemoveChild(CMDIChildWnd* pChild)
{
    m_children.erase(std::remove(m_children.begin(), m_children.end(), pChild), m_children.end());
    if (m_pActiveChild == pChild)
        m_pActiveChild = m_children.empty() ? nullptr : m_children.back();
}
