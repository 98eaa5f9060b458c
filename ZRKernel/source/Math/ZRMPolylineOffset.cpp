// The parallel contour of a multi-element polyline at one distance or one distance per element.
#include "ZRMPolyline.h"

#include "GMath.h"
#include "MPolylineInternal.h"
#include "ZRArc.h"
#include "ZRLine2D.h"

#include <cmath>

using namespace zr::mpl;

namespace
{
// The shift that moves the line from p to q by d to its left.
ZRPoint2D LeftShift(const ZRPoint3D& p, const ZRPoint3D& q, double d)
{
    ZRPoint2D v(-(q.y - p.y), q.x - p.x);
    const double len = std::hypot(v.x, v.y);
    if (len > GMath::Medium)
        v = ZRPoint2D(v.x / len, v.y / len);
    return ZRPoint2D(v.x * d, v.y * d);
}

ZRLine2D ShiftedLine(const ZRPoint3D& p, const ZRPoint3D& q, double d)
{
    const ZRPoint2D v = LeftShift(p, q, d);
    return ZRLine2D(Plan(p) + v, Plan(q) + v);
}

// Whether the element is offset as a circular arc (a nearly straight arc is its chord).
bool OffsetAsArc(const ZRMPolylineElement& e)
{
    return e.GetType() == POLYLINE_ELEMENTTYPE_ARC && std::fabs(e.GetBulge()) >= GMath::Loose;
}

// The concentric arc at distance d to the left; false when its radius is not positive.
bool OffsetArc(const ZRArc& source, double d, ZRArc& out)
{
    const double s = source.sweep > GMath::Tight ? 1.0 : -1.0;
    out = source;
    out.radius = source.radius - s * d;
    return out.radius > 0.0;
}

// Crossings of the result element from prev with a line, both taken unbounded.
short CrossUnbounded(const ZRPoint3D& prev, const ZRMPolylineElement& e, const ZRLine2D& line,
                     ZRPoint2D& p1, ZRPoint2D& p2)
{
    if (OffsetAsArc(e))
    {
        const ZRArc own(Plan(prev), Plan(e.GetKnot()), e.GetBulge());
        return GMath::Intersect(line, own, p1, p2, false, false, GMath::Tight);
    }
    const ZRLine2D own(Plan(prev), Plan(e.GetKnot()));
    return GMath::Intersect(own, line, p1, GMath::Tight) ? 1 : 0;
}

// Crossings of the result element from prev with the circle of an arc.
short CrossUnbounded(const ZRPoint3D& prev, const ZRMPolylineElement& e, const ZRArc& arc,
                     ZRPoint2D& p1, ZRPoint2D& p2)
{
    if (OffsetAsArc(e))
    {
        const ZRArc own(Plan(prev), Plan(e.GetKnot()), e.GetBulge());
        return GMath::Intersect(arc, own, p1, p2, false, GMath::Tight);
    }
    const ZRLine2D own(Plan(e.GetKnot()), Plan(prev));
    return GMath::Intersect(own, arc, p1, p2, false, false, GMath::Tight);
}

// Of two crossings the one nearer to the corner, the first on a tie.
ZRPoint2D Nearer(short count, const ZRPoint2D& p1, const ZRPoint2D& p2, const ZRPoint3D& corner)
{
    if (count < 2)
        return p1;
    const ZRPoint2D c = Plan(corner);
    return c.DistSqr(p2) < c.DistSqr(p1) ? p2 : p1;
}
} // namespace

