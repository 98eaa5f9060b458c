// The 3D polygon.
#pragma once

#include "ZRKernelExport.h"
#include "ZRPolypointBase.h"

class ZRPlane;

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
};
