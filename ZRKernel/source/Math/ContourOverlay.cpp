// The overlay of two plane rings: nodes at crossings and contacts, edge pieces classified
// against the other ring, and the kept pieces linked into the loops of a Boolean result.
#include "ContourOverlay.h"

#include "EdgeBoxSweep.h"
#include "ExactPredicates.h"
#include "MathInternal.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <unordered_map>

namespace zr
{
namespace overlaydetail
{
// Node flags: where a node comes from and which rings it lies on.
enum : uint8_t
{
    VertexA = 1,
    VertexB = 2,
    Crossing = 4,
    OnA = 8,
    OnB = 16
};

// A node placed inside an edge at parameter t.
struct Split
{
    uint32_t edge;
    double t;
    uint32_t node;
};

// A piece of a ring's edge between two consecutive nodes.
struct Piece
{
    uint32_t from, to;
    void* cargo;
};

enum Side : uint8_t
{
    OutsidePiece = 0,
    InsidePiece = 1,
    SameRun = 2,
    OppositeRun = 3
};

class Nodes
{
public:
    explicit Nodes(size_t reserve)
    {
        pts.reserve(reserve);
        parent.reserve(reserve);
        flags.reserve(reserve);
        size.reserve(reserve);
    }

    uint32_t Add(const ZRPoint2D& p, uint8_t f)
    {
        pts.push_back(p);
        parent.push_back(static_cast<uint32_t>(parent.size()));
        flags.push_back(f);
        size.push_back(1);
        return static_cast<uint32_t>(pts.size() - 1);
    }

    uint32_t Find(uint32_t x)
    {
        while (parent[x] != x)
        {
            parent[x] = parent[parent[x]];
            x = parent[x];
        }
        return x;
    }

    // The smaller id stays the root, so a class takes the point of its first vertex (the
    // first ring's vertices come first).
    void Unite(uint32_t x, uint32_t y)
    {
        x = Find(x);
        y = Find(y);
        if (x == y)
            return;
        if (y < x)
            std::swap(x, y);
        parent[y] = x;
        flags[x] |= flags[y];
        size[x] += size[y];
    }

    bool Contact(uint32_t root) const
    {
        const uint8_t f = flags[root];
        return (f & (VertexA | OnA)) && (f & (VertexB | OnB));
    }

    bool ProperCrossing(uint32_t root) const
    {
        return flags[root] == (Crossing | OnA | OnB) && size[root] == 1;
    }

