// Half-edge shells from a polygon set (see BoolPolySet.h).
#include "BoolPolySet.h"

#include "ZREdge.h"
#include "ZRFace.h"
#include "ZRGeoBody.h"
#include "ZRHalf.h"
#include "ZRLoop.h"
#include "ZRShel.h"
#include "ZRVert.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <numeric>
#include <unordered_map>
#include <utility>

namespace zr::boolpoly
{
namespace
{
// Points welded within the tolerance through a grid of cells twice its size.
class BuildWelder
{
public:
    explicit BuildWelder(double tol) : m_tol(tol), m_cell(2.0 * tol) {}

    int Id(const ZRPoint3D& p)
    {
        const int64_t cx = Cell(p.x), cy = Cell(p.y), cz = Cell(p.z);
        for (int64_t dx = -1; dx <= 1; ++dx)
            for (int64_t dy = -1; dy <= 1; ++dy)
                for (int64_t dz = -1; dz <= 1; ++dz)
                {
                    auto it = m_grid.find(Key(cx + dx, cy + dy, cz + dz));
                    if (it == m_grid.end())
                        continue;
                    for (int id : it->second)
                        if ((points[static_cast<size_t>(id)] - p).LengthSqr() <= m_tol * m_tol)
                            return id;
                }
        const int id = static_cast<int>(points.size());
        points.push_back(p);
        m_grid[Key(cx, cy, cz)].push_back(id);
        return id;
    }

    std::vector<ZRPoint3D> points;

private:
    int64_t Cell(double v) const { return static_cast<int64_t>(std::floor(v / m_cell)); }
    static uint64_t Key(int64_t x, int64_t y, int64_t z)
    {
        const auto h = [](int64_t v) { return static_cast<uint64_t>(v) * 0x9E3779B97F4A7C15ull; };
        return h(x) ^ (h(y) >> 1) ^ (h(z) << 1) ^ static_cast<uint64_t>(z);
    }

