// The shaded renderer of render mode 3: lit faces, opaque nodes first, then transparent
// ones, then the unclipped ones; lamina faces last with their depth offset.
#pragma once

#include "ZREnumerator.h"

class ZRDISPLAY_API ZRShadeEnumerator : public ZREnumerator
{
public:
    explicit ZRShadeEnumerator(ZRDisplayInterface* di) : ZREnumerator(di) {}

    void InitEnumeration(ZR_GLDRAW_MODE mode) override;
    void CloseEnumeration(ZR_GLDRAW_MODE mode) override;
    void TraverseList(ZRNodeList* list, int pass) override;
    using ZREnumerator::TraverseList;
    // Draws the group's faces: depth writes off for nodes with transparency or a running
    // fade; transform nodes with a polygon offset and flag 21 are held back and drawn last,
    // by ascending offset, nearer to the eye. While only fonts are drawn, only text nodes draw.
    void ForEachFace(std::vector<ZRBaseNode*>& group) override;
    bool IsVectorRenderer() override { return false; }
    bool IsBitmapRenderer() override { return true; }
    // False while only fonts are drawn.
    bool IsDrawBackground() override;
};
