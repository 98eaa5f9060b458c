// ZRCameraAnimation: one glide step, the end test and the jump to the end.
#include "ZRCameraAnimation.h"

#include "ZRCameraObject.h"

#include <cmath>

namespace
{
constexpr double kEyeTolerance = 0.01;
constexpr double kAngleTolerance = 0.0001;
} // namespace

void ZRCameraAnimation::Animate()
{
    if (!m_pCamera)
        return;
    const double d = m_dDecay;
    const ZRPoint3D eye = m_cFinalEye * (1.0 - d) + m_pCamera->GetEyePoint() * d;
    // The angles move along the shorter way: 350 degrees to 10 turns by 20, not by 340.
    const ZRAngle alpha =
        m_pCamera->GetAlphaAngle() +
        ZRCameraObject::GetDeltaAngle(m_pCamera->GetAlphaAngle(), m_cFinalAlpha).Rad() * (1.0 - d);
    const ZRAngle tilt =
        m_pCamera->GetTiltAngle() +
        ZRCameraObject::GetDeltaAngle(m_pCamera->GetTiltAngle(), m_cFinalTilt).Rad() * (1.0 - d);
    m_pCamera->SetEyePoint(eye);
    m_pCamera->SetAlphaAngle(alpha);
    m_pCamera->SetTiltAngle(tilt);
    m_pCamera->Update(false);
}

bool ZRCameraAnimation::IsFinished()
{
    // An unbound glide has nothing left to do.
    if (!m_pCamera)
        return true;
    return m_pCamera->GetEyePoint().IsNear(m_cFinalEye, kEyeTolerance) &&
           std::fabs(
               ZRCameraObject::GetDeltaAngle(m_pCamera->GetAlphaAngle(), m_cFinalAlpha).Rad()) <=
               kAngleTolerance &&
           std::fabs(
               ZRCameraObject::GetDeltaAngle(m_pCamera->GetTiltAngle(), m_cFinalTilt).Rad()) <=
               kAngleTolerance;
}

void ZRCameraAnimation::Finish()
{
    if (!m_pCamera)
        return;
    m_pCamera->SetEyePoint(m_cFinalEye);
    m_pCamera->SetAlphaAngle(m_cFinalAlpha);
    m_pCamera->SetTiltAngle(m_cFinalTilt);
}
