// The four-view window: its splitters and frames, the layouts, maximising and restoring a view,
// the view commands and the stored split fractions.
#include "ZR4SplitWnd.h"

#include "CCmdUI.h"
#include "CCreateContext.h"
#include "CFrameWnd.h"
#include "CfxInterfaceUtility.h"
#include "ControlTypes.h"
#include "ZRBaseView.h"
#include "ZRViewFrame.h"

#include <wx/utils.h>

IMPLEMENT_DYNAMIC(ZR4SplitWnd, ZRSplitterWnd)

BEGIN_MESSAGE_MAP(ZR4SplitWnd, ZRSplitterWnd)
ON_COMMAND(ID_ZR_VIEW_MAXIMIZE, &ZR4SplitWnd::OnViewMaximize)
ON_UPDATE_COMMAND_UI(ID_ZR_VIEW_MAXIMIZE, &ZR4SplitWnd::OnUpdateViewMaximize)
ON_COMMAND(ID_ZR_VIEW_NORMALIZE, &ZR4SplitWnd::OnViewNormalize)
ON_UPDATE_COMMAND_UI(ID_ZR_VIEW_NORMALIZE, &ZR4SplitWnd::OnUpdateViewNormalize)
ON_COMMAND_RANGE(ID_ZR_VIEW_PLAN, ID_ZR_VIEW_SIDE, &ZR4SplitWnd::OnChangeView)
ON_WM_SIZE()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

namespace
{
// The tool bars that name the panes, in the order of the frame list.
constexpr UINT kToolBars[ZRFourViewLayout::kPlaces] = {1336, 1386, 1384, 1311, 1400};

CRect ScreenRect(CWnd* wnd)
{
    RECT rect{0, 0, 0, 0};
    if (wnd != nullptr)
        zr::GetWindowRect(wnd, &rect);
    return CRect(rect);
}
} // namespace

ZR4SplitWnd::ZR4SplitWnd(ZRSplitterPaneInfo* pSplitterPanes) : m_pSplitterPanes(pSplitterPanes)
{
    m_cxSplitter = m_cySplitter = 7;
    m_cxBorderShare = m_cyBorderShare = 2;
    m_cxSplitterGap = m_cySplitterGap = 7;
    m_cxBorder = m_cyBorder = 2;
}

ZR4SplitWnd::~ZR4SplitWnd()
{
    // The frames are not deleted with their windows: the window deletes them.
    for (ZRViewFrame* frame : m_arrFrames)
    {
        if (frame != nullptr)
            frame->DestroyWindow();
    }
    m_wndSplit[0].DestroyWindow();
    m_wndSplit[1].DestroyWindow();
    for (ZRViewFrame* frame : m_arrFrames)
        delete frame;
    m_arrFrames.clear();
    DestroyWindow();
}

bool ZR4SplitWnd::CreateSplits(CWnd* pParentWnd, CREATESTRUCT*, CCreateContext* pContext)
{
    const BOOL created = CreateStatic(pParentWnd, 1, 2, 1, 2, WS_CHILD, AFX_IDW_PANE_FIRST);
    if (!created)
        return false;
    if (!m_wndSplit[0].CreateStatic(this, 2, 1, 2, 1, WS_CHILD | WS_VISIBLE, IdFromRowCol(0, 0)) ||
        !m_wndSplit[1].CreateStatic(this, 3, 1, 3, 1, WS_CHILD | WS_VISIBLE, IdFromRowCol(0, 1)))
        return false;
    m_pFrontFrame = CreateViewFramePane(0, 0, kToolBars[0], pContext);
    m_pPlanFrame = CreateViewFramePane(1, 0, kToolBars[1], pContext);
    m_pPerspFrame = CreateViewFramePane(0, 1, kToolBars[2], pContext);
    m_pAxonoFrame = CreateViewFramePane(1, 1, kToolBars[3], pContext);
    m_pSideFrame = CreateViewFramePane(2, 1, kToolBars[4], pContext);
    m_arrFrames = {m_pFrontFrame, m_pPlanFrame, m_pPerspFrame, m_pAxonoFrame, m_pSideFrame};
    SetFocus();
    return true;
}

