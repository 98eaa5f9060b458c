// ZR2SplitWnd: a column splitter of the four-view window, whose panes are view frames.
#pragma once

#include "ZRSplitterWnd.h"

// A splitter whose panes are view frames. While one of its bars is dragged inside the four-view
// window every view there shows its frozen picture; at the release the window stores its split
// positions (unless a view is maximised) and the views render again.
class ZRUIMS_API ZR2SplitWnd : public ZRSplitterWnd
{
    DECLARE_DYNAMIC(ZR2SplitWnd)

public:
    ZR2SplitWnd();
    ~ZR2SplitWnd() override;

    // The active view of the frame (the focus window when there is none) when its view frame is
    // a pane of this splitter, with the frame's place; null otherwise.
    CWnd* GetActivePane(int* pRow = nullptr, int* pCol = nullptr) override;
    // Its own map, then the parent window's routing.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

    bool IsLeftButtonDown() const { return m_bLeftButtonDown; }
    // A drag that ends without a release (the mouse was taken away) thaws the views too.
    void StopTracking(BOOL bAccept) override;

    // --- Messages
    // A press on a bar freezes the four-view window's views before tracking starts (the bar's
    // drag holds the mouse itself).
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    // Lays out only for a size that is not a minimisation, with both sizes positive and once
    // the pane of place (0, 0) exists.
    void OnSize(UINT nType, int cx, int cy);

protected:
    DECLARE_MESSAGE_MAP()

    bool m_bLeftButtonDown = false;
};
