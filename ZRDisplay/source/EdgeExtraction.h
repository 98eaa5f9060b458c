// Hidden-line extraction shared by the node kinds that hold edges: one segment per shown edge
// with the edge's 24-bit identifier.
#pragma once

#include "ZRDisplayExport.h"

#include <vector>

class ZRBaseEdge;
class ZRTransformNode;
class ZRViewInfo;
namespace lumo
{
struct SegmentBase;
struct HLRSegment;
} // namespace lumo

namespace zrdisplay
{

struct ZRDISPLAY_API EdgeExtraction
{
    // Appends a segment for each edge i without the coincidence mark that Extract accepts,
    // with identifier (base + i) in 24 bits.
    static void Extract(ZRBaseEdge* const* edges, unsigned count, unsigned base,
                        std::vector<lumo::SegmentBase>& segments, const ZRViewInfo* view,
                        const ZRTransformNode* instance);
    // The same; the segments take part in the visibility test (not yet visible) and carry
    // the placement.
    static void Extract(ZRBaseEdge* const* edges, unsigned count, unsigned base,
                        std::vector<lumo::HLRSegment>& segments, const ZRViewInfo* view,
                        ZRTransformNode* instance);
};

} // namespace zrdisplay
