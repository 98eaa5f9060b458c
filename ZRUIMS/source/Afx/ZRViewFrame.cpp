// The view frame: its tool bar and render buttons, the stored render modes, the size label and
// the routing of its commands.
#include "ZRViewFrame.h"

#include "CCmdUI.h"
#include "CCreateContext.h"
#include "CMenu.h"
#include "CWinApp.h"
#include "GMath.h"
#include "RegistryInfo.h"
#include "ZRBaseView.h"
#include "ZRToolbarHoveringComboBoxButton.h"
#include "ZRToolbarMenuButton.h"

#include <charconv>
#include <string>

IMPLEMENT_DYNCREATE(ZRViewFrame, CBCGPFrameWnd)

BEGIN_MESSAGE_MAP(ZRViewFrame, CBCGPFrameWnd)
ON_WM_DESTROY()
ON_COMMAND(ID_ZR_VIEW_RENDER_EDGES, &ZRViewFrame::OnViewRenderEdges)
ON_COMMAND(ID_ZR_VIEW_RENDER_HLE, &ZRViewFrame::OnViewRenderHle)
ON_COMMAND(ID_ZR_VIEW_RENDER_COLOR, &ZRViewFrame::OnViewRenderColor)
ON_COMMAND(ID_ZR_VIEW_RENDER_PRESENTATION, &ZRViewFrame::OnViewRenderPresentation)
ON_UPDATE_COMMAND_UI(ID_ZR_VIEW_RENDER_EDGES, &ZRViewFrame::OnUpdateViewRenderEdges)
ON_UPDATE_COMMAND_UI(ID_ZR_VIEW_RENDER_HLE, &ZRViewFrame::OnUpdateViewRenderHle)
ON_UPDATE_COMMAND_UI(ID_ZR_VIEW_RENDER_COLOR, &ZRViewFrame::OnUpdateViewRenderColor)
ON_UPDATE_COMMAND_UI(ID_ZR_VIEW_RENDER_PRESENTATION, &ZRViewFrame::OnUpdateViewRenderPresentation)
ON_MESSAGE(WM_ZR_UPDATE_RENDER_BUTTON, &ZRViewFrame::OnUpdateRenderButton)
END_MESSAGE_MAP()

const char* const ZRViewFrame::kViewsKey = "Velmora\\Settings\\Display\\Views";

namespace
{
// The view kinds, by the tool bar the frame is given.
struct ViewKind
{
    UINT toolBarId;
    const char* name;
    UINT labelId;
    UINT dropDownId; // 0: no drop-down list
    UINT hoverId;
};
const ViewKind kViewKinds[] = {{1311, "Axono", 3047, 0, 0},
                               {1336, "Front", 3245, 32965, 33054},
                               {1384, "Persp", 3610, 33050, 33053},
                               {1386, "Plan", 3615, 33049, 33055},
                               {1400, "Side", 3747, 33052, 33056}};
constexpr UINT kSideToolBarId = 1400;
constexpr UINT kFrontToolBarId = 1336;
constexpr UINT kPlanToolBarId = 1386;
// The button that restores the four views; the four-view window puts it in when it maximises.
constexpr UINT kRestoreLayoutButton = 32786;
// The command of the wire-frame mode, posted to a new view.
constexpr UINT kWireFrameCommand = 32897;

const ViewKind* FindViewKind(UINT toolBarId)
{
    for (const ViewKind& kind : kViewKinds)
    {
        if (kind.toolBarId == toolBarId)
            return &kind;
    }
    return nullptr;
}

// A number in metres with one decimal, ".0" left off: 5 and 4.5.
std::string MetresText(double centimetres)
{
    const double metres = GMath::Round(centimetres / 100.0, 1);
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, metres, std::chars_format::fixed, 1);
    std::string text(buffer, result.ec == std::errc() ? result.ptr : buffer);
    if (text.size() >= 2 && text.compare(text.size() - 2, 2, ".0") == 0)
        text.erase(text.size() - 2);
    return text;
}

ZRString ValueName(const ZRString& viewName, UINT command)
{
    ZRString name;
    name.Format("%s%d", viewName.GetString(), int(command));
    return name;
}

