// The view frame: its view and the mark of the active view.
#include "ZRViewFrame.h"

#include "CCreateContext.h"
#include "ZRBaseView.h"

IMPLEMENT_DYNCREATE(ZRViewFrame, CFrameWnd)

ZRViewFrame::ZRViewFrame() = default;

ZRViewFrame::ZRViewFrame(UINT toolBarId, UINT hotToolBarId, ZRViewInfo::EViewType viewType)
    : m_nToolBarID(toolBarId), m_nHotToolBarID(hotToolBarId), m_eViewType(viewType)
{
}

ZRViewFrame::~ZRViewFrame() = default;

ZRBaseView* ZRViewFrame::View() const
{
    for (CView* view : GetFrameViews())
    {
        if (view == m_pView)
            return m_pView;
    }
    return nullptr;
}

void ZRViewFrame::ActivateView(bool active)
{
    m_bHilite = active;
}

BOOL ZRViewFrame::OnCreateClient(CCreateContext* pContext)
{
    const BOOL made = CFrameWnd::OnCreateClient(pContext);
    if (pContext != nullptr)
        m_pView = dynamic_cast<ZRBaseView*>(pContext->m_pLastView);
    return made;
}
