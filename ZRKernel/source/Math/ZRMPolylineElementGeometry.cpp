// Geometry of one polyline element: approximation, tangents, intersections, lengths and
// interpolation.
#include "ZRMPolylineElement.h"

#include "GMath.h"
#include "MPolylineInternal.h"
#include "ZRArc.h"
#include "ZRCurve.h"
#include "ZREnumCurve.h"
#include "ZRLine2D.h"
#include "ZRMPolyline.h"
#include "ZRPlane.h"
#include "ZRPoint2D.h"
#include "ZRPolyline.h"

#include <algorithm>
#include <cmath>

using namespace zr::mpl;

namespace
{
// A point list holds at most 65535 points, so more segments than that are never drawn; the
// cap also keeps a wild segment count from a damaged file from stalling a loop.
constexpr int MaxSegments = 65534;
// Segments of a spline piece whose segment count is 0 (or less).
constexpr int DefaultSplineSegments = 10;
// Arcs are approximated at least this finely when they are cut with a plane.
constexpr int PlaneCutArcSegments = 100;

// The direction of travel of a counter-clockwise (ccw) or clockwise arc at the circle point q.
ZRPoint3D ArcTravel(const ZRArc& arc, const ZRPoint3D& q)
{
    const ZRPoint2D r(q.x - arc.center.x, q.y - arc.center.y);
    ZRPoint3D t(-r.y / arc.radius, r.x / arc.radius, 0.0);
    return arc.sweep < 0.0 ? -t : t;
}

// | |B - A| - (|X - B| + |X - A|) | <= tol: X lies on the segment from A to B.
bool OnSegment(const ZRPoint3D& a, const ZRPoint3D& b, const ZRPoint3D& x, double tol)
{
    return std::fabs(a.Dist(b) - (x.Dist(b) + x.Dist(a))) <= tol;
}

bool OnSegment(const ZRPoint2D& a, const ZRPoint2D& b, const ZRPoint2D& x, double tol)
{
    return std::fabs(a.Dist(b) - (x.Dist(b) + x.Dist(a))) <= tol;
}

double PolylineLength(const ZRPolyline& pts)
{
    double sum = 0.0;
    for (unsigned short k = 1; k < pts.QueryNoPnts(); ++k)
        sum += pts[k - 1].Dist(pts[k]);
    return sum;
}

// The length of an arc's plan length s combined with the height change dz.
double Helix(double s, double dz)
{
    return s >= GMath::Tight && dz >= GMath::Tight ? std::sqrt(s * s + dz * dz) : s;
}
} // namespace

ZRPoint3D ZRMPolylineElement::PrevPointIn(const ZRMPolyline* owner, int index) const
{
    if (!owner)
        return ZRPoint3D();
    if (index > 0)
        return owner->m_vElements[size_t(index - 1)].m_Knot;
    return owner->m_StartPoint;
}

ZRPoint3D ZRMPolylineElement::GetPrevPoint() const
{
    return PrevPointIn(m_pPolyline, GetIndex());
}

void ZRMPolylineElement::GetPolyline(ZRPolyline* out, std::vector<ZRPoint3D>* tangents,
                                     bool extrema) const
{
    if (!out)
        return;
    out->Empty();
    if (tangents)
        tangents->clear();
    AppendApproximation(m_pPolyline, GetIndex(), *out, tangents, extrema, 0);
}

void ZRMPolylineElement::AppendApproximation(const ZRMPolyline* owner, int index, ZRPolyline& out,
                                             std::vector<ZRPoint3D>* tangents, bool extrema,
                                             int minArcSegments) const
{
    if (m_eType == POLYLINE_ELEMENTTYPE_LINE || m_eType == POLYLINE_ELEMENTTYPE_SPLINE)
    {
        AppendSpline(owner, index, out, tangents);
        return;
    }
    if (m_eType != POLYLINE_ELEMENTTYPE_ARC)
        return;

    const ZRPoint3D prev = PrevPointIn(owner, index);
    // A nearly straight arc is its chord.
    if (std::fabs(m_dBulge) < GMath::Loose)
    {
        out.Add(prev);
        out.Add(m_Knot);
        return;
    }
    // An arc needs at least one segment; a count below that is taken as one.
    const int n = std::clamp(std::max(m_iNSeg, minArcSegments), 1, MaxSegments);
    const ZRArc arc(Plan(prev), Plan(m_Knot), m_dBulge);
    std::vector<ZRPoint2D> pts;
    if (extrema)
    {
        // The ends and at most n + 1 grid points between them.
        pts.resize(size_t(n) + 4);
        pts.resize(size_t(arc.TesellateExtrema(n, pts.data())));
    }
    else
    {
        pts.resize(size_t(n) + 1);
        const double a0 = arc.start.Rad();
        for (int k = 0; k < n; ++k)
        {
            const double a = a0 + k * arc.sweep / n;
            pts[size_t(k)].Set(arc.center.x + arc.radius * std::cos(a),
                               arc.center.y + arc.radius * std::sin(a));
        }
        const double a = a0 + arc.sweep;
        pts[size_t(n)].Set(arc.center.x + arc.radius * std::cos(a),
                           arc.center.y + arc.radius * std::sin(a));
    }
    const size_t m = pts.size();
    const double dz = m > 1 ? (m_Knot.z - prev.z) / double(m - 1) : 0.0;
    for (size_t k = 0; k < m; ++k)
        out.Add(ZRPoint3D(pts[k].x, pts[k].y, prev.z + double(k) * dz));
}

