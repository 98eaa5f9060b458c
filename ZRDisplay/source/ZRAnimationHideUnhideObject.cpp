// Fades of hidden and shown objects; finishing redraws every view of the document.
#include "ZRAnimationHideUnhideObject.h"

#include "ZRDisplayInterface.h"
#include "ZRViewInfo.h"

#include <cmath>

ZRAnimationHideUnhideObject::ZRAnimationHideUnhideObject()
{
    m_dAlpha = 1.0;
    m_dTarget = 1.0;
    m_nAllowedViews = ViewBitMask;
}

void ZRAnimationHideUnhideObject::FadeIn(ZRViewInfo* view, double decay)
{
    if (view == nullptr)
        return;
    m_dFadeDecay = decay;
    m_bActive = true;
    m_dTarget = 1.0;
    view->StartAnimation(this);
}

void ZRAnimationHideUnhideObject::FadeOut(ZRViewInfo* view, double decay)
{
    if (view == nullptr)
        return;
    m_dFadeDecay = decay;
    m_bActive = true;
    m_dTarget = 0.0;
    view->StartAnimation(this);
}

void ZRAnimationHideUnhideObject::Step()
{
    // A decay outside 0..1 would overshoot or never converge.
    double x = m_dFadeDecay;
    if (x < 0.0 || x > 1.0)
        x = 0.5;
    m_dAlpha = (1.0 - x) * m_dTarget + x * m_dAlpha;
}

void ZRAnimationHideUnhideObject::Animate()
{
    Step();
    if (m_pView != nullptr && m_pView->GetDisplayInterface() != nullptr)
        m_pView->GetDisplayInterface()->SetAllBmpDirtyFlags(true, true);
}

bool ZRAnimationHideUnhideObject::IsFinished()
{
    if (!m_bActive)
        return true;
    if (std::fabs(m_dAlpha - m_dTarget) < 0.05)
    {
        Finish();
        return true;
    }
    return false;
}

void ZRAnimationHideUnhideObject::Finish()
{
    m_dAlpha = m_dTarget;
    m_bActive = false;
    if (m_pView != nullptr && m_pView->GetDisplayInterface() != nullptr)
        m_pView->GetDisplayInterface()->SetAllBmpDirtyFlags(true, true);
}
