// The polyline band's picture: the outline, the preview of the next element with its guide and
// marker circles, the closing line, the live length, and the sideways offset of it all.
#include "ZRMPolyDrag.h"

#include "CWnd.h"
#include "DragConstruction.h"
#include "GMath.h"
#include "PolylineElements.h"
#include "ZRAngle.h"
#include "ZRCircle.h"
#include "ZRColor.h"
#include "ZRMPolyProc.h"
#include "ZRMPolylineElement.h"
#include "ZRPoint3D.h"
#include "ZRPolyline.h"
#include "ZRString.h"
#include "ZRUnits.h"
#include "ZRViewInfo.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
// Stipple of the auxiliary lines (factor and pattern of GL line stippling).
constexpr int kPolyDragStippleFactor = 5;
constexpr unsigned short kPolyDragStipplePattern = 0x1999;
// The screen length (pixels) of the view vector (1, 1) below which no marker is drawn.
constexpr double kPolyDragMarkerMinScale = 5.0;

ZRPoint2D PolyDragPlan(const ZRPoint3D& p)
{
    return ZRPoint2D(p.x, p.y);
}

// The direction of p seen from c, in [0, 2pi).
double PolyDragAngle(const ZRPoint2D& c, const ZRPoint2D& p)
{
    return GMath::Atan2pi(p.y - c.y, p.x - c.x);
}

bool PolyDragArcMode(int mode)
{
    return mode >= zr::POLYMODE_TANGENT_ARC && mode <= zr::POLYMODE_START_ANGLE_ARC;
}
} // namespace

void ZRMPolyDrag::Display()
{
    if (m_pTool == nullptr)
        return;
    m_pTool->EnableMaskState(PROC_MASK_POINT_DRAG_RESTART);
    m_pTool->UpdateControls();
    if (m_pTool->Count(false) == 0 || m_bEmpty)
        return;

    ZRPolyline a(10);
    m_Outline.SetClosed(m_pTool->IsClose());
    DrawElements(a);
    DisplayCurrent(m_ptCurrent, &a);

    // The outline without repeated points; a tangent arc ends exactly at the cursor.
    ZRPolyline b(10);
    for (unsigned short i = 0; i < a.QueryNoPnts(); ++i)
    {
        const unsigned short n = b.QueryNoPnts();
        if (n == 0 || b[n - 1].Dist(a[i]) > GMath::Loose)
            b.Add(a[i]);
    }
    const int mode = m_pTool->GetMode();
    if ((mode == zr::POLYMODE_TANGENT_ARC || mode == zr::POLYMODE_START_ANGLE_ARC) &&
        b.QueryNoPnts() > 0)
        b[b.QueryNoPnts() - 1] = ZRPoint3D(m_ptCurrent.x, m_ptCurrent.y, 0.0);
    if (b.QueryNoPnts() < 2)
        return;
    const double offset = m_pTool->GetOffset();
    if (offset != 0.0)
    {
        const ZRPoint3D normal(0.0, 0.0, 1.0);
        ZRPolyline moved(b);
        // An outline that cannot be offset is shown as it is.
        if (moved.Offset(-offset, &normal))
            b = moved;
    }
    for (unsigned short i = 0; i + 1 < b.QueryNoPnts(); ++i)
        DrawLineViw(PolyDragPlan(b[i]), PolyDragPlan(b[i + 1]), 1, 0xFFFF);
}

void ZRMPolyDrag::DrawElements(ZRPolyline& a)
{
    // The spline through the points so far and the cursor: a piece to the cursor for the
    // picture only.
    const bool spline = m_pTool->GetMode() == zr::POLYMODE_SPLINE;
    if (spline)
    {
        ZRMPolylineElement piece(&m_Outline);
        piece.SetType(POLYLINE_ELEMENTTYPE_SPLINE);
        piece.SetNSeg(m_pTool->m_nSeg);
        piece.SetStiff(m_pTool->m_dStiff);
        piece.SetKnot(ZRPoint3D(m_ptCurrent.x, m_ptCurrent.y, 0.0));
        m_Outline.AddKnot(piece, -1);
    }
    m_Outline.GetPolyline(a, false);
    if (spline)
        m_Outline.RemoveKnot(m_Outline.GetNumKnots() - 1);
}

