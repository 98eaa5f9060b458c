// The fade of an object that is hidden or shown: its own decay, ends close to the target.
#pragma once

#include "ZRAnimationFadeInOut.h"

class ZRDISPLAY_API ZRAnimationHideUnhideObject : public ZRAnimationFadeInOut
{
public:
    // Opacity and target 1, allowed in every view type, not active.
    ZRAnimationHideUnhideObject();

    using ZRAnimationFadeInOut::FadeIn;
    using ZRAnimationFadeInOut::FadeOut;
    // Stores decay, becomes active, target 1 or 0, starts on view; nothing without a view.
    virtual void FadeIn(ZRViewInfo* view, double decay);
    virtual void FadeOut(ZRViewInfo* view, double decay);

    // One step with the stored decay (0.5 when it lies outside 0..1); then every picture of
    // the display interface becomes dirty.
    void Animate() override;
    // True when not active; within 0.05 of the target the fade is finished and true.
    bool IsFinished() override;
    // Opacity = target, inactive, every picture of the view's display interface dirty.
    void Finish() override;

    bool IsActive() const { return m_bActive; }

protected:
    // The opacity step shared with the fade of walls.
    void Step();

    double m_dFadeDecay = 0.5;
    bool m_bActive = false;
};
