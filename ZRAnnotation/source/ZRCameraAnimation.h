// ZRCameraAnimation, the glide that moves a camera towards a final eye point and angles.
#pragma once

#include "ZRAngle.h"
#include "ZRAnimation.h"
#include "ZRAnnotationExport.h"
#include "ZRPoint3D.h"

class ZRCameraObject;

// Each frame halves the remaining gap (the shared decay factor); the angles move along the
// shorter way round. A copy keeps the camera it is bound to; an unbound glide does nothing and
// counts as finished.
class ZRANNOTATION_API ZRCameraAnimation : public ZRAnimation
{
public:
    explicit ZRCameraAnimation(ZRCameraObject* camera = nullptr) : m_pCamera(camera) {}

    void Animate() override;
    // The eye within 0.01 and both angles within 0.0001 of their final values.
    bool IsFinished() override;
    // The camera set exactly to the final values (the view is not refreshed).
    void Finish() override;

    void SetFinalEye(const ZRPoint3D& eye) { m_cFinalEye = eye; }
    void SetFinalAlphaAngle(const ZRAngle& alpha) { m_cFinalAlpha = alpha; }
    void SetFinalTiltAngle(const ZRAngle& tilt) { m_cFinalTilt = tilt; }
    const ZRPoint3D& GetFinalEye() const { return m_cFinalEye; }
    const ZRAngle& GetFinalAlphaAngle() const { return m_cFinalAlpha; }
    const ZRAngle& GetFinalTiltAngle() const { return m_cFinalTilt; }
    ZRCameraObject* Camera() const { return m_pCamera; }
    void Bind(ZRCameraObject* camera) { m_pCamera = camera; }

private:
    ZRCameraObject* m_pCamera;
    ZRPoint3D m_cFinalEye;
    ZRAngle m_cFinalAlpha;
    ZRAngle m_cFinalTilt;
};
