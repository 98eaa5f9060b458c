// The plain-shaded renderer of render mode 14: flat colours with blending, no lighting;
// fully transparent geometry is left out.
#pragma once

#include "ZREnumerator.h"

class ZRDISPLAY_API ZRPlainShadeEnumerator : public ZREnumerator
{
public:
    explicit ZRPlainShadeEnumerator(ZRDisplayInterface* di) : ZREnumerator(di) {}

    void InitEnumeration(ZR_GLDRAW_MODE mode) override;
    void CloseEnumeration(ZR_GLDRAW_MODE mode) override;
    // The node draws its faces with this renderer as hook.
    void ForEach(ZRBaseNode* node) override;
    // Draws the solid's face list unless its material (or, without one, the placement's
    // colour or flag 1) makes it fully transparent; always true.
    bool DrawSolidNodeFace(ZRSolidNode* solid, ZRViewInfo* view,
                           ZRTransformNode* instance) override;
    bool IsVectorRenderer() override { return false; }
    bool IsBitmapRenderer() override { return true; }
    bool IsDrawBackground() override { return false; }
};
