// ZRDrawSelectEdge: a highlighted edge of a solid with a rectangle around it.
#pragma once

#include "ZRDrawBase.h"

class ZRBaseEdge;
class ZRBaseNode;

// The owner sets node and edge directly; without an edge nothing is drawn.
class ZRUIMS_API ZRDrawSelectEdge : public ZRDrawBase
{
public:
    ZRDrawSelectEdge();
    ZRDrawSelectEdge(const ZRDrawSelectEdge&) = default;
    ZRDrawSelectEdge& operator=(const ZRDrawSelectEdge&) = default;
    ~ZRDrawSelectEdge() override;

    void Draw(ZRViewInfo* vi) override;

    ZRBaseNode* m_pNode = nullptr;
    ZRBaseEdge* m_pEdge = nullptr;
};
