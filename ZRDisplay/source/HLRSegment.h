// One edge piece taking part in the hidden-line test, with the parameters where it is cut and
// the placement it was drawn through.
#pragma once

#include "SegmentBase.h"

#include <set>

class ZRTransformNode;

namespace lumo
{

struct HLRSegment : SegmentBase
{
    // Bit value 1: visible (decided by the hidden-line renderer); bit value 2: takes part in
    // the visibility test.
    static constexpr unsigned char Visible = 1;
    static constexpr unsigned char Active = 2;

    unsigned char m_nFlags = 0;
    // Parameters in (0, 1) at which the segment is to be cut.
    std::set<float> m_Splits;
    ZRTransformNode* m_pNode = nullptr;
};

} // namespace lumo