bool ZRMPolyline::Offset(double distance, ZRMPolyline& result, bool keepExtra,
                         std::vector<double>* distances)
{
    int n = GetNumKnots();
    if (n == 0 || result.GetNumKnots() != 0)
        return false;
    if (distances && distances->size() != size_t(m_bClosed ? n + 1 : n))
        return false;

    // Elements made from a spline take the spline's distance.
    std::vector<int> origin;
    EliminateSplines(-1, false, &origin);
    n = GetNumKnots();
    auto dist = [&](int i)
    { return distances ? (*distances)[size_t(origin[size_t(i)])] : distance; };
    auto extraOf = [&](int i) { return keepExtra ? m_vElements[size_t(i)].m_iExtraPar : 0; };
    auto append =
        [&](EPolylineType type, const ZRPoint2D& knot, double bulge, int segments, int extra)
    {
        ZRMPolylineElement e(&result);
        e.m_eType = type;
        e.m_Knot = Flat(knot);
        e.m_dBulge = bulge;
        e.m_iNSeg = segments;
        e.m_iExtraPar = extra;
        result.m_vElements.push_back(std::move(e));
    };
    auto sourceArc = [&](int i)
    {
        return ZRArc(Plan(GetKnot(i - 1)), Plan(m_vElements[size_t(i)].m_Knot),
                     m_vElements[size_t(i)].m_dBulge);
    };
    // An arc whose offset collapses, or that cannot be joined, becomes its chord here.
    auto makeStraight = [&](int i)
    {
        ZRMPolylineElement& e = m_vElements[size_t(i)];
        e.m_eType = POLYLINE_ELEMENTTYPE_LINE;
        e.m_iNSeg = 1;
        e.m_dBulge = 0.0;
        e.m_iExtraPar = 0;
        e.SetElementData(nullptr);
        e.m_Knot.z = 0.0;
    };

    if (IsCircle())
    {
        ZRArc a;
        if (!OffsetArc(sourceArc(0), dist(0), a))
            return false;
        const ZRPoint3D c(a.center.x, a.center.y, 0.0);
        const ZRPoint3D s = GMath::PolarCoord(c, a.radius, a.start, 2);
        const ZRPoint3D e = GMath::PolarCoord(c, a.radius, a.start + a.sweep, 2);
        result.m_StartPoint = s;
        const double bulge = a.QueryBulge();
        append(POLYLINE_ELEMENTTYPE_ARC, Plan(e), bulge, m_vElements[0].m_iNSeg, extraOf(0));
        append(POLYLINE_ELEMENTTYPE_ARC, Plan(s), bulge, m_vElements[1].m_iNSeg, extraOf(1));
        result.InitElements();
        return true;
    }

    const ZRPoint3D start = m_StartPoint;
    {
        const ZRMPolylineElement& e0 = m_vElements[0];
        ZRArc a;
        if (OffsetAsArc(e0) && OffsetArc(sourceArc(0), dist(0), a))
        {
            result.m_StartPoint = Flat(a.QueryStartPnt());
            append(POLYLINE_ELEMENTTYPE_ARC, a.QueryEndPnt(), a.QueryBulge(), e0.m_iNSeg,
                   extraOf(0));
        }
        else
        {
            const ZRLine2D l = ShiftedLine(start, e0.m_Knot, dist(0));
            result.m_StartPoint = Flat(l.start);
            append(POLYLINE_ELEMENTTYPE_LINE, l.end, 0.0, 1, extraOf(0));
        }
    }
    const bool geomClosed = start.Dist(m_vElements[size_t(n - 1)].m_Knot) < GMath::Loose;

    // Moves the knot of result element k to p; an arc keeps its start and centre.
    auto moveKnot = [&](int k, const ZRPoint2D& p)
    {
        ZRMPolylineElement& r = result.m_vElements[size_t(k)];
        if (OffsetAsArc(r))
        {
            const ZRArc arc(Plan(result.GetKnot(k - 1)), Plan(r.m_Knot), r.m_dBulge);
            const double sweep =
                SweepBetween(arc.start.Rad(), AngleAbout(arc.center, p), arc.sweep < 0.0);
            r.m_dBulge = BulgeOfSweep(sweep);
        }
        r.m_Knot = Flat(p);
    };

    // Joins source element h to the last result element. For h < n its offset is appended;
    // for the closing pass (h == n, element 0 again) the result's start point moves to the
    // joint instead. 1 done, 0 process again (a replacement), -1 failure.
    auto join = [&](int h) -> int
    {
        const bool closing = h == n;
        const int src = closing ? 0 : h;
        const int last = result.GetNumKnots() - 1;
        const ZRMPolylineElement& e = m_vElements[size_t(src)];
        const ZRPoint3D from = GetKnot(src - 1);
        const ZRPoint3D& corner = from;
        const double d = dist(src);
        ZRMPolylineElement& prevRes = result.m_vElements[size_t(last)];
        const ZRPoint3D prevResStart = result.GetKnot(last - 1);
        ZRPoint2D p1, p2;

        ZRArc a;
        const bool asArc = OffsetAsArc(e);
        if (asArc && !OffsetArc(sourceArc(src), d, a))
        {
            makeStraight(src);
            return 0;
        }
        if (!asArc)
        {
            const ZRLine2D l = ShiftedLine(from, e.m_Knot, d);
            const short k = CrossUnbounded(prevResStart, prevRes, l, p1, p2);
            if (k > 0)
            {
                const ZRPoint2D p = Nearer(k, p1, p2, corner);
                moveKnot(last, p);
                if (closing)
                    result.m_StartPoint = Flat(p);
                else
                    append(POLYLINE_ELEMENTTYPE_LINE, l.end, 0.0, 1, extraOf(src));
                return 1;
            }
            if (!OffsetAsArc(prevRes))
            {
                // Parallel lines: a short cross piece joins them.
                prevRes.m_Knot = Flat(l.start);
                if (!closing)
                    append(POLYLINE_ELEMENTTYPE_LINE, l.end, 0.0, 1, extraOf(src));
                return 1;
            }
            // The previous offset arc is given up for the offset of its chord.
            const int before = closing ? n - 1 : h - 1;
            const ZRPoint2D v = LeftShift(GetKnot(before - 1), corner, dist(before));
            prevRes.m_eType = POLYLINE_ELEMENTTYPE_LINE;
            prevRes.m_iNSeg = 1;
            prevRes.m_dBulge = 0.0;
            prevRes.m_Knot = Flat(Plan(corner) + v);
            if (last == 0)
                result.m_StartPoint = Flat(Plan(GetKnot(before - 1)) + v);
            return 0;
        }

        const short k = CrossUnbounded(prevResStart, prevRes, a, p1, p2);
        ZRPoint2D f;
        if (k > 0)
            f = Nearer(k, p1, p2, corner);
        else if (!OffsetAsArc(prevRes))
        {
            if (closing)
                return -1;
            makeStraight(src);
            return 0;
        }
        else
        {
            const ZRArc prevArc(Plan(prevResStart), Plan(prevRes.m_Knot), prevRes.m_dBulge);
            const bool sameCircle = prevArc.center.Dist(a.center) <= GMath::Tight &&
                                    std::fabs(prevArc.radius - a.radius) <= GMath::Tight;
            if (!geomClosed && !sameCircle && h == 1)
                return -1;
            f = Plan(prevRes.m_Knot);
        }
        moveKnot(last, f);
        const ZRPoint2D c = a.center;
        const double startAngle = AngleAbout(c, f);
        if (closing)
        {
            // Result element 0 now starts at f and keeps its end.
            ZRMPolylineElement& first = result.m_vElements[0];
            const double sweep =
                SweepBetween(startAngle, AngleAbout(c, Plan(first.m_Knot)), a.sweep < 0.0);
            first.m_dBulge = BulgeOfSweep(sweep);
            first.m_iNSeg = e.m_iNSeg;
            result.m_StartPoint = Flat(f);
            return 1;
        }
        ZRPoint2D toKnot(e.m_Knot.x - c.x, e.m_Knot.y - c.y);
        const double len = std::hypot(toKnot.x, toKnot.y);
        const ZRPoint2D end = len > GMath::Tight ? ZRPoint2D(c.x + toKnot.x / len * a.radius,
                                                             c.y + toKnot.y / len * a.radius)
                                                 : a.QueryEndPnt();
        const double sweep = SweepBetween(startAngle, AngleAbout(c, end), a.sweep < 0.0);
        append(POLYLINE_ELEMENTTYPE_ARC, end, BulgeOfSweep(sweep), e.m_iNSeg, extraOf(src));
        return 1;
    };

    int replacements = 0;
    int steps = 0;
    for (int h = 1; h < n && steps < 2 * n; ++steps)
    {
        if (result.GetNumKnots() != h || replacements > n)
            return false;
        const int r = join(h);
        if (r < 0)
            return false;
        if (r == 0)
            ++replacements;
        else
            ++h;
    }
    if (geomClosed && result.GetNumKnots() == n)
    {
        // Element 0 again, joined to the last result element; a replacement may take a
        // second turn.
        for (int turn = 0; turn < 2; ++turn)
        {
            const int r = join(n);
            if (r < 0)
                return false;
            if (r == 1)
                break;
        }
    }
    result.InitElements();
    return true;
}
