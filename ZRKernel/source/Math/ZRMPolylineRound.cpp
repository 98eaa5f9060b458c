// Corner rounding of the multi-element polyline: tangent arcs at knots and the alternative arcs
// of an arc element.
#include "ZRMPolyline.h"

#include "GMath.h"
#include "MPolylineInternal.h"
#include "ZRArc.h"
#include "ZRLine2D.h"

#include <cmath>

using namespace zr::mpl;

namespace
{
double Complement(double sweep)
{
    return sweep < 0.0 ? sweep + GMath::Twopi : sweep - GMath::Twopi;
}
} // namespace

// Only a closed contour has a corner at its start point: rounding an open one there would join
// its two ends.
bool ZRMPolyline::Corner(int index, int& a, int& b, ZRPoint3D& p0, ZRPoint3D& p1,
                         ZRPoint3D& p2) const
{
    const int n = GetNumKnots();
    if (index >= 0 && index <= n - 2)
    {
        a = index;
        b = index + 1;
        p1 = GetKnot(index);
    }
    else if (n >= 1 && m_bClosed && (index == -2 || index == n - 1))
    {
        a = n - 1;
        b = 0;
        p1 = m_StartPoint;
    }
    else
        return false;
    p0 = GetKnot(a - 1);
    p2 = GetKnot(b);
    return true;
}

bool ZRMPolyline::CanRound(int index) const
{
    const int n = GetNumKnots();
    if (index >= n || n < 2)
        return false;
    int a = 0;
    int b = 0;
    ZRPoint3D p0, p1, p2;
    if (!Corner(index, a, b, p0, p1, p2))
        return false;
    auto roundable = [&](int i) { return IsArc(i) || IsLine(i); };
    return roundable(a) && roundable(b);
}

void ZRMPolyline::Round(int index, double radius)
{
    int a = 0;
    int b = 0;
    ZRPoint3D p0, p1, p2;
    if (!Corner(index, a, b, p0, p1, p2))
        return;
    // An arc too flat to have a circle is rounded as the straight element it is drawn as.
    auto roundArc = [&](int i) { return IsArc(i) && !GetElement(i).IsFlatArc(); };
    if (roundArc(a) && roundArc(b))
        RoundArc(radius, a, b, p0, p1, p2);
    else if (IsLine(a) && IsLine(b))
        RoundLine(radius, index, a, b, p0, p1, p2);
    else if (IsLine(a) && IsArc(b))
        RoundLineArc(radius, a, b, p0, p1, p2);
    else if (IsArc(a) && IsLine(b))
        RoundArcLine(radius, a, b, p0, p1, p2);
}

bool ZRMPolyline::RoundLine(double radius, int index, int a, int, ZRPoint3D P0, ZRPoint3D P1,
                            ZRPoint3D P2)
{
    const ZRPoint2D u1 = PlanUnit(P0.x - P1.x, P0.y - P1.y);
    const ZRPoint2D u2 = PlanUnit(P2.x - P1.x, P2.y - P1.y);
    double theta =
        std::fabs(GMath::Atan2pi(u1.y, u1.x) - GMath::Atan2pi(u2.y, u2.x)) / GMath::Degree;
    if (theta > 180.0)
        theta = 360.0 - theta;
    const double h = theta / 2.0 * GMath::Degree;
    const double hm = std::fmod(h, GMath::Pi);
    const double t = std::fabs(hm - GMath::Pi / 2.0) <= GMath::Angcompare ? 1e300 : std::tan(h);
    const double m = radius / t;

    const double len1 = std::hypot(P0.x - P1.x, P0.y - P1.y);
    const double len2 = std::hypot(P2.x - P1.x, P2.y - P1.y);
    const ZRPoint3D t1(P1.x + m * u1.x, P1.y + m * u1.y,
                       len1 > 0.0 ? P1.z + m / len1 * (P0.z - P1.z) : P1.z);
    const ZRPoint3D t2(P1.x + m * u2.x, P1.y + m * u2.y,
                       len2 > 0.0 ? P1.z + m / len2 * (P2.z - P1.z) : P1.z);
    const ZRPoint2D w = PlanUnit(u1.x + u2.x, u1.y + u2.y);
    const double out = radius / std::sin(h) - radius;
    const ZRPoint2D mid(P1.x + out * w.x, P1.y + out * w.y);

    // The three points are tested for collinearity with the tight tolerance: a fillet at a
    // gentle corner is nearly straight but still an arc.
    ZRArc fillet;
    bool ok = false;
    fillet.Set(Plan(t1), Plan(t2), mid, false, ok, GMath::Tight);

    ZRMPolylineElement& ea = m_vElements[size_t(a)];
    ea.m_eType = POLYLINE_ELEMENTTYPE_ARC;
    ea.m_dBulge = fillet.QueryBulge();
    ea.m_iNSeg = 10;
    ea.m_Knot = t2;
    ZRMPolylineElement leg(this);
    leg.m_Knot = t1;
    m_vElements.insert(m_vElements.begin() + a, std::move(leg));
    InitElements();
    if (m_bClosed && (index == -2 || index == GetNumKnots() - 2))
        m_StartPoint = t2;
    return true;
}

