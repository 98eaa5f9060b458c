// The notebook of pack tab windows: pages holding the tab windows, tab moves that ask the tab
// window first, and its notifications.
#include "WxTabStrip.h"

#include "CBCGPTabWnd.h"
#include "InputApi.h"
#include "WxWindowLink.h"

#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/utils.h>

#include <algorithm>

namespace zr
{
WxTabStrip::WxTabStrip(wxWindow* parent, CBCGPTabWnd* owner, int id, const wxPoint& pos,
                       const wxSize& size, long style)
    : wxAuiNotebook(parent, id, pos, size, style), m_pOwner(owner)
{
    Bind(wxEVT_AUINOTEBOOK_DRAG_MOTION, &WxTabStrip::OnDragMotion, this);
    Bind(wxEVT_AUINOTEBOOK_PAGE_CHANGED, &WxTabStrip::OnPageChanged, this);
    Bind(wxEVT_AUINOTEBOOK_TAB_RIGHT_DOWN, &WxTabStrip::OnTabRightDown, this);
}

int WxTabStrip::AddTab(CWnd* window, const wxString& label, int image)
{
    auto* page = new wxPanel(this, wxID_ANY);
    page->SetSizer(new wxBoxSizer(wxVERTICAL));
    if (m_pOwner != nullptr)
        AddInnerWxWindow(m_pOwner, page);
    m_tabWindows[page] = window;
    m_tabImages[page] = image;
    const wxBitmapBundle bitmap = image >= 0 && std::size_t(image) < m_images.size()
                                      ? m_images[std::size_t(image)]
                                      : wxBitmapBundle();
    AddPage(page, label, GetPageCount() == 0, bitmap);
    HomeActiveWindow();
    return GetPageIndex(page);
}

bool WxTabStrip::RemoveTab(int index, bool destroyWindow)
{
    if (index < 0 || std::size_t(index) >= GetPageCount())
        return false;
    wxWindow* page = GetPage(std::size_t(index));
    CWnd* wnd = m_tabWindows[page];
    m_tabWindows.erase(page);
    m_tabImages.erase(page);
    // A window no other tab shows leaves the page (or goes, when asked); a shared one moves on.
    bool shared = false;
    for (const auto& [other, otherWnd] : m_tabWindows)
        shared = shared || otherWnd == wnd;
    if (wnd != nullptr && wnd->m_pWxWindow != nullptr && wnd->m_pWxWindow->GetParent() == page)
    {
        if (destroyWindow && !shared)
            wnd->DestroyWindow();
        else
        {
            page->GetSizer()->Detach(wnd->m_pWxWindow);
            wnd->m_pWxWindow->Hide();
            wnd->m_pWxWindow->Reparent(this);
        }
    }
    else if (destroyWindow && !shared && wnd != nullptr)
    {
        wnd->DestroyWindow();
    }
    DeletePage(std::size_t(index));
    HomeActiveWindow();
    return true;
}

CWnd* WxTabStrip::TabWindow(int index) const
{
    if (index < 0 || std::size_t(index) >= GetPageCount())
        return nullptr;
    const auto it = m_tabWindows.find(GetPage(std::size_t(index)));
    return it != m_tabWindows.end() ? it->second : nullptr;
}

int WxTabStrip::ActiveTab() const
{
    return GetPageCount() == 0 ? -1 : GetSelection();
}

int WxTabStrip::TabImage(int index) const
{
    if (index < 0 || std::size_t(index) >= GetPageCount())
        return -1;
    const auto it = m_tabImages.find(GetPage(std::size_t(index)));
    return it != m_tabImages.end() ? it->second : -1;
}

int WxTabStrip::TabAt(const wxPoint& point) const
{
    if (GetPageCount() == 0)
        return -1;
    auto* self = const_cast<WxTabStrip*>(this);
    wxAuiTabCtrl* ctrl = nullptr;
    int idx = -1;
    if (!self->FindTab(GetPage(0), &ctrl, &idx) || ctrl == nullptr)
        return -1;
    const wxPoint at = ctrl->ScreenToClient(ClientToScreen(point));
    wxWindow* hit = nullptr;
    if (!ctrl->TabHitTest(at.x, at.y, &hit) || hit == nullptr)
        return -1;
    return GetPageIndex(hit);
}

void WxTabStrip::SetTabImages(const std::vector<wxBitmapBundle>& images)
{
    m_images = images;
    for (std::size_t i = 0; i < GetPageCount(); ++i)
    {
        const int image = TabImage(int(i));
        if (image >= 0 && std::size_t(image) < m_images.size())
            SetPageBitmap(i, m_images[std::size_t(image)]);
    }
}

void WxTabStrip::SyncSelection()
{
    if (GetPageCount() == 0)
        return;
    wxAuiTabCtrl* ctrl = nullptr;
    int idx = -1;
    if (!FindTab(GetPage(0), &ctrl, &idx) || ctrl == nullptr)
        return;
    const int active = ctrl->GetActivePage();
    wxWindow* page = active >= 0 ? ctrl->GetWindowFromIdx(std::size_t(active)) : nullptr;
    if (page == nullptr)
        return;
    // The notebook's selection is an index, which a move leaves on another page.
    m_curPage = GetPageIndex(page);
    m_tabs.SetActivePage(page);
}

void WxTabStrip::MoveTab(int from, int to)
{
    const int count = int(GetPageCount());
    if (from < 0 || to < 0 || from >= count || to >= count || from == to)
        return;
    if (m_pPendingDrag != nullptr && !m_bPendingDone && from == m_nPendingFrom &&
        to == m_nPendingTo)
    {
        // The move the drag asked for: wx makes it.
        m_bPendingDone = true;
        wxAuiNotebook::OnTabDragMotion(*m_pPendingDrag);
        SyncSelection();
        return;
    }
    wxWindow* page = GetPage(std::size_t(from));
    wxAuiTabCtrl* ctrl = nullptr;
    int idx = -1;
    if (!FindTab(page, &ctrl, &idx) || ctrl == nullptr)
        return;
    ctrl->MovePage(page, std::size_t(to));
    m_tabs.MovePage(page, std::size_t(to));
    ctrl->DoShowHide();
    ctrl->Refresh();
    SyncSelection();
}

void WxTabStrip::ExchangeTabs(int first, int second)
{
    if (first == second)
        return;
    if (m_pPendingDrag != nullptr && !m_bPendingDone && first == m_nPendingFrom &&
        second == m_nPendingTo)
    {
        MoveTab(first, second);
        return;
    }
    const int low = std::min(first, second);
    const int high = std::max(first, second);
    // The lower tab goes to the higher place; the higher one, now one place down, comes back.
    MoveTab(low, high);
    MoveTab(high - 1, low);
}

void WxTabStrip::HomeActiveWindow()
{
    const int active = ActiveTab();
    if (active < 0)
        return;
    wxWindow* page = GetPage(std::size_t(active));
    const auto it = m_tabWindows.find(page);
    CWnd* wnd = it != m_tabWindows.end() ? it->second : nullptr;
    wxWindow* window = wnd != nullptr ? wnd->m_pWxWindow : nullptr;
    if (window == nullptr)
        return;
    if (window->GetParent() != page)
    {
        if (wxSizer* sizer = window->GetContainingSizer())
            sizer->Detach(window);
        window->Reparent(page);
        page->GetSizer()->Add(window, 1, wxEXPAND);
    }
    window->Show();
    page->Layout();
}

bool WxTabStrip::PredictDragMove(wxAuiNotebookEvent& event, int& from, int& to)
{
    // The same test wx makes before it moves a dragged tab within its strip.
    if ((m_flags & wxAUI_NB_TAB_MOVE) == 0)
        return false;
    const wxPoint screen = ::wxGetMousePosition();
    auto* source = dynamic_cast<wxAuiTabCtrl*>(event.GetEventObject());
    wxAuiTabCtrl* target = GetTabCtrlFromPoint(ScreenToClient(screen));
    if (source == nullptr || target != source)
        return false;
    const wxPoint at = target->ScreenToClient(screen);
    wxWindow* hit = nullptr;
    if (!target->TabHitTest(at.x, at.y, &hit))
        return false;
    from = event.GetSelection();
    to = target->GetIdxFromWindow(hit);
    if (from == to || to == -1 || (from > to && m_lastDragX <= at.x) ||
        (from < to && m_lastDragX >= at.x))
        return false;
    return true;
}

void WxTabStrip::OnDragMotion(wxAuiNotebookEvent& event)
{
    int from = -1;
    int to = -1;
    if (m_pOwner == nullptr || !PredictDragMove(event, from, to))
    {
        wxAuiNotebook::OnTabDragMotion(event);
        return;
    }
    m_pPendingDrag = &event;
    m_nPendingFrom = from;
    m_nPendingTo = to;
    m_bPendingDone = false;
    m_pOwner->SwapTabs(from, to);
    const bool moved = m_bPendingDone;
    m_pPendingDrag = nullptr;
    m_nPendingFrom = m_nPendingTo = -1;
    m_bPendingDone = false;
    CWnd* parent = m_pOwner != nullptr ? m_pOwner->GetParent() : nullptr;
    if (moved && parent != nullptr)
        parent->SendMessage(BCGM_ON_MOVE_TAB, WPARAM(from), LPARAM(to));
}

void WxTabStrip::OnPageChanged(wxAuiNotebookEvent& event)
{
    event.Skip();
    if (event.GetEventObject() != this)
        return;
    HomeActiveWindow();
    CWnd* parent = m_pOwner != nullptr ? m_pOwner->GetParent() : nullptr;
    if (parent != nullptr)
        parent->SendMessage(BCGM_CHANGE_ACTIVE_TAB, WPARAM(ActiveTab()),
                            reinterpret_cast<LPARAM>(m_pOwner));
}

void WxTabStrip::OnTabRightDown(wxAuiNotebookEvent& event)
{
    // The tab row's own event is handed on by wx as one of the notebook's, which is the one
    // taken here.
    if (event.GetEventObject() != this || m_pOwner == nullptr)
    {
        event.Skip();
        return;
    }
    const wxPoint point = ScreenToClient(::wxGetMousePosition());
    m_pOwner->WindowProc(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(point.x, point.y));
}
} // namespace zr
