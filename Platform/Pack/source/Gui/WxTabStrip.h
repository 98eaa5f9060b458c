// WxTabStrip: the wx notebook of a pack tab window, with the tab windows placed in its pages.
#pragma once

#include <wx/aui/auibook.h>

#include <map>
#include <vector>

class CBCGPTabWnd;
class CWnd;

namespace zr
{
// A wxAuiNotebook whose pages are blank panels of its own; the window of a tab lies in its
// page while the tab is active. Before wx moves a dragged tab, the tab window's SwapTabs hears
// of it; the move happens in the base SwapTabs (MovePendingDrag). Right clicks on tabs reach the
// tab window as WM_RBUTTONDOWN; page changes and drag moves as the pack's notifications to its
// parent.
class WxTabStrip : public wxAuiNotebook
{
public:
    WxTabStrip(wxWindow* parent, CBCGPTabWnd* owner, int id, const wxPoint& pos, const wxSize& size,
               long style);

    // The owner is gone: no more calls.
    void ForgetOwner() { m_pOwner = nullptr; }

    // A tab for the window (null: an empty page); answers its index.
    int AddTab(CWnd* window, const wxString& label, int image);
    bool RemoveTab(int index, bool destroyWindow);
    CWnd* TabWindow(int index) const;
    int ActiveTab() const;
    int TabImage(int index) const;
    // The tab at a point of the notebook's client area; -1 beside the tabs.
    int TabAt(const wxPoint& point) const;
    void SetTabImages(const std::vector<wxBitmapBundle>& images);
    int ImageCount() const { return int(m_images.size()); }

    // Moves the tab at from to the place to (while the same move of a dragged tab is pending:
    // lets wx make it).
    void MoveTab(int from, int to);
    // Exchanges two tabs.
    void ExchangeTabs(int first, int second);

    // Puts the active tab's window into its page.
    void HomeActiveWindow();

private:
    void OnDragMotion(wxAuiNotebookEvent& event);
    void OnPageChanged(wxAuiNotebookEvent& event);
    void OnTabRightDown(wxAuiNotebookEvent& event);
    // The move wx will make for a drag motion: from and to; false when it makes none.
    bool PredictDragMove(wxAuiNotebookEvent& event, int& from, int& to);
    // The selection index after tabs moved: the page of the active tab.
    void SyncSelection();

    CBCGPTabWnd* m_pOwner;
    std::map<wxWindow*, CWnd*> m_tabWindows;
    std::map<wxWindow*, int> m_tabImages;
    std::vector<wxBitmapBundle> m_images;
    wxAuiNotebookEvent* m_pPendingDrag = nullptr;
    int m_nPendingFrom = -1;
    int m_nPendingTo = -1;
    bool m_bPendingDone = false;
};
} // namespace zr
