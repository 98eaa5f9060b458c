// Conversions between element kinds of the multi-element polyline: splines into arcs and lines,
// runs of short equal segments into arcs.
#include "ZRMPolyline.h"

#include "GMath.h"
#include "MPolylineInternal.h"
#include "ZRArc.h"
#include "ZRPolyline.h"

#include <cmath>

using namespace zr::mpl;

namespace
{
// Degrees by which a turning angle may pass the bounds of ConvertToArcs.
constexpr double AngleMargin = 1e-9;

bool IsSplineElement(const ZRMPolylineElement& e)
{
    if (e.GetType() == POLYLINE_ELEMENTTYPE_SPLINE)
        return true;
    return e.GetType() != POLYLINE_ELEMENTTYPE_ARC && e.GetNSeg() > 1 && e.GetStiff() != 0.0;
}
} // namespace

void ZRMPolyline::AppendElement(const ZRMPolylineElement& element)
{
    m_vElements.push_back(element);
    m_vElements.back().m_pPolyline = this;
}

bool ZRMPolyline::EliminateSplines(int nseg, bool keepExtra)
{
    return EliminateSplines(nseg, keepExtra, nullptr);
}

bool ZRMPolyline::EliminateSplines(int nseg, bool keepExtra, std::vector<int>* origin)
{
    InitElements();
    const bool flat = Is2D();
    const int n = GetNumKnots();
    bool any = false;
    ZRMPolyline::ElementList out;
    out.reserve(m_vElements.size());
    if (origin)
        origin->clear();
    ZRPolyline pts(1000);
    std::vector<ZRPoint3D> tangents;

    for (int i = 0; i < n; ++i)
    {
        const ZRMPolylineElement& e = m_vElements[size_t(i)];
        if (!IsSplineElement(e))
        {
            out.push_back(e);
            if (origin)
                origin->push_back(i);
            continue;
        }
        any = true;
        const int extra = keepExtra ? e.m_iExtraPar : 0;
        auto add = [&](EPolylineType type, const ZRPoint3D& knot, double bulge, int segments)
        {
            ZRMPolylineElement ne(this);
            ne.m_eType = type;
            ne.m_Knot = knot;
            ne.m_dBulge = bulge;
            ne.m_iNSeg = segments;
            ne.m_iExtraPar = extra;
            out.push_back(std::move(ne));
            if (origin)
                origin->push_back(i);
        };
        auto addArc =
            [&](const ZRPoint3D& from, const ZRPoint3D& to, const ZRPoint2D& t, int segments)
        {
            ZRArc arc;
            if (arc.SetTangent(Plan(from), Plan(to), t))
                add(POLYLINE_ELEMENTTYPE_ARC, to, arc.QueryBulge(), nseg == -1 ? segments : nseg);
            else
                add(POLYLINE_ELEMENTTYPE_LINE, to, 0.0, 1);
        };

        pts.Empty();
        if (!flat)
        {
            // Without a plane there are no arcs: a finer chain of lines follows the spline.
            ZRMPolylineElement fine(e);
            fine.m_iNSeg = e.m_iNSeg * 5;
            fine.AppendSpline(this, i, pts, nullptr);
            for (unsigned short k = 1; k < pts.QueryNoPnts(); ++k)
                add(POLYLINE_ELEMENTTYPE_LINE, pts[k], 0.0, 1);
            continue;
        }

        tangents.clear();
        e.AppendSpline(this, i, pts, &tangents);
        for (unsigned short k = 1; k < pts.QueryNoPnts() && k < tangents.size(); ++k)
        {
            const ZRPoint3D& g = pts[k - 1];
            const ZRPoint3D& s = pts[k];
            const ZRPoint2D tg = PlanUnit(tangents[k - 1]);
            const ZRPoint2D ts = PlanUnit(tangents[k]);
            // The two tangent lines meet at X; an arc pair fits when X lies between G and S.
            const double det = tg.x * ts.y - tg.y * ts.x;
            if (std::fabs(det) <= GMath::Tight)
            {
                add(POLYLINE_ELEMENTTYPE_LINE, s, 0.0, 1);
                continue;
            }
            const double u = ((s.x - g.x) * ts.y - (s.y - g.y) * ts.x) / det;
            const ZRPoint2D x(g.x + u * tg.x, g.y + u * tg.y);
            const bool useX = std::fabs(s.x - g.x) >= std::fabs(s.y - g.y);
            const double xg = useX ? g.x : g.y;
            const double xs = useX ? s.x : s.y;
            const double xx = useX ? x.x : x.y;
            if (xx < std::min(xg, xs) - GMath::Tight || xx > std::max(xg, xs) + GMath::Tight)
            {
                add(POLYLINE_ELEMENTTYPE_LINE, s, 0.0, 1);
                continue;
            }
            const double d1 = x.Dist(Plan(g));
            const double d2 = x.Dist(Plan(s));
            // Points between carry the height of the (flat) contour.
            if (std::fabs(d1 - d2) < GMath::Tight)
                addArc(g, s, tg, 4);
            else if (d1 < d2)
            {
                const ZRPoint3D y(x.x + d1 * ts.x, x.y + d1 * ts.y, s.z);
                addArc(g, y, tg, 3);
                add(POLYLINE_ELEMENTTYPE_LINE, s, 0.0, 1);
            }
            else
            {
                const ZRPoint3D y(x.x - d2 * tg.x, x.y - d2 * tg.y, s.z);
                add(POLYLINE_ELEMENTTYPE_LINE, y, 0.0, 1);
                addArc(y, s, tg, 3);
            }
        }
    }

    m_vElements = std::move(out);
    InitElements();
    m_bAltArc = true;
    return any;
}

