// The closed planar 3D polygon: plane, extents, containment, area, offsets and validity.
#pragma once

#include "ZRKernelExport.h"
#include "ZRPolypointBase.h"

class ZRCube;
class ZRModmat;
class ZRPlane;

// The last point joins the first; the first point is not repeated at the end. Drop axes:
// 0 works in (y, z), 1 in (z, x), 2 in (x, y). Validity codes: 0 valid, 1 too few points,
// 2 all points on one line, 4 not planar, 8 two edges cross, 16 two collinear edges overlap
// or fold back.
class ZRKERNEL_API ZRPolygon : public ZRPolypointBase<ZRPoint3D>
{
public:
    explicit ZRPolygon(unsigned short n = 0) : ZRPolypointBase<ZRPoint3D>(n) {}
    ZRPolygon(unsigned short n, const ZRPoint3D* pts) : ZRPolypointBase<ZRPoint3D>(n, pts) {}
    ZRPolygon(const ZRPolygon& p) = default;
    ~ZRPolygon() override;
    ZRPolygon& operator=(const ZRPolygon& p) = default;

    // The plane by Newell's method, its normal pointing to the side from which the polygon
    // runs counter-clockwise; false (plane left unnormalised) when the normal is not longer
    // than 1e-11.
    bool QueryPlane(ZRPlane& plane) const;
    void XForm(const ZRModmat& m);
    // Widens the box by every point (the box is not reset).
    void QueryExtents(ZRCube& box) const;
    // Mean of the points; (0, 0, 0) when empty.
    void QueryCenter(ZRPoint3D& c) const;
    // Sign of the unit normal's dot product with direction, 0 within tol.
    short Classify(const ZRPoint3D& direction, double tol) const;
    // Index of the largest normal component (x on ties with y, z only when strictly larger).
    unsigned short CalcDrop() const;
    // 1 inside, 0 on the border, -1 outside, for convex polygons.
    short ContainConvex(unsigned short drop, const ZRPoint3D& p, double tol) const;
    short Contain(unsigned short drop, const ZRPoint3D& p, double tol) const;
    short Contain(const ZRPoint3D& p, double tol) const;
    // Positive for a simple polygon.
    double Area() const;
    // A positive distance moves an edge to its left seen from the normal's side (a polygon
    // counter-clockwise about the normal shrinks); the normal of QueryPlane when null.
    bool Offset(double dist, const ZRPoint3D* normal);
    // One distance per edge.
    bool Offset(const double* dists, const ZRPoint3D* normal);
    // The first failing check's code.
    int Validate() const;
    // The checks selected by flags, the codes of all failures combined.
    int Validate(int flags) const;

private:
    friend class ZRPolyline;
};
