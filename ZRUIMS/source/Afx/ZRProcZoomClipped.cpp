// The rectangle zoom tool: its rubber band, prompt and command gate.
#include "ZRProcZoomClipped.h"

#include "ZRBaseApplication.h"
#include "ZRBaseView.h"
#include "ZRDrawSelect.h"
#include "ZRPoint3D.h"

namespace
{
ZRViewInfo* ZoomClippedActiveViewInfo()
{
    ZRBaseApplication* app = ZRApp();
    ZRBaseView* view = app != nullptr ? app->GetActiveView() : nullptr;
    return view != nullptr ? view->ViewInfo() : nullptr;
}
} // namespace

ZRProcZoomClipped::ZRProcZoomClipped(UINT command)
{
    SetDisplay(IDD_ZR_ZOOM_CLIPPED, 0);
    EnableMaskState(PROC_VIEW_ALL);
    m_pSelect = new ZRDrawSelect(ZoomClippedActiveViewInfo());
    // Shown in the active view only.
    m_pSelect->SetDrawAllowedViews(0);
    SetCaption(GetCaptureFromOperationID(command));
    UINT prompt = command == 32923 ? IDS_ZR_ZOOM_CLIPPED_PROMPT : IDS_ZR_ZOOM_WINDOW_PROMPT;
    SetMessageList(1, &prompt, false);
}

ZRProcZoomClipped::~ZRProcZoomClipped()
{
    RemoveDrawObject(static_cast<ZRDrawBase* const&>(m_pSelect));
    delete m_pSelect;
    m_pSelect = nullptr;
}

bool ZRProcZoomClipped::OnEventLBDown(const ZREventLBDown& e)
{
    ZRProcInputBase::OnEventLBDown(e);
    m_pSelect->Init(m_ptCurView, m_ptCurWorld);
    AddDrawObject(m_pSelect);
    return true;
}

bool ZRProcZoomClipped::OnEventMouseMove(const ZREventMouseMove& e)
{
    ZRProcInputBase::OnEventMouseMove(e);
    m_pSelect->Update(m_ptCurView, m_ptCurWorld);
    Invalidate(0);
    return true;
}

bool ZRProcZoomClipped::OnEventLBUp(const ZREventLBUp& e)
{
    ZRProcInputBase::OnEventLBUp(e);
    Confirm();
    return true;
}

bool ZRProcZoomClipped::GetMenuStatus(UINT command)
{
    if (command == 3610)
        return true;
    if (command == 32903 || command == 32923)
        return false;
    return ZRProcInputBase::GetMenuStatus(command);
}
