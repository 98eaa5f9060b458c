// Editing of the multi-element polyline: knots, closing, direction, transforms and the common
// queries on a whole contour.
#include "ZRMPolyline.h"

#include "GMath.h"
#include "MathInternal.h"
#include "MPolylineInternal.h"
#include "ZRArc.h"
#include "ZRLine2D.h"
#include "ZRModmat.h"
#include "ZRPlane.h"
#include "ZRPoint2D.h"
#include "ZRPolyline.h"

#include <cmath>
#include <utility>

using namespace zr::mpl;

namespace
{
// Squared length below which a segment of an approximation is left out of the hit test.
constexpr double DegenerateSegmentSqr = 1e-22;
// Tolerance of a bulge of +-1 in IsCircle.
constexpr double CircleBulgeTol = 1e-6;
} // namespace

void ZRMPolyline::XForm(const ZRModmat& m)
{
    // The coefficients are read once, not again after every stored point.
    const zr::PointTransform t(m);
    for (ZRMPolylineElement& e : m_vElements)
        t.Apply(e.m_Knot);
    t.Apply(m_StartPoint);
}

void ZRMPolyline::Mirror(const ZRPlane& plane)
{
    const ZRPoint3D& n = plane.Normal();
    auto reflect = [&](ZRPoint3D& p)
    {
        const double l = -plane.Distance(p);
        p += n * (2.0 * l);
    };
    for (ZRMPolylineElement& e : m_vElements)
    {
        if (e.m_eType == POLYLINE_ELEMENTTYPE_ARC)
            e.m_dBulge = -e.m_dBulge;
        reflect(e.m_Knot);
    }
    reflect(m_StartPoint);
}

short ZRMPolyline::ClockSign(const ZRLine2D& line)
{
    InitElements();
    ZRPolyline pts(1024);
    GetPolyline(pts, false);
    const ZRPoint2D d = line.end - line.start;
    for (unsigned short k = 0; k < pts.QueryNoPnts(); ++k)
    {
        const double s = d.x * (pts[k].y - line.start.y) - d.y * (pts[k].x - line.start.x);
        if (s > GMath::Tight)
            return 1;
        if (s < -GMath::Tight)
            return -1;
    }
    return 0;
}

short ZRMPolyline::Contain(const ZRPlane& plane)
{
    InitElements();
    ZRPolyline pts(1024);
    GetPolyline(pts, false);
    bool positive = false;
    bool negative = false;
    for (unsigned short k = 0; k < pts.QueryNoPnts(); ++k)
    {
        const double v = plane.Distance(pts[k]);
        if (v > GMath::Tight)
            positive = true;
        else if (v < -GMath::Tight)
            negative = true;
        if (positive && negative)
            return -2;
    }
    return positive ? 1 : negative ? -1 : 0;
}

int ZRMPolyline::AddKnot(const ZRPoint3D& knot, EPolylineType type, int index,
                         ZRMPolylineElementData* data)
{
    if (data)
    {
        // The local element owns the record and deletes it on return; the stored copy gets a
        // clone.
        ZRMPolylineElement e(this);
        e.m_eType = type;
        e.m_Knot = knot;
        e.m_pElementData = data;
        return AddKnot(e, index);
    }
    // Without a record the element is made in its place: no copy to clone and destroy.
    index = PlaceElement(index);
    ZRMPolylineElement& e = m_vElements[size_t(index)];
    e.m_eType = type;
    e.m_Knot = knot;
    return index;
}

int ZRMPolyline::AddKnot(ZRMPolylineElement& element, int index)
{
    element.m_pPolyline = this;
    // Copied first: the element may be one of this polyline's own.
    ZRMPolylineElement copy(element);
    index = PlaceElement(index);
    m_vElements[size_t(index)] = std::move(copy);
    m_vElements[size_t(index)].m_pPolyline = this;
    return index;
}

