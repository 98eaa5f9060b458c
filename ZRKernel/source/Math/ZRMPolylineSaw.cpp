// Cutting a multi-element polyline into pieces: by a saw line, by a plane and by the plan trace
// of a plane.
#include "ZRMPolyline.h"

#include "GMath.h"
#include "MPolylineInternal.h"
#include "ZRArc.h"
#include "ZRLine2D.h"
#include "ZRPlane.h"
#include "ZRPolyline.h"

#include <algorithm>
#include <cmath>

using namespace zr::mpl;

namespace
{
// Squared distance within which a saw crossing is taken for an existing knot.
constexpr double SawKnotSqr = 2.5e-7;
// Squared distance within which two plane crossings are the same.
constexpr double SameCrossingSqr = 1e-22;

// Splits the polyline's element list into open pieces after every knot that matches; the part
// after the last match is returned in rest.
template <class Match>
void CutIntoPieces(const ZRMPolyline& source, Match match, std::vector<ZRMPolyline>& pieces,
                   ZRMPolyline& rest)
{
    rest = ZRMPolyline();
    rest.SetStartPoint(source.GetStartPoint());
    for (int i = 0; i < source.GetNumKnots(); ++i)
    {
        ZRMPolylineElement copy(source.GetElement(i));
        rest.AddKnot(copy, -1);
        if (match(source.GetKnot(i)))
        {
            pieces.push_back(rest);
            rest = ZRMPolyline();
            rest.SetStartPoint(source.GetKnot(i));
        }
    }
}

// The elements of tail appended to head.
void AppendPiece(ZRMPolyline& head, const ZRMPolyline& tail)
{
    for (int i = 0; i < tail.GetNumKnots(); ++i)
    {
        ZRMPolylineElement copy(tail.GetElement(i));
        head.AddKnot(copy, -1);
    }
}

// A closed contour: the piece after the last cut continues into the first piece.
void JoinAcrossStart(std::vector<ZRMPolyline>& pieces, size_t first, ZRMPolyline& rest)
{
    if (pieces.size() > first)
    {
        AppendPiece(rest, pieces[first]);
        pieces[first] = rest;
    }
    else if (rest.GetNumKnots() > 0)
        pieces.push_back(rest);
}
} // namespace

