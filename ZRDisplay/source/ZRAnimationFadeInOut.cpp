// The plain fade: the opacity moves by the class-wide decay towards its target each step.
#include "ZRAnimationFadeInOut.h"

#include "GMath.h"
#include "ZRViewInfo.h"

#include <cmath>

void ZRAnimationFadeInOut::Animate()
{
    const double d = m_dDecay;
    m_dAlpha = (1.0 - d) * m_dTarget + d * m_dAlpha;
}

bool ZRAnimationFadeInOut::IsFinished()
{
    return std::fabs(m_dAlpha - m_dTarget) < GMath::Tight;
}

void ZRAnimationFadeInOut::Finish()
{
    m_dAlpha = m_dTarget;
}

void ZRAnimationFadeInOut::FadeIn(ZRViewInfo* view)
{
    if (view == nullptr)
        return;
    m_dTarget = 1.0;
    view->StartAnimation(this);
}

void ZRAnimationFadeInOut::FadeOut(ZRViewInfo* view)
{
    if (view == nullptr)
        return;
    m_dTarget = 0.0;
    view->StartAnimation(this);
}