int ZRMPolyline::PlaceElement(int index)
{
    // An index past the end appends rather than writing outside the list.
    const bool append = index < 0 || size_t(index) > m_vElements.size();
    const size_t count = m_vElements.size();
    if (count == m_vElements.capacity())
    {
        CountElementCopies(count); // moved into the grown list
        // A list in a block of its own grows fourfold: the room reserved stays untouched (and
        // costs nothing) until it is used, and each element is moved fewer times.
        if (count * sizeof(ZRMPolylineElement) >= zr::LargeBlockBytes / 4)
            m_vElements.reserve(count * 4);
    }
    if (append)
    {
        m_vElements.emplace_back(this);
        index = int(count);
    }
    else
    {
        CountElementCopies(count - size_t(index)); // moved one place on
        m_vElements.emplace(m_vElements.begin() + index, this);
    }
    CountElementCopies(1);
    // Every other element already names this polyline (moving elements inside the list keeps
    // their owner), so only the new one is linked: relinking all of them made building a
    // polyline knot by knot quadratic.
    CountOwnerLinks(1);
    return index;
}

int ZRMPolyline::SubdivideKnot(ZRPoint3D point, int index)
{
    if (index < 0 || size_t(index) >= m_vElements.size())
        return index;
    const ZRPoint3D prev = GetPrevPoint(index);
    ZRMPolylineElement& e = m_vElements[size_t(index)];
    const ZRPoint3D knot = e.m_Knot;
    ZRPoint3D split;
    double firstBulge = e.m_dBulge;
    double secondBulge = e.m_dBulge;

    if (e.m_eType == POLYLINE_ELEMENTTYPE_ARC && !e.IsFlatArc())
    {
        const ZRArc arc(Plan(prev), Plan(knot), e.m_dBulge);
        const ZRPoint2D& c = arc.center;
        const ZRPoint2D s = arc.QueryStartPnt();
        const ZRPoint2D t = arc.QueryEndPnt();
        const double ap = GMath::Atan2pi(point.y - c.y, point.x - c.x);
        const double as = GMath::Atan2pi(s.y - c.y, s.x - c.x);
        const double ae = GMath::Atan2pi(t.y - c.y, t.x - c.x);
        double first = ap - as;
        if (ap < as)
            first += GMath::Twopi;
        double second = ae - ap;
        if (ap > ae)
            second += GMath::Twopi;
        if (arc.sweep < 0.0)
        {
            // The same angles measured clockwise; a part of no length stays of no length
            // rather than becoming a full turn.
            auto clockwise = [](double v) {
                return v < 0.0 ? v + GMath::Twopi : v > 0.0 ? v - GMath::Twopi : 0.0;
            };
            first = clockwise(first);
            second = clockwise(second);
        }
        split.Set(c.x + arc.radius * std::cos(as + first), c.y + arc.radius * std::sin(as + first),
                  prev.z + std::fabs(first / arc.sweep) * (knot.z - prev.z));
        firstBulge = BulgeOfSweep(first);
        secondBulge = BulgeOfSweep(second);
    }
    else
    {
        // The height follows the plan distance; an element without plan length keeps the
        // height of its start.
        const double whole = PlanDist(prev, knot);
        const double z = whole > GMath::Tight
                             ? prev.z + PlanDist(prev, point) / whole * (knot.z - prev.z)
                             : prev.z;
        split.Set(point.x, point.y, z);
    }

    ZRMPolylineElement part(e);
    part.m_Knot = split;
    part.m_dBulge = firstBulge;
    part.m_pPolyline = this;
    e.m_dBulge = secondBulge;
    m_vElements.insert(m_vElements.begin() + index, std::move(part));
    InitElements();
    return index;
}

int ZRMPolyline::SubdivideKnot(int index, double t)
{
    if (index < 0 || size_t(index) >= m_vElements.size())
        return index;
    const ZRPoint3D prev = GetPrevPoint(index);
    return SubdivideKnot(prev + (m_vElements[size_t(index)].m_Knot - prev) * t, index);
}

