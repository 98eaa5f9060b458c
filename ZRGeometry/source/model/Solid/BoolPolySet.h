// Folder-internal helpers of the solid Boolean: the boundary of a body as a set of planar
// convex polygons, the set operation on two such sets by binary space partitioning, and the
// rebuilding of half-edge shells from a polygon set.
//
// The boundary of each operand is tiled (every face into triangles, holes bridged), each
// triangle keeps the orientation of its face. The set operation classifies the polygons of one
// operand against a partition tree of the other and keeps those on the side the operation
// asks for; a polygon that lies in a plane of the other operand is kept once when both
// operands bound the same side, dropped when they face each other. The kept pieces share
// vertices only up to the tolerance and may meet edges in their middle (T-junctions): the
// rebuild welds points within the tolerance, splits every edge at the vertices that lie on it,
// pairs opposite half-edges (radially where more than two faces meet at an edge, so that
// solids touching along an edge stay separate shells), makes one shell per connected set of
// faces and finally merges coplanar neighbours and collinear edges (ZRShel::Optimize).
#pragma once

#include "ZRGeometryExport.h"
#include "ZRPoint3D.h"

#include <vector>

class ZRFace;
class ZRGeoBody;
class ZRShel;
enum BOOLEANOP : int;

namespace zr::boolpoly
{
// A planar convex polygon with the plane n . p = w of its outward side; attribs[i] holds the
// edge attributes of the side from pts[i] to the next point (0 for sides made by cuts).
struct Poly
{
    std::vector<ZRPoint3D> pts;
    std::vector<unsigned long> attribs;
    ZRPoint3D n;
    double w = 0.0;
};

using PolySet = std::vector<Poly>;

// The plane of pts by Newell's method; false when the polygon has no area.
ZRGEOMETRY_API bool PlaneOf(const std::vector<ZRPoint3D>& pts, ZRPoint3D& n, double& w);

// The tiled boundary of every shell of body (a copy is tiled; body is not changed).
PolySet FromBody(const ZRGeoBody& body);
// The tiled boundary of one shell.
PolySet FromShel(ZRShel* shel);

// a op b on closed boundaries; with aOnly the result holds only pieces of a (an open first
// operand: its pieces outside b for subtraction, inside for intersection).
PolySet Combine(const PolySet& a, const PolySet& b, BOOLEANOP op, double tol, bool aOnly);

// Shells of the polygon set appended to target, merged and cleaned; the number of shells made.
ZRGEOMETRY_API int Build(ZRGeoBody& target, const PolySet& polys, double tol);
} // namespace zr::boolpoly

class ZRPolygon;

namespace zr::boolpoly
{
// Loops of planar polygons clipped in the plane of the subject's first loop: points are taken
// into that plane's frame, scaled by 1e9 to whole numbers (even-odd fill on both sides), and
// every result point within 1e-8 of a source point becomes that source point. An addition
// unites only loops that touch or overlap (else disjoint is set and the answer is false); a
// clip point within 1e-7 of a subject point takes its coordinates first. False when the
// clipper fails or the subject has no plane.
bool ClipInPlane(const std::vector<std::vector<ZRPoint3D>>& subject,
                 const std::vector<std::vector<ZRPoint3D>>& clip, BOOLEANOP op,
                 bool needContact, std::vector<ZRPolygon>& out, bool& disjoint);

// The point loops of a face, loops of fewer than three points left out.
std::vector<std::vector<ZRPoint3D>> FaceLoops(ZRFace* f);
// The first face of the body's first shell that has one; null for a body without faces.
ZRFace* FirstFace(const ZRGeoBody* body);
} // namespace zr::boolpoly
