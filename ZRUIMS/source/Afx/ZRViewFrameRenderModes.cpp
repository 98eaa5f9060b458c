// The render modes and their commands, and the lists of modes built from the group menus.
#include "ZRViewFrame.h"

#include "CCmdUI.h"
#include "CComboBox.h"
#include "CMDIChildWnd.h"
#include "CMDIFrameWnd.h"
#include "CMenu.h"
#include "CView.h"
#include "CWinApp.h"
#include "ZRBaseDocument.h"
#include "ZRDisplayInterface.h"
#include "ZREnumerator.h"
#include "ZRRenderModeSink.h"

#include <cstddef>
#include <iterator>

namespace
{
struct ModeCommand
{
    RENDER_MODE mode;
    UINT command;
};
const ModeCommand kModeCommands[] = {{0, 32920}, {1, 32897},  {2, 32878},  {3, 32892},
                                     {4, 32893}, {5, 33009},  {6, 33010},  {8, 33260},
                                     {9, 33109}, {12, 33110}, {13, 33111}, {15, 32922}};

// The group menus in the order lists take them.
const UINT kGroupMenus[] = {2973, 2974, 2972, 2975};
// The label of the as-in-view item.
constexpr UINT kAsInViewString = 3518;

// The display of the active document: main window, active child, its document.
ZRDisplayInterface* ActiveDisplayInterface()
{
    auto* main = dynamic_cast<CMDIFrameWnd*>(AfxGetMainWnd());
    CMDIChildWnd* child = main != nullptr ? main->MDIGetActive() : nullptr;
    auto* document =
        child != nullptr ? dynamic_cast<ZRBaseDocument*>(child->GetActiveDocument()) : nullptr;
    return document != nullptr ? document->DisplayInterface() : nullptr;
}

// A command-state query that only records the check mark it is given.
class CheckProbe : public CCmdUI
{
public:
    void Enable(BOOL) override {}
    void SetCheck(int nCheck) override { m_nCheck = nCheck; }
    void SetRadio(BOOL) override {}
    void SetText(LPCTSTR) override {}
};
} // namespace

UINT ZRViewFrame::RenderModeToCommand(RENDER_MODE mode)
{
    for (const ModeCommand& entry : kModeCommands)
    {
        if (entry.mode == mode)
            return entry.command;
    }
    return UINT(-1);
}

RENDER_MODE ZRViewFrame::CommandToRenderMode(UINT command)
{
    for (const ModeCommand& entry : kModeCommands)
    {
        if (entry.command == command)
            return entry.mode;
    }
    return -1;
}

void ZRViewFrame::AddRenderModes(zr::RenderModeSink& sink, UINT menuId, bool separatorAfter)
{
    CMenu menu;
    CMenu* popup = menu.LoadMenu(menuId) ? menu.GetSubMenu(0) : nullptr;
    if (popup == nullptr)
        return;
    ZRDisplayInterface* display = ActiveDisplayInterface();
    for (UINT i = 0; i < popup->GetMenuItemCount(); ++i)
    {
        CString text;
        popup->GetMenuString(i, text, MF_BYPOSITION);
        const UINT command = popup->GetMenuItemID(int(i));
        if (sink.StripsAmpersands())
            text.Remove('&');
        if (text.IsEmpty())
            continue;
        if (display != nullptr)
        {
            ZREnumerator* renderer = display->GetRenderer(CommandToRenderMode(command));
            if (renderer != nullptr && !renderer->IsSupported())
                continue;
        }
        sink.AddMode(ZRString(text), command);
    }
    if (separatorAfter)
        sink.AddSeparator();
}

void ZRViewFrame::AddRenderModes(CComboBox* combo, UINT menuId, bool separatorAfter)
{
    if (combo == nullptr)
        return;
    zr::ComboBoxModeSink sink(*combo);
    AddRenderModes(sink, menuId, separatorAfter);
}

void ZRViewFrame::AddRenderModes(CMenu* menu, UINT menuId, bool separatorAfter)
{
    if (menu == nullptr)
        return;
    zr::MenuModeSink sink(*menu);
    AddRenderModes(sink, menuId, separatorAfter);
}

void ZRViewFrame::AddAllRenderModes(zr::RenderModeSink& sink, bool explicitOnly)
{
    if (!explicitOnly)
        sink.AddMode(ZRString(kAsInViewString), 0);
    for (std::size_t i = 0; i < std::size(kGroupMenus); ++i)
        AddRenderModes(sink, kGroupMenus[i], i + 1 < std::size(kGroupMenus));
}

void ZRViewFrame::AddAllRenderModes(CComboBox* combo, bool explicitOnly)
{
    if (combo == nullptr)
        return;
    zr::ComboBoxModeSink sink(*combo);
    AddAllRenderModes(sink, explicitOnly);
}

void ZRViewFrame::AddAllRenderModes(CMenu* menu)
{
    if (menu == nullptr)
        return;
    zr::MenuModeSink sink(*menu);
    AddAllRenderModes(sink, true);
}

void ZRViewFrame::SetRenderMode(CComboBox* combo, RENDER_MODE mode, bool explicitMode)
{
    if (combo == nullptr)
        return;
    const UINT wanted = explicitMode ? RenderModeToCommand(mode) : 0;
    // A mode without a command has no item; the separators' data must not match it.
    if (wanted == UINT(-1))
        return;
    for (int i = 0; i < combo->GetCount(); ++i)
    {
        if (UINT(combo->GetItemData(i)) == wanted)
        {
            combo->SetCurSel(i);
            return;
        }
    }
}

RENDER_MODE ZRViewFrame::GetRenderMode(CComboBox* combo, bool* explicitMode)
{
    if (explicitMode != nullptr)
        *explicitMode = false;
    const int selection = combo != nullptr ? combo->GetCurSel() : CB_ERR;
    if (selection < 0)
        return -1;
    const UINT data = UINT(combo->GetItemData(selection));
    if (data == 0 || data == 1)
        return -1;
    if (explicitMode != nullptr)
        *explicitMode = true;
    return CommandToRenderMode(data);
}

void ZRViewFrame::UpdateRenderMode(CComboBox* combo, CView* view)
{
    if (combo == nullptr || view == nullptr)
        return;
    int index = 0;
    for (; index < combo->GetCount(); ++index)
    {
        const UINT data = UINT(combo->GetItemData(index));
        if (data == UINT(-1))
            continue;
        CheckProbe probe;
        probe.m_nCheck = 0;
        view->OnCmdMsg(data, CN_UPDATE_COMMAND_UI, &probe, nullptr);
        if (probe.m_nCheck == 1)
            break;
    }
    combo->SetCurSel(index);
}