void ZRMPolyDrag::AppendArc(ZRPolyline& a) const
{
    const int n = std::max(1, m_pTool->m_nSeg);
    std::vector<ZRPoint2D> points(size_t(n) + 1);
    m_CurArc.Tessellate(n, points.data());
    for (const ZRPoint2D& p : points)
        a.Add(ZRPoint3D(p.x, p.y, 0.0));
}

ZRArc ZRMPolyDrag::TurningArc(const ZRPoint2D& centre, double radius, const ZRPoint2D& from,
                              const ZRPoint2D& to, bool firstElement)
{
    const double start = PolyDragAngle(centre, from);
    double sweep = PolyDragAngle(centre, to) - start;
    if (sweep < 0.0)
        sweep += GMath::Twopi;
    ZRArc arc(radius, start, sweep, centre, true);
    if (firstElement)
    {
        constexpr double d = GMath::Rad_per_Deg;
        if (sweep >= 90.0 * d && sweep <= 130.0 * d)
            arc.sweep = 90.0 * d;
        else if (sweep >= 240.0 * d && sweep <= 270.0 * d)
            arc.sweep = 270.0 * d;
        if (arc.sweep > GMath::Pi)
            arc.Reverse();
        return arc;
    }
    // A jump of the sweep by more than half a turn: the cursor crossed the start direction,
    // upwards (the arc now goes the other way round) or back.
    if (std::fabs(sweep - m_dLastAngle) > GMath::Pi)
        m_bArcTurned = sweep > m_dLastAngle;
    if (m_bArcTurned)
        arc.Reverse();
    m_dLastAngle = sweep;
    return arc;
}

void ZRMPolyDrag::SettleFirstTangentArc(ZRArc& arc)
{
    const double degrees = arc.sweep * GMath::Deg_per_Rad;
    const double previousBulge = m_CurArc.QueryBulge();
    m_dLastAngle = degrees;
    if (std::fabs(arc.QueryBulge()) > 1.0)
        arc.Reverse();
    bool tie = false;
    for (double quarter : {90.0, -90.0, 270.0, -270.0})
        tie = tie || std::fabs(degrees - quarter) <= GMath::Loose;
    // At a quarter or three-quarter turn the axis rule flips the start direction: the arc
    // keeps the sense of the one before.
    const double bulge = arc.QueryBulge();
    if (tie && (bulge < 0.0) != (previousBulge < 0.0))
    {
        const ZRPoint2D s = arc.QueryStartPnt();
        const ZRPoint2D e = arc.QueryEndPnt();
        arc.Set(s, e, -bulge);
    }
}