ZRViewFrame* ZR4SplitWnd::CreateViewFramePane(int row, int col, UINT nToolBarID,
                                              CCreateContext* pContext)
{
    if (m_pSplitterPanes == nullptr || col < 0 || col > 1)
        return nullptr;
    const ZRSplitterPaneInfo* info = nullptr;
    for (int i = 0; i < ZRFourViewLayout::kPlaces && info == nullptr; ++i)
    {
        if (m_pSplitterPanes[i].nToolBarID == nToolBarID)
            info = &m_pSplitterPanes[i];
    }
    if (info == nullptr)
        return nullptr;
    auto* frame = new ZRViewFrame(info->nToolBarID, info->nHotToolBarID, info->eViewType);
    CCreateContext fallback;
    CCreateContext* context = pContext != nullptr ? pContext : &fallback;
    context->m_pNewViewClass = info->pViewClass;
    ZR2SplitWnd& splitter = m_wndSplit[col];
    if (!frame->Create(nullptr, WS_CHILD, CRect(0, 0, 10, 10), &splitter, context))
    {
        delete frame;
        return nullptr;
    }
    frame->SetDlgCtrlID(splitter.IdFromRowCol(row, 0));
    frame->SendMessage(WM_INITIALUPDATE);
    return frame;
}

ZRViewFrame* ZR4SplitWnd::GetChildFrame(int row, int col) const
{
    if (col < 0 || col > 1)
        return nullptr;
    return dynamic_cast<ZRViewFrame*>(m_wndSplit[col].GetPane(row, 0));
}

CFrameWnd* ZR4SplitWnd::OwnerFrame() const
{
    for (CWnd* parent = GetParent(); parent != nullptr; parent = parent->GetParent())
    {
        if (auto* frame = dynamic_cast<CFrameWnd*>(parent))
            return frame;
    }
    return nullptr;
}

CWnd* ZR4SplitWnd::GetActivePane(int* pRow, int* pCol)
{
    for (int col = 0; col < 2; ++col)
    {
        int row = -1;
        if (m_wndSplit[col].ZR2SplitWnd::GetActivePane(&row, nullptr) == nullptr)
            continue;
        if (pRow != nullptr)
            *pRow = row;
        if (pCol != nullptr)
            *pCol = col;
        return m_wndSplit[col].GetPane(row, 0);
    }
    return nullptr;
}

void ZR4SplitWnd::ActivatePane(int row, int col)
{
    if (col < 0 || col > 1)
        return;
    SetActivePane(0, col);
    m_wndSplit[col].SetActivePane(row, 0);
}

int ZR4SplitWnd::IndexOf(const ZRViewFrame* pFrame) const
{
    if (pFrame == nullptr)
        return ZRFourViewLayout::FRAME_NONE;
    for (std::size_t i = 0; i < m_arrFrames.size(); ++i)
    {
        if (m_arrFrames[i] == pFrame)
            return int(i);
    }
    return ZRFourViewLayout::FRAME_NONE;
}

void ZR4SplitWnd::RecalcAll()
{
    RecalcLayout();
    m_wndSplit[0].RecalcLayout();
    m_wndSplit[1].RecalcLayout();
}

