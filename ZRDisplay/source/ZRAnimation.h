// The base of everything a view animates over several frames: zooms, pans and fades.
#pragma once

#include "ZRDisplayExport.h"

class ZRViewInfo;

// An animation runs on at most one view at a time; while it runs it is in that view's set
// and m_pView names the view. The three virtual steps advance one frame, tell whether the end
// is reached, and jump to the end state.
class ZRDISPLAY_API ZRAnimation
{
public:
    // View-type bits of the allowed views.
    static constexpr unsigned ViewBitPlan = 0x10000;
    static constexpr unsigned ViewBitFront = 0x8000;
    static constexpr unsigned ViewBitAxono = 0x4000;
    static constexpr unsigned ViewBitPersp = 0x2000;
    static constexpr unsigned ViewBitMask = 0x1E000;

    // Decay per step of the plain fades and the view-area animation.
    static double m_dDecay;
    // Aimed time per animation step, milliseconds.
    static double m_dFrameTime;

    ZRAnimation() = default;
    ZRAnimation(const ZRAnimation&) = default;
    ZRAnimation& operator=(const ZRAnimation&) = default;
    ~ZRAnimation() = default;

    virtual void Animate() {}
    virtual bool IsFinished() { return true; }
    virtual void Finish() {}

    // Starts the animation on view (nothing without one).
    void StartAnimation(ZRViewInfo* view);
    // Stops it on the view it runs on, leaving it in its end state.
    void StopAnimation();

    void SetAnimationAllowedViews(unsigned bits);
    unsigned GetAnimationAllowedViews() const { return m_nAllowedViews & ViewBitMask; }
    bool IsAnimationViewAllowed(unsigned bits) const { return (m_nAllowedViews & bits) != 0; }

    // The view the animation runs on, null when it does not run.
    ZRViewInfo* GetAnimationView() const { return m_pView; }

protected:
    friend class ZRViewInfo;

    ZRViewInfo* m_pView = nullptr;
    unsigned m_nAllowedViews = 0;
};
