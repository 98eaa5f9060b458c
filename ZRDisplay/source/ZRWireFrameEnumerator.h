// The wire-frame renderer of render modes 0 and 1: every visible node's edges, no depth test.
#pragma once

#include "ZREnumerator.h"

// While the display interface highlights, the last node of a list of two or more carries
// flag 12 (the others have it cleared), so that the node draws it as the newest pick.
class ZRDISPLAY_API ZRWireFrameEnumerator : public ZREnumerator
{
public:
    explicit ZRWireFrameEnumerator(ZRDisplayInterface* di) : ZREnumerator(di) {}

    void InitEnumeration(ZR_GLDRAW_MODE mode) override;
    void TraverseList(ZRNodeList* list, int pass) override;
    using ZREnumerator::TraverseList;
    void ForEach(ZRBaseNode* node) override;
    bool IsVectorRenderer() override { return true; }
    bool IsBitmapRenderer() override { return false; }
    bool IsDrawBackground() override { return false; }
};