    double m_tol;
    double m_cell;
    std::unordered_map<uint64_t, std::vector<int>> m_grid;
};

// A half-edge of the rebuilt set: polygon index and position, from point a to point b.
struct BuildHalf
{
    int poly;
    int index;
    int a;
    int b;
    int partner = -1;
};

int FindRoot(std::vector<int>& parent, int i)
{
    while (parent[static_cast<size_t>(i)] != i)
    {
        parent[static_cast<size_t>(i)] = parent[static_cast<size_t>(parent[static_cast<size_t>(i)])];
        i = parent[static_cast<size_t>(i)];
    }
    return i;
}

// Inserts into every polygon edge the points that lie strictly inside it.
void SplitTJunctions(std::vector<std::vector<int>>& rings,
                     std::vector<std::vector<unsigned long>>& sides,
                     const std::vector<ZRPoint3D>& pts, double tol)
{
    std::vector<char> used(pts.size(), 0);
    for (const auto& r : rings)
        for (int id : r)
            used[static_cast<size_t>(id)] = 1;
    std::vector<int> byX;
    for (size_t i = 0; i < pts.size(); ++i)
        if (used[i])
            byX.push_back(static_cast<int>(i));
    std::sort(byX.begin(), byX.end(), [&pts](int a, int b)
              { return pts[static_cast<size_t>(a)].x < pts[static_cast<size_t>(b)].x; });
    for (size_t ri = 0; ri < rings.size(); ++ri)
    {
        std::vector<int>& r = rings[ri];
        std::vector<unsigned long>& side = sides[ri];
        std::vector<int> out;
        std::vector<unsigned long> outSide;
        const size_t count = r.size();
        for (size_t i = 0; i < count; ++i)
        {
            const int ia = r[i], ib = r[(i + 1) % count];
            out.push_back(ia);
            outSide.push_back(side[i]);
            const ZRPoint3D& a = pts[static_cast<size_t>(ia)];
            const ZRPoint3D& b = pts[static_cast<size_t>(ib)];
            const ZRPoint3D d = b - a;
            const double len2 = d.LengthSqr();
            if (len2 <= tol * tol)
                continue;
            const double lo = std::min(a.x, b.x) - tol, hi = std::max(a.x, b.x) + tol;
            auto it = std::lower_bound(byX.begin(), byX.end(), lo,
                                       [&pts](int id, double x)
                                       { return pts[static_cast<size_t>(id)].x < x; });
            std::vector<std::pair<double, int>> inner;
            for (; it != byX.end() && pts[static_cast<size_t>(*it)].x <= hi; ++it)
            {
                const int id = *it;
                if (id == ia || id == ib)
                    continue;
                const ZRPoint3D& p = pts[static_cast<size_t>(id)];
                const double t = ((p - a) * d) / len2;
                if (t <= 0.0 || t >= 1.0)
                    continue;
                if ((a + d * t - p).LengthSqr() > tol * tol)
                    continue;
                inner.emplace_back(t, id);
            }
            std::sort(inner.begin(), inner.end());
            for (const auto& q : inner)
            {
                out.push_back(q.second);
                outSide.push_back(side[i]);
            }
        }
        r.swap(out);
        side.swap(outSide);
    }
}

// Removes repeated consecutive points, and spikes a - b - a.
void CleanRing(std::vector<int>& r, std::vector<unsigned long>& side)
{
    bool changed = true;
    while (changed && r.size() >= 3)
    {
        changed = false;
        for (size_t i = 0; i < r.size() && r.size() >= 3; ++i)
        {
            const size_t j = (i + 1) % r.size();
            if (r[i] == r[j])
            {
                // The zero side i goes; point i takes the side that followed point j.
                side[i] = side[j];
                r.erase(r.begin() + static_cast<long>(j));
                side.erase(side.begin() + static_cast<long>(j));
                changed = true;
                break;
            }
            const size_t k = (i + 2) % r.size();
            if (r[i] == r[k])
            {
                // The spike's tip and one of its two equal ends go.
                const size_t lo = std::min(j, k), hi = std::max(j, k);
                side[i] = side[k];
                r.erase(r.begin() + static_cast<long>(hi));
                r.erase(r.begin() + static_cast<long>(lo));
                side.erase(side.begin() + static_cast<long>(hi));
                side.erase(side.begin() + static_cast<long>(lo));
                changed = true;
                break;
            }
        }
    }
    if (r.size() < 3)
    {
        r.clear();
        side.clear();
    }
}

// Pairs the half-edges that run between the same two points: two opposite ones directly;
// more are sorted about the edge and each paired with its neighbour across the solid wedge.
void PairHalves(std::vector<BuildHalf>& halves, const std::vector<ZRPoint3D>& pts,
                const std::vector<ZRPoint3D>& normals)
{
    std::map<std::pair<int, int>, std::vector<int>> byEdge;
    for (size_t i = 0; i < halves.size(); ++i)
    {
        const BuildHalf& h = halves[i];
        byEdge[{std::min(h.a, h.b), std::max(h.a, h.b)}].push_back(static_cast<int>(i));
    }
    for (auto& entry : byEdge)
    {
        std::vector<int>& list = entry.second;
        if (list.size() < 2)
            continue;
        BuildHalf& h0 = halves[static_cast<size_t>(list[0])];
        if (list.size() == 2)
        {
            BuildHalf& h1 = halves[static_cast<size_t>(list[1])];
            if (h0.a == h1.b && h0.b == h1.a)
            {
                h0.partner = list[1];
                h1.partner = list[0];
            }
            continue;
        }
        const int lo = entry.first.first;
        const ZRPoint3D d = (pts[static_cast<size_t>(entry.first.second)] -
                             pts[static_cast<size_t>(lo)]).UnitVec();
        ZRPoint3D e1 = std::abs(d.x) < 0.9 ? ZRPoint3D(1, 0, 0) : ZRPoint3D(0, 1, 0);
        e1 = (e1 - d * (e1 * d)).UnitVec();
        const ZRPoint3D e2 = GMath::Cross(d, e1);
        struct Around
        {
            double angle;
            int half;
            bool wedgeAfter;
        };
        std::vector<Around> around;
        for (int id : list)
        {
            const BuildHalf& h = halves[static_cast<size_t>(id)];
            const ZRPoint3D& n = normals[static_cast<size_t>(h.poly)];
            const ZRPoint3D t = h.a == lo ? d : d * -1.0;
            const ZRPoint3D u = GMath::Cross(n, t);
            const double angle = std::atan2(u * e2, u * e1);
            // The solid lies behind the face: in the wedge after it when the turning
            // direction there points against the normal.
            const bool after = (n * GMath::Cross(d, u)) < 0.0;
            around.push_back({angle, id, after});
        }
        std::sort(around.begin(), around.end(),
                  [](const Around& x, const Around& y) { return x.angle < y.angle; });
        const size_t m = around.size();
        for (size_t i = 0; i < m; ++i)
        {
            if (!around[i].wedgeAfter)
                continue;
            BuildHalf& x = halves[static_cast<size_t>(around[i].half)];
            BuildHalf& y = halves[static_cast<size_t>(around[(i + 1) % m].half)];
            if (x.partner >= 0 || y.partner >= 0 || x.a != y.b || x.b != y.a)
                continue;
            x.partner = around[(i + 1) % m].half;
            y.partner = around[i].half;
        }
        // Whatever the wedges left: opposite halves in list order.
        for (size_t i = 0; i < list.size(); ++i)
            for (size_t j = i + 1; j < list.size(); ++j)
            {
                BuildHalf& x = halves[static_cast<size_t>(list[i])];
                BuildHalf& y = halves[static_cast<size_t>(list[j])];
                if (x.partner < 0 && y.partner < 0 && x.a == y.b && x.b == y.a)
                {
                    x.partner = list[j];
                    y.partner = list[i];
                }
            }
    }
}
} // namespace

int Build(ZRGeoBody& target, const PolySet& polys, double tol)
{
    BuildWelder welder(tol);
    std::vector<std::vector<int>> rings;
    std::vector<std::vector<unsigned long>> sides;
    rings.reserve(polys.size());
    for (const Poly& p : polys)
    {
        std::vector<int> r;
        for (const ZRPoint3D& q : p.pts)
            r.push_back(welder.Id(q));
        std::vector<unsigned long> side = p.attribs;
        side.resize(r.size(), 0ul);
        CleanRing(r, side);
        if (!r.empty())
        {
            rings.push_back(std::move(r));
            sides.push_back(std::move(side));
        }
    }
    const std::vector<ZRPoint3D>& pts = welder.points;
    SplitTJunctions(rings, sides, pts, tol);
    std::vector<ZRPoint3D> normals;
    std::vector<std::vector<int>> kept;
    std::vector<std::vector<unsigned long>> keptSides;
    for (size_t ri = 0; ri < rings.size(); ++ri)
    {
        std::vector<int>& r = rings[ri];
        CleanRing(r, sides[ri]);
        std::vector<ZRPoint3D> ring;
        for (int id : r)
            ring.push_back(pts[static_cast<size_t>(id)]);
        ZRPoint3D n;
        double w = 0.0;
        // Slivers without area (all points on one line) drop out; their neighbours already
        // hold the points along their edges.
        if (r.empty() || !PlaneOf(ring, n, w))
            continue;
        double area2 = 0.0;
        for (size_t i = 1; i + 1 < ring.size(); ++i)
            area2 += GMath::Cross(ring[i] - ring[0], ring[i + 1] - ring[0]) * n;
        if (area2 <= tol * tol)
            continue;
        kept.push_back(std::move(r));
        keptSides.push_back(std::move(sides[ri]));
        normals.push_back(n);
    }
    std::vector<BuildHalf> halves;
    std::vector<size_t> firstHalf;
    for (size_t p = 0; p < kept.size(); ++p)
    {
        firstHalf.push_back(halves.size());
        const auto& r = kept[p];
        for (size_t k = 0; k < r.size(); ++k)
            halves.push_back({static_cast<int>(p), static_cast<int>(k),
                              r[(k + r.size() - 1) % r.size()], r[k]});
    }
    PairHalves(halves, pts, normals);

    std::vector<int> parent(kept.size());
    std::iota(parent.begin(), parent.end(), 0);
    for (const BuildHalf& h : halves)
        if (h.partner >= 0)
        {
            const int x = FindRoot(parent, h.poly);
            const int y = FindRoot(parent, halves[static_cast<size_t>(h.partner)].poly);
            if (x != y)
                parent[static_cast<size_t>(x)] = y;
        }

    std::map<int, ZRShel*> shells;
    std::map<std::pair<int, int>, ZRVert*> verts;
    std::vector<ZRHalf*> made(halves.size(), nullptr);
    for (size_t p = 0; p < kept.size(); ++p)
    {
        const int root = FindRoot(parent, static_cast<int>(p));
        ZRShel*& s = shells[root];
        if (!s)
            s = new ZRShel(&target);
        ZRFace* f = new ZRFace(s);
        ZRLoop* l = new ZRLoop(f);
        ZRHalf* prev = nullptr;
        const auto& r = kept[p];
        for (size_t k = 0; k < r.size(); ++k)
        {
            ZRVert*& v = verts[{root, r[k]}];
            if (!v)
                v = new ZRVert(s, pts[static_cast<size_t>(r[k])]);
            ZRHalf* h = new ZRHalf(l, prev);
            h->vert = v;
            if (!v->half)
                v->half = h;
            made[firstHalf[p] + k] = h;
            prev = h;
        }
    }
    for (size_t i = 0; i < halves.size(); ++i)
    {
        const BuildHalf& h = halves[i];
        if (h.partner >= 0 && static_cast<size_t>(h.partner) < i)
            continue;
        ZRHalf* zh = made[i];
        ZREdge* e = new ZREdge(zh->loop->face->shel);
        e->half1 = zh;
        zh->edge = e;
        // The half runs along the side before its point; a source edge's attributes win over
        // a cut's none.
        auto sideOf = [&kept, &keptSides](const BuildHalf& x)
        {
            const auto& side = keptSides[static_cast<size_t>(x.poly)];
            const size_t count = kept[static_cast<size_t>(x.poly)].size();
            return side[(static_cast<size_t>(x.index) + count - 1) % count];
        };
        unsigned long attribs = sideOf(h);
        if (h.partner >= 0)
        {
            ZRHalf* other = made[static_cast<size_t>(h.partner)];
            e->half2 = other;
            other->edge = e;
            const unsigned long o = sideOf(halves[static_cast<size_t>(h.partner)]);
            // A cut side pairs with a source edge: the source edge's attributes; an edge
            // between two pieces of tiles stays invisible only when both sides say so.
            attribs = attribs == 0ul ? o : (o == 0ul ? attribs : (attribs & o));
        }
        e->SetEdgeAttrib(ZREdge::Attribs(attribs));
    }
    for (auto& entry : shells)
    {
        ZRShel* s = entry.second;
        s->UpdatePlanes();
        s->CalcExtents();
    }
    return static_cast<int>(shells.size());
}
} // namespace zr::boolpoly
