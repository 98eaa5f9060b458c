// ZRViewToolBar: the one-line tool bar of a view frame, with its label at the right end.
#pragma once

#include "CBCGPToolBar.h"
#include "ZRString.h"
#include "ZRUIMSExport.h"

// The bar above a view. It shows as many buttons as fit, giving up the view's drop-down list
// first and the render buttons last, keeps its last button at the right end and draws its
// label between the other buttons and that one. A press on it makes the frame's view active.
class ZRUIMS_API ZRViewToolBar : public CBCGPToolBar
{
    DECLARE_DYNAMIC(ZRViewToolBar)

public:
    ZRViewToolBar();
    ~ZRViewToolBar() override;

    // Every button is shown, then, while the buttons need more than the client width (widened
    // by twice the borders) less 30 pixels, the next button of kHideOrder that the bar has is
    // hidden. In a view frame the last shown button then moves to the right end.
    void AdjustLocations() override;
    // In a view frame: the label, black on the background, right-aligned and shortened with an
    // ellipsis, between the buttons and the last one.
    void OnFillBackground(CDC* pDC) override;

    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnSize(UINT nType, int cx, int cy);

    // The bar belongs to the active view.
    bool m_bHilite = false;
    ZRString m_strLabel;

    // The buttons given up when the bar is too narrow, first to last: the views' drop-down
    // lists, five other view commands, the four render buttons.
    static const UINT kHideOrder[13];

protected:
    DECLARE_MESSAGE_MAP()

    // The frame's view, made active; nothing outside a view frame.
    void ActivateFrameView();
};
