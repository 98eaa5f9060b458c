// One straight piece of an edge with the 24-bit identifier under which the edge is drawn for
// colour picking.
#pragma once

#include "ZRPoint3D.h"

namespace lumo
{

struct SegmentBase
{
    ZRPoint3D m_Start;
    ZRPoint3D m_End;
    // The edge's identifier: its node's identifier block plus the edge index (24 bits).
    unsigned m_nId = 0;
};

} // namespace lumo
