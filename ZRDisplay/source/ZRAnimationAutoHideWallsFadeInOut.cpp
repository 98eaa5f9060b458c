// Wall fades redraw only their own view each step (the other axonometric views follow as
// slave views).
#include "ZRAnimationAutoHideWallsFadeInOut.h"

#include "ZRViewInfo.h"

ZRAnimationAutoHideWallsFadeInOut::ZRAnimationAutoHideWallsFadeInOut()
{
    m_dAlpha = 1.0;
    m_nAllowedViews = ViewBitAxono;
}

void ZRAnimationAutoHideWallsFadeInOut::Animate()
{
    Step();
    if (m_pView != nullptr)
        m_pView->SetBmpDirtyFlag(true, true);
}
