// ZRComposerWnd: the plot composer's client window, a frame with a tab strip at the bottom and
// the view that lays out the printable pages.
#pragma once

#include "CFrameWnd.h"
#include "ZRBCGTabWnd.h"
#include "ZRUIMSExport.h"

class CCreateContext;
struct CRuntimeClass;

// A child frame held by value in the scene's frame and shown instead of the views when asked.
// Its view (of the class given to the constructor) lies in the tab strip; every tab
// notification of the strip is passed on to the view unchanged, with the view's answer.
class ZRUIMS_API ZRComposerWnd : public CFrameWnd
{
    DECLARE_DYNAMIC(ZRComposerWnd)

public:
    explicit ZRComposerWnd(CRuntimeClass* pViewClass);
    ~ZRComposerWnd() override;

    // Makes the window in the parent (child id 0xE904, 100 x 100 at the origin) with its tab
    // strip and view, then sends it WM_INITIALUPDATE; nonzero on success.
    int Create(CWnd* pParentWnd, CREATESTRUCT* lpcs, CCreateContext* pContext);
    // The tab strip over the whole client area (VS2005 look, id 101, tabs at the bottom, no
    // close button; no detaching, no tab list, tabs keep their windows), its images from
    // bitmap 1389, then the client; -1 when the strip or the client could not be made.
    virtual int OnCreate(CREATESTRUCT* lpCreateStruct);
    // The view of the context's class in the tab strip (id AFX_IDW_PANE_FIRST); without a
    // context or class nothing is made (success).
    BOOL OnCreateClient(CCreateContext* pContext) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    ZRBCGTabWnd& GetTabWnd() { return m_wndTabs; }
    CRuntimeClass* GetViewClass() const { return m_pViewClass; }

    // --- Messages
    void OnSize(UINT nType, int cx, int cy);
    LRESULT OnChangeActiveTab(WPARAM wParam, LPARAM lParam);
    LRESULT OnContextMenuTab(WPARAM wParam, LPARAM lParam);
    LRESULT OnMoveTab(WPARAM wParam, LPARAM lParam);
    LRESULT OnNewTab(WPARAM wParam, LPARAM lParam);
    LRESULT OnSwapTab(WPARAM wParam, LPARAM lParam);

protected:
    DECLARE_MESSAGE_MAP()
    // The owner holds the window by value: nothing is deleted.
    void PostNcDestroy() override;
    // Sends a notification on to the active view; 0 without one.
    LRESULT ToView(UINT message, WPARAM wParam, LPARAM lParam);

    CRuntimeClass* m_pViewClass;
    ZRBCGTabWnd m_wndTabs;

private:
    CREATESTRUCT* m_pCreating = nullptr;
};
