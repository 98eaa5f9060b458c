// The pairwise steps of hidden-line removal on projected segments: coincident segments, where
// segments cross on screen and which of them is cut there, and the cutting itself.
#pragma once

#include "ZRDisplayExport.h"

#include <functional>

namespace lumo
{
struct HLRSegment;
}

namespace zrdisplay
{

// Segments are in normalised device coordinates: x and y on screen, z the depth (z / w, larger
// is farther). Only x and y decide whether segments meet; z decides which one is behind.

// When r and p have the same end points on screen (within Medium, in either direction) and
// p's nearer end lies in front of r's farther end, r is made inactive; true then. Of two
// identical segments at one constant depth neither goes.
ZRDISPLAY_API bool ResolveDuplicate(lumo::HLRSegment& r, const lumo::HLRSegment& p);

// Where s and l cross on screen (both parameters within [-Tight, 1 + Tight]; segments that
// share an end point within Tight, and parallel ones, never cross): at a crossing in 3D (depths
// within Tight) both are cut there, otherwise only the one behind; a parameter outside [0, 1]
// is not stored. True when they cross.
ZRDISPLAY_API bool CrossSegments(lumo::HLRSegment& s, lumo::HLRSegment& l);

// Drops the splits that lie closer than Tight (along the segment's screen length) to the
// previous split kept, or to the start.
ZRDISPLAY_API void PruneSplits(lumo::HLRSegment& s);

// The pieces of s between its start, its splits in ascending order and its end (x, y and depth
// interpolated linearly), each active, without splits, with s's identity and node; handed to
// add one by one. Nothing for a segment without splits.
ZRDISPLAY_API void SplitSegment(const lumo::HLRSegment& s,
                                const std::function<void(const lumo::HLRSegment&)>& add);

} // namespace zrdisplay
