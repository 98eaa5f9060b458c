// An animation of an opacity that glides towards fully shown or fully hidden.
#pragma once

#include "ZRAnimation.h"

class ZRDISPLAY_API ZRAnimationFadeInOut : public ZRAnimation
{
public:
    ZRAnimationFadeInOut() = default;

    void Animate() override;
    // Ends when the opacity lies within GMath::Tight of the target.
    bool IsFinished() override;
    void Finish() override;

    // Target 1 (fade in) or 0 (fade out), then started on view; nothing without a view.
    virtual void FadeIn(ZRViewInfo* view);
    virtual void FadeOut(ZRViewInfo* view);
    virtual double GetAlpha() const { return m_dAlpha; }
    void SetAlpha(double alpha) { m_dAlpha = alpha; }

protected:
    double m_dAlpha = 0.0;
    double m_dTarget = 0.0;
};
