// Menu-bar and tool-bar events of a wx frame turned into commands and command-state queries.
#include "WxFrameCommands.h"

#include "CCmdUI.h"
#include "CFrameWnd.h"
#include "WxWindowLink.h"

#include <wx/aui/auibar.h>
#include <wx/event.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/toolbar.h>

namespace
{
// The state query of one menu item or tool, applied to wx's update event.
class WxItemCmdUI : public CCmdUI
{
public:
    WxItemCmdUI(wxUpdateUIEvent& event, bool checkable) : m_event(event), m_bCheckable(checkable) {}

    void Enable(BOOL bOn) override
    {
        CCmdUI::Enable(bOn);
        m_event.Enable(bOn != FALSE);
    }
    void SetCheck(int nCheck) override
    {
        CCmdUI::SetCheck(nCheck);
        // wx refuses a check mark on an item that was not made checkable.
        if (m_bCheckable)
            m_event.Check(nCheck != 0);
    }
    void SetText(LPCTSTR lpszText) override
    {
        CCmdUI::SetText(lpszText);
        m_event.SetText(wxString::FromUTF8(lpszText != nullptr ? lpszText : ""));
    }

private:
    wxUpdateUIEvent& m_event;
    bool m_bCheckable;
};

// The command of an event of the frame's menu bar or of a tool bar; 0 for any other source.
UINT FrameEventCommand(CFrameWnd* frame, wxEvent& event, bool* checkable)
{
    *checkable = false;
    const int id = event.GetId();
    wxObject* source = event.GetEventObject();
    if (auto* menu = dynamic_cast<wxMenu*>(source))
    {
        // Only entries of the frame's own menu bar; popup menus keep their own ids.
        auto* wxframe = dynamic_cast<wxFrame*>(frame->m_pWxWindow);
        wxMenuBar* bar = wxframe != nullptr ? wxframe->GetMenuBar() : nullptr;
        while (menu->GetParent() != nullptr)
            menu = menu->GetParent();
        if (bar == nullptr || menu->GetMenuBar() != bar)
            return 0;
        if (wxMenuItem* item = bar->FindItem(id))
            *checkable = item->IsCheckable();
        return frame->GetMenuBarCommand(id);
    }
    if (id <= 0 || id > 0xFFFF)
        return 0;
    if (auto* bar = dynamic_cast<wxToolBarBase*>(source))
    {
        const wxToolBarToolBase* tool = bar->FindById(id);
        if (tool == nullptr)
            return 0;
        *checkable = tool->CanBeToggled();
        return UINT(id);
    }
    if (auto* bar = dynamic_cast<wxAuiToolBar*>(source))
    {
        const wxAuiToolBarItem* tool = bar->FindTool(id);
        if (tool == nullptr)
            return 0;
        *checkable = tool->GetKind() == wxITEM_CHECK || tool->GetKind() == wxITEM_RADIO;
        return UINT(id);
    }
    return 0;
}
// The frame joined to window and the command of its event; null (and the event skipped) when
// the window has no frame any more or the event names no command of the frame.
CFrameWnd* FrameEventTarget(wxWindow* window, wxEvent& event, UINT* command, bool* checkable)
{
    auto* target = dynamic_cast<CFrameWnd*>(zr::WndFromWx(window));
    *checkable = false;
    *command = target != nullptr ? FrameEventCommand(target, event, checkable) : 0;
    if (*command != 0)
        return target;
    event.Skip();
    return nullptr;
}
} // namespace

void zr::BindFrameCommands(CFrameWnd* frame, wxWindow* window)
{
    if (frame == nullptr || window == nullptr)
        return;
    // The object is looked up at each event: the wx frame may outlive the join.
    window->Bind(wxEVT_MENU,
                 [window](wxCommandEvent& event)
                 {
                     UINT command = 0;
                     bool checkable = false;
                     CFrameWnd* target = FrameEventTarget(window, event, &command, &checkable);
                     if (target != nullptr)
                         target->SendMessage(WM_COMMAND, MAKEWPARAM(command, 0), 0);
                 });
    window->Bind(wxEVT_UPDATE_UI,
                 [window](wxUpdateUIEvent& event)
                 {
                     UINT command = 0;
                     bool checkable = false;
                     CFrameWnd* target = FrameEventTarget(window, event, &command, &checkable);
                     if (target == nullptr)
                         return;
                     WxItemCmdUI state(event, checkable);
                     state.m_nID = command;
                     state.DoUpdate(target, TRUE);
                 });
}
