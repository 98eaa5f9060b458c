// CView: a window that shows a document.
#pragma once

#include "GuiTypes.h"

class CDC;
class CDocument;
class CFrameWnd;
class CPrintInfo;
class wxWindow;

// A child window of a frame that draws its document in OnDraw. It joins the document's views
// when made and leaves them when destroyed. A view made by a frame from its run-time class
// (CFrameWnd::CreateView) deletes itself once its window is destroyed.
class PLATFORM_GUI_API CView : public CWnd
{
    DECLARE_DYNAMIC(CView)

public:
    CView();
    ~CView() override;

    // Makes the wx window in the frame (in an MDI child: its page) and joins the document.
    // Without a wx frame only the document and the frame learn of the view.
    BOOL Create(CFrameWnd* pFrame, CDocument* pDocument);
    BOOL DestroyWindow() override;

    CDocument* GetDocument() const { return m_pDocument; }
    // The frame the view was made in.
    virtual CFrameWnd* GetParentFrame() const { return m_pFrame; }

    virtual void OnDraw(CDC* pDC) = 0;
    // A change of the document: the base repaints the whole view.
    virtual void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint);
    // The first update, when the frame is shown with its document (WM_INITIALUPDATE): the
    // base is OnUpdate with no sender and no hint.
    virtual void OnInitialUpdate();
    // Sets up the device context before OnDraw draws into it; pInfo is the print job while
    // printing, else null. The base says whether printing goes on after this page (a page
    // count that is not known ends after page 1).
    virtual void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr);
    // The view became the active one of its frame (bActivate) or stopped being it. The base
    // does nothing.
    virtual void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView);

    // The view's own map first, then its document's routing.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

    CDocument* m_pDocument = nullptr;
    // Set for views made from their run-time class: PostNcDestroy deletes them.
    BOOL m_bAutoDelete = FALSE;

protected:
    void OnPaint();
    void PostNcDestroy() override;
    // The wx window of the view, made in parent by Create. The base makes a plain window.
    virtual wxWindow* CreateViewWindow(wxWindow* parent);
    DECLARE_MESSAGE_MAP()

private:
    friend class CFrameWnd;
    CFrameWnd* m_pFrame = nullptr;
};
