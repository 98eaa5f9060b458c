// The highlighted edge overlay: construction (its drawing is with the window code).
#include "ZRDrawSelectEdge.h"

ZRDrawSelectEdge::ZRDrawSelectEdge()
{
    m_nViewFlags = 0x20000;
}

ZRDrawSelectEdge::~ZRDrawSelectEdge() = default;