    std::vector<ZRPoint2D> pts;
    std::vector<uint32_t> parent;
    // Flags and sizes are those of the whole class at its root.
    std::vector<uint8_t> flags;
    std::vector<uint32_t> size;
};

double DistSqr(const ZRPoint2D& a, const ZRPoint2D& b)
{
    const double dx = a.x - b.x, dy = a.y - b.y;
    return dx * dx + dy * dy;
}

// Point p (node pid) against the segment s0 -> s1 (nodes sid0, sid1, edge `edge` of the other
// ring): within tol of an end it joins that end's node; within tol of the inside it becomes
// a split of the edge. False when p is farther than tol.
bool Touch(Nodes& nodes, uint32_t pid, const ZRPoint2D& p, const ZRPoint2D& s0, const ZRPoint2D& s1,
           uint32_t sid0, uint32_t sid1, uint32_t edge, double tol, uint8_t onFlag,
           std::vector<Split>& splits)
{
    const ZRPoint2D d = s1 - s0;
    const double len2 = d.x * d.x + d.y * d.y;
    double t = len2 > 0.0 ? ((p.x - s0.x) * d.x + (p.y - s0.y) * d.y) / len2 : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    const ZRPoint2D q(s0.x + d.x * t, s0.y + d.y * t);
    const double tol2 = tol * tol;
    if (DistSqr(p, q) > tol2)
        return false;
    if (DistSqr(p, s0) <= tol2)
        nodes.Unite(pid, sid0);
    else if (DistSqr(p, s1) <= tol2)
        nodes.Unite(pid, sid1);
    else
    {
        splits.push_back({edge, t, pid});
        nodes.flags[nodes.Find(pid)] |= onFlag;
    }
    return true;
}

// Splits sorted along their edges; nodes within tol of their neighbour along the ring (edge
// ends included) become one.
void SortAndJoin(Nodes& nodes, std::vector<Split>& splits, uint32_t firstId, size_t count,
                 double tol)
{
    std::sort(splits.begin(), splits.end(),
              [](const Split& l, const Split& r)
              { return l.edge != r.edge ? l.edge < r.edge : l.t < r.t; });
    const double tol2 = tol * tol;
    for (size_t k = 0; k < splits.size(); ++k)
    {
        const Split& s = splits[k];
        const uint32_t start = firstId + s.edge;
        const uint32_t end = firstId + static_cast<uint32_t>((s.edge + 1) % count);
        const uint32_t prev = k > 0 && splits[k - 1].edge == s.edge ? splits[k - 1].node : start;
        if (DistSqr(nodes.pts[prev], nodes.pts[s.node]) <= tol2)
            nodes.Unite(prev, s.node);
        const bool last = k + 1 == splits.size() || splits[k + 1].edge != s.edge;
        if (last && DistSqr(nodes.pts[end], nodes.pts[s.node]) <= tol2)
            nodes.Unite(end, s.node);
    }
}

// Appends the ring's pieces between consecutive distinct node classes to pieces; each piece
// carries the cargo of the edge it lies on. Returns how many were appended.
size_t AppendPieces(Nodes& nodes, const OverlayRing& ring, uint32_t firstId,
                    const std::vector<Split>& splits, std::vector<Piece>& pieces)
{
    const size_t first = pieces.size();
    auto push = [&](uint32_t node, void* c)
    {
        node = nodes.Find(node);
        // A repeated node keeps the cargo of the later edge: the piece leaving it lies there.
        if (pieces.size() > first && pieces.back().from == node)
            pieces.back().cargo = c;
        else
            pieces.push_back({node, node, c});
    };
    size_t k = 0;
    for (uint32_t i = 0; i < ring.pts.size(); ++i)
    {
        push(firstId + i, ring.cargo[i]);
        for (; k < splits.size() && splits[k].edge == i; ++k)
            push(splits[k].node, ring.cargo[i]);
    }
    while (pieces.size() > first + 1 && pieces.back().from == pieces[first].from)
        pieces.pop_back();
    if (pieces.size() < first + 2)
    {
        pieces.resize(first);
        return 0;
    }
    // Each piece ends where the next one starts.
    for (size_t i = first; i + 1 < pieces.size(); ++i)
        pieces[i].to = pieces[i + 1].from;
    pieces.back().to = pieces[first].from;
    return pieces.size() - first;
}

// p strictly inside the ring by its winding number, the side tests exact; a point on the
// boundary counts by the half-open rule of the ray.
bool InsideRing(const ZRPoint2D& p, const std::vector<ZRPoint2D>& ring)
{
    int winding = 0;
    const size_t n = ring.size();
    for (size_t i = 0; i < n; ++i)
    {
        const ZRPoint2D& c = ring[i];
        const ZRPoint2D& d = ring[(i + 1) % n];
        if (c.y <= p.y)
        {
            if (d.y > p.y && Orient2D(c, d, p) > 0)
                ++winding;
        }
        else if (d.y <= p.y && Orient2D(c, d, p) < 0)
            --winding;
    }
    return winding != 0;
}

uint64_t Key(uint32_t from, uint32_t to)
{
    return (static_cast<uint64_t>(from) << 32) | to;
}

// The side of every piece of one ring against the other ring's region. Shared runs are
// found by their node pairs; elsewhere the side flips at proper crossings, stays across
// nodes that touch nothing, and is measured anew (at the piece's middle) after any other
// contact.
void Classify(const Nodes& nodes, const Piece* pieces, size_t count,
              const std::unordered_map<uint64_t, bool>& otherRuns,
              const std::vector<ZRPoint2D>& otherRing, Side* side)
{
    int state = -1;
    for (size_t k = 0; k < count; ++k)
    {
        const Piece& p = pieces[k];
        if (!otherRuns.empty() && nodes.Contact(p.from) && nodes.Contact(p.to))
        {
            auto it = otherRuns.find(Key(std::min(p.from, p.to), std::max(p.from, p.to)));
            if (it != otherRuns.end())
            {
                const bool otherForward = it->second;
                const bool forward = p.from < p.to;
                side[k] = otherForward == forward ? SameRun : OppositeRun;
                state = -1;
                continue;
            }
        }
        if (state >= 0 && nodes.ProperCrossing(p.from))
            state ^= 1;
        else if (state < 0 || nodes.Contact(p.from))
        {
            const ZRPoint2D& a = nodes.pts[p.from];
            const ZRPoint2D& b = nodes.pts[p.to];
            state = InsideRing(ZRPoint2D((a.x + b.x) / 2, (a.y + b.y) / 2), otherRing) ? 1 : 0;
        }
        side[k] = static_cast<Side>(state);
    }
}

// The runs of pieces between contact nodes, by their node pair (smaller first), with
// whether the piece runs from the smaller to the larger node.
std::unordered_map<uint64_t, bool> Runs(const Nodes& nodes, const Piece* pieces, size_t count)
{
    std::unordered_map<uint64_t, bool> runs;
    for (const Piece& p : std::span(pieces, count))
        if (nodes.Contact(p.from) && nodes.Contact(p.to))
            runs.emplace(Key(std::min(p.from, p.to), std::max(p.from, p.to)), p.from < p.to);
    return runs;
}

// The clockwise angle in (0, 2 pi] from r to d; going straight back comes last.
double ClockwiseFrom(const ZRPoint2D& r, const ZRPoint2D& d)
{
    double a = std::atan2(Cross(d, r), r.x * d.x + r.y * d.y);
    if (a <= 0.0)
        a += 2.0 * M_PI;
    return a;
}
} // namespace overlaydetail

OverlayResult OverlayRings(const OverlayRing& a, const OverlayRing& b, int op, double tol)
{
    using namespace overlaydetail;
    OverlayResult result;
    const uint32_t n = static_cast<uint32_t>(a.pts.size());
    const uint32_t m = static_cast<uint32_t>(b.pts.size());
    if (n < 3 || m < 3)
        return result;

    Nodes nodes(n + m + 16);
    for (uint32_t i = 0; i < n; ++i)
        nodes.Add(a.pts[i], VertexA);
    for (uint32_t j = 0; j < m; ++j)
        nodes.Add(b.pts[j], VertexB);

    std::vector<EdgeBox> boxA(n), boxB(m);
    for (uint32_t i = 0; i < n; ++i)
        boxA[i] = BoxOf(a.pts[i], a.pts[(i + 1) % n], tol);
    for (uint32_t j = 0; j < m; ++j)
        boxB[j] = BoxOf(b.pts[j], b.pts[(j + 1) % m], tol);

    std::vector<Split> splitsA, splitsB;
    std::vector<uint32_t> crossingNodes;
    for (const auto& [i, j] : OverlappingPairs(boxA, boxB))
    {
        const uint32_t ia0 = i, ia1 = (i + 1) % n;
        const uint32_t ib0 = n + j, ib1 = n + (j + 1) % m;
        const ZRPoint2D& a0 = a.pts[i];
        const ZRPoint2D& a1 = a.pts[ia1];
        const ZRPoint2D& b0 = b.pts[j];
        const ZRPoint2D& b1 = b.pts[(j + 1) % m];
        bool touched = Touch(nodes, ia0, a0, b0, b1, ib0, ib1, j, tol, OnB, splitsB);
        touched = Touch(nodes, ia1, a1, b0, b1, ib0, ib1, j, tol, OnB, splitsB) || touched;
        touched = Touch(nodes, ib0, b0, a0, a1, ia0, ia1, i, tol, OnA, splitsA) || touched;
        touched = Touch(nodes, ib1, b1, a0, a1, ia0, ia1, i, tol, OnA, splitsA) || touched;
        if (touched)
        {
            result.contact = true;
            continue;
        }
        // No end near the other edge: the edges cross inside both or not at all.
        if (Orient2D(a0, a1, b0) * Orient2D(a0, a1, b1) >= 0 ||
            Orient2D(b0, b1, a0) * Orient2D(b0, b1, a1) >= 0)
            continue;
        const ZRPoint2D r = a1 - a0, s = b1 - b0, w = b0 - a0;
        const double den = Cross(r, s);
        const double tA = std::clamp(Cross(w, s) / den, 0.0, 1.0);
        const double tB = std::clamp(Cross(w, r) / den, 0.0, 1.0);
        const ZRPoint2D x(a0.x + r.x * tA, a0.y + r.y * tA);
        const uint32_t id = nodes.Add(x, Crossing | OnA | OnB);
        splitsA.push_back({i, tA, id});
        splitsB.push_back({j, tB, id});
        result.crossings.push_back({i, j, tA, tB, x});
        crossingNodes.push_back(id);
        result.contact = true;
    }
    if (!result.contact)
        return result;

    SortAndJoin(nodes, splitsA, 0, n, tol);
    SortAndJoin(nodes, splitsB, n, m, tol);
    // Crossings that joined another node are contacts of several edges, not proper crossings.
    {
        size_t kept = 0;
        for (size_t c = 0; c < result.crossings.size(); ++c)
            if (nodes.Find(crossingNodes[c]) == crossingNodes[c] &&
                nodes.ProperCrossing(crossingNodes[c]))
                result.crossings[kept++] = result.crossings[c];
        result.crossings.resize(kept);
    }

    std::vector<Piece> all;
    all.reserve(n + m + 2 * splitsA.size() + 2 * splitsB.size());
    const size_t na = AppendPieces(nodes, a, 0, splitsA, all);
    const size_t nb = AppendPieces(nodes, b, n, splitsB, all);
    std::vector<Side> side(all.size(), OutsidePiece);
    Classify(nodes, all.data(), na, Runs(nodes, all.data() + na, nb), b.pts, side.data());
    Classify(nodes, all.data() + na, nb, Runs(nodes, all.data(), na), a.pts, side.data() + na);

    // The pieces that bound the result: union keeps what lies outside the other region,
    // intersection what lies inside, the difference a's outside and b's (clockwise) inside;
    // a run shared in the same direction is kept once, from a.
    const Side keepA = op == 1 ? InsidePiece : OutsidePiece;
    const Side keepB = op == 0 ? OutsidePiece : InsidePiece;
    std::vector<uint8_t> kept(all.size(), 0);
    for (size_t k = 0; k < na; ++k)
        kept[k] = side[k] == keepA || side[k] == SameRun;
    for (size_t k = na; k < all.size(); ++k)
        kept[k] = side[k] == keepB;

    // Kept pieces leaving each contact node; elsewhere a piece's successor is the next piece
    // of its own ring.
    std::unordered_map<uint32_t, std::vector<uint32_t>> leaving;
    for (uint32_t k = 0; k < all.size(); ++k)
        if (kept[k] && nodes.Contact(all[k].from))
            leaving[all[k].from].push_back(k);
    auto nextInRing = [&](uint32_t k) -> uint32_t
    {
        if (k < na)
            return k + 1 == na ? 0 : k + 1;
        return k + 1 == all.size() ? static_cast<uint32_t>(na) : k + 1;
    };

    std::vector<uint8_t> used(all.size(), 0);
    const uint32_t none = UINT32_MAX;
    for (uint32_t start = 0; start < all.size(); ++start)
    {
        if (!kept[start] || used[start])
            continue;
        OverlayRing loop;
        uint32_t cur = start;
        while (true)
        {
            used[cur] = 1;
            loop.pts.push_back(nodes.pts[all[cur].from]);
            loop.cargo.push_back(all[cur].cargo);
            const uint32_t at = all[cur].to;
            uint32_t next = none;
            if (!nodes.Contact(at))
            {
                next = nextInRing(cur);
                if (!kept[next])
                    next = none;
            }
            else if (auto it = leaving.find(at); it != leaving.end())
            {
                // The face on the left of the incoming piece continues with the first
                // leaving piece clockwise from the way back.
                const ZRPoint2D back = nodes.pts[all[cur].from] - nodes.pts[at];
                double best = 10.0;
                for (uint32_t c : it->second)
                {
                    const double ang = ClockwiseFrom(back, nodes.pts[all[c].to] - nodes.pts[at]);
                    if (ang < best)
                    {
                        best = ang;
                        next = c;
                    }
                }
            }
            if (next == none || next == start || used[next])
                break;
            cur = next;
        }
        if (loop.pts.size() >= 3)
            result.loops.push_back(std::move(loop));
    }
    return result;
}
} // namespace zr
