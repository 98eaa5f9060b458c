// CFrameWnd: a top-level frame window with its message bar and active view.
#pragma once

#include "GuiTypes.h"

#include <string>
#include <vector>

namespace zr
{
class CmdUIElement;
}

class CCreateContext;
class CDocument;
class CMenu;
class CView;
class wxWindow;

// A frame: a wx frame once made, the bar that shows its prompts and information texts, and
// the view that has the focus.
class PLATFORM_GUI_API CFrameWnd : public CWnd
{
    DECLARE_DYNAMIC(CFrameWnd)

public:
    CFrameWnd();
    ~CFrameWnd() override;

    // Makes the frame's wx window with the title; it shows when ShowWindow is called.
    virtual BOOL Create(LPCTSTR lpszWindowName, CWnd* pParentWnd = nullptr);
    BOOL DestroyWindow() override;

    // The bar that shows the frame's prompts (the status bar); null when it has none.
    virtual CWnd* GetMessageBar();
    // A status bar made on the frame makes itself the frame's message bar.
    void SetMessageBar(CWnd* pBar) { m_pMessageBar = pBar; }

    // The frame whose view is active: the frame itself; an MDI frame gives its active child.
    virtual CFrameWnd* GetActiveFrame();
    CView* GetActiveView() const { return m_pViewActive; }
    // Makes the view the active one; with bNotify the view before learns that it is no longer
    // active and the new one that it is (OnActivateView). Nothing when it is active already.
    void SetActiveView(CView* pViewNew, BOOL bNotify = TRUE);

    // Makes a view of the context's view class for the context's document in this frame; the
    // view deletes itself when its window is destroyed. Null when the class is not a view
    // that can be made by name.
    CView* CreateView(CCreateContext* pContext);
    // The frame's contents: the base makes the context's view when it names a view class.
    virtual BOOL OnCreateClient(CCreateContext* pContext);
    // The frame is ready to be shown with its document: the first view becomes the active one
    // when none is, every view of the frame gets WM_INITIALUPDATE, and with bMakeVisible the
    // frame is shown and activated.
    virtual void InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible);
    // Shows the frame (an MDI child: makes it the active child).
    virtual void ActivateFrame(int nCmdShow = -1);
    // The views made in this frame, in the order they were made.
    const std::vector<CView*>& GetFrameViews() const { return m_frameViews; }
    void AddFrameView(CView* pView);
    void RemoveFrameView(CView* pView);
    // Set for frames made by a document template: PostNcDestroy deletes them.
    BOOL m_bAutoDelete = FALSE;
    // The document of the active view; null without one.
    virtual CDocument* GetActiveDocument();

    // The wx window that views of this frame are made in; null while the frame has none.
    virtual wxWindow* GetViewParent();

    // Lays the frame's bars and panes out again (after one was shown, hidden or resized).
    virtual void RecalcLayout(BOOL bNotify = TRUE);

    // Command routing of the frame: the active view (which asks its document), the active
    // child frame's own map when it is another frame, this frame's own map, then the
    // application. The first that handles the command ends it.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

    // Elements whose items show command states; the frame does not own them, and an element
    // removes itself before it goes. Adding one twice keeps one entry.
    void AddCmdUIElement(zr::CmdUIElement* pElement);
    void RemoveCmdUIElement(zr::CmdUIElement* pElement);
    // The idle pass (WM_IDLEUPDATECMDUI, sent by the thread's idle processing to its main
    // window): every element updates its items through this frame's routing, items of
    // commands without a handler disabled.
    virtual void OnIdleUpdateCmdUI();
    // Fills the items of a menu that is about to open: each command item gets the state its
    // update handler gives, or is disabled when no target handles its command; popups are
    // filled too.
    virtual void OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu);

    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    // The frame's menu bar: the popups of the menu, shown as the wx frame's menu bar once the
    // frame has one (null: none). The frame does not own the menu; entries added or removed
    // later show after the next idle pass. A chosen entry reaches the frame as WM_COMMAND,
    // and its state comes from the frame's routing when wx asks for it.
    BOOL SetMenu(CMenu* pMenu);
    CMenu* GetMenu() const;
    // The command of a wx id of the shown menu bar; 0 for any other id.
    UINT GetMenuBarCommand(int wxId) const;

protected:
    void PostNcDestroy() override;

    CWnd* m_pMessageBar = nullptr;
    std::vector<CView*> m_frameViews;
    CView* m_pViewActive = nullptr;
    std::vector<zr::CmdUIElement*> m_cmdUIElements;

    // Shows the menu's entries as the wx menu bar when they changed since they were shown.
    void SyncMenuBar();

private:
    // Command ids of the shown menu bar's entries by wx id (from kMenuBarBaseId on), and the
    // entries' texts and ids they were built from.
    std::vector<UINT_PTR> m_menuBarIds;
    std::string m_menuBarShown;
};
