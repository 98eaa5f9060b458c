// The outline tool base's element construction: how each mode turns the current point into
// the next element of the outline.
#include "GMath.h"
#include "PolylineElements.h"
#include "ZRMPolylineElement.h"
#include "ZRPolyProcBase.h"

#include <cmath>

namespace
{
// The right-hand normal of a direction: (x, y) gives (y, -x).
ZRPoint2D OutlineRightNormal(const ZRPoint2D& d)
{
    return ZRPoint2D(d.y, -d.x);
}

ZRPoint2D OutlineUnit(ZRPoint2D d)
{
    d.Unitize();
    return d;
}

ZRPoint2D OutlinePlan(const ZRPoint3D& p)
{
    return ZRPoint2D(p.x, p.y);
}

void OutlineAppend(ZRMPolyline& outline, EPolylineType type, const ZRPoint3D& knot, int segments,
                   double bulge)
{
    ZRMPolylineElement element(&outline);
    element.SetType(type);
    element.SetNSeg(segments);
    element.SetKnot(knot);
    element.SetBulge(bulge);
    outline.AddKnot(element, -1);
}
} // namespace

int ZRPolyProcBase::AddNextPolylineElement()
{
    const ZRPoint3D P = LastPoint();
    const ZRPoint2D p = OutlinePlan(P);
    ZRPoint3D& C = m_ptCurrent;
    const ZRPoint3D d = C - P;
    const ZRPoint2D T = LastDirection();

    switch (m_nMode)
    {
    case zr::POLYMODE_LINE:
        m_PreviewLine = ZRLine2D(p, OutlinePlan(C));
        OutlineAppend(m_Outline, POLYLINE_ELEMENTTYPE_LINE, C, 1, 0.0);
        return 1;
    case zr::POLYMODE_ANGLE_LINE:
    {
        const ZRPoint2D N(-T.y, T.x);
        const ZRPoint2D d2(d.x, d.y);
        const double s = N * d2 < 0.0 ? -1.0 : 1.0;
        const double turn = (180.0 - m_dAngleToPrevious) * GMath::Rad_per_Deg;
        const ZRPoint2D R = OutlineUnit(ZRPoint2D(T.x * std::cos(turn) - T.y * std::sin(turn),
                                                  T.x * std::sin(turn) + T.y * std::cos(turn)));
        const ZRPoint2D V = R * s;
        const double k = d.Length() * (OutlineUnit(d2) * V);
        const ZRPoint2D q = p + V * k;
        m_PreviewLine = ZRLine2D(p, q);
        OutlineAppend(m_Outline, POLYLINE_ELEMENTTYPE_LINE, ZRPoint3D(q.x, q.y, P.z), 1, 0.0);
        return 1;
    }
    case zr::POLYMODE_SPLINE:
        OutlineAppend(m_Outline, POLYLINE_ELEMENTTYPE_SPLINE, C, m_nSegments, m_dStiffness);
        return 1;
    case zr::POLYMODE_TANGENT_ARC:
        // A chord along the tangent keeps the arc of the last computation.
        zr::PolylineTangentArc(p, OutlinePlan(C), T, m_Arc);
        break;
    case zr::POLYMODE_RADIUS_ARC:
    {
        const ZRPoint2D M = zr::PolylineRadiusCentre(p, T, OutlinePlan(C), m_dTangentRadius);
        m_bClockwise = T.x * d.y - T.y * d.x < 0.0;
        m_bSide = OutlineUnit(OutlinePlan(C) - M) * OutlineRightNormal(p - M) > 0.0;
        const double r = p.Dist(M);
        const ZRPoint2D onCircle = M + OutlineUnit(OutlinePlan(C) - M) * r;
        C = ZRPoint3D(onCircle.x, onCircle.y, 0.0);
        m_Arc.Set(M, p, onCircle, !m_bClockwise);
        break;
    }
    case zr::POLYMODE_OFFSET_ARC:
    {
        const ZRPoint2D apex = zr::PolylineOffsetApex(p, OutlinePlan(C), m_dArcOffset);
        bool ok = false;
        m_Arc.Set(p, OutlinePlan(C), apex, false, ok, GMath::Tight);
        break;
    }
    case zr::POLYMODE_THREE_POINT_ARC:
    case zr::POLYMODE_CENTRE_ARC:
    {
        if (!m_bSecondClickPending)
        {
            m_ptPending = OutlinePlan(C);
            return 0;
        }
        const ZRPoint2D X = m_ptPending;
        if (std::fabs(X.x - C.x) <= GMath::Tight && std::fabs(X.y - C.y) <= GMath::Tight)
            return 0;
        if (m_nMode == zr::POLYMODE_THREE_POINT_ARC)
        {
            bool ok = false;
            m_Arc.Set(p, OutlinePlan(C), X, false, ok, GMath::Tight);
            break;
        }
        const ZRPoint2D toCursor = OutlineUnit(OutlinePlan(C) - X);
        const bool front = toCursor * OutlineUnit(p - X) > 0.0;
        const bool sideNow = toCursor * OutlineRightNormal(p - X) > 0.0;
        // The sense turns only where the cursor crosses the ray from the centre through P.
        if (front && sideNow != m_bSide)
            m_bClockwise = sideNow;
        m_bSide = sideNow;
        const ZRPoint2D onCircle = X + toCursor * p.Dist(X);
        C = ZRPoint3D(onCircle.x, onCircle.y, 0.0);
        m_Arc.Set(X, p, onCircle, !m_bClockwise);
        break;
    }
    case zr::POLYMODE_START_ANGLE_ARC:
        zr::PolylineTangentArc(p, OutlinePlan(C), zr::PolylineDirection(m_dStartDirection),
                               m_Arc);
        break;
    case zr::POLYMODE_CIRCLE:
        return zr::PolylineCircle(m_Outline, m_ptPending, m_dCircleRadius, ZRPoint2D(-1.0, 0.0),
                                  true, m_nSegments)
                   ? 2
                   : 0;
    default:
        return 0;
    }
    OutlineAppend(m_Outline, POLYLINE_ELEMENTTYPE_ARC, C, m_nSegments, m_Arc.QueryBulge());
    return 1;
}
