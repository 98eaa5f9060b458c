// The four-view window's column splitters: active view frame, frozen views while a bar is
// dragged, and the routing of commands to the parent.
#include "ZR2SplitWnd.h"

#include "CFrameWnd.h"
#include "CView.h"
#include "ControlTypes.h"
#include "InputApi.h"
#include "ZR4SplitWnd.h"

IMPLEMENT_DYNAMIC(ZR2SplitWnd, ZRSplitterWnd)

BEGIN_MESSAGE_MAP(ZR2SplitWnd, ZRSplitterWnd)
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_SIZE()
END_MESSAGE_MAP()

ZR2SplitWnd::ZR2SplitWnd() = default;

ZR2SplitWnd::~ZR2SplitWnd() = default;

CWnd* ZR2SplitWnd::GetActivePane(int* pRow, int* pCol)
{
    CWnd* view = nullptr;
    for (CWnd* parent = GetParent(); parent != nullptr && view == nullptr;
         parent = parent->GetParent())
    {
        auto* frame = dynamic_cast<CFrameWnd*>(parent);
        if (frame != nullptr && frame->GetActiveView() != nullptr)
            view = frame->GetActiveView();
    }
    if (view == nullptr)
        view = CWnd::FromHandle(::GetFocus());
    if (view == nullptr)
        return nullptr;
    int row = -1;
    int col = -1;
    if (!IsChildPane(view->GetParent(), &row, &col))
        return nullptr;
    if (pRow != nullptr)
        *pRow = row;
    if (pCol != nullptr)
        *pCol = col;
    return view;
}

BOOL ZR2SplitWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (ZRSplitterWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    CWnd* parent = GetParent();
    return parent != nullptr && parent->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void ZR2SplitWnd::OnLButtonDown(UINT nFlags, CPoint point)
{
    m_bLeftButtonDown = true;
    if (auto* fourView = dynamic_cast<ZR4SplitWnd*>(GetParent()))
        fourView->FreezeViews(true);
    CSplitterWnd::OnLButtonDown(nFlags, point);
}

void ZR2SplitWnd::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (!m_bLeftButtonDown)
    {
        CSplitterWnd::OnLButtonUp(nFlags, point);
        return;
    }
    m_bLeftButtonDown = false;
    CSplitterWnd::OnLButtonUp(nFlags, point);
    if (auto* fourView = dynamic_cast<ZR4SplitWnd*>(GetParent()))
    {
        if (!fourView->IsMaximized())
            fourView->StoreSplitPos();
        fourView->FreezeViews(false);
    }
}

void ZR2SplitWnd::StopTracking(BOOL bAccept)
{
    ZRSplitterWnd::StopTracking(bAccept);
    if (bAccept || !m_bLeftButtonDown)
        return;
    m_bLeftButtonDown = false;
    if (auto* fourView = dynamic_cast<ZR4SplitWnd*>(GetParent()))
        fourView->FreezeViews(false);
}

void ZR2SplitWnd::OnSize(UINT nType, int cx, int cy)
{
    if (nType != SIZE_MINIMIZED && cx > 0 && cy > 0 && GetPane(0, 0) != nullptr)
        CSplitterWnd::OnSize(nType, cx, cy);
}
