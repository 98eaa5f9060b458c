// The view's render mode, its antialiasing timer, and the repaint requests of its window and of
// the other views of the document.
#include "ZRViewInfo.h"

#include "CWnd.h"
#include "MsgApi.h"
#include "ZRDisplayInterface.h"
#include "ZREnumerator.h"

void ZRViewInfo::NotifyRenderModeChanged()
{
    CWnd* frame = nullptr;
    if (m_pDisplayInterface != nullptr)
        frame = m_pDisplayInterface->GetViewFrame(m_pWnd);
    else if (m_pWnd != nullptr)
        frame = m_pWnd->GetParent();
    if (frame != nullptr && frame->GetSafeHwnd() != nullptr)
        ::SendMessage(frame->GetSafeHwnd(), WM_RENDERMODE_CHANGED, 0, 0);
}

void ZRViewInfo::SetRenderMode(RENDER_MODE mode)
{
    if (mode == m_eRenderMode)
        return;
    m_eRenderMode = mode;
    m_bBmpDirty = true;
    m_bSlowRendererFallback = false;
    NotifyRenderModeChanged();
}

void ZRViewInfo::RestoreRenderMode()
{
    if (m_eStoredRenderMode != -1 && m_eStoredRenderMode != m_eRenderMode)
        SetRenderMode(m_eStoredRenderMode);
    m_eStoredRenderMode = -1;
}

ZREnumerator* ZRViewInfo::GetRenderer() const
{
    return m_pDisplayInterface != nullptr ? m_pDisplayInterface->GetRenderer(m_eRenderMode)
                                          : nullptr;
}

// --- Antialiasing timer

void ZRViewInfo::AntialiasingTimerProc(HWND, UINT, UINT_PTR id, DWORD)
{
    if (id != 0)
        reinterpret_cast<ZRViewInfo*>(id)->OnAntialiasTimer();
}

void ZRViewInfo::SetAntialiasTimer()
{
    if (m_bAnimationTimer || m_pWnd == nullptr || m_pWnd->GetSafeHwnd() == nullptr)
        return;
    ::SetTimer(m_pWnd->GetSafeHwnd(), reinterpret_cast<UINT_PTR>(this),
               ZRDisplayInterface::kAntialiasTimerPeriod, &ZRViewInfo::AntialiasingTimerProc);
}

void ZRViewInfo::KillAntialiasTimer()
{
    if (!m_bAnimationTimer)
        KillViewTimer();
}

// --- Repaint requests

void ZRViewInfo::Invalidate(bool redrawSlaves, unsigned mask)
{
    if (m_bAnimationTimer)
        return;
    m_bRedrawSlaveViews = redrawSlaves;
    m_nSlaveViewMask = mask;
    InvalidateWindow();
}

void ZRViewInfo::UpdateWindow(bool redrawSlaves, unsigned mask)
{
    if (m_bAnimationTimer)
        return;
    Invalidate(redrawSlaves, mask);
    if (m_pWnd != nullptr && m_pWnd->m_pWxWindow != nullptr)
        m_pWnd->UpdateWindow();
}

void ZRViewInfo::DrawSlaveViews()
{
    if (!m_bRedrawSlaveViews)
        return;
    if (m_pDisplayInterface != nullptr)
        m_pDisplayInterface->DrawSlaveViews(this);
    m_bRedrawSlaveViews = false;
    m_nSlaveViewMask = 0;
}
