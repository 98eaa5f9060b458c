// The stipple renderer of render mode 5: hidden edges dashed, visible edges solid.
#pragma once

#include "ZREnumerator.h"

// Three passes per frame: every edge dashed without depth test, the faces into the depth
// buffer only, then the edges solid where no face hides them. The dash pattern is 0xF0F0
// repeated by "StippleFactor" (truncated), read at every frame.
class ZRDISPLAY_API ZRStippleEnumerator : public ZREnumerator
{
public:
    explicit ZRStippleEnumerator(ZRDisplayInterface* di) : ZREnumerator(di) {}

    void InitEnumeration(ZR_GLDRAW_MODE mode) override;
    void CloseEnumeration(ZR_GLDRAW_MODE mode) override;
    void Enumerate() override;
    using ZREnumerator::Enumerate;
    // As the base's traversal, with the clipped nodes drawn through the batched pass.
    void TraverseList(ZRNodeList* list, int pass) override;
    using ZREnumerator::TraverseList;
    // Faces during the face pass, edges otherwise.
    void ForEach(ZRBaseNode* node) override;
    bool IsVectorRenderer() override { return false; }
    bool IsBitmapRenderer() override { return true; }
    bool IsDrawBackground() override { return false; }

    // The repeat factor of the dash pattern: "StippleFactor" truncated (at least 1).
    static int ReadStippleFactor();

protected:
    int m_bFacePass = 0;
};
