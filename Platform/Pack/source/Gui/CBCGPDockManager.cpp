// Docking panes on wxAuiManager.
#include "CBCGPDockManager.h"

#include "CBCGPDialogBar.h"
#include "CMDIFrameWnd.h"

#include <wx/aui/framemanager.h>

#include <algorithm>

BOOL CBCGPDockManager::m_bDisableRecalcLayout = FALSE;

namespace
{
wxAuiManager* AuiOf(CMDIFrameWnd* frame)
{
    return frame != nullptr ? frame->GetAuiManager() : nullptr;
}

wxString PaneName(const CBCGPDialogBar* bar)
{
    return wxString::Format("pane%p", static_cast<const void*>(bar));
}
} // namespace

CBCGPDockManager::CBCGPDockManager() = default;
CBCGPDockManager::~CBCGPDockManager() = default;

void CBCGPDockManager::SetDockMode(UINT dockMode, UINT)
{
    m_nDockMode = dockMode;
}

CBCGPDockManager::DockedPane& CBCGPDockManager::Record(CBCGPDialogBar* pBar)
{
    for (DockedPane& pane : m_panes)
    {
        if (pane.bar == pBar)
            return pane;
    }
    m_panes.push_back(DockedPane{pBar, 0, nullptr, 0, CRect(), pBar->IsWindowVisible(), TRUE});
    return m_panes.back();
}

void CBCGPDockManager::DockControlBar(CBCGPDialogBar* pBar, UINT nDockBarID, const RECT* lpRect)
{
    if (pBar == nullptr)
        return;
    DockedPane& pane = Record(pBar);
    pane.dockBarID = nDockBarID;
    pane.neighbour = nullptr;
    pane.alignment = 0;
    pane.rect = lpRect != nullptr ? CRect(*lpRect) : CRect();
    PlacePane(pane);
}

void CBCGPDockManager::DockToBar(CBCGPDialogBar* pBar, CBCGPDialogBar* pTarget, DWORD dwAlignment,
                                 const RECT* lpRect)
{
    if (pBar == nullptr || pTarget == nullptr || pBar == pTarget)
        return;
    const DockedPane* target = FindDocked(pTarget);
    DockedPane& pane = Record(pBar);
    pane.dockBarID = target != nullptr ? target->dockBarID : AFX_IDW_DOCKBAR_LEFT;
    pane.neighbour = pTarget;
    pane.alignment = dwAlignment;
    pane.rect = lpRect != nullptr ? CRect(*lpRect) : CRect();
    PlacePane(pane);
}

void CBCGPDockManager::PlacePane(const DockedPane& pane)
{
    wxAuiManager* aui = AuiOf(m_pFrame);
    wxWindow* window = pane.bar->m_pWxWindow;
    if (aui == nullptr || window == nullptr)
        return;
    wxAuiPaneInfo info = aui->GetPane(window);
    const bool known = info.IsOk();
    if (!known)
        info = wxAuiPaneInfo().Name(PaneName(pane.bar)).CloseButton(true);
    wxString caption;
    caption = window->GetLabel();
    info.Caption(caption);
    switch (pane.dockBarID)
    {
    case AFX_IDW_DOCKBAR_TOP:
        info.Top();
        break;
    case AFX_IDW_DOCKBAR_RIGHT:
        info.Right();
        break;
    case AFX_IDW_DOCKBAR_BOTTOM:
        info.Bottom();
        break;
    default:
        info.Left();
        break;
    }
    // A pane docked to another shares its column: below it for a bottom alignment, above
    // it otherwise.
    info.Layer(0).Row(0).Position(0);
    if (pane.neighbour != nullptr && pane.neighbour->m_pWxWindow != nullptr)
    {
        const wxAuiPaneInfo& other = aui->GetPane(pane.neighbour->m_pWxWindow);
        if (other.IsOk())
        {
            info.Layer(other.dock_layer).Row(other.dock_row);
            info.Position(pane.alignment == CBRS_ALIGN_BOTTOM ? other.dock_pos + 1
                                                              : std::max(0, other.dock_pos - 1));
        }
    }
    if (!pane.rect.IsRectEmpty())
        info.BestSize(pane.rect.Width(), pane.rect.Height());
    else
        info.BestSize(pane.bar->m_sizeDefault.cx, pane.bar->m_sizeDefault.cy);
    info.Show(pane.visible != FALSE);
    if (known)
        aui->GetPane(window) = info;
    else
        aui->AddPane(window, info);
    if (!m_bDisableRecalcLayout)
        aui->Update();
}

void CBCGPDockManager::ShowControlBar(CBCGPDialogBar* pBar, BOOL bShow)
{
    if (pBar == nullptr)
        return;
    for (DockedPane& pane : m_panes)
    {
        if (pane.bar == pBar)
            pane.visible = bShow;
    }
    wxAuiManager* aui = AuiOf(m_pFrame);
    if (aui != nullptr && pBar->m_pWxWindow != nullptr)
    {
        wxAuiPaneInfo& info = aui->GetPane(pBar->m_pWxWindow);
        if (info.IsOk())
        {
            info.Show(bShow != FALSE);
            if (!m_bDisableRecalcLayout)
                aui->Update();
            return;
        }
    }
    pBar->ShowWindow(bShow ? SW_SHOW : SW_HIDE);
}

void CBCGPDockManager::EnableDefaultSlider(CBCGPDialogBar* pBar, BOOL bEnable)
{
    for (DockedPane& pane : m_panes)
    {
        if (pane.bar == pBar)
            pane.sliderEnabled = bEnable;
    }
}

void CBCGPDockManager::RemoveControlBar(CBCGPDialogBar* pBar)
{
    wxAuiManager* aui = AuiOf(m_pFrame);
    if (aui != nullptr && pBar != nullptr && pBar->m_pWxWindow != nullptr)
        aui->DetachPane(pBar->m_pWxWindow);
    m_panes.erase(std::remove_if(m_panes.begin(), m_panes.end(),
                                 [pBar](const DockedPane& pane) { return pane.bar == pBar; }),
                  m_panes.end());
}

const CBCGPDockManager::DockedPane* CBCGPDockManager::FindDocked(const CBCGPDialogBar* pBar) const
{
    for (const DockedPane& pane : m_panes)
    {
        if (pane.bar == pBar)
            return &pane;
    }
    return nullptr;
}

void CBCGPDockManager::AdjustDockingLayout()
{
    if (m_bDisableRecalcLayout)
        return;
    if (wxAuiManager* aui = AuiOf(m_pFrame))
        aui->Update();
}

void CBCGPDockManager::RecalcLayout(BOOL)
{
    AdjustDockingLayout();
}

std::string CBCGPDockManager::SaveLayout() const
{
    wxAuiManager* aui = AuiOf(m_pFrame);
    return aui != nullptr ? std::string(aui->SavePerspective().utf8_str()) : std::string();
}

BOOL CBCGPDockManager::LoadLayout(const std::string& layout)
{
    wxAuiManager* aui = AuiOf(m_pFrame);
    if (aui == nullptr || layout.empty())
        return FALSE;
    return aui->LoadPerspective(wxString::FromUTF8(layout), true) ? TRUE : FALSE;
}