void ZR4SplitWnd::RealizeLayout(EViewLayout layout, ZRViewFrame* pFrame)
{
    ShowColumn(false);
    m_wndSplit[0].ShowRow(false);
    m_wndSplit[1].ShowRow(false);
    if (m_arrFrames.size() != std::size_t(ZRFourViewLayout::kPlaces))
        return;
    const ZRFourViewLayout::Arrangement places = ZRFourViewLayout::Arrange(layout, IndexOf(pFrame));
    for (int place = 0; place < ZRFourViewLayout::kPlaces; ++place)
    {
        ZRViewFrame* frame = m_arrFrames[std::size_t(places[std::size_t(place)])];
        if (frame == nullptr)
            continue;
        ZR2SplitWnd& splitter = m_wndSplit[ZRFourViewLayout::PlaceColumn(place)];
        frame->SetDlgCtrlID(splitter.IdFromRowCol(ZRFourViewLayout::PlaceRow(place), 0));
        frame->SetParent(&splitter);
        // Panes that come back from a hidden row are shown again.
        frame->ShowWindow(SW_SHOWNA);
    }
    if (layout == ZRFourViewLayout::LAYOUT_13)
        m_wndSplit[0].HideRow(1, false);
    else
        m_wndSplit[1].HideRow(2, false);
}

void ZR4SplitWnd::MakeActive(ZRViewFrame* pFrame)
{
    if (pFrame == nullptr || pFrame->View() == nullptr)
        return;
    if (CFrameWnd* owner = OwnerFrame())
        owner->SetActiveView(pFrame->View());
}

void ZR4SplitWnd::SetLayout(EViewLayout layout)
{
    if (layout == m_eLayout)
        return;
    if (m_bMaximized)
        Normalize(false);
    auto* active = dynamic_cast<ZRViewFrame*>(GetActivePane());
    RealizeLayout(layout, nullptr);
    m_eLayout = layout;
    RestoreSplitPos();
    if (active != nullptr && !active->IsWindowVisible())
        MakeActive(m_pPlanFrame);
}

void ZR4SplitWnd::FreezeViews(bool bFreeze)
{
    for (ZRViewFrame* frame : m_arrFrames)
    {
        ZRBaseView* view = frame != nullptr ? frame->View() : nullptr;
        if (view == nullptr)
            continue;
        view->Freeze(bFreeze);
        if (bFreeze)
            view->UpdateWindow();
    }
}

void ZR4SplitWnd::RefitViews()
{
    for (ZRViewFrame* frame : m_arrFrames)
    {
        ZRBaseView* view = frame != nullptr ? frame->View() : nullptr;
        if (view == nullptr || view->ViewInfo() == nullptr)
            continue;
        if (view->ViewInfo()->GetViewType() == ZRViewInfo::VIEW_PERSP)
            view->ZoomToExtents();
        else
            view->ViewInfo()->EnableScissor(false);
    }
}

void ZR4SplitWnd::Maximize(bool bAnimate)
{
    if (m_bMaximized)
        return;
    int row = -1;
    int col = -1;
    auto* active = dynamic_cast<ZRViewFrame*>(GetActivePane(&row, &col));
    if (active == nullptr)
        return;
    FreezeViews(true);
    if (m_eLayout == ZRFourViewLayout::LAYOUT_13 && col == 1)
    {
        // The view swaps places with the big one; nothing is hidden.
        if (bAnimate)
            CfxAnimateResize(active, ScreenRect(m_wndSplit[0].GetPane(0, 0)));
        RealizeLayout(m_eLayout, active);
        RecalcAll();
    }
    else
    {
        StoreSplitPos();
        if (bAnimate)
            CfxAnimateResize(ScreenRect(active), ScreenRect(this));
        RealizeLayout(m_eLayout, active);
        HideColumn(1, false);
        if (m_eLayout != ZRFourViewLayout::LAYOUT_13)
            m_wndSplit[0].HideRow(1, false);
        m_bMaximized = true;
        for (ZRViewFrame* frame : m_arrFrames)
        {
            if (frame != nullptr && frame->View() != nullptr)
            {
                frame->View()->SetMaximizedLayout(true);
                frame->View()->SetZoomApplied(true);
            }
        }
        RecalcAll();
        AdjustToolbar(active, true, bAnimate);
    }
    FreezeViews(false);
    RefitViews();
}

