// The plane functions of the mount operation: farthest vertex from a plane, face outlines lying
// in a plane and the section outline of a body cut by a plane.
#pragma once

#include <memory>
#include <vector>

class ZRObject;
class ZRPlane;
class ZRPolygon;

// Polygons handed to the caller, in world coordinates.
using ZRPolygonList = std::vector<std::unique_ptr<ZRPolygon>>;

// The largest signed distance (negated with sign -1) of a body vertex from the world plane,
// starting from `start`. An object whose geometry is not a solid body passes the running value
// through its children in turn; without body and children it returns `start`.
double MaxDistanceToPlane(const ZRObject* object, const ZRPlane& plane, double start, int sign);

// Appends the outline of each face of the object's body that lies in the plane with the same
// orientation; true when one was appended. False for an object without a solid body.
bool CollectFacePolygonsInPlane(const ZRObject* object, ZRPolygonList& polygons,
                                const ZRPlane& plane);

// For a broken or two-sided body whose box the plane cuts: appends the convex outline of the
// points where the body's edges cross the plane and returns true; false when the cut has no
// area (a plane that only touches the body) or the object does not qualify.
bool SectionOutlineAtPlane(const ZRObject* object, ZRPolygonList& polygons, const ZRPlane& plane);
