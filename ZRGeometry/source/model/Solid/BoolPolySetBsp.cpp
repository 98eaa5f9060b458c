// The set operation on polygon sets by binary space partitioning (see BoolPolySet.h).
#include "BoolPolySet.h"

#include "GMath.h"
#include "ZRGeoBody.h"
#include "ZRHalf.h"
#include "ZRLoop.h"
#include "ZRShel.h"
#include "ZRContour2D.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

namespace zr::boolpoly
{
bool PlaneOf(const std::vector<ZRPoint3D>& pts, ZRPoint3D& n, double& w)
{
    const size_t count = pts.size();
    if (count < 3)
        return false;
    // Newell's sums about the first point keep the sums small far from the origin.
    const ZRPoint3D o = pts[0];
    ZRPoint3D sum(0, 0, 0), centre(0, 0, 0);
    for (size_t i = 0; i < count; ++i)
    {
        const ZRPoint3D a = pts[i] - o;
        const ZRPoint3D b = pts[(i + 1) % count] - o;
        sum.x += (a.y - b.y) * (a.z + b.z);
        sum.y += (a.z - b.z) * (a.x + b.x);
        sum.z += (a.x - b.x) * (a.y + b.y);
        centre = centre + a;
    }
    const double len = std::sqrt(sum * sum);
    if (!(len > 0.0))
        return false;
    n = sum * (1.0 / len);
    centre = centre * (1.0 / static_cast<double>(count)) + o;
    w = n * centre;
    return true;
}

PolySet FromShel(ZRShel* shel)
{
    PolySet out;
    for (ZRFace* f = shel->faces.first; f; f = f->next)
        for (ZRLoop* l = f->loops.first; l; l = l->next)
        {
            Poly p;
            for (ZRHalf* h : l->Halves())
            {
                // The side after this point is the successor's edge.
                p.pts.push_back(h->vert->point);
                p.attribs.push_back(h->next && h->next->edge
                                        ? h->next->edge->EdgeAttrib().to_ulong()
                                        : 0ul);
            }
            if (PlaneOf(p.pts, p.n, p.w))
                out.push_back(std::move(p));
        }
    return out;
}

PolySet FromBody(const ZRGeoBody& body)
{
    ZRGeoBody copy(nullptr, &body);
    copy.Tile(true);
    PolySet out;
    for (ZRShel* s = copy.shels.first; s; s = s->next)
    {
        PolySet part = FromShel(s);
        out.insert(out.end(), std::make_move_iterator(part.begin()),
                   std::make_move_iterator(part.end()));
    }
    return out;
}

namespace
{
enum : int
{
    BspCoplanar = 0,
    BspFront = 1,
    BspBack = 2,
    BspSpanning = 3
};

struct BspPlane
{
    ZRPoint3D n;
    double w = 0.0;
};

void FlipPoly(Poly& p)
{
    // Reversed, the side after point i is the old side before it.
    const size_t count = p.pts.size();
    std::vector<unsigned long> attribs(count, 0ul);
    for (size_t i = 0; i < count && p.attribs.size() == count; ++i)
        attribs[count - 1 - i] = p.attribs[(i + count - 1) % count];
    p.attribs.swap(attribs);
    std::reverse(p.pts.begin(), p.pts.end());
    p.n = p.n * -1.0;
    p.w = -p.w;
}

// Sorts p against the plane into the four lists (the same list may be given twice).
void SplitPoly(const BspPlane& plane, const Poly& p, double tol, PolySet& coFront,
               PolySet& coBack, PolySet& front, PolySet& back)
{
    const size_t count = p.pts.size();
    int polyType = 0;
    std::vector<int> types(count);
    std::vector<double> dist(count);
    for (size_t i = 0; i < count; ++i)
    {
        const double t = plane.n * p.pts[i] - plane.w;
        dist[i] = t;
        types[i] = t < -tol ? BspBack : (t > tol ? BspFront : BspCoplanar);
        polyType |= types[i];
    }
    switch (polyType)
    {
    case BspCoplanar:
        (plane.n * p.n > 0 ? coFront : coBack).push_back(p);
        return;
    case BspFront:
        front.push_back(p);
        return;
    case BspBack:
        back.push_back(p);
        return;
    default:
        break;
    }
    Poly f, b;
    for (size_t i = 0; i < count; ++i)
    {
        const size_t j = (i + 1) % count;
        const int ti = types[i], tj = types[j];
        const ZRPoint3D& vi = p.pts[i];
        const ZRPoint3D& vj = p.pts[j];
        const unsigned long side = i < p.attribs.size() ? p.attribs[i] : 0ul;
        const bool spanning = (ti | tj) == BspSpanning;
        // A kept point is followed by a piece of its side, unless the side leaves this half.
        if (ti != BspBack)
        {
            f.pts.push_back(vi);
            f.attribs.push_back(tj != BspBack || spanning ? side : 0ul);
        }
        if (ti != BspFront)
        {
            b.pts.push_back(vi);
            b.attribs.push_back(tj != BspFront || spanning ? side : 0ul);
        }
        if (spanning)
        {
            // Interpolated from the end with the smaller distance, the same in both directions.
            const bool swap = std::abs(dist[j]) < std::abs(dist[i]);
            const ZRPoint3D& s = swap ? vj : vi;
            const ZRPoint3D& e = swap ? vi : vj;
            const double ds = swap ? dist[j] : dist[i];
            const double de = swap ? dist[i] : dist[j];
            const double t = ds / (ds - de);
            const ZRPoint3D v = s + (e - s) * t;
            // The crossing point is followed by the rest of the side where the side enters.
            f.pts.push_back(v);
            f.attribs.push_back(tj == BspFront ? side : 0ul);
            b.pts.push_back(v);
            b.attribs.push_back(tj == BspBack ? side : 0ul);
        }
    }
    f.n = b.n = p.n;
    f.w = b.w = p.w;
    if (f.pts.size() >= 3)
        front.push_back(std::move(f));
    if (b.pts.size() >= 3)
        back.push_back(std::move(b));
}

class BspNode
{
public:
    explicit BspNode(double tol) : m_tol(tol) {}

