// The animation that glides a view's area to a final rectangle (animated zooms and pans).
#pragma once

#include "ZRAnimation.h"
#include "ZRRect.h"

class ZRDISPLAY_API ZRViewAreaAnimation : public ZRAnimation
{
public:
    explicit ZRViewAreaAnimation(ZRViewInfo* target) : m_pTargetView(target) {}

    // Every coordinate of the target view's area moves by the class-wide decay towards the
    // final area; the picture becomes dirty.
    void Animate() override;
    // Both corners within 0.05 of the final corners.
    bool IsFinished() override;
    // The view area becomes the final area; the picture becomes dirty.
    void Finish() override;

    void SetFinalViewArea(const ZRRect& r) { m_cFinalViewArea = r; }
    ZRRect& GetFinalViewArea() { return m_cFinalViewArea; }
    ZRViewInfo* GetTargetView() const { return m_pTargetView; }
    void SetTargetView(ZRViewInfo* view) { m_pTargetView = view; }

private:
    ZRViewInfo* m_pTargetView;
    ZRRect m_cFinalViewArea;
};