void ZRMPolyDrag::DisplayCurrent(const ZRPoint2D& C, ZRPolyline* a)
{
    const int mode = m_pTool->GetMode();
    const int knots = m_Outline.GetNumKnots();
    const bool draw = a != nullptr;
    if (knots == 0 && m_pTool->Count(false) == 0)
        return;
    const ZRPoint2D u = LastPoint();
    const auto marker = [&](const ZRPoint2D& at)
    {
        if (draw)
            DisplayCircle(at, kMarkerRadius, 0.0, 1.0, 0.0, true, false);
    };
    const auto line = [&]
    {
        if (draw)
        {
            a->Add(ZRPoint3D(u.x, u.y, 0.0));
            a->Add(ZRPoint3D(C.x, C.y, 0.0));
        }
    };
    const auto arc = [&]
    {
        if (!draw)
            return;
        if (m_bStraightFallback)
            line();
        else
            AppendArc(*a);
    };
    if (PolyDragArcMode(mode))
        m_bStraightFallback = false;

    switch (mode)
    {
    case zr::POLYMODE_LINE:
    case zr::POLYMODE_ANGLE_LINE:
        if (draw)
            DimLine(u, C);
        line();
        break;
    case zr::POLYMODE_TANGENT_ARC:
    case zr::POLYMODE_START_ANGLE_ARC:
    {
        const ZRPoint2D t = mode == zr::POLYMODE_START_ANGLE_ARC
                                ? zr::PolylineDirection(m_pTool->m_dStartAngle)
                                : zr::PolylineStartTangent(m_Outline, u, C);
        ZRArc made = m_CurArc;
        if (!zr::PolylineTangentArc(u, C, t, made))
            m_bStraightFallback = true;
        else
        {
            if (mode == zr::POLYMODE_TANGENT_ARC && knots == 0)
                SettleFirstTangentArc(made);
            m_CurArc = made;
        }
        arc();
        marker(u);
        break;
    }
    case zr::POLYMODE_RADIUS_ARC:
    {
        const double r = m_pTool->m_dRadius;
        if (r <= GMath::Loose || C.Dist(u) <= GMath::Loose)
            m_bStraightFallback = true;
        else
        {
            const ZRPoint2D t = zr::PolylineStartTangent(m_Outline, u, C);
            const ZRPoint2D centre = zr::PolylineRadiusCentre(u, t, C, r);
            m_CurArc = TurningArc(centre, r, u, C, knots == 0);
            marker(centre);
        }
        marker(u);
        arc();
        break;
    }
    case zr::POLYMODE_OFFSET_ARC:
    {
        const double o = m_pTool->m_dArcOffset == 0.0 ? GMath::Loose : m_pTool->m_dArcOffset;
        m_ptAux = zr::PolylineOffsetApex(u, C, o);
        if (!zr::PolylineThreePointArc(u, C, m_ptAux, 0.01, m_CurArc))
            m_bStraightFallback = true;
        arc();
        marker(m_ptAux);
        marker(u);
        break;
    }
    case zr::POLYMODE_THREE_POINT_ARC:
        if (m_bWaitAux)
        {
            if (draw)
            {
                DrawLineViw(u, C, kPolyDragStippleFactor, kPolyDragStipplePattern);
                DimLine(u, C);
            }
            break;
        }
        {
            // Collinear points (the directions from the cursor to the two others equal or
            // opposite) make no arc.
            const ZRPoint2D toStart = (u - C).UnitVec();
            const ZRPoint2D toAux = (m_ptAux - C).UnitVec();
            if (std::fabs(toStart.x * toAux.y - toStart.y * toAux.x) <= GMath::Loose ||
                !zr::PolylineThreePointArc(u, C, m_ptAux, 0.01, m_CurArc))
                m_bStraightFallback = true;
            arc();
            marker(m_ptAux);
            marker(u);
        }
        break;
    case zr::POLYMODE_CENTRE_ARC:
        if (m_bWaitAux)
        {
            m_dRadius = C.Dist(u);
            m_dLastAngle = GMath::Twopi;
            if (draw)
            {
                DrawLineViw(u, C, kPolyDragStippleFactor, kPolyDragStipplePattern);
                DisplayCircle(C, m_dRadius, 0.0, 1.0, 0.0, false, true);
                DisplayCircle(u, kMarkerRadius, 0.0, 1.0, 0.0, true, false);
                DimLine(u, C);
            }
            break;
        }
        if (m_dRadius <= GMath::Loose || C.Dist(m_ptAux) <= GMath::Loose)
            m_bStraightFallback = true;
        else
            m_CurArc = TurningArc(m_ptAux, m_dRadius, u, C, false);
        arc();
        marker(m_ptAux);
        break;
    case zr::POLYMODE_CIRCLE:
    {
        m_dRadius = C.Dist(u);
        m_dLastAngle = GMath::Twopi;
        if (!draw)
            break;
        const double offset = m_pTool->GetOffset();
        DrawLineViw(u, C, kPolyDragStippleFactor, kPolyDragStipplePattern);
        if (offset != 0.0)
            DisplayCircle(u, m_dRadius, 0.0, 1.0, 0.0, false, true);
        if (m_dRadius > offset)
            DisplayCircle(u, m_dRadius - offset, 0.0, 1.0, 0.0, false, false);
        marker(u);
        DimLine(u, C);
        m_pTool->SetValues(IDC_ZR_POLY_PARAMETER, &m_dRadius, PROC_DOUBLE);
        break;
    }
    default:
        // The spline's piece to the cursor is part of the outline's points already.
        break;
    }

    // The closing element.
    const int taken = m_pTool->Count(false);
    const bool lineMode =
        mode == zr::POLYMODE_LINE || mode == zr::POLYMODE_ANGLE_LINE || mode == zr::POLYMODE_SPLINE;
    if (draw && !m_bWaitAux && m_pTool->IsClose() && (taken > 1 || (taken == 1 && !lineMode)))
    {
        const ZRPoint3D s = m_Outline.GetStartPoint();
        DrawLineViw(ZRPoint2D(s.x, s.y), C, 1, 0xFFFF);
    }
}

