// The fade of walls that hide automatically in the axonometric view.
#pragma once

#include "ZRAnimationHideUnhideObject.h"

class ZRDISPLAY_API ZRAnimationAutoHideWallsFadeInOut : public ZRAnimationHideUnhideObject
{
public:
    // Opacity 1, allowed in axonometric views only, not active.
    ZRAnimationAutoHideWallsFadeInOut();

    // One step; only the picture of the view it runs on becomes dirty.
    void Animate() override;
};
