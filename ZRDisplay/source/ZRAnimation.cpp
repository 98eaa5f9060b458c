// The animation base: starting and stopping on a view, the allowed view types.
#include "ZRAnimation.h"

#include "ZRViewInfo.h"

double ZRAnimation::m_dDecay = 0.5;
double ZRAnimation::m_dFrameTime = 25.0;

void ZRAnimation::StartAnimation(ZRViewInfo* view)
{
    if (view != nullptr)
        view->StartAnimation(this);
}

void ZRAnimation::StopAnimation()
{
    if (m_pView != nullptr)
        m_pView->StopAnimation(this);
}

void ZRAnimation::SetAnimationAllowedViews(unsigned bits)
{
    m_nAllowedViews = (m_nAllowedViews & ~ViewBitMask) | bits;
}