    void Invert()
    {
        for (Poly& p : m_polys)
            FlipPoly(p);
        m_plane.n = m_plane.n * -1.0;
        m_plane.w = -m_plane.w;
        if (m_front)
            m_front->Invert();
        if (m_back)
            m_back->Invert();
        std::swap(m_front, m_back);
    }

    // The parts of polys outside the solid this tree bounds.
    PolySet ClipPolygons(const PolySet& polys) const
    {
        if (!m_hasPlane)
            return polys;
        PolySet front, back;
        for (const Poly& p : polys)
            SplitPoly(m_plane, p, m_tol, front, back, front, back);
        if (m_front)
            front = m_front->ClipPolygons(front);
        if (m_back)
            back = m_back->ClipPolygons(back);
        else
            back.clear();
        front.insert(front.end(), std::make_move_iterator(back.begin()),
                     std::make_move_iterator(back.end()));
        return front;
    }

    void ClipTo(const BspNode& other)
    {
        m_polys = other.ClipPolygons(m_polys);
        if (m_front)
            m_front->ClipTo(other);
        if (m_back)
            m_back->ClipTo(other);
    }

    void AllPolygons(PolySet& out) const
    {
        out.insert(out.end(), m_polys.begin(), m_polys.end());
        if (m_front)
            m_front->AllPolygons(out);
        if (m_back)
            m_back->AllPolygons(out);
    }

    void Build(const PolySet& polys)
    {
        if (polys.empty())
            return;
        if (!m_hasPlane)
        {
            m_plane.n = polys[0].n;
            m_plane.w = polys[0].w;
            m_hasPlane = true;
        }
        PolySet front, back;
        for (const Poly& p : polys)
            SplitPoly(m_plane, p, m_tol, m_polys, m_polys, front, back);
        if (!front.empty())
        {
            if (!m_front)
                m_front = std::make_unique<BspNode>(m_tol);
            m_front->Build(front);
        }
        if (!back.empty())
        {
            if (!m_back)
                m_back = std::make_unique<BspNode>(m_tol);
            m_back->Build(back);
        }
    }

private:
    double m_tol;
    BspPlane m_plane;
    bool m_hasPlane = false;
    PolySet m_polys;
    std::unique_ptr<BspNode> m_front;
    std::unique_ptr<BspNode> m_back;
};
} // namespace

PolySet Combine(const PolySet& a, const PolySet& b, BOOLEANOP op, double tol, bool aOnly)
{
    BspNode ta(tol), tb(tol);
    ta.Build(a);
    tb.Build(b);
    PolySet out;
    if (aOnly)
    {
        // Pieces of a outside b (subtraction) or inside it (intersection); an addition keeps
        // the pieces outside.
        if (op == BOOLEANOP_INTERSECTION)
        {
            tb.Invert();
            ta.ClipTo(tb);
        }
        else
            ta.ClipTo(tb);
        ta.AllPolygons(out);
        return out;
    }
    switch (op)
    {
    case BOOLEANOP_UNION:
        ta.ClipTo(tb);
        tb.ClipTo(ta);
        tb.Invert();
        tb.ClipTo(ta);
        tb.Invert();
        break;
    case BOOLEANOP_INTERSECTION:
        ta.Invert();
        tb.ClipTo(ta);
        tb.Invert();
        ta.ClipTo(tb);
        tb.ClipTo(ta);
        ta.Invert();
        tb.Invert();
        break;
    default:
        ta.Invert();
        ta.ClipTo(tb);
        tb.ClipTo(ta);
        tb.Invert();
        tb.ClipTo(ta);
        // b's pieces bound the result from inside: they keep b's inverted orientation.
        ta.Invert();
        break;
    }
    ta.AllPolygons(out);
    tb.AllPolygons(out);
    return out;
}
} // namespace zr::boolpoly
