// ZR4SplitWnd: the scene window's five view frames in three layouts, with one view maximised on
// request and the bar positions kept in the settings.
#pragma once

#include "ZR2SplitWnd.h"
#include "ZRFourViewLayout.h"
#include "ZRViewInfo.h"

#include <vector>

class CCmdUI;
class CFrameWnd;
class CCreateContext;
class ZRBaseView;
class ZRViewFrame;
struct CRuntimeClass;

// What the owner gives for each of the five panes: the view class, the tool bar that names the
// pane (1336 front, 1386 plan, 1384 perspective, 1311 axonometric, 1400 side), the tool bar of
// its hot images and the view type of its frame.
struct ZRSplitterPaneInfo
{
    CRuntimeClass* pViewClass;
    unsigned nToolBarID;
    unsigned nHotToolBarID;
    ZRViewInfo::EViewType eViewType;
};

// The outer splitter (one row, two columns) holds two column splitters: the left one with two
// rows, the right one with three. The five view frames are panes of the column splitters and
// move between them when the layout or the maximised view changes (ZRFourViewLayout's table).
// Dragging any bar freezes the views until the release, which stores the split fractions; every
// resize lays the bars out again from the stored fractions.
class ZRUIMS_API ZR4SplitWnd : public ZRSplitterWnd
{
    DECLARE_DYNAMIC(ZR4SplitWnd)

public:
    using EViewLayout = ZRFourViewLayout::EViewLayout;

    // The table of five entries must outlive the window.
    explicit ZR4SplitWnd(ZRSplitterPaneInfo* pSplitterPanes);
    ~ZR4SplitWnd() override;

    // Makes the three splitters in the parent and the five frames; false when a splitter could
    // not be made (a frame that could not be made leaves its place empty).
    bool CreateSplits(CWnd* pParentWnd, CREATESTRUCT* lpcs, CCreateContext* pContext);
    ZRViewFrame* CreateViewFramePane(int row, int col, UINT nToolBarID, CCreateContext* pContext);
    // The frame in that row of that column splitter; null when none.
    ZRViewFrame* GetChildFrame(int row, int col) const;
    // The view frame of the active view with its row and column; null when the active view is
    // none of the frames'.
    CWnd* GetActivePane(int* pRow = nullptr, int* pCol = nullptr) override;
    void ActivatePane(int row, int col);

    EViewLayout GetLayout() const { return m_eLayout; }
    void SetLayout(EViewLayout layout);
    // Puts the frames in the places of the layout with the frame (null: none) at P0 and hides
    // the layout's unused row; the splitters are not laid out.
    void RealizeLayout(EViewLayout layout, ZRViewFrame* pFrame);

    bool IsMaximized() const { return m_bMaximized; }
    void Maximize(bool bAnimate);
    void Normalize(bool bAnimate);
    void StoreSplitPos();
    void RestoreSplitPos();
    // The frame's maximise (32785) or restore (32786) button becomes the other one.
    void AdjustToolbar(ZRViewFrame* pFrame, bool bMaximized, bool bRedraw);
    void InitialUpdate();
    void StoreViewZoomStates() {}
    void RestoreViewZoomStates() {}

    // Freezes (or thaws) every view of the frames; freezing repaints each at once.
    void FreezeViews(bool bFreeze);
    // The frames in the order front, plan, perspective, axonometric, side.
    const std::vector<ZRViewFrame*>& GetFrames() const { return m_arrFrames; }
    ZR2SplitWnd& GetColumnSplitter(int col) { return m_wndSplit[col == 0 ? 0 : 1]; }

    // --- Commands and messages
    void OnViewMaximize();
    void OnUpdateViewMaximize(CCmdUI* pCmdUI);
    void OnViewNormalize();
    void OnUpdateViewNormalize(CCmdUI* pCmdUI);
    void OnChangeView(UINT nID);
    void OnSize(UINT nType, int cx, int cy);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    // A drag of the outer bar that ends without a release thaws the views too.
    void StopTracking(BOOL bAccept) override;

protected:
    DECLARE_MESSAGE_MAP()

    // The frame's index in the frame list; FRAME_NONE for null or a stranger.
    int IndexOf(const ZRViewFrame* pFrame) const;
    void RecalcAll();
    // Makes the view of the frame the active view of the frame window above it.
    void MakeActive(ZRViewFrame* pFrame);
    // After a maximise or restore: perspective views zoom to their extents, the others drop
    // their scissor area.
    void RefitViews();
    // The frame window the window lies in (the scene's child frame).
    CFrameWnd* OwnerFrame() const;

    ZRViewFrame* m_pPlanFrame = nullptr;
    ZRViewFrame* m_pFrontFrame = nullptr;
    ZRViewFrame* m_pAxonoFrame = nullptr;
    ZRViewFrame* m_pPerspFrame = nullptr;
    ZRViewFrame* m_pSideFrame = nullptr;
    ZR2SplitWnd m_wndSplit[2];
    EViewLayout m_eLayout = ZRFourViewLayout::LAYOUT_22;
    ZRSplitterPaneInfo* m_pSplitterPanes;
    bool m_bMaximized = false;
    bool m_bLeftButtonDown = false;
    std::vector<ZRViewFrame*> m_arrFrames;
};

// The four-view window's commands.
#define ID_ZR_VIEW_MAXIMIZE 32785
#define ID_ZR_VIEW_NORMALIZE 32786
#define ID_ZR_VIEW_PLAN 32904
#define ID_ZR_VIEW_AXONO 32905
#define ID_ZR_VIEW_FRONT 32906
#define ID_ZR_VIEW_PERSP 32907
#define ID_ZR_VIEW_SIDE 32908
