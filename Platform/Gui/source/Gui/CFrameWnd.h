// CFrameWnd: a top-level frame window with its message bar and active view.
#pragma once

#include "GuiTypes.h"

class CDocument;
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
    void SetActiveView(CView* pViewNew, BOOL bNotify = TRUE);
    // The document of the active view; null without one.
    virtual CDocument* GetActiveDocument();

    // The wx window that views of this frame are made in; null while the frame has none.
    virtual wxWindow* GetViewParent();

    // Lays the frame's bars and panes out again (after one was shown, hidden or resized).
    virtual void RecalcLayout(BOOL bNotify = TRUE);

protected:
    CWnd* m_pMessageBar = nullptr;
    CView* m_pViewActive = nullptr;
};
