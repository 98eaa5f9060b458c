// The open or closed 3D polyline.
#include "ZRPolyline.h"

#include "MathInternal.h"
#include "ZRModmat.h"
#include "ZRPlane.h"
#include "ZRPolygon.h"
#include "ZRPolygon2D.h"

#include <vector>

ZRPolyline::~ZRPolyline() = default;

void ZRPolyline::XForm(const ZRModmat& m)
{
    for (unsigned short i = 0; i < m_count; ++i)
        m_points[i].XForm(m);
}

bool ZRPolyline::QueryPlane(ZRPlane& plane) const
{
    return zr::NewellPlane(m_points, m_count, plane);
}

bool ZRPolyline::Offset(double dist, const ZRPoint3D* normal)
{
    std::vector<double> d(m_count, dist);
    return zr::OffsetPoints(m_points, m_count, d.data(), normal, m_closed, 2);
}

bool ZRPolyline::Offset(const double* dists, const ZRPoint3D* normal)
{
    return zr::OffsetPoints(m_points, m_count, dists, normal, m_closed, 2);
}

int ZRPolyline::Validate() const
{
    return m_closed ? zr::ValidatePoints3D(m_points, m_count, 0, true) : 0;
}

bool ZRPolyline::ConvertToPolygon(ZRPolygon& poly)
{
    if (!m_closed)
        return false;
    delete[] poly.m_points;
    poly.m_points = m_points;
    poly.m_nmax = m_nmax;
    poly.m_count = m_count;
    if (m_count > 2 && m_points[m_count - 1].DistSqr(m_points[0]) <= 1e-22)
        --poly.m_count;
    m_points = nullptr;
    m_nmax = 0;
    m_count = 0;
    return true;
}

bool ZRPolyline::ConvertToPolygon2D(ZRPolygon2D& poly)
{
    poly.Empty();
    for (unsigned short i = 0; i < m_count; ++i)
        poly.Add(ZRPoint2D(m_points[i].x, m_points[i].y));
    const unsigned short n = poly.QueryNoPnts();
    if (n >= 3 && poly[n - 1].DistSqr(poly[0]) <= 1e-22)
        poly.RemoveAt(n - 1);
    return true;
}
