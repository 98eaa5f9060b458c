// The hidden-line renderer with shading of render mode 4: lit faces as in the shaded mode
// with the edges of the hidden-line mode on top.
#pragma once

#include "ZREnumerator.h"

// While a frame draws, ZRDisplayInterface::m_bUseSelfColor is false; the close
// stores "HLEUseSelfColor" into it.
class ZRDISPLAY_API ZRHleShadeEnumerator : public ZREnumerator
{
public:
    explicit ZRHleShadeEnumerator(ZRDisplayInterface* di) : ZREnumerator(di) {}

    void InitEnumeration(ZR_GLDRAW_MODE mode) override;
    void CloseEnumeration(ZR_GLDRAW_MODE mode) override;
    void TraverseList(ZRNodeList* list, int pass) override;
    using ZREnumerator::TraverseList;
    // As the shaded renderer, without the fonts-only filter.
    void ForEachFace(std::vector<ZRBaseNode*>& group) override;
    // Lighting off, depth writes off, the group's edges in reverse order.
    void ForEachEdge(std::vector<ZRBaseNode*>& group) override;
    bool IsVectorRenderer() override { return true; }
    bool IsBitmapRenderer() override { return true; }
    bool IsDrawBackground() override { return true; }
};
