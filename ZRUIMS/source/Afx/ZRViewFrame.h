// ZRViewFrame: the small frame that holds one view of a scene document with its view tool bar,
// its render-mode buttons and the render-mode lists of the whole program.
#pragma once

#include "CBCGPFrameWnd.h"
#include "ZRString.h"
#include "ZRUIMSExport.h"
#include "ZRViewInfo.h"
#include "ZRViewToolBar.h"

class CCmdUI;
class CComboBox;
class CMenu;
class CView;
class ZRBaseView;

namespace zr
{
class RenderModeSink;
}

// The frame of one view, with the tool bar of the view's kind above it (none when made with
// the tool-bar id -1). The bar's four render buttons open the render modes of their group and
// run the group's last mode; the frame remembers each view's mode and each group's last mode
// under "Velmora\Settings\Display\Views", shows the size label at the bar's right end,
// previews the items of the view's drop-down list under the mouse, and highlights the bar of
// the active view. Commands it does not handle go on to its parent window.
class ZRUIMS_API ZRViewFrame : public CBCGPFrameWnd
{
    DECLARE_DYNCREATE(ZRViewFrame)

public:
    ZRViewFrame(UINT toolBarId, UINT hotToolBarId, ZRViewInfo::EViewType viewType);
    ~ZRViewFrame() override;

    ZRViewToolBar& GetToolBar() { return m_wndToolBar; }
    // The view made in the frame; null once it went.
    ZRBaseView* View() const;
    ZRViewInfo::EViewType GetViewType() const { return m_eViewType; }
    // "Front", "Plan", "Axono", "Persp", "Side"; empty for other bars and for no bar.
    const ZRString& GetViewName() const { return m_strViewName; }
    RENDER_MODE GetCurrentRenderMode() const { return m_eRenderMode; }
    // The render button whose group holds the current mode; 0 before the first is known.
    UINT GetRenderButton() const { return m_nRenderButton; }

    // The label of the plan and front bars with the size in metres: " (5x4.5 m)" after the
    // view's name for 500 by 450 centimetres.
    void SetSizeLabel(double width, double depth);
    // Highlights the bar (the frame of the active view) or not, and repaints it.
    void SetToolbarHilite(bool hilite);
    bool IsActiveMarked() const { return m_wndToolBar.m_bHilite; }
    // The frame's view became active (true) or not: the bar's highlight follows.
    void ActivateView(bool active);
    // Takes a render-mode command as the current one: the first menu button holding it becomes
    // the current render button, its items mark the command as their default, and the mode is
    // stored for the view and for that button's group. A command no button holds changes only
    // the current mode; -1 changes nothing.
    void UpdateRenderButton(UINT command);

    // The pack's routing, then the parent window's.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    // The message bar of the frame the view frame lies in (the main window's without one).
    CWnd* GetMessageBar() override;
    // Makes the tool bar with its buttons (steps of the source), then the client.
    int OnCreate(CREATESTRUCT* lpCreateStruct) override;
    // Makes the view, gives it the frame's view type and its start render mode.
    BOOL OnCreateClient(CCreateContext* pContext) override;

    // --- Render modes and their commands, lists built from the menus 2973, 2974, 2972, 2975
    // The command of a mode; -1 for 7, 10, 11, 14 and every value without one.
    static UINT RenderModeToCommand(RENDER_MODE mode);
    // The mode of a command; -1 for any other command.
    static RENDER_MODE CommandToRenderMode(UINT command);
    // The modes of the menu's first popup, in order, with a separator after them when asked;
    // modes that the active document's renderer cannot draw are left out.
    static void AddRenderModes(zr::RenderModeSink& sink, UINT menuId, bool separatorAfter);
    static void AddRenderModes(CComboBox* combo, UINT menuId, bool separatorAfter);
    static void AddRenderModes(CMenu* menu, UINT menuId, bool separatorAfter);
    // All four groups; unless explicitOnly, first the as-in-view item (string 3518, data 0).
    static void AddAllRenderModes(zr::RenderModeSink& sink, bool explicitOnly);
    static void AddAllRenderModes(CComboBox* combo, bool explicitOnly);
    static void AddAllRenderModes(CMenu* menu);
    // Selects the item of the mode's command (explicitMode) or the as-in-view item; nothing
    // changes when there is no such item.
    static void SetRenderMode(CComboBox* combo, RENDER_MODE mode, bool explicitMode);
    // The selected mode; -1 for no selection, the as-in-view item (flag false) and separators
    // (flag true).
    static RENDER_MODE GetRenderMode(CComboBox* combo, bool* explicitMode);
    // Selects the first item whose command the view shows checked; none when no item is.
    static void UpdateRenderMode(CComboBox* combo, CView* view);

    // --- Messages
    void OnDestroy();
    void OnViewRenderEdges();
    void OnViewRenderHle();
    void OnViewRenderColor();
    void OnViewRenderPresentation();
    // The render button of the current group is shown pressed.
    void OnUpdateViewRenderEdges(CCmdUI* pCmdUI);
    void OnUpdateViewRenderHle(CCmdUI* pCmdUI);
    void OnUpdateViewRenderColor(CCmdUI* pCmdUI);
    void OnUpdateViewRenderPresentation(CCmdUI* pCmdUI);
    // WM_USER + 30: the view's mode changed; the buttons and settings follow it.
    LRESULT OnUpdateRenderButton(WPARAM wParam, LPARAM lParam);

    // The settings key of the views' render modes.
    static const char* const kViewsKey;

protected:
    ZRViewFrame();
    DECLARE_MESSAGE_MAP()

    // Posts the mode's command to the frame.
    void SetRenderMode(RENDER_MODE mode);
    // Puts a menu button with the group's menu (its default mode marked) in place of the render
    // button; false, the button left as it is, when the bar lacks it or the menu is missing.
    bool ReplaceRenderButton(UINT buttonId, UINT menuId);
    // A render button: its group's stored mode (default written back) becomes current and its
    // command is posted.
    void OnRenderButton(UINT buttonId, RENDER_MODE defaultMode);
    void UpdateRenderButtonState(CCmdUI* pCmdUI);

    UINT m_nToolBarID = UINT(-1);
    UINT m_nHotToolBarID = 0;
    ZRViewInfo::EViewType m_eViewType = ZRViewInfo::EViewType(0);
    ZRViewToolBar m_wndToolBar;
    ZRBaseView* m_pView = nullptr;
    ZRString m_strViewName;
    RENDER_MODE m_eRenderMode = 4;
    UINT m_nRenderButton = 0;
};

// The private message of a changed render mode (ZRViewInfo sends it to the frame).
#define WM_ZR_UPDATE_RENDER_BUTTON (0x0400 + 30)
// The render buttons of the view tool bars and the menus of their groups.
#define ID_ZR_VIEW_RENDER_EDGES 32968
#define ID_ZR_VIEW_RENDER_HLE 32969
#define ID_ZR_VIEW_RENDER_COLOR 32970
#define ID_ZR_VIEW_RENDER_PRESENTATION 33108
