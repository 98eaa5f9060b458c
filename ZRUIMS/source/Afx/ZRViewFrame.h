// ZRViewFrame: the small frame that holds one view of a scene document.
#pragma once

#include "CFrameWnd.h"
#include "ZRUIMSExport.h"
#include "ZRViewInfo.h"

class ZRBaseView;

// The frame of one view: the kind of view it shows and the view made in it, and whether it is
// marked as the frame of the active view. Its toolbar with the render buttons is not built yet:
// the mark is what the toolbar's highlight shows.
class ZRUIMS_API ZRViewFrame : public CFrameWnd
{
    DECLARE_DYNCREATE(ZRViewFrame)

public:
    ZRViewFrame(UINT toolBarId, UINT hotToolBarId, ZRViewInfo::EViewType viewType);
    ~ZRViewFrame() override;

    // The view made in the frame; null once it went.
    ZRBaseView* View() const;
    ZRViewInfo::EViewType GetViewType() const { return m_eViewType; }
    // Marks the frame as the one of the active view (true) or takes the mark away.
    void ActivateView(bool active);
    bool IsActiveMarked() const { return m_bHilite; }
    // Makes the context's view and keeps it as the frame's view.
    BOOL OnCreateClient(CCreateContext* pContext) override;

protected:
    ZRViewFrame();

    UINT m_nToolBarID = UINT(-1);
    UINT m_nHotToolBarID = 0;
    ZRViewInfo::EViewType m_eViewType = ZRViewInfo::EViewType(0);
    ZRBaseView* m_pView = nullptr;
    bool m_bHilite = false;
};
