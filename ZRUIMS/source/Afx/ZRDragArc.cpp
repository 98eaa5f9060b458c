// The arc rubber band: its two click modes, its angles and its outline.
#include "ZRDragArc.h"

#include "DragConstruction.h"
#include "GMath.h"
#include "ZRArc.h"

#include <algorithm>
#include <cmath>

ZRDragArc::ZRDragArc(ZRDisplayInterface* display)
    : zr::DragPointList(display), m_aOutline(kSegments + 1)
{
}

ZRDragArc::ZRDragArc(ZRDisplayInterface* display, const ZRPoint2D& point)
    : zr::DragPointList(display, point), m_aOutline(kSegments + 1)
{
}

ZRDragArc::ZRDragArc(ZRDisplayInterface* display, const ZRPoint2D* points, int count)
    : zr::DragPointList(display, points, count), m_aOutline(kSegments + 1)
{
}

ZRDragArc::~ZRDragArc() = default;

double ZRDragArc::DirectionDegrees(const ZRPoint2D& v)
{
    double a = std::atan2(v.y, v.x) * GMath::Deg_per_Rad;
    if (a < 0.0)
        a += 360.0;
    return a == 0.0 ? 360.0 : a;
}

void ZRDragArc::Tessellate(const ZRPoint2D& centre)
{
    double sweep = m_dEndAngle - m_dStartAngle;
    if (sweep < 0.0)
        sweep += 360.0;
    const ZRArc arc(m_dRadius, m_dStartAngle * GMath::Rad_per_Deg, sweep * GMath::Rad_per_Deg,
                    ZRPoint2D(), true);
    arc.Tessellate(m_nSegments, m_aOutline.data());
    for (ZRPoint2D& p : m_aOutline)
        p = p + centre;
}

void ZRDragArc::Display()
{
    const int n = GetNumPoints();
    if (n == 0)
        return;
    std::fill(m_aOutline.begin(), m_aOutline.end(), ZRPoint2D());
    const ZRPoint2D& c = m_ptCurrent;
    if (n == 1 && (m_nNumClicks == 1 || m_nNumClicks == 2))
    {
        DrawLineViw(m_aPoints[0], c, 1, 0xFFFF);
        if (m_nNumClicks == 2)
        {
            m_dRadius = m_aPoints[0].Dist(c);
            m_dStartAngle = DirectionDegrees(c - m_aPoints[0]);
        }
    }
    else if (n == 2 && m_nNumClicks == 1)
    {
        const ZRPoint2D& a = m_aPoints[0];
        const ZRPoint2D& b = m_aPoints[1];
        ZRPoint2D m;
        if (zr::DragCircumCentre(a, b, c, m))
        {
            // The turn from A to B about the centre gives the sense of the arc from A to C.
            const double turn = (a.x - m.x) * (b.y - m.y) - (a.y - m.y) * (b.x - m.x);
            if (turn != 0.0)
            {
                const ZRPoint2D& start = turn > 0.0 ? a : c;
                const ZRPoint2D& end = turn > 0.0 ? c : a;
                m_dRadius = m.Dist(c);
                m_dStartAngle = DirectionDegrees(start - m);
                m_dEndAngle = DirectionDegrees(end - m);
                Tessellate(m);
            }
        }
    }
    else if (n == 2 && m_nNumClicks == 2)
    {
        const ZRPoint2D& m = m_aPoints[0];
        const ZRPoint2D& s = m_aPoints[1];
        m_dRadius = m.Dist(s);
        m_dStartAngle = DirectionDegrees(s - m);
        m_dEndAngle = DirectionDegrees(c - m);
        Tessellate(m);
    }
    DrawOutline(m_aOutline.data(), m_nSegments);
}

void ZRDragArc::Erase(ZRViewInfo*)
{
    EraseOutline(m_aOutline.data(), m_nSegments);
}