void ZR4SplitWnd::Normalize(bool bAnimate)
{
    if (!m_bMaximized)
        return;
    FreezeViews(true);
    LockWindowUpdate();
    const CRect before = ScreenRect(m_wndSplit[0].GetPane(0, 0));
    ShowColumn(bAnimate);
    if (m_eLayout == ZRFourViewLayout::LAYOUT_22)
        m_wndSplit[0].ShowRow(false);
    ZRViewFrame* noted = GetChildFrame(0, 0);
    RealizeLayout(m_eLayout, nullptr);
    // While maximised no fraction was stored; the layout's own come back.
    m_bMaximized = false;
    RestoreSplitPos();
    if (bAnimate && noted != nullptr)
    {
        RecalcAll();
        CfxAnimateResize(before, ScreenRect(noted));
    }
    for (ZRViewFrame* frame : m_arrFrames)
    {
        if (frame == nullptr)
            continue;
        if (frame->View() != nullptr)
            frame->View()->SetMaximizedLayout(false);
        ZRViewToolBar& bar = frame->GetToolBar();
        const int index = bar.CommandToIndex(ID_ZR_VIEW_NORMALIZE);
        if (index >= 0 && bar.GetButton(index) != nullptr)
        {
            bar.SetButtonInfo(index, ID_ZR_VIEW_MAXIMIZE, 0, bar.GetButton(index)->GetImage() - 1);
            bar.Invalidate();
        }
    }
    AdjustToolbar(noted, false, bAnimate);
    UnlockWindowUpdate();
    FreezeViews(false);
    RefitViews();
}

void ZR4SplitWnd::AdjustToolbar(ZRViewFrame* pFrame, bool bMaximized, bool bRedraw)
{
    if (pFrame == nullptr)
        return;
    ZRViewToolBar& bar = pFrame->GetToolBar();
    const UINT from = bMaximized ? ID_ZR_VIEW_MAXIMIZE : ID_ZR_VIEW_NORMALIZE;
    const int index = bar.CommandToIndex(from);
    if (index < 0 || bar.GetButton(index) == nullptr)
        return;
    const int image = bar.GetButton(index)->GetImage() + (bMaximized ? 1 : -1);
    bar.SetButtonInfo(index, bMaximized ? ID_ZR_VIEW_NORMALIZE : ID_ZR_VIEW_MAXIMIZE, 0, image);
    if (bRedraw)
        bar.Invalidate();
}

void ZR4SplitWnd::OnChangeView(UINT nID)
{
    auto* active = dynamic_cast<ZRViewFrame*>(GetActivePane());
    ZRViewFrame* target = nullptr;
    switch (nID)
    {
    case ID_ZR_VIEW_PLAN:
        target = m_pPlanFrame;
        break;
    case ID_ZR_VIEW_AXONO:
        target = m_pAxonoFrame;
        break;
    case ID_ZR_VIEW_FRONT:
        target = m_pFrontFrame;
        break;
    case ID_ZR_VIEW_PERSP:
        target = m_eLayout == ZRFourViewLayout::LAYOUT_22_SIDE ? m_pSideFrame : m_pPerspFrame;
        break;
    case ID_ZR_VIEW_SIDE:
        if (m_eLayout != ZRFourViewLayout::LAYOUT_22_SIDE)
            SetLayout(ZRFourViewLayout::LAYOUT_22_SIDE);
        target = m_pSideFrame;
        break;
    default:
        return;
    }
    if (target == nullptr)
        return;
    if (target == active && m_eLayout != ZRFourViewLayout::LAYOUT_13)
        return;
    LockWindowUpdate();
    if (m_bMaximized)
    {
        ZRBaseView* former = active != nullptr ? active->View() : nullptr;
        if (former != nullptr)
        {
            former->Freeze(true);
            former->UpdateWindow();
        }
        RealizeLayout(m_eLayout, target);
        HideColumn(1, false);
        if (m_eLayout != ZRFourViewLayout::LAYOUT_13)
            m_wndSplit[0].HideRow(1, false);
        AdjustToolbar(target, true, true);
        RecalcAll();
        if (former != nullptr)
            former->Freeze(false);
    }
    MakeActive(target);
    if (m_eLayout == ZRFourViewLayout::LAYOUT_13 && !m_bMaximized)
    {
        int col = -1;
        if (GetActivePane(nullptr, &col) != nullptr && col == 1)
            Maximize(true);
    }
    UnlockWindowUpdate();
}