int ZRMPolyline::CheckInsert(ZRPoint2D point, double tol) const
{
    const double tolSqr = tol * tol;
    auto planDistSqr = [&](const ZRPoint3D& p)
    { return (p.x - point.x) * (p.x - point.x) + (p.y - point.y) * (p.y - point.y); };
    // A knot that is already there is never inserted a second time.
    if (planDistSqr(m_StartPoint) <= tolSqr)
        return -1;
    for (const ZRMPolylineElement& e : m_vElements)
        if (planDistSqr(e.m_Knot) <= tolSqr)
            return -1;

    ZRPolyline pts(1000);
    for (int i = 0; i < GetNumKnots(); ++i)
    {
        pts.Empty();
        m_vElements[size_t(i)].AppendApproximation(this, i, pts, nullptr, false, 0);
        for (unsigned short k = 1; k < pts.QueryNoPnts(); ++k)
        {
            const ZRPoint3D& q0 = pts[k - 1];
            const ZRPoint3D& q1 = pts[k];
            if (q0.DistSqr(q1) <= DegenerateSegmentSqr)
                continue;
            const ZRPoint2D a = Plan(q0);
            const ZRPoint2D b = Plan(q1);
            if (std::fabs(a.Dist(b) - (point.Dist(a) + point.Dist(b))) <= tol)
                return i;
        }
    }
    return -1;
}

int ZRMPolyline::InsertKnot(ZRPoint2D point, double tol)
{
    const int i = CheckInsert(point, tol);
    if (i >= 0)
        SubdivideKnot(ZRPoint3D(point.x, point.y, 0.0), i);
    return i;
}

void ZRMPolyline::RemoveKnot(int index)
{
    if (index < 0 || size_t(index) >= m_vElements.size())
        return;
    m_vElements.erase(m_vElements.begin() + index);
    if (index == 0 && m_bClosed && m_vElements.size() > 1)
    {
        // The closing element takes over what the new first element carries but keeps ending
        // at the start point, so that the contour stays closed.
        const ZRPoint3D closing = m_vElements.back().m_Knot;
        m_vElements.back() = m_vElements.front();
        m_vElements.back().m_Knot = closing;
    }
    InitElements();
}

void ZRMPolyline::ClosePolyline()
{
    if (m_bClosed || m_vElements.empty())
        return;
    m_bClosed = true;
    if (m_vElements.back().m_Knot.DistSqr(m_StartPoint) <= SamePointSqr)
        return;
    ZRMPolylineElement closing(m_vElements.front());
    closing.m_eType = POLYLINE_ELEMENTTYPE_LINE;
    closing.m_iNSeg = 1;
    closing.m_Knot = m_StartPoint;
    m_vElements.push_back(std::move(closing));
    InitElements();
}

void ZRMPolyline::OpenPolyline()
{
    if (!m_bClosed)
        return;
    if (!m_vElements.empty())
        m_vElements.pop_back();
    m_bClosed = false;
}

void ZRMPolyline::Reverse()
{
    const int n = GetNumKnots();
    if (n == 0)
        return;
    ZRMPolyline reversed;
    reversed.m_StartPoint = m_vElements.back().m_Knot;
    reversed.m_bClosed = m_bClosed;
    reversed.m_bAltArc = true;
    reversed.m_vElements.reserve(size_t(n));
    for (int i = n - 1; i >= 0; --i)
    {
        ZRMPolylineElement e(m_vElements[size_t(i)]);
        e.m_Knot = GetKnot(i - 1);
        if (e.m_eType == POLYLINE_ELEMENTTYPE_ARC)
            e.m_dBulge = -e.m_dBulge;
        reversed.m_vElements.push_back(std::move(e));
    }
    *this = reversed;
}

