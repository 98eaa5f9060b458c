// The open or closed 3D polyline.
#pragma once

#include "ZRKernelExport.h"
#include "ZRPolypointBase.h"

class ZRModmat;
class ZRPlane;
class ZRPolygon;
class ZRPolygon2D;

class ZRKERNEL_API ZRPolyline : public ZRPolypointBase<ZRPoint3D>
{
public:
    // Open, count 0, capacity n.
    explicit ZRPolyline(unsigned short n = 0) : ZRPolypointBase<ZRPoint3D>(n), m_closed(false) {}
    ZRPolyline(unsigned short n, const ZRPoint3D* pts)
        : ZRPolypointBase<ZRPoint3D>(n, pts), m_closed(false)
    {
    }
    ZRPolyline(const ZRPolyline& p) = default;
    ~ZRPolyline() override;
    ZRPolyline& operator=(const ZRPolyline& p) = default;

    bool IsClosed() const { return m_closed; }
    void Close(bool closed) { m_closed = closed; }

    void XForm(const ZRModmat& m);
    // The plane of best fit by Newell's method (as ZRPolygon::QueryPlane).
    bool QueryPlane(ZRPlane& plane) const;
    // Parallel offset (as ZRPolygon::Offset); needs at least 2 points. An open polyline's
    // ends move square to its first and last edge.
    bool Offset(double dist, const ZRPoint3D* normal);
    // One distance per edge, the closing edge included (count values).
    bool Offset(const double* dists, const ZRPoint3D* normal);
    // 0 for an open polyline; ZRPolygon::Validate of the points for a closed one.
    int Validate() const;
    // False for an open polyline. Otherwise the polygon takes over the point array (this
    // polyline is left empty with capacity 0), dropping a last point that repeats the first.
    bool ConvertToPolygon(ZRPolygon& poly);
    // The polygon receives x and y of every point, without a repeated last point.
    bool ConvertToPolygon2D(ZRPolygon2D& poly);

private:
    bool m_closed;
};