CFrameWnd* ParentFrameOf(const ZRViewFrame* frame)
{
    for (CWnd* parent = frame->GetParentWnd(); parent != nullptr; parent = parent->GetParent())
    {
        if (auto* frame = dynamic_cast<CFrameWnd*>(parent))
            return frame;
    }
    return nullptr;
}

// The process-wide control id of the next view tool bar.
UINT g_nextToolBarId = 0;
} // namespace

ZRViewFrame::ZRViewFrame() = default;

ZRViewFrame::ZRViewFrame(UINT toolBarId, UINT hotToolBarId, ZRViewInfo::EViewType viewType)
    : m_nToolBarID(toolBarId), m_nHotToolBarID(hotToolBarId), m_eViewType(viewType)
{
}

ZRViewFrame::~ZRViewFrame() = default;

ZRBaseView* ZRViewFrame::View() const
{
    for (CView* view : GetFrameViews())
    {
        if (view == m_pView)
            return m_pView;
    }
    return nullptr;
}

void ZRViewFrame::SetSizeLabel(double width, double depth)
{
    const std::string suffix = " (" + MetresText(width) + "x" + MetresText(depth) + " m)";
    ZRString prefix;
    if (m_nToolBarID == kFrontToolBarId)
        prefix = ZRString(3245u);
    else if (m_nToolBarID == kPlanToolBarId)
        prefix = ZRString(3615u);
    m_wndToolBar.m_strLabel = prefix + suffix.c_str();
    m_wndToolBar.Invalidate(TRUE);
}

void ZRViewFrame::SetToolbarHilite(bool hilite)
{
    m_wndToolBar.m_bHilite = hilite;
    if (m_wndToolBar.GetSafeHwnd() != nullptr)
        m_wndToolBar.Invalidate(TRUE);
}

void ZRViewFrame::ActivateView(bool active)
{
    // A frame in a two-pane splitter would make its view the splitter's active one here; the
    // splitter is not part of the framework yet.
    SetToolbarHilite(active);
}

void ZRViewFrame::UpdateRenderButton(UINT command)
{
    if (command == UINT(-1))
        return;
    bool found = false;
    for (CBCGPToolbarButton* button : m_wndToolBar.GetAllButtons())
    {
        auto* menuButton = dynamic_cast<ZRToolbarMenuButton*>(button);
        if (menuButton == nullptr)
            continue;
        bool holds = false;
        for (const auto& item : menuButton->GetCommands())
            holds = holds || (!item->IsSeparator() && item->m_nID == command);
        // The buttons before the one found keep their marks; it and those after follow the
        // command (a group that lacks it loses its mark).
        if (!found && !holds)
            continue;
        if (!found)
        {
            found = true;
            m_nRenderButton = menuButton->m_nID;
        }
        for (const auto& item : menuButton->GetCommands())
        {
            if (auto* entry = dynamic_cast<ZRToolbarMenuButton*>(item.get()))
                entry->SetDefaultButton(!entry->IsSeparator() && entry->m_nID == command);
        }
    }
    m_eRenderMode = CommandToRenderMode(command);
    if (!found)
        return;
    RegistryInfo registry;
    registry.SetValue(kViewsKey, m_strViewName, int(m_eRenderMode));
    registry.SetValue(kViewsKey, ValueName(m_strViewName, m_nRenderButton), int(m_eRenderMode));
}