void ZRMPolylineElement::AppendSpline(const ZRMPolyline* owner, int index, ZRPolyline& out,
                                      std::vector<ZRPoint3D>* tangents) const
{
    const ZRPoint3D prev = PrevPointIn(owner, index);
    // An element outside a polyline (or not found in it) is taken as a polyline of its own.
    const bool alone = !owner || index < 0;
    const int n = alone ? 1 : owner->GetNumKnots();
    const int i = alone ? 0 : index;
    const bool closed = !alone && owner->IsClosed() && n > 1;

    // Knot j of the window; missing knots of an open polyline are replaced by their inner
    // neighbours, a closed one wraps around.
    auto knot = [&](int j) -> ZRPoint3D
    {
        if (alone)
            return j < 0 ? prev : m_Knot;
        if (closed)
        {
            if (j < -1)
                j += n;
            else if (j > n - 1)
                j -= n;
        }
        else
            j = std::clamp(j, -1, n - 1);
        return owner->GetKnot(j);
    };

    ZRCurveCnt cnt;
    for (int k = 0; k < 6; ++k)
        cnt.P[k] = knot(i - 3 + k);
    cnt.P[2] = prev;
    cnt.P[3] = m_Knot;
    cnt.stiffness = m_dBulge;
    if (!closed)
    {
        cnt.missingBefore = short(i == 0 ? 2 : i == 1 ? 1 : 0);
        cnt.missingAfter = short(i == n - 1 ? 1 : 0);
    }
    ZRCurveHer her;
    cnt.CalcCurveHer(her);

    // A spline meets a neighbouring arc without a kink.
    if (m_dBulge > 0.0 && !alone)
    {
        const double len = prev.Dist(m_Knot);
        const int before = i > 0 ? i - 1 : closed ? n - 1 : -1;
        const int after = i < n - 1 ? i + 1 : closed ? 0 : -1;
        if (before >= 0 && owner->GetElement(before).IsArc())
        {
            her.G[2] = owner->GetElement(before).TangentIn(owner, before) * len;
            her.G[2].z = 0.0;
        }
        if (after >= 0 && owner->GetElement(after).IsArc())
        {
            her.G[3] = -owner->GetElement(after).PrevTangentIn(owner, after) * len;
            her.G[3].z = 0.0;
        }
    }

    const int segments = m_iNSeg > 0 ? std::min(m_iNSeg, MaxSegments) : DefaultSplineSegments;
    if (tangents)
    {
        ZREnumCurve walk(her, static_cast<unsigned short>(segments));
        ZRPoint3D p;
        ZRPoint3D t;
        while (walk.Enumerate(p, t))
        {
            out.Add(p);
            tangents->push_back(t);
        }
        return;
    }
    ZRPoint3D coef[4];
    her.CalcCoef(coef);
    for (int k = 0; k <= segments; ++k)
        out.Add(ZRCurve::InterpolatePosition(coef, double(k) / segments));
}

ZRPoint3D ZRMPolylineElement::TangentIn(const ZRMPolyline* owner, int index) const
{
    const ZRPoint3D prev = PrevPointIn(owner, index);
    switch (m_eType)
    {
    case POLYLINE_ELEMENTTYPE_LINE:
        return Flat(PlanUnit(m_Knot - prev));
    case POLYLINE_ELEMENTTYPE_SPLINE:
    {
        ZRPolyline pts(1000);
        AppendSpline(owner, index, pts, nullptr);
        const unsigned short c = pts.QueryNoPnts();
        return Flat(PlanUnit(m_Knot - (c >= 2 ? pts[c - 2] : prev)));
    }
    case POLYLINE_ELEMENTTYPE_ARC:
        if (IsFlatArc())
            return Flat(PlanUnit(m_Knot - prev));
        return Flat(PlanUnit(ArcTravel(ZRArc(Plan(prev), Plan(m_Knot), m_dBulge), m_Knot)));
    default:
        return ZRPoint3D(0.0, 1.0, 0.0);
    }
}

