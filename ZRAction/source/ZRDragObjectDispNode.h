// ZRDragObjectDispNode: the rubber band that draws one display node under one or two matrices.
#pragma once

#include "ZRActionExport.h"
#include "ZRModmat.h"
#include "ZRProcDragGL.h"

class ZRBaseNode;

// Draws the node at the first matrix (show-first, on at construction) and at the second
// (show-second, off at construction); matrices and flags are the derived band's. The node is
// not owned.
class ZRACTION_API ZRDragObjectDispNode : public ZRProcDragGL
{
public:
    ZRDragObjectDispNode(ZRDisplayInterface* display, ZRBaseNode* node);
    ZRDragObjectDispNode(const ZRDragObjectDispNode&) = default;
    ZRDragObjectDispNode& operator=(const ZRDragObjectDispNode&) = default;
    ~ZRDragObjectDispNode() override;

    ZRBaseNode* GetDisplayNode() const { return m_pNode; }

    void Display() override;

protected:
    ZRBaseNode* m_pNode;
    ZRModmat m_cFirst;
    ZRModmat m_cSecond;
    bool m_bUnused = false;
    bool m_bShowSecond = false;
    bool m_bShowFirst = true;
};