void ZR4SplitWnd::StoreSplitPos()
{
    RECT client{0, 0, 0, 0};
    GetClientRect(&client);
    ZRFourViewLayout::Sizes sizes;
    int min = 0;
    GetColumnInfo(0, sizes.leftWidth, min);
    m_wndSplit[0].GetRowInfo(0, sizes.leftRow0, min);
    for (int row = 0; row < 3; ++row)
        m_wndSplit[1].GetRowInfo(row, sizes.rightRows[std::size_t(row)], min);
    ZRFourViewLayout::Store(m_eLayout, sizes, client.right - client.left,
                            client.bottom - client.top);
}

void ZR4SplitWnd::RestoreSplitPos()
{
    ZRFourViewLayout::Fractions fractions;
    fractions.Read();
    if (m_pRowInfo == nullptr || m_pColInfo == nullptr)
        return;
    RECT client{0, 0, 0, 0};
    GetClientRect(&client);
    const ZRFourViewLayout::Sizes sizes = ZRFourViewLayout::ToPixels(
        m_eLayout, fractions, client.right - client.left, client.bottom - client.top);
    SetColumnInfo(0, sizes.leftWidth, 0);
    if (m_eLayout == ZRFourViewLayout::LAYOUT_13)
    {
        for (int row = 0; row < 3; ++row)
            m_wndSplit[1].SetRowInfo(row, sizes.rightRows[std::size_t(row)], 10);
    }
    else
    {
        m_wndSplit[0].SetRowInfo(0, sizes.leftRow0, 10);
        m_wndSplit[1].SetRowInfo(0, sizes.rightRows[0], 10);
    }
    RecalcAll();
}

void ZR4SplitWnd::InitialUpdate()
{
    wxBusyCursor busy;
    ShowWindow(SW_SHOWNA);
    for (ZR2SplitWnd& splitter : m_wndSplit)
        splitter.ShowWindow(SW_SHOWNA);
    for (ZRViewFrame* frame : m_arrFrames)
    {
        if (frame != nullptr)
            frame->ShowWindow(SW_SHOWNA);
    }
    RealizeLayout(m_eLayout, nullptr);
    RecalcAll();
    if (!m_bMaximized)
        RestoreSplitPos();
    Invalidate();
}

void ZR4SplitWnd::OnViewMaximize()
{
    Maximize(true);
}

void ZR4SplitWnd::OnUpdateViewMaximize(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(!m_bMaximized);
}

void ZR4SplitWnd::OnViewNormalize()
{
    Normalize(true);
}

void ZR4SplitWnd::OnUpdateViewNormalize(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_bMaximized);
}

void ZR4SplitWnd::OnSize(UINT nType, int cx, int cy)
{
    CSplitterWnd::OnSize(nType, cx, cy);
    RestoreSplitPos();
}

void ZR4SplitWnd::OnLButtonDown(UINT nFlags, CPoint point)
{
    m_bLeftButtonDown = true;
    FreezeViews(true);
    CSplitterWnd::OnLButtonDown(nFlags, point);
}

void ZR4SplitWnd::OnLButtonUp(UINT nFlags, CPoint point)
{
    const bool pressed = m_bLeftButtonDown;
    if (pressed)
    {
        m_bLeftButtonDown = false;
        FreezeViews(false);
    }
    CSplitterWnd::OnLButtonUp(nFlags, point);
    if (pressed && !m_bMaximized)
        StoreSplitPos();
}

void ZR4SplitWnd::StopTracking(BOOL bAccept)
{
    ZRSplitterWnd::StopTracking(bAccept);
    if (!bAccept && m_bLeftButtonDown)
    {
        m_bLeftButtonDown = false;
        FreezeViews(false);
    }
}
