// ZRFrontAnimation, the view-change animation that moves a front towards a final size and angle.
#pragma once

#include "ZRAngle.h"
#include "ZRAnimation.h"
#include "ZRAnnotationExport.h"
#include "ZRPoint3D.h"

class ZRFrontObject;

// Each frame halves the remaining gap (the shared decay factor) and sets up the front's views
// again. An unbound animation does nothing and counts as unfinished.
class ZRANNOTATION_API ZRFrontAnimation : public ZRAnimation
{
public:
    explicit ZRFrontAnimation(ZRFrontObject* front = nullptr) : m_pFront(front) {}

    void Animate() override;
    // The size within 0.01 and the angle within 0.0001 of their final values.
    bool IsFinished() override;
    void Finish() override;

    void SetFinalSize(const ZRPoint3D& size) { m_cFinalSize = size; }
    void SetFinalAngle(const ZRAngle& angle) { m_cFinalAngle = angle; }
    const ZRPoint3D& GetFinalSize() const { return m_cFinalSize; }
    const ZRAngle& GetFinalAngle() const { return m_cFinalAngle; }
    ZRFrontObject* Front() const { return m_pFront; }
    void Bind(ZRFrontObject* front) { m_pFront = front; }

private:
    ZRFrontObject* m_pFront;
    ZRPoint3D m_cFinalSize;
    ZRAngle m_cFinalAngle;
};
