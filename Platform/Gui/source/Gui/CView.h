// CView: a window that shows a document.
#pragma once

#include "GuiTypes.h"

class CDC;
class CDocument;
class CFrameWnd;

// A child window of a frame that draws its document in OnDraw. It joins the document's views
// when made and leaves them when destroyed.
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
    CFrameWnd* GetParentFrame() const { return m_pFrame; }

    virtual void OnDraw(CDC* pDC) = 0;
    // A change of the document: the base repaints the whole view.
    virtual void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint);

    // The view's own map first, then its document's routing.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

    CDocument* m_pDocument = nullptr;

protected:
    void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    CFrameWnd* m_pFrame = nullptr;
};