void ZRMPolyline::SetFilletBulge(int fillet, const ZRPoint2D& center)
{
    ZRMPolylineElement& f = m_vElements[size_t(fillet)];
    const ZRPoint2D s = Plan(GetKnot(fillet - 1));
    const ZRPoint2D e = Plan(f.m_Knot);
    const double ccw = SweepBetween(AngleAbout(center, s), AngleAbout(center, e), false);
    // The element before the fillet, and the travel of a counter-clockwise fillet at its start.
    const int before = fillet > 0 ? fillet - 1 : GetNumKnots() - 1;
    const ZRPoint3D tA = m_vElements[size_t(before)].TangentIn(this, before);
    const ZRPoint2D travel(-(s.y - center.y), s.x - center.x);
    const bool counterClockwise = tA.x * travel.x + tA.y * travel.y >= 0.0;
    f.m_dBulge = BulgeOfSweep(counterClockwise ? ccw : Complement(ccw));
    if (std::fabs(ccw) <= GMath::Tight)
        f.m_dBulge = 0.0;
}

namespace
{
// The knots of a fillet from fs (on element a) to fe (on element b) are placed by splitting
// both elements and dropping the corner piece between them; the fillet element's index.
int PlaceFillet(ZRMPolyline& poly, int a, int b, const ZRPoint2D& fs, const ZRPoint2D& fe)
{
    if (a < b)
    {
        poly.SubdivideKnot(Flat(fe), b);
        poly.SubdivideKnot(Flat(fs), a);
        poly.RemoveKnot(b);
        return b;
    }
    poly.SubdivideKnot(Flat(fs), a);
    poly.SubdivideKnot(Flat(fe), 0);
    poly.RemoveKnot(poly.GetNumKnots() - 1);
    poly.SetStartPoint(Flat(fs));
    return 0;
}
} // namespace

bool ZRMPolyline::RoundArc(double radius, int a, int b, ZRPoint3D P0, ZRPoint3D P1, ZRPoint3D P2)
{
    const ZRArc arc1(Plan(P0), Plan(P1), GetBulge(a));
    const ZRArc arc2(Plan(P1), Plan(P2), GetBulge(b));
    ZRArc f;
    if (!f.SetTangent(arc1, arc2, radius))
        return false;
    const int k = PlaceFillet(*this, a, b, f.QueryStartPnt(), f.QueryEndPnt());
    SetFilletBulge(k, f.center);
    return true;
}

bool ZRMPolyline::RoundLineArc(double radius, int a, int b, ZRPoint3D P0, ZRPoint3D P1,
                               ZRPoint3D P2)
{
    const ZRLine2D line(Plan(P0), Plan(P1));
    const ZRArc arc2(Plan(P1), Plan(P2), GetBulge(b));
    ZRArc f;
    if (!f.SetTangent(line, arc2, radius))
        return false;
    const int k = PlaceFillet(*this, a, b, f.QueryStartPnt(), f.QueryEndPnt());
    SetFilletBulge(k, f.center);
    return true;
}

bool ZRMPolyline::RoundArcLine(double radius, int a, int b, ZRPoint3D P0, ZRPoint3D P1,
                               ZRPoint3D P2)
{
    const ZRArc arc1(Plan(P0), Plan(P1), GetBulge(a));
    const ZRLine2D line(Plan(P1), Plan(P2));
    ZRArc f;
    if (!f.SetTangent(line, arc1, radius))
        return false;
    const int segments = GetNSeg(a);
    // The fillet starts on the line: the point on the arc comes first along the path.
    const int k = PlaceFillet(*this, a, b, f.QueryEndPnt(), f.QueryStartPnt());
    ZRMPolylineElement& e = m_vElements[size_t(k)];
    e.m_eType = POLYLINE_ELEMENTTYPE_ARC;
    e.m_iNSeg = segments;
    SetFilletBulge(k, f.center);
    return true;
}

void ZRMPolyline::NextAlt(int index)
{
    if (index < 0 || index >= GetNumKnots())
        return;
    ZRMPolylineElement& e = m_vElements[size_t(index)];
    ZRArc arc(Plan(GetKnot(index - 1)), Plan(e.m_Knot), e.m_dBulge);
    if (m_bAltArc)
        arc.sweep = Complement(arc.sweep);
    e.m_dBulge = -arc.QueryBulge();
    m_bAltArc = !m_bAltArc;
}