bool ZRMPolyline::Shift(int k)
{
    if (!m_bClosed)
        return false;
    const int n = GetNumKnots();
    if (n == 0)
        return true;
    const int a = int(((-int64_t(k)) % n + n) % n);
    ZRMPolyline shifted;
    shifted.m_bClosed = m_bClosed;
    shifted.m_bAltArc = true;
    shifted.m_vElements.reserve(size_t(n));
    for (int j = 0; j < n; ++j)
        shifted.m_vElements.push_back(m_vElements[size_t((a + j) % n)]);
    shifted.m_StartPoint = shifted.m_vElements.back().m_Knot;
    *this = shifted;
    return true;
}

bool ZRMPolyline::Is2D() const
{
    if (m_vElements.size() < 2)
        return true;
    const double z = m_vElements.front().m_Knot.z;
    for (const ZRMPolylineElement& e : m_vElements)
        if (std::fabs(e.m_Knot.z - z) > GMath::Loose)
            return false;
    return true;
}

bool ZRMPolyline::IsCircle() const
{
    if (m_vElements.size() != 2)
        return false;
    const ZRMPolylineElement& a = m_vElements[0];
    const ZRMPolylineElement& b = m_vElements[1];
    if (a.m_iNSeg != b.m_iNSeg)
        return false;
    auto near = [](double v, double target) { return std::fabs(v - target) <= CircleBulgeTol; };
    return (near(a.m_dBulge, 1.0) && near(b.m_dBulge, 1.0)) ||
           (near(a.m_dBulge, -1.0) && near(b.m_dBulge, -1.0));
}

bool ZRMPolyline::HasSplines() const
{
    for (const ZRMPolylineElement& e : m_vElements)
        if (e.IsSpline())
            return true;
    return false;
}

void ZRMPolyline::GetPolyline(ZRPolyline& out, bool extrema) const
{
    out.Empty();
    ZRPolyline pts(1000);
    for (int i = 0; i < GetNumKnots(); ++i)
    {
        pts.Empty();
        m_vElements[size_t(i)].AppendApproximation(this, i, pts, nullptr, extrema, 0);
        for (unsigned short k = 0; k < pts.QueryNoPnts(); ++k)
        {
            const unsigned short c = out.QueryNoPnts();
            if (c == 0 || out[c - 1].DistSqr(pts[k]) > SamePointSqr)
                out.Add(pts[k]);
        }
    }
}

ZRPoint3D ZRMPolyline::GetStartTangent() const
{
    if (m_vElements.empty())
        return ZRPoint3D();
    ZRPoint3D t;
    if (m_bClosed)
        t = GetTangent(GetNumKnots() - 1);
    else
    {
        const ZRMPolylineElement& e = m_vElements.front();
        switch (e.m_eType)
        {
        case POLYLINE_ELEMENTTYPE_LINE:
            t = e.m_Knot - m_StartPoint;
            break;
        case POLYLINE_ELEMENTTYPE_SPLINE:
        {
            // The first point of the approximation after the start point itself.
            ZRPolyline pts(1000);
            GetPolyline(pts, false);
            t = pts.QueryNoPnts() >= 2 ? pts[1] - m_StartPoint : e.m_Knot - m_StartPoint;
            break;
        }
        case POLYLINE_ELEMENTTYPE_ARC:
            if (e.IsFlatArc())
                t = e.m_Knot - m_StartPoint;
            else
            {
                const ZRArc arc(Plan(m_StartPoint), Plan(e.m_Knot), e.m_dBulge);
                const ZRPoint2D back = arc.Tangent(Plan(m_StartPoint));
                t.Set(-back.x, -back.y, -0.0);
            }
            break;
        default:
            return ZRPoint3D();
        }
    }
    const double len = t.Length();
    return len > GMath::Medium ? t / len : t;
}

double ZRMPolyline::CalcLength() const
{
    double sum = 0.0;
    for (int i = 0; i < GetNumKnots(); ++i)
        sum += m_vElements[size_t(i)].CalcLength(GetPrevPoint(i));
    return sum;
}