bool ZRMPolyline::Saw(const ZRMPolyline& saw, std::vector<ZRMPolyline>& pieces, double,
                      const ZRPoint3D&, bool, BOOLEANOP, int&)
{
    InitElements();
    EliminateSplines(-1, false);

    ZRPolyline q(1000);
    saw.GetPolyline(q, false);
    std::vector<ZRPoint2D> cuts;
    // A crossing found again at the end of one element and the start of the next is one cut.
    auto record = [&](const ZRPoint2D& p)
    {
        for (const ZRPoint2D& c : cuts)
            if (c.DistSqr(p) <= SamePointSqr)
                return;
        cuts.push_back(p);
    };
    // Compared in the plan only: the saw line has no height, the polyline may have any.
    auto nearKnot = [&](const ZRPoint2D& p)
    {
        const ZRPoint3D x = Flat(p);
        if (PlanDistSqr(m_StartPoint, x) <= SawKnotSqr)
            return true;
        for (const ZRMPolylineElement& e : m_vElements)
            if (PlanDistSqr(e.m_Knot, x) <= SawKnotSqr)
                return true;
        return false;
    };
    // The crossing as a knot of element i: its height taken along the element's chord, so that
    // a polyline above 0 stays at its height.
    auto atHeight = [&](int i, const ZRPoint2D& p)
    {
        const ZRPoint3D a = GetKnot(i - 1);
        const ZRPoint3D b = m_vElements[size_t(i)].m_Knot;
        const double len = PlanDistSqr(a, b);
        double t = 0.0;
        if (len > 0.0)
            t = std::clamp(((p.x - a.x) * (b.x - a.x) + (p.y - a.y) * (b.y - a.y)) / len, 0.0, 1.0);
        return ZRPoint3D(p.x, p.y, a.z + (b.z - a.z) * t);
    };
    // Whether p lies on the arc of element i (lines take every point).
    auto onElement = [&](int i, const ZRPoint2D& p)
    {
        const ZRMPolylineElement& e = m_vElements[size_t(i)];
        if (e.m_eType != POLYLINE_ELEMENTTYPE_ARC || std::fabs(e.m_dBulge) < GMath::Loose)
            return true;
        const ZRArc arc(Plan(GetKnot(i - 1)), Plan(e.m_Knot), e.m_dBulge);
        return arc.Contain(p, GMath::Tight);
    };

    for (int i = 0; i < GetNumKnots(); ++i)
    {
        for (unsigned short j = 1; j < q.QueryNoPnts(); ++j)
        {
            const ZRLine2D seg(Plan(q[j - 1]), Plan(q[j]));
            ZRPoint2D p1, p2;
            const short k = m_vElements[size_t(i)].Intersect(seg, p1, p2, true, true);
            if (k == 1)
            {
                record(p1);
                if (!nearKnot(p1))
                    SubdivideKnot(atHeight(i, p1), i);
            }
            else if (k == 2)
            {
                record(p1);
                record(p2);
                bool split = false;
                if (!nearKnot(p1))
                {
                    SubdivideKnot(atHeight(i, p1), i);
                    split = true;
                }
                if (!nearKnot(p2))
                {
                    const int at = split && !onElement(i, p2) ? i + 1 : i;
                    SubdivideKnot(atHeight(at, p2), at);
                }
            }
        }
    }
    if (cuts.empty())
        return false;

    const size_t first = pieces.size();
    ZRMPolyline rest;
    auto match = [&](const ZRPoint3D& knot)
    {
        for (const ZRPoint2D& c : cuts)
            if (PlanDistSqr(knot, Flat(c)) <= SamePointSqr)
                return true;
        return false;
    };
    CutIntoPieces(*this, match, pieces, rest);
    if (!m_bClosed)
    {
        if (rest.GetNumKnots() > 0)
            pieces.push_back(rest);
        return true;
    }
    if (cuts.size() >= 2)
    {
        JoinAcrossStart(pieces, first, rest);
        return true;
    }

    // Crossed once: the whole contour, started at the cut.
    const int n = GetNumKnots();
    int at = -1;
    for (int i = 0; i < n && at < 0; ++i)
        if (PlanDistSqr(m_vElements[size_t(i)].m_Knot, Flat(cuts[0])) <= SamePointSqr)
            at = i;
    if (at <= 0)
        return false;
    ZRMPolyline whole;
    whole.SetStartPoint(m_vElements[size_t(at)].m_Knot);
    for (int i = at + 1; i < n; ++i)
        whole.AddKnot(m_vElements[size_t(i)], -1);
    for (int i = 0; i <= at; ++i)
        whole.AddKnot(m_vElements[size_t(i)], -1);
    // AddKnot pointed the elements at the copy; they belong to this polyline.
    InitElements();
    if (pieces.size() > first)
        pieces[first] = whole;
    else
        pieces.push_back(whole);
    return true;
}

