// Helpers shared by the snap manager's sources.
#pragma once

#include "ZRLine2D.h"
#include "ZRLine3D.h"
#include "ZRPoint2D.h"
#include "ZRPoint3D.h"

class ZREntity;

namespace zr::snap
{
// The parameter of the foot of p on the infinite line of l (0 at the start, 1 at the end); 0
// for a line without length.
double FootParameter(const ZRLine2D& l, const ZRPoint2D& p);
// Whether the foot lies on the segment (its parameter within 0 and 1).
bool FootWithinSegment(const ZRLine2D& l, const ZRPoint2D& foot);
// The point at the given distance from the end of the edge nearer to p (from the other end
// when the distance is more than half the edge's view length), in view and world coordinates.
void EndDistancePoint(const ZRLine2D& edge2D, const ZRLine3D& edge3D, const ZRPoint2D& p,
                      double distance, ZRPoint2D& view, ZRPoint3D& world);
// The scene entity a display node shows, from the node's key (null for none).
ZREntity* EntityOfKey(unsigned key);
} // namespace zr::snap