BOOL ZRViewFrame::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (CBCGPFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    CWnd* parent = GetParentWnd();
    return parent != nullptr && parent->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

CWnd* ZRViewFrame::GetMessageBar()
{
    CFrameWnd* frame = ParentFrameOf(this);
    if (frame == nullptr)
        frame = dynamic_cast<CFrameWnd*>(AfxGetMainWnd());
    return frame != nullptr && frame != this ? frame->GetMessageBar() : nullptr;
}

int ZRViewFrame::OnCreate(CREATESTRUCT* lpCreateStruct)
{
    if (m_nToolBarID != UINT(-1))
    {
        EnableDocking(CBRS_ALIGN_TOP);
        if (!m_wndToolBar.Create(this, 0x500020B2u, g_nextToolBarId))
            return -1;
        ++g_nextToolBarId;
        if (!m_wndToolBar.LoadToolBar(m_nToolBarID, 0, 0, TRUE, 0, 0, m_nHotToolBarID))
            return -1;
        if (const ViewKind* kind = FindViewKind(m_nToolBarID))
        {
            if (kind->dropDownId != 0)
            {
                ZRToolbarHoveringComboBoxButton list(kind->dropDownId, 0, CBS_DROPDOWNLIST);
                m_wndToolBar.ReplaceButton(kind->dropDownId, list);
                const int index = m_wndToolBar.CommandToIndex(kind->dropDownId);
                auto* hovering =
                    dynamic_cast<ZRToolbarHoveringComboBoxButton*>(m_wndToolBar.GetButton(index));
                if (hovering != nullptr)
                {
                    hovering->SetHoveringCommandID(kind->hoverId);
                    if (m_nToolBarID == kSideToolBarId)
                    {
                        hovering->AddItem(ZRString(3749u));
                        hovering->AddItem(ZRString(3750u));
                        hovering->SelectItem(0, FALSE);
                        CBCGPToolbarComboBoxButton::SetFlatMode(FALSE);
                    }
                }
            }
            m_strViewName = kind->name;
            m_wndToolBar.m_strLabel = ZRString(kind->labelId);
        }
        ReplaceRenderButton(ID_ZR_VIEW_RENDER_EDGES, 2973);
        ReplaceRenderButton(ID_ZR_VIEW_RENDER_HLE, 2974);
        ReplaceRenderButton(ID_ZR_VIEW_RENDER_COLOR, 2972);
        ReplaceRenderButton(ID_ZR_VIEW_RENDER_PRESENTATION, 2975);
        if (const int restore = m_wndToolBar.CommandToIndex(kRestoreLayoutButton); restore >= 0)
        {
            m_wndToolBar.RemoveButton(restore);
            m_wndToolBar.AdjustLayout();
        }
        m_wndToolBar.OnUpdateCmdUI(dynamic_cast<CFrameWnd*>(AfxGetMainWnd()), FALSE);
        DockControlBar(&m_wndToolBar);
    }
    if (CBCGPFrameWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    PostMessage(WM_ZR_UPDATE_RENDER_BUTTON, 0, 0);
    return 0;
}

bool ZRViewFrame::ReplaceRenderButton(UINT buttonId, UINT menuId)
{
    // A bar without the button gets no menu button for it.
    const int index = m_wndToolBar.CommandToIndex(buttonId);
    if (index < 0)
        return false;
    CMenu menu;
    if (!menu.LoadMenu(menuId))
        return false;
    CMenu* popup = menu.GetSubMenu(0);
    if (popup == nullptr)
        return false;
    RENDER_MODE defaultMode = 1;
    if (buttonId == ID_ZR_VIEW_RENDER_HLE)
        defaultMode = 2;
    else if (buttonId == ID_ZR_VIEW_RENDER_COLOR)
        defaultMode = 4;
    else if (buttonId == ID_ZR_VIEW_RENDER_PRESENTATION)
        defaultMode = 12;
    popup->SetDefaultItem(RenderModeToCommand(defaultMode), FALSE);
    const CBCGPToolbarButton* old = m_wndToolBar.GetButton(index);
    const ZRToolbarMenuButton button(buttonId, popup, old->GetImage(), nullptr,
                                     old->IsUserButton());
    return m_wndToolBar.ReplaceButton(buttonId, button) > 0;
}

BOOL ZRViewFrame::OnCreateClient(CCreateContext* pContext)
{
    if (pContext == nullptr || pContext->m_pNewViewClass == nullptr)
        return TRUE;
    CView* view = CreateView(pContext);
    if (view == nullptr)
        return FALSE;
    m_pView = dynamic_cast<ZRBaseView*>(view);
    SetActiveView(view, FALSE);
    if (m_pView == nullptr)
        return TRUE;
    m_pView->SetViewType(m_eViewType);
    if (m_strViewName.IsEmpty())
        return TRUE;
    RegistryInfo registry;
    registry.SetValue(kViewsKey, ValueName(m_strViewName, ID_ZR_VIEW_RENDER_EDGES), 1);
    registry.SetValue(kViewsKey, ValueName(m_strViewName, ID_ZR_VIEW_RENDER_HLE), 2);
    registry.SetValue(kViewsKey, ValueName(m_strViewName, ID_ZR_VIEW_RENDER_COLOR), 4);
    registry.SetValue(kViewsKey, ValueName(m_strViewName, ID_ZR_VIEW_RENDER_PRESENTATION), 12);
    int stored = 4;
    registry.GetValue(kViewsKey, m_strViewName, stored, 4, true);
    // A view starts in its group's default mode; modes of no group stay as they are.
    switch (stored)
    {
    case 0:
    case 1:
        m_eRenderMode = 1;
        break;
    case 2:
    case 3:
    case 4:
    case 5:
        m_eRenderMode = 4;
        break;
    case 8:
    case 9:
    case 12:
    case 13:
    case 15:
        m_eRenderMode = 12;
        break;
    default:
        m_eRenderMode = stored;
        break;
    }
    m_pView->SetStartRenderMode(m_eRenderMode);
    m_pView->SetStartFlag(false);
    PostMessage(WM_COMMAND, MAKEWPARAM(kWireFrameCommand, 0), 0);
    return TRUE;
}

void ZRViewFrame::OnDestroy()
{
    if (CFrameWnd* frame = ParentFrameOf(this))
        frame->SetActiveView(nullptr, FALSE);
}

void ZRViewFrame::SetRenderMode(RENDER_MODE mode)
{
    const UINT command = RenderModeToCommand(mode);
    if (command != UINT(-1))
        PostMessage(WM_COMMAND, MAKEWPARAM(command, 0), 0);
}

void ZRViewFrame::OnRenderButton(UINT buttonId, RENDER_MODE defaultMode)
{
    RegistryInfo registry;
    int mode = defaultMode;
    registry.GetValue(kViewsKey, ValueName(m_strViewName, buttonId), mode, int(defaultMode), true);
    m_eRenderMode = mode;
    SetRenderMode(mode);
}

void ZRViewFrame::OnViewRenderEdges()
{
    OnRenderButton(ID_ZR_VIEW_RENDER_EDGES, 1);
}

void ZRViewFrame::OnViewRenderHle()
{
    OnRenderButton(ID_ZR_VIEW_RENDER_HLE, 2);
}

void ZRViewFrame::OnViewRenderColor()
{
    OnRenderButton(ID_ZR_VIEW_RENDER_COLOR, 4);
}

void ZRViewFrame::OnViewRenderPresentation()
{
    OnRenderButton(ID_ZR_VIEW_RENDER_PRESENTATION, 12);
}

void ZRViewFrame::UpdateRenderButtonState(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(pCmdUI->m_nID == m_nRenderButton ? 1 : 0);
}

void ZRViewFrame::OnUpdateViewRenderEdges(CCmdUI* pCmdUI)
{
    UpdateRenderButtonState(pCmdUI);
}

void ZRViewFrame::OnUpdateViewRenderHle(CCmdUI* pCmdUI)
{
    UpdateRenderButtonState(pCmdUI);
}

void ZRViewFrame::OnUpdateViewRenderColor(CCmdUI* pCmdUI)
{
    UpdateRenderButtonState(pCmdUI);
}

void ZRViewFrame::OnUpdateViewRenderPresentation(CCmdUI* pCmdUI)
{
    UpdateRenderButtonState(pCmdUI);
}

LRESULT ZRViewFrame::OnUpdateRenderButton(WPARAM, LPARAM)
{
    ZRBaseView* view = View();
    if (view == nullptr || view->ViewInfo() == nullptr)
        return 0;
    const UINT command = RenderModeToCommand(view->ViewInfo()->GetRenderMode());
    if (command != UINT(-1))
        UpdateRenderButton(command);
    return 0;
}