bool ZRMPolyline::Split3D(const ZRPlane& plane, std::vector<ZRMPolyline>& positive,
                          std::vector<ZRMPolyline>& negative)
{
    InitElements();
    EliminateSplines(-1, false);

    std::vector<ZRPoint3D> points;
    std::vector<int> elements;
    auto record = [&](const ZRPoint3D& p, int i)
    {
        for (const ZRPoint3D& c : points)
            if (c.DistSqr(p) <= SameCrossingSqr)
                return;
        points.push_back(p);
        elements.push_back(i);
    };
    for (int i = 0; i < GetNumKnots(); ++i)
    {
        ZRPoint3D p1, p2;
        const short k = m_vElements[size_t(i)].Intersect3D(plane, p1, p2, false, true, -1);
        if (k >= 1)
            record(p1, i);
        if (k >= 2)
            record(p2, i);
    }
    auto sortPiece = [&](ZRMPolyline& piece)
    { (piece.Contain(plane) == -1 ? negative : positive).push_back(piece); };
    if (points.empty())
    {
        ZRMPolyline whole(*this);
        sortPiece(whole);
        return true;
    }
    int inserted = 0;
    for (size_t k = 0; k < points.size(); ++k)
    {
        const int e = elements[k] + inserted;
        const ZRPoint3D& p = points[k];
        // A crossing at the element's start was recorded (and skipped) for the element before
        // it, except at the start point.
        if (GetKnot(e).DistSqr(p) <= SamePointSqr || GetKnot(e - 1).DistSqr(p) <= SamePointSqr)
            continue;
        SubdivideKnot(p, e);
        ++inserted;
    }

    const ZRPoint3D& normal = plane.Normal();
    const double nn = normal * normal;
    auto match = [&](const ZRPoint3D& knot)
    {
        if (nn <= GMath::Tight)
            return false;
        const double v = normal * knot + plane.Depth();
        return v * v / nn <= SamePointSqr;
    };
    std::vector<ZRMPolyline> pieces;
    ZRMPolyline rest;
    CutIntoPieces(*this, match, pieces, rest);
    if (m_bClosed)
        JoinAcrossStart(pieces, 0, rest);
    else if (rest.GetNumKnots() > 0)
        pieces.push_back(rest);
    for (ZRMPolyline& piece : pieces)
        sortPiece(piece);
    return true;
}

bool ZRMPolyline::Split(const ZRPlane& plane, std::vector<ZRMPolyline>& positive,
                        std::vector<ZRMPolyline>& negative)
{
    InitElements();
    EliminateSplines(-1, false);

    // The trace of the plane in z = 0, directed so that its left is the positive side.
    const ZRPoint3D& normal = plane.Normal();
    const ZRPoint2D dir(normal.y, -normal.x);
    const double dd = dir.x * dir.x + dir.y * dir.y;
    ZRLine2D line;
    if (dd > GMath::Tight)
    {
        const ZRPoint2D p(-plane.Depth() * normal.x / dd, -plane.Depth() * normal.y / dd);
        line.Set(p, p + dir);
    }

    std::vector<ZRPoint2D> points;
    std::vector<int> elements;
    for (int i = 0; i < GetNumKnots(); ++i)
    {
        ZRPoint2D p1, p2;
        const short k = m_vElements[size_t(i)].Intersect(line, p1, p2, false, true);
        for (short m = 0; m < k; ++m)
        {
            const ZRPoint2D& p = m == 0 ? p1 : p2;
            // A crossing at a shared knot is reported by both elements; it is one cut.
            bool known = false;
            for (const ZRPoint2D& c : points)
                known = known || c.DistSqr(p) <= SamePointSqr;
            if (known)
                continue;
            points.push_back(p);
            elements.push_back(i);
        }
    }

    auto sortPiece = [&](ZRMPolyline& piece)
    {
        const bool neg =
            line.Length() < GMath::Tight ? piece.Contain(plane) == -1 : piece.ClockSign(line) == -1;
        (neg ? negative : positive).push_back(piece);
    };
    if (points.empty())
    {
        ZRMPolyline whole(*this);
        sortPiece(whole);
        return true;
    }
    int inserted = 0;
    for (size_t k = 0; k < points.size(); ++k)
    {
        const int e = elements[k] + inserted;
        const ZRPoint3D p = Flat(points[k]);
        // A crossing at an existing knot cuts there without an element of no length.
        if (PlanDistSqr(GetKnot(e), p) <= SamePointSqr ||
            PlanDistSqr(GetKnot(e - 1), p) <= SamePointSqr)
            continue;
        SubdivideKnot(p, e);
        ++inserted;
    }

    auto match = [&](const ZRPoint3D& knot)
    {
        ZRPoint2D foot;
        line.ProjectPoint(Plan(knot), foot);
        return foot.DistSqr(Plan(knot)) <= SamePointSqr;
    };
    std::vector<ZRMPolyline> pieces;
    ZRMPolyline rest;
    CutIntoPieces(*this, match, pieces, rest);
    if (m_bClosed)
        JoinAcrossStart(pieces, 0, rest);
    else if (rest.GetNumKnots() > 0)
        pieces.push_back(rest);
    for (ZRMPolyline& piece : pieces)
        sortPiece(piece);
    return true;
}
