// ZRFrontAnimation: one step towards the final size and angle, the end test and the jump to
// the end.
#include "ZRFrontAnimation.h"

#include "ZRFrontObject.h"

void ZRFrontAnimation::Animate()
{
    if (!m_pFront)
        return;
    const double k = m_dDecay;
    m_pFront->SetFrontSize(m_cFinalSize * (1.0 - k) + m_pFront->FrontSize() * k);
    m_pFront->SetFrontAngle(
        ZRAngle(m_pFront->FrontAngle().Rad() * k + m_cFinalAngle.Rad() * (1.0 - k)));
    m_pFront->Update(true);
}

bool ZRFrontAnimation::IsFinished()
{
    if (!m_pFront)
        return false;
    ZRAngle angle = m_pFront->FrontAngle();
    angle.SetRad(angle.Rad(), true);
    ZRAngle low = m_cFinalAngle - 0.0001;
    ZRAngle high = m_cFinalAngle + 0.0001;
    low.SetRad(low.Rad(), true);
    high.SetRad(high.Rad(), true);
    return m_pFront->FrontSize().IsNear(m_cFinalSize, 0.01) && angle.Within(low, high, true);
}

void ZRFrontAnimation::Finish()
{
    if (!m_pFront)
        return;
    m_pFront->SetFrontSize(m_cFinalSize);
    m_pFront->SetFrontAngle(m_cFinalAngle);
}
