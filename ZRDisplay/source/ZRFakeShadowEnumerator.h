// The fake-shadow renderer of render mode 11: every visible face in black, without depth
// test or lighting, a flat silhouette of the scene.
#pragma once

#include "ZRShadeEnumerator.h"

class ZRDISPLAY_API ZRFakeShadowEnumerator : public ZRShadeEnumerator
{
public:
    explicit ZRFakeShadowEnumerator(ZRDisplayInterface* di) : ZRShadeEnumerator(di) {}

    void InitEnumeration(ZR_GLDRAW_MODE mode) override;
    void CloseEnumeration(ZR_GLDRAW_MODE mode) override;
    // Every visible node in order, no pools.
    void TraverseList(ZRNodeList* list, int pass) override;
    using ZREnumerator::TraverseList;
    void ForEach(ZRBaseNode* node) override;
    // Black, then the solid's face list.
    bool DrawSolidNodeFace(ZRSolidNode* solid, ZRViewInfo* view,
                           ZRTransformNode* instance) override;
};
