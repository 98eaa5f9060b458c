// The plan polygon: extents, orientation, offsets, validity, containment, area and centroid.
#pragma once

#include "ZRKernelExport.h"
#include "ZRPolypointBase.h"

class ZRCube;
class ZRModmat;

// The last point joins the first; the first point is not repeated at the end.
class ZRKERNEL_API ZRPolygon2D : public ZRPolypointBase<ZRPoint2D>
{
public:
    explicit ZRPolygon2D(unsigned short n = 0) : ZRPolypointBase<ZRPoint2D>(n) {}
    ZRPolygon2D(unsigned short n, const ZRPoint2D* pts) : ZRPolypointBase<ZRPoint2D>(n, pts) {}
    // Capacity and count n; the x and y of the given points.
    ZRPolygon2D(unsigned short n, const ZRPoint3D* pts);
    ZRPolygon2D(const ZRPolygon2D& p) = default;
    ~ZRPolygon2D() override;
    ZRPolygon2D& operator=(const ZRPolygon2D& p) = default;

    // Widens the box by every point with z = 0 (the box is not reset).
    void QueryExtents(ZRCube& box) const;
    void XForm(const ZRModmat& m);
    // Mean of the points; (0, 0) when empty.
    void QueryCenter(ZRPoint2D& c) const;
    // The 3D classification with a zero normal: 0 for every non-negative tolerance.
    short Classify(const ZRPoint2D& direction, double tol) const;
    // Signed area above 0.
    bool Ccw() const;
    // Moves every edge by dist to its right (a counter-clockwise polygon grows); corners of
    // nearly parallel edges are left out. Always true.
    bool Offset(double dist);
    // The same on a cleaned copy, dropping edges that turn over; false when the result would
    // still meet itself or turn inside out. The polygon changes only on success.
    bool SafeOffset(double dist);
    // Checks the contour without changing it: 0 usable, 1 fewer than 3 points, 2 all points
    // on the line through the first two (within 2.5e-4) or two collinear edges overlapping,
    // 8 two edges crossing inside both.
    int Validate() const;
    // 1 inside, 0 within tol of an edge, -1 outside (even-odd rule); 0 when empty.
    short Contain(const ZRPoint2D& p, double tol) const;
    // Signed shoelace area, positive counter-clockwise.
    double Area() const;
    // The area centroid; the mean of the points when the area is zero.
    void Centroid(ZRPoint2D& c) const;
    // All turns (beyond 1e-11) to one side.
    bool IsConvex() const;
    // Removes points within 1e-11 of their predecessor.
    void RemoveDuplicatePoints();
};