ZRPoint3D ZRMPolylineElement::PrevTangentIn(const ZRMPolyline* owner, int index) const
{
    const ZRPoint3D prev = PrevPointIn(owner, index);
    switch (m_eType)
    {
    case POLYLINE_ELEMENTTYPE_LINE:
        return Flat(PlanUnit(prev - m_Knot));
    case POLYLINE_ELEMENTTYPE_SPLINE:
    {
        ZRPolyline pts(1000);
        AppendSpline(owner, index, pts, nullptr);
        return Flat(PlanUnit(prev - (pts.QueryNoPnts() >= 2 ? pts[1] : m_Knot)));
    }
    case POLYLINE_ELEMENTTYPE_ARC:
        if (IsFlatArc())
            return Flat(PlanUnit(prev - m_Knot));
        return Flat(PlanUnit(-ArcTravel(ZRArc(Plan(prev), Plan(m_Knot), m_dBulge), prev)));
    default:
        return ZRPoint3D(0.0, 1.0, 0.0);
    }
}

ZRPoint3D ZRMPolylineElement::GetTangent() const
{
    return TangentIn(m_pPolyline, GetIndex());
}

ZRPoint3D ZRMPolylineElement::GetPrevTangent() const
{
    return PrevTangentIn(m_pPolyline, GetIndex());
}

short ZRMPolylineElement::Intersect3D(const ZRPlane& plane, ZRPoint3D& first, ZRPoint3D& second,
                                      bool, bool, int) const
{
    ZRPolyline pts(1000);
    AppendApproximation(m_pPolyline, GetIndex(), pts, nullptr, false, PlaneCutArcSegments);
    const ZRPoint3D& normal = plane.Normal();
    short found = 0;
    for (unsigned short k = 1; k < pts.QueryNoPnts() && found < 2; ++k)
    {
        const ZRPoint3D& a = pts[k - 1];
        const ZRPoint3D& b = pts[k];
        const double u = normal * (b - a);
        if (std::fabs(u) <= GMath::Tight)
            continue;
        const double t = -(normal * a + plane.Depth()) / u;
        const ZRPoint3D x = a + (b - a) * t;
        if (!OnSegment(a, b, x, GMath::Tight))
            continue;
        (found == 0 ? first : second) = x;
        ++found;
    }
    return found;
}

short ZRMPolylineElement::Intersect(const ZRLine2D& line, ZRPoint2D& first, ZRPoint2D& second,
                                    bool lineBounded, bool elementBounded) const
{
    if (m_eType == POLYLINE_ELEMENTTYPE_SPLINE)
        return 0;
    const ZRPoint3D prev = GetPrevPoint();
    if (m_eType == POLYLINE_ELEMENTTYPE_LINE || IsFlatArc())
    {
        const ZRLine2D own(Plan(prev), Plan(m_Knot));
        ZRPoint2D x;
        if (!GMath::Intersect(own, line, x, GMath::Tight))
            return 0;
        first = x;
        if (elementBounded)
        {
            if (!OnSegment(own.start, own.end, x, GMath::Tight))
                return 0;
            if (lineBounded && !line.IsOnTheLine(x, GMath::Tight))
                return 0;
        }
        return 1;
    }
    if (m_eType != POLYLINE_ELEMENTTYPE_ARC)
        return 0;

    const ZRArc arc(Plan(prev), Plan(m_Knot), m_dBulge);
    const short count =
        GMath::Intersect(line, arc, first, second, lineBounded, elementBounded, GMath::Tight);
    if (!lineBounded)
        return count;
    if (count == 2)
    {
        if (OnSegment(line.start, line.end, first, GMath::Tight))
        {
            if (line.IsOnTheLine(second, GMath::Tight))
                return 2;
            second = first;
            return 1;
        }
        if (!line.IsOnTheLine(second, GMath::Tight))
            return 0;
        first = second;
        return OnSegment(line.start, line.end, first, GMath::Tight) ? 1 : 0;
    }
    if (count == 1)
        return OnSegment(line.start, line.end, first, GMath::Tight) ? 1 : 0;
    return 0;
}

