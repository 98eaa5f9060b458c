// The ellipse rubber band: the bounding-box and the axis-and-point modes and the outline.
#include "ZRDragEllipse.h"

#include "GMath.h"
#include "ZREllipse.h"

#include <algorithm>
#include <cmath>

ZRDragEllipse::ZRDragEllipse(ZRDisplayInterface* display)
    : zr::DragPointList(display), m_aOutline(kSegments + 1)
{
}

ZRDragEllipse::ZRDragEllipse(ZRDisplayInterface* display, const ZRPoint2D& point)
    : zr::DragPointList(display, point), m_aOutline(kSegments + 1)
{
}

ZRDragEllipse::ZRDragEllipse(ZRDisplayInterface* display, const ZRPoint2D* points, int count)
    : zr::DragPointList(display, points, count), m_aOutline(kSegments + 1)
{
}

ZRDragEllipse::~ZRDragEllipse() = default;

void ZRDragEllipse::Tessellate(double first, double second, double angle, const ZRPoint2D& centre)
{
    ZREllipse(first / 2.0, second / 2.0, 0.0, GMath::Twopi)
        .Tesellate(m_nSegments / 2, m_aOutline.data());
    const double c = std::cos(angle), s = std::sin(angle);
    for (ZRPoint2D& p : m_aOutline)
        p = ZRPoint2D(p.x * c - p.y * s + centre.x, p.x * s + p.y * c + centre.y);
}

void ZRDragEllipse::Display()
{
    const int n = GetNumPoints();
    if (n == 0)
        return;
    std::fill(m_aOutline.begin(), m_aOutline.end(), ZRPoint2D());
    const ZRPoint2D& c = m_ptCurrent;
    if (m_nNumClicks == 2)
    {
        const ZRPoint2D& p = m_aPoints[0];
        m_dMajorAxis = std::fabs(p.x - c.x);
        m_dMinorAxis = std::fabs(p.y - c.y);
        Tessellate(m_dMajorAxis, m_dMinorAxis, 0.0,
                   ZRPoint2D((p.x + c.x) / 2.0, (p.y + c.y) / 2.0));
    }
    else if (m_nNumClicks == 3 && n == 1)
    {
        DrawLineViw(m_aPoints[0], c, 1, 0xFFFF);
        m_dMajorAxis = m_aPoints[0].Dist(c);
    }
    else if (m_nNumClicks == 3 && n == 2)
    {
        const ZRPoint2D& p = m_aPoints[0];
        const ZRPoint2D& q = m_aPoints[1];
        const double a = p.Dist(q);
        // Coincident axis ends leave no axis to measure along.
        if (a > 0.0)
        {
            const ZRPoint2D z((p.x + q.x) / 2.0, (p.y + q.y) / 2.0);
            // The plain arctangent: the axis direction between -90 and 90 degrees.
            const double angle = std::atan((p.y - q.y) / (p.x - q.x));
            const double cs = std::cos(-angle), sn = std::sin(-angle);
            const ZRPoint2D zt(z.x * cs - z.y * sn, z.x * sn + z.y * cs);
            const ZRPoint2D ct(c.x * cs - c.y * sn, c.x * sn + c.y * cs);
            const double along = ct.x - zt.x;
            m_dMajorAxis = a;
            if (std::fabs(along) < a / 2.0)
            {
                const double t = std::acos(along * 2.0 / a);
                m_dMinorAxis = std::fabs((ct.y - zt.y) / std::sin(t)) * 2.0;
                Tessellate(a, m_dMinorAxis, angle, z);
            }
        }
    }
    DrawOutline(m_aOutline.data(), m_nSegments);
}

void ZRDragEllipse::Erase(ZRViewInfo*)
{
    EraseOutline(m_aOutline.data(), m_nSegments);
}
