// The view's running animations, its window timer and the frame-time statistics that pace them.
#include "ZRViewInfo.h"

#include "CWnd.h"
#include "MsgApi.h"
#include "ZRAnimation.h"

#include <algorithm>
#include <vector>

namespace
{

// Guards OnAnimationTimer against re-entry from a nested message loop.
bool g_bViewInfoInAnimationTimer = false;

} // namespace

void ZRViewInfo::AnimationTimerProc(HWND, UINT, UINT_PTR id, DWORD)
{
    if (id != 0)
        reinterpret_cast<ZRViewInfo*>(id)->OnAnimationTimer();
}

void ZRViewInfo::KillViewTimer()
{
    if (m_pWnd != nullptr && m_pWnd->GetSafeHwnd() != nullptr)
        ::KillTimer(m_pWnd->GetSafeHwnd(), reinterpret_cast<UINT_PTR>(this));
}

bool ZRViewInfo::SetViewTimer(unsigned interval)
{
    if (m_pWnd == nullptr || m_pWnd->GetSafeHwnd() == nullptr)
        return false;
    return ::SetTimer(m_pWnd->GetSafeHwnd(), reinterpret_cast<UINT_PTR>(this), interval,
                      &ZRViewInfo::AnimationTimerProc) != 0;
}

void ZRViewInfo::StartAnimation(ZRAnimation* a)
{
    if (a == nullptr)
        return;
    const bool allowed =
        s_eAnimationMode == ANIMATION_ALWAYS ||
        (s_eAnimationMode == ANIMATION_ADAPTIVE && s_dMaxFrameTime * 0.8 > m_dMedianFrameTime);
    if (allowed)
    {
        m_setAnimations.insert(a);
        a->m_pView = this;
        if (!m_bAnimationTimer)
        {
            m_bAnimationTimer = true;
            // The antialiasing timer shares the id: killing it cancels a pending one.
            KillViewTimer();
            SetViewTimer(0);
        }
        return;
    }
    ZRViewInfo* previous = a->m_pView;
    a->m_pView = this;
    a->Finish();
    a->m_pView = previous;
    m_bRedrawSlaveViews = true;
    m_nSlaveViewMask = 0;
    InvalidateWindow();
}

void ZRViewInfo::StopAnimation(ZRAnimation* a)
{
    auto it = m_setAnimations.find(a);
    if (it == m_setAnimations.end())
        return;
    m_setAnimations.erase(it);
    a->Finish();
    a->m_pView = nullptr;
    m_bRedrawSlaveViews = true;
    m_nSlaveViewMask = 0;
    InvalidateWindow();
}

void ZRViewInfo::ClearAnimation()
{
    if (m_bAnimationTimer)
        KillViewTimer();
    while (!m_setAnimations.empty())
    {
        ZRAnimation* a = *m_setAnimations.begin();
        ZRViewInfo* runsOn = a->m_pView != nullptr ? a->m_pView : this;
        runsOn->StopAnimation(a);
        // An entry whose animation names another view would stay for ever otherwise.
        m_setAnimations.erase(a);
    }
    m_bAnimationTimer = false;
    m_bBmpDirty = true;
    m_bSlowRendererFallback = true;
    m_bRedrawSlaveViews = true;
    m_nSlaveViewMask = 0;
    InvalidateWindow();
}

int ZRViewInfo::GetAnimationInterval() const
{
    const int interval = static_cast<int>(ZRAnimation::m_dFrameTime - m_dMedianFrameTime);
    return interval > 0 ? interval : 0;
}

void ZRViewInfo::OnAnimationTimer()
{
    if (g_bViewInfoInAnimationTimer)
        return;
    g_bViewInfoInAnimationTimer = true;
    m_bAnimationTimer = true;
    unsigned mask = 0;
    // A copy: finishing an animation may start or stop others.
    const std::vector<ZRAnimation*> running(m_setAnimations.begin(), m_setAnimations.end());
    for (ZRAnimation* a : running)
    {
        if (m_setAnimations.count(a) == 0)
            continue;
        a->Animate();
        mask |= a->GetAnimationAllowedViews();
        if (a->IsFinished())
        {
            m_setAnimations.erase(a);
            a->Finish();
            a->m_pView = nullptr;
        }
    }
    if (m_setAnimations.empty())
    {
        ClearAnimation();
        g_bViewInfoInAnimationTimer = false;
        return;
    }
    m_bRedrawSlaveViews = true;
    m_nSlaveViewMask = mask;
    InvalidateWindow();
    const int interval = GetAnimationInterval();
    if (s_eAnimationMode == ANIMATION_ADAPTIVE && m_dMedianFrameTime > s_dMaxFrameTime)
    {
        // Too slow to animate: every running animation jumps to its end.
        ClearAnimation();
        g_bViewInfoInAnimationTimer = false;
        return;
    }
    if (m_pWnd != nullptr && m_pWnd->GetSafeHwnd() != nullptr)
    {
        // Ticks that piled up during a long frame are dropped before re-arming.
        MSG msg;
        while (::PeekMessage(&msg, m_pWnd->GetSafeHwnd(), WM_TIMER, WM_TIMER, PM_REMOVE))
        {
        }
    }
    KillViewTimer();
    SetViewTimer(static_cast<unsigned>(interval));
    g_bViewInfoInAnimationTimer = false;
}

void ZRViewInfo::AddFrameTime(double ms)
{
    m_dLastFrameTime = ms;
    m_lFrameTimes.push_back(ms);
    if (m_lFrameTimes.size() > 7)
        m_lFrameTimes.pop_front();
    std::vector<double> sorted(m_lFrameTimes.begin(), m_lFrameTimes.end());
    std::sort(sorted.begin(), sorted.end());
    m_dMedianFrameTime = sorted[sorted.size() / 2];
}
