// The plan polygon.
#pragma once

#include "ZRKernelExport.h"
#include "ZRPolypointBase.h"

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

    // Checks the contour without changing it: 0 usable, 1 fewer than 3 points, 2 all points
    // on the line through the first two (within 2.5e-4) or two edges overlapping, 8 two
    // edges intersecting.
    int Validate() const;
};
