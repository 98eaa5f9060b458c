// Docking panes made from dialog layouts, on wx panels.
#include "CBCGPDialogBar.h"

#include "CBCGPMDIFrameWnd.h"
#include "CButton.h"
#include "CDialog.h"
#include "CString.h"
#include "WxWindowLink.h"

#include <wx/anybutton.h>
#include <wx/panel.h>
#include <wx/xrc/xmlres.h>

IMPLEMENT_DYNAMIC(CBCGPDialogBar, CWnd)

namespace
{
CButton* ButtonOf(const CWnd* bar, int id)
{
    return dynamic_cast<CButton*>(bar->GetDlgItem(id));
}
} // namespace

CBCGPDialogBar::CBCGPDialogBar() = default;

CBCGPDialogBar::~CBCGPDialogBar()
{
    LeaveDockManager();
    zr::DestroyWxWindow(this);
}

void CBCGPDialogBar::LeaveDockManager()
{
    // The frame's layout must not keep a pane whose window goes.
    if (auto* frame = dynamic_cast<CBCGPMDIFrameWnd*>(GetParent()))
        frame->GetDockManager()->RemoveControlBar(this);
}

BOOL CBCGPDialogBar::Create(LPCTSTR lpszWindowName, CWnd* pParentWnd, BOOL bHasGripper,
                            UINT nIDTemplate, UINT nStyle, UINT nID, DWORD dwTabbedStyle,
                            DWORD dwControlBarStyle)
{
    if (pParentWnd == nullptr || pParentWnd->m_pWxWindow == nullptr || m_pWxWindow != nullptr ||
        !zr::LoadPanelLayout(nIDTemplate))
        return FALSE;
    auto* panel = new wxPanel();
    if (!wxXmlResource::Get()->LoadPanel(panel, pParentWnd->m_pWxWindow,
                                         wxString::Format("%u", nIDTemplate)))
    {
        delete panel;
        return FALSE;
    }
    panel->SetId(int(nID));
    panel->SetLabel(wxString::FromUTF8(lpszWindowName != nullptr ? lpszWindowName : ""));
    panel->Fit();
    panel->Show((nStyle & WS_VISIBLE) != 0);
    m_dwStyle = nStyle;
    m_nIDTemplate = nIDTemplate;
    m_bHasGripper = bHasGripper;
    m_dwTabbedStyle = dwTabbedStyle;
    m_dwControlBarStyle = dwControlBarStyle;
    const wxSize size = panel->GetSize();
    m_sizeDefault = CSize(size.x, size.y);
    zr::AttachWxWindow(this, panel);
    return TRUE;
}

BOOL CBCGPDialogBar::DestroyWindow()
{
    LeaveDockManager();
    return zr::DestroyWxWindow(this);
}

void CBCGPDialogBar::SetBorders(int cxLeft, int cyTop, int cxRight, int cyBottom)
{
    m_borders = RECT{cxLeft, cyTop, cxRight, cyBottom};
}

void CBCGPDialogBar::OnUpdateCmdUI(CFrameWnd*, BOOL bDisableIfNoHndler)
{
    UpdateDialogControls(nullptr, bDisableIfNoHndler);
}

void CBCGPDialogBar::UpdateDialogControls(CCmdTarget* pTarget, BOOL bDisableIfNoHndler)
{
    // The controls of a tool's pane have no command handlers in the frame; only with
    // bDisableIfNoHndler would they be disabled, and the panes never ask for that.
    if (!bDisableIfNoHndler || m_pWxWindow == nullptr)
        return;
    for (wxWindow* child : m_pWxWindow->GetChildren())
    {
        if (dynamic_cast<wxAnyButton*>(child) == nullptr)
            continue;
        AFX_CMDHANDLERINFO info{};
        const bool handled =
            pTarget != nullptr &&
            pTarget->OnCmdMsg(UINT(child->GetId()), BN_CLICKED, nullptr, &info) != FALSE;
        child->Enable(handled);
    }
}

BOOL CBCGPDialogBar::OnShowControlBarMenu(CPoint)
{
    return FALSE;
}

void CBCGPDialogBar::CheckRadioButton(int nIDFirstButton, int nIDLastButton, int nIDCheckButton)
{
    for (int id = nIDFirstButton; id <= nIDLastButton; ++id)
    {
        if (CButton* button = ButtonOf(this, id))
            button->SetCheck(id == nIDCheckButton ? BST_CHECKED : BST_UNCHECKED);
    }
}

int CBCGPDialogBar::GetCheckedRadioButton(int nIDFirstButton, int nIDLastButton)
{
    for (int id = nIDFirstButton; id <= nIDLastButton; ++id)
    {
        if (CButton* button = ButtonOf(this, id); button != nullptr && button->GetCheck() != 0)
            return id;
    }
    return 0;
}

void CBCGPDialogBar::CheckDlgButton(int nIDButton, UINT nCheck)
{
    if (CButton* button = ButtonOf(this, nIDButton))
        button->SetCheck(int(nCheck));
}

UINT CBCGPDialogBar::IsDlgButtonChecked(int nIDButton) const
{
    CButton* button = ButtonOf(this, nIDButton);
    return button != nullptr ? UINT(button->GetCheck()) : 0;
}