int ZRMPolyline::ConvertToArcs(double minAngle, double maxAngle, double angleTol, double lengthTol,
                               int minCount, double maxLength)
{
    const int n = GetNumKnots();
    if (n < minCount || n < 2)
        return 0;
    for (const ZRMPolylineElement& e : m_vElements)
        if (std::fabs(e.m_Knot.z - m_vElements[0].m_Knot.z) > GMath::Loose)
            return 0;
    InitElements();
    const bool closed = m_bClosed;
    m_bClosed = false;

    auto wrap = [n](int j) { return ((j % n) + n) % n; };
    auto knot = [&](int j) -> const ZRPoint3D& { return m_vElements[size_t(wrap(j))].m_Knot; };
    // Segment j runs from knot j to knot j + 1.
    auto segLength = [&](int j) { return m_vElements[size_t(wrap(j))].CalcLength(knot(j + 1)); };
    auto direction = [&](int j)
    {
        const ZRPoint3D& a = knot(j);
        const ZRPoint3D& b = knot(j + 1);
        return GMath::Atan2pi(b.y - a.y, b.x - a.x) / GMath::Degree;
    };
    auto turning = [&](int q)
    {
        double t = std::fabs(direction(q - 1) - direction(q));
        return t > 180.0 ? 360.0 - t : t;
    };

    // A run of equal segments may wrap round the end: start where it begins.
    bool circle = false;
    int s = 0;
    const double l0 = m_vElements[0].CalcLength(m_StartPoint);
    const double l1 = m_vElements[1].CalcLength(m_vElements[0].m_Knot);
    const double lw = m_vElements[0].CalcLength(m_vElements[size_t(n - 1)].m_Knot);
    if (std::fabs(l0 - l1) < lengthTol && std::fabs(lw - l1) < lengthTol)
    {
        int i = 0;
        for (;;)
        {
            if (i == n - 1)
            {
                circle = true;
                break;
            }
            const double l = m_vElements[size_t(n - 1 - i)].CalcLength(GetKnot(n - 2 - i));
            ++i;
            if (!(std::fabs(l - l1) < lengthTol))
                break;
        }
        s = i >= 1 && i < n - 1 ? n - i : 0;
    }

    ZRMPolyline::ElementList out;
    auto add = [&](EPolylineType type, const ZRPoint3D& k, double bulge, int segments)
    {
        ZRMPolylineElement e(this);
        e.m_eType = type;
        e.m_Knot = k;
        e.m_dBulge = bulge;
        e.m_iNSeg = segments;
        out.push_back(std::move(e));
    };
    add(POLYLINE_ELEMENTTYPE_LINE, knot(s), 0.0, 1);

    int arcs = 0;
    int c = 0;
    int lastRun = 0;
    std::vector<int> run;
    while (c < n - 1)
    {
        const double lref = segLength(s);
        const double tref = std::fabs(direction(s) - direction(s + 1));
        int q = s + 1;
        while (c < n - 1)
        {
            ++c;
            const bool shortEnough = knot(q).Dist(knot(q - 1)) <= maxLength;
            const bool sameLength = std::fabs(segLength(q) - lref) < lengthTol;
            const double tq = turning(q);
            // The bounds hold with a margin for the rounding of the directions, so that a
            // polygon turning by exactly the largest angle still counts.
            const bool inRange = minAngle - AngleMargin <= tq && tq <= maxAngle + AngleMargin;
            const bool sameTurn = std::fabs(tq - tref) < angleTol;
            if (!inRange || !sameTurn)
                circle = false;
            if (!(shortEnough && sameLength && inRange && sameTurn))
                break;
            run.push_back(q);
            ++q;
        }
        if (int(run.size()) < minCount)
        {
            for (int r : run)
                add(POLYLINE_ELEMENTTYPE_LINE, knot(r), 0.0, 1);
            add(POLYLINE_ELEMENTTYPE_LINE, knot(q), 0.0, 1);
        }
        else
        {
            ZRArc arc;
            bool ok = false;
            arc.Set(Plan(knot(run.front() - 1)), Plan(knot(q)), Plan(knot(run[run.size() / 2])),
                    false, ok, GMath::Tight);
            // Three collinear points (a run round the whole ring) give an empty arc.
            add(POLYLINE_ELEMENTTYPE_ARC, knot(q), ok ? arc.QueryBulge() : 0.0,
                int(run.size()) + 1);
            ++arcs;
        }
        lastRun = int(run.size());
        s = wrap(q);
        run.clear();
    }

    if (out.size() != 2)
    {
        m_vElements = std::move(out);
        m_StartPoint = m_vElements.back().m_Knot;
    }
    else if (circle)
    {
        const ZRPoint3D last = m_vElements[size_t(n - 1)].m_Knot;
        const ZRPoint3D middle = m_vElements[size_t(n / 2 - 1)].m_Knot;
        m_vElements.clear();
        out.clear();
        add(POLYLINE_ELEMENTTYPE_ARC, last, 1.0, lastRun + 1);
        add(POLYLINE_ELEMENTTYPE_ARC, middle, 1.0, lastRun + 1);
        m_vElements = std::move(out);
        m_StartPoint = middle;
    }
    else
    {
        std::swap(out[0], out[1]);
        m_vElements = std::move(out);
        m_StartPoint = m_vElements.back().m_Knot;
    }
    InitElements();
    m_bClosed = closed;
    return arcs;
}
