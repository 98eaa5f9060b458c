// Animated view-area changes.
#include "ZRViewAreaAnimation.h"

#include "ZRViewInfo.h"

void ZRViewAreaAnimation::Animate()
{
    if (m_pTargetView == nullptr)
        return;
    const double d = m_dDecay;
    ZRRect& va = m_pTargetView->m_cViewArea;
    const ZRRect& f = m_cFinalViewArea;
    va.min.x = (1.0 - d) * f.min.x + d * va.min.x;
    va.min.y = (1.0 - d) * f.min.y + d * va.min.y;
    va.max.x = (1.0 - d) * f.max.x + d * va.max.x;
    va.max.y = (1.0 - d) * f.max.y + d * va.max.y;
    m_pTargetView->SetBmpDirtyFlag(true, true);
}

bool ZRViewAreaAnimation::IsFinished()
{
    if (m_pTargetView == nullptr)
        return true;
    const ZRRect& va = m_pTargetView->m_cViewArea;
    return va.min.IsNear(m_cFinalViewArea.min, 0.05) && va.max.IsNear(m_cFinalViewArea.max, 0.05);
}

void ZRViewAreaAnimation::Finish()
{
    if (m_pTargetView == nullptr)
        return;
    m_pTargetView->m_cViewArea = m_cFinalViewArea;
    m_pTargetView->SetBmpDirtyFlag(true, true);
}
