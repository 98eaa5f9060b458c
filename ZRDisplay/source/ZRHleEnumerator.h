// The hidden-line renderer of render mode 2: faces fill the depth buffer (in the background
// colour), edges are drawn where no face hides them.
#pragma once

#include "ZREnumerator.h"

// Transparent nodes add their edges only; nodes with flag 10 have their edges drawn once
// more over everything; unclipped nodes are drawn without clip planes and depth test.
class ZRDISPLAY_API ZRHleEnumerator : public ZREnumerator
{
public:
    explicit ZRHleEnumerator(ZRDisplayInterface* di) : ZREnumerator(di) {}

    void InitEnumeration(ZR_GLDRAW_MODE mode) override;
    void CloseEnumeration(ZR_GLDRAW_MODE mode) override;
    void TraverseList(ZRNodeList* list, int pass) override;
    using ZREnumerator::TraverseList;
    void ForEachFace(std::vector<ZRBaseNode*>& group) override;
    // The group's edges in reverse order, depth writes off.
    void ForEachEdge(std::vector<ZRBaseNode*>& group) override;
    bool IsVectorRenderer() override { return true; }
    bool IsBitmapRenderer() override { return false; }
    bool IsDrawBackground() override { return false; }
};