short ZRMPolylineElement::Intersect(const ZRArc& arc, ZRPoint2D& first, ZRPoint2D& second,
                                    bool arcBounded, bool elementBounded) const
{
    if (m_eType == POLYLINE_ELEMENTTYPE_SPLINE)
        return 0;
    const ZRPoint3D prev = GetPrevPoint();
    if (m_eType == POLYLINE_ELEMENTTYPE_LINE || IsFlatArc())
    {
        // The segment is handed over from the knot to the previous point.
        const ZRLine2D own(Plan(m_Knot), Plan(prev));
        return GMath::Intersect(own, arc, first, second, elementBounded, arcBounded, GMath::Tight);
    }
    if (m_eType != POLYLINE_ELEMENTTYPE_ARC)
        return 0;
    const ZRArc own(Plan(prev), Plan(m_Knot), m_dBulge);
    return GMath::Intersect(arc, own, first, second, arcBounded, GMath::Tight);
}

double ZRMPolylineElement::CalcLength(const ZRPoint3D& prev) const
{
    if (IsLine() || IsFlatArc())
        return m_Knot.Dist(prev);
    if (m_eType == POLYLINE_ELEMENTTYPE_ARC)
    {
        const ZRArc arc(Plan(prev), Plan(m_Knot), m_dBulge);
        return Helix(std::fabs(arc.sweep * arc.radius), std::fabs(m_Knot.z - prev.z));
    }
    if (IsSpline())
    {
        ZRPolyline pts(1000);
        AppendSpline(m_pPolyline, GetIndex(), pts, nullptr);
        return PolylineLength(pts);
    }
    return 0.0;
}

double ZRMPolylineElement::CalcSection(const ZRPoint3D& prev, ZRPoint3D point) const
{
    if (IsLine() || IsFlatArc())
    {
        const ZRPoint3D d = m_Knot - prev;
        const double h = (point - prev) * d;
        const double e = (point - m_Knot) * d;
        if (std::fabs(h) < GMath::Tight || std::fabs(e) < GMath::Tight || (h > 0.0) == (e > 0.0))
            return 0.0;
        return m_Knot.Dist(point);
    }
    if (m_eType == POLYLINE_ELEMENTTYPE_ARC)
    {
        const ZRArc arc(Plan(prev), Plan(m_Knot), m_dBulge);
        const ZRPoint2D q = Plan(point);
        if (arc.radius <= 0.0 || std::fabs(q.Dist(arc.center) - arc.radius) > GMath::Loose)
            return 0.0;
        const double angle = GMath::Atan2pi(q.y - arc.center.y, q.x - arc.center.x);
        if (!arc.Contain(ZRAngle(angle), GMath::Tight))
            return 0.0;
        double start = arc.start.Rad();
        double rest;
        if (arc.sweep > 0.0)
        {
            if (angle < start)
                start -= GMath::Twopi;
            rest = arc.sweep - std::fabs(start - angle);
        }
        else
        {
            if (angle > start)
                start += GMath::Twopi;
            rest = std::fabs(angle - start) + arc.sweep;
        }
        return Helix(std::fabs(rest * arc.radius), std::fabs(m_Knot.z - point.z));
    }
    if (IsSpline())
    {
        ZRPolyline pts(1000);
        AppendSpline(m_pPolyline, GetIndex(), pts, nullptr);
        return PolylineLength(pts);
    }
    return 0.0;
}

bool ZRMPolylineElement::InterpolatePosition(const ZRPoint3D& prev, ZRPoint3D& out,
                                             double dist) const
{
    out = prev;
    if (IsLine() || IsFlatArc())
    {
        const double len = m_Knot.Dist(prev);
        if (len > 0.0)
            out = prev + (m_Knot - prev) * (dist / len);
        return true;
    }
    if (m_eType == POLYLINE_ELEMENTTYPE_ARC)
    {
        const ZRArc arc(Plan(prev), Plan(m_Knot), m_dBulge);
        const double dz = m_Knot.z - prev.z;
        if (std::fabs(dz) < GMath::Tight)
            return arc.InterpolatePosition(out, dist);
        const double a = std::fabs(arc.sweep * arc.radius);
        if (a < GMath::Tight)
            return true;
        const double s = dist * a / CalcLength(prev);
        const bool ok = arc.InterpolatePosition(out, s);
        out.z = prev.z + s * dz / a;
        return ok;
    }
    if (IsSpline())
    {
        ZRPolyline pts(1000);
        AppendSpline(m_pPolyline, GetIndex(), pts, nullptr);
        double d = 0.0;
        for (unsigned short k = 1; k < pts.QueryNoPnts(); ++k)
        {
            const double l = pts[k - 1].Dist(pts[k]);
            if (dist >= d && dist <= d + l)
            {
                const double t = l > 0.0 ? (dist - d) / l : 0.0;
                out = pts[k - 1] + (pts[k] - pts[k - 1]) * t;
                return true;
            }
            d += l;
        }
        return false;
    }
    return true;
}
