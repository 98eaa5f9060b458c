// Segment clipping of the line renderers: against one plane, the view's clip planes, the
// homogeneous view volume and the view rectangle.
#include "ZREnumerator.h"

#include "GMath.h"
#include "ZRPlane.h"
#include "ZRRect.h"
#include "ZRViewInfo.h"

#include <cmath>

namespace
{
ZRPoint4D Lerp(const ZRPoint4D& a, const ZRPoint4D& b, double t)
{
    return a + (b - a) * t;
}

// Bit per plane the point lies strictly outside of: left, right, bottom, top, near, far.
unsigned Outcode(const ZRPoint4D& p)
{
    unsigned code = 0;
    if (p.x < -p.w)
        code |= 1;
    if (p.x > p.w)
        code |= 2;
    if (p.y < -p.w)
        code |= 4;
    if (p.y > p.w)
        code |= 8;
    if (p.z < -p.w)
        code |= 16;
    if (p.z > p.w)
        code |= 32;
    return code;
}
} // namespace

bool ZREnumerator::ClippingPlaneIntersection(ZRPoint4D& p0, ZRPoint4D& p1, const ZRPlane& plane,
                                             ZRPoint4D& out, double& t)
{
    const ZRPoint3D& n = plane.Normal();
    const double d = n.x * (p1.x - p0.x) + n.y * (p1.y - p0.y) + n.z * (p1.z - p0.z);
    if (std::fabs(d) <= GMath::Tight)
        return false;
    t = -(n.x * p0.x + n.y * p0.y + n.z * p0.z + plane.Depth()) / d;
    if (t < 0.0 || t > 1.0)
        return false;
    out = Lerp(p0, p1, t);
    return true;
}

bool ZREnumerator::CustomPlaneClipping(ZRPoint4D& p0, ZRPoint4D& p1) const
{
    if (m_pViewInfo == nullptr || m_pViewInfo->m_vClipPlanes.empty())
        return true;
    double t0 = 0.0, t1 = 1.0;
    for (const ZRPoint4D& pl : m_pViewInfo->m_vClipPlanes)
    {
        // Positive: outside the plane.
        const double f = -(pl.x * p0.x + pl.y * p0.y + pl.z * p0.z + pl.w);
        const double g = -(pl.x * p1.x + pl.y * p1.y + pl.z * p1.z + pl.w);
        if (f <= GMath::Medium && g <= GMath::Medium)
            continue;
        const double t = f / (f - g);
        if (f > GMath::Medium && t > t0)
            t0 = t;
        if (g > GMath::Medium && t < t1)
            t1 = t;
    }
    if (!(t1 > t0))
        return false;
    const ZRPoint4D a = p0, b = p1;
    p0 = Lerp(a, b, t0);
    p1 = Lerp(a, b, t1);
    return true;
}

bool ZREnumerator::ViewVolumeClipping(ZRPoint4D& p0, ZRPoint4D& p1)
{
    const unsigned c0 = Outcode(p0), c1 = Outcode(p1);
    if ((c0 & c1) != 0)
        return false;
    if (c0 == 0 && c1 == 0)
        return true;
    const double dx = p1.x - p0.x, dy = p1.y - p0.y, dz = p1.z - p0.z, dw = p1.w - p0.w;
    // The crossing of each plane, from the start point. The near plane is z = -w, the plane
    // the outcodes test; cutting at z = 0 would drop the visible piece in front of it.
    const double param[6] = {
        (p0.x + p0.w) / (-dw - dx), (p0.x - p0.w) / (dw - dx),  (p0.y + p0.w) / (-dw - dy),
        (p0.y - p0.w) / (dw - dy),  (p0.z + p0.w) / (-dw - dz), (p0.z - p0.w) / (dw - dz),
    };
    double t0 = 0.0, t1 = 1.0;
    for (int i = 0; i < 6; ++i)
    {
        if ((c0 & (1u << i)) != 0 && param[i] > t0)
            t0 = param[i];
        if ((c1 & (1u << i)) != 0 && param[i] < t1)
            t1 = param[i];
    }
    if (!(t0 < t1))
        return false;
    const ZRPoint4D a = p0, b = p1;
    p0 = Lerp(a, b, t0);
    p1 = Lerp(a, b, t1);
    return true;
}

bool ZREnumerator::ViewRectangleClipping(ZRPoint3D& p0, ZRPoint3D& p1) const
{
    double xmin = -1.0, ymin = -1.0, xmax = 1.0, ymax = 1.0;
    if (m_pViewInfo != nullptr && m_pViewInfo->IsScissorEnabled())
    {
        const ZRRect& screen = m_pViewInfo->GetScreenArea();
        const double w = std::fabs(screen.max.x - screen.min.x);
        const double h = std::fabs(screen.max.y - screen.min.y);
        if (w > 0.0 && h > 0.0)
        {
            const ZRRect& s = m_pViewInfo->m_cScissorRect;
            xmin = 2.0 * s.min.x / w - 1.0;
            ymin = 2.0 * s.min.y / h - 1.0;
            xmax = 2.0 * s.max.x / w - 1.0;
            ymax = 2.0 * s.max.y / h - 1.0;
        }
    }
    const double dx = p1.x - p0.x, dy = p1.y - p0.y;
    // Per edge: the segment's component along the inner normal, and how far p0 lies outside.
    const double denom[4] = {dx, -dy, -dx, dy};
    const double outside[4] = {xmin - p0.x, p0.y - ymax, p0.x - xmax, ymin - p0.y};
    double t0 = 0.0, t1 = 1.0;
    for (int i = 0; i < 4; ++i)
    {
        if (std::fabs(denom[i]) <= GMath::Medium)
        {
            if (outside[i] > 0.0)
                return false;
            continue;
        }
        const double t = outside[i] / denom[i];
        if (denom[i] > 0.0)
        {
            if (t > t0)
                t0 = t;
        }
        else if (t < t1)
            t1 = t;
    }
    if (!(t1 > t0))
        return false;
    const ZRPoint3D a = p0, b = p1;
    p0 = a + (b - a) * t0;
    p1 = a + (b - a) * t1;
    return true;
}