void ZRMPolyDrag::DimLine(const ZRPoint2D& from, const ZRPoint2D& to)
{
    // A point taken since the last label: the view is repainted, so that no label of an
    // element that has changed stays behind.
    const int taken = m_pTool != nullptr ? m_pTool->Count(false) : 0;
    if (taken > m_nLastCount && m_pView != nullptr)
    {
        if (CWnd* wnd = m_pView->GetWnd())
            wnd->Invalidate(TRUE);
    }
    m_nLastCount = taken;
    ZRPoint3D a, b;
    if (from.Dist(to) <= GMath::Tight || !XFormPointView2World(from, a) ||
        !XFormPointView2World(to, b))
        return;
    const ZRString text(ZRConvertToUnit(a.Dist(b), false));
    ZRPoint3D min, max;
    double width = 0.0;
    if (GetTextExtentScr(text, min, max, kLabelHeight))
        width = std::fabs(max.x - min.x);
    ZRPoint2D at;
    double angle = 0.0;
    zr::DragLengthTextPlace(from, to, kLabelOffset, width, at, angle);
    DrawTextScr(text, at, kLabelHeight, ZRAngle(angle));
}

void ZRMPolyDrag::DisplayCircle(const ZRPoint2D& centre, double radius, double red, double green,
                                double blue, bool inPixels, bool dashed)
{
    if (m_pView == nullptr)
        return;
    double r = radius;
    if (inPixels)
    {
        // The screen length of the view vector (1, 1) gives the view units of a pixel size.
        const ZRPoint2D o = m_pView->XFormPointView2Screen(ZRPoint2D(0.0, 0.0));
        const ZRPoint2D d = m_pView->XFormPointView2Screen(ZRPoint2D(1.0, 1.0));
        const double scale = o.Dist(d);
        if (scale < kPolyDragMarkerMinScale)
            return;
        r = radius / scale;
    }
    const int steps = radius >= 7.0 ? 15 : 4;
    std::vector<ZRPoint2D> ring(size_t(2 * steps + 1));
    ZRCircle(r, ZRPoint2D(0.0, 0.0)).Tessellate(steps, ring.data());
    const ZRColor band = GetUserColor();
    SetUserColor(ZRColor(float(red), float(green), float(blue), 1.0f));
    for (size_t i = 0; i + 1 < ring.size(); ++i)
    {
        if (dashed && i % 2 == 1)
            continue;
        DrawLineViw(centre + ring[i], centre + ring[i + 1], 1, 0xFFFF);
    }
    SetUserColor(band);
}
