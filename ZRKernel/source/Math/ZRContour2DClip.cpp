// The plane contour's cut by a line and its Boolean operations.
#include "ZRContour2D.h"

#include "ContourOverlay.h"
#include "ContourInternal.h"
#include "MathInternal.h"
#include "ZRKnot.h"
#include "ZRLine2D.h"
#include "ZRRandom.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <tuple>
#include <utility>
#include <vector>

using zr::K2;

namespace
{
constexpr double Tight = GMath::Tight;

// A crossing of the running operation: crossing knots left from an earlier clipping have
// lost their partners (see DetachCrossings) and count as plain knots.
ZRKnot2DClp* AsCrossing(ZRKnot* k)
{
    ZRKnot2DClp* c = k->AsClipKnot();
    return c && c->partner ? c : nullptr;
}

// Crossing knots stay in the operands after a clipping; their partners may since have been
// destroyed or may belong to a contour that takes no part in the next operation. Unpairing
// them first keeps a later trace from following such a link.
void DetachCrossings(ZRContour* c)
{
    for (ZRKnot* k = c->First(); k; k = k->Next())
        if (ZRKnot2DClp* x = k->AsClipKnot())
        {
            if (x->partner && x->partner->partner == x)
                x->partner->partner = nullptr;
            x->partner = nullptr;
            x->entry = false;
            x->visited = false;
        }
}

// The knots of a contour in list order.
std::vector<ZRKnot2D*> Knots(const ZRContour* c)
{
    std::vector<ZRKnot2D*> out;
    out.reserve(c->Count());
    for (ZRKnot* k = c->First(); k; k = k->Next())
        out.push_back(K2(k));
    return out;
}

int DominantAxis(const ZRPoint2D& d)
{
    return std::fabs(d.y) > std::fabs(d.x) ? 1 : 0;
}

// x lies on the segment a..b judged on its dominant axis: strictly inside (farther than Tight
// from both ends) gives 1, within Tight of an end 0, outside -1.
int SegmentPosition(const ZRPoint2D& a, const ZRPoint2D& b, const ZRPoint2D& x)
{
    const int axis = DominantAxis(b - a);
    const double lo = std::min(a[axis], b[axis]);
    const double hi = std::max(a[axis], b[axis]);
    const double v = x[axis];
    if (std::fabs(v - a[axis]) <= Tight || std::fabs(v - b[axis]) <= Tight)
        return 0;
    return v > lo && v < hi ? 1 : -1;
}

// Crossing of the infinite lines a->b and c->d; false when they are parallel (determinant
// within Tight).
bool LineCrossing(const ZRPoint2D& a, const ZRPoint2D& b, const ZRPoint2D& c, const ZRPoint2D& d,
                  ZRPoint2D& x)
{
    const ZRPoint2D r = b - a;
    const ZRPoint2D s = d - c;
    const double det = zr::Cross(r, s);
    if (std::fabs(det) <= Tight)
        return false;
    const double t = zr::Cross(c - a, s) / det;
    x = a + r * t;
    return true;
}

// Inserts crossing knots into c before the end of their edge, in order along it; each entry
// is (edge, parameter along it, knot), edge i running from knot i to knot i + 1.
void InsertCrossings(ZRContour2D* c, const std::vector<ZRKnot2D*>& knots,
                     std::vector<std::tuple<uint32_t, double, ZRKnot2DClp*>>& list)
{
    std::stable_sort(list.begin(), list.end(),
                     [](const auto& l, const auto& r)
                     {
                         return std::get<0>(l) != std::get<0>(r) ? std::get<0>(l) < std::get<0>(r)
                                                                 : std::get<1>(l) < std::get<1>(r);
                     });
    for (const auto& [edge, t, k] : list)
        k->Relink(c, knots[(edge + 1) % knots.size()]);
}

// The knots' points and cargo as a ring for the overlay.
zr::OverlayRing Ring(const std::vector<ZRKnot2D*>& knots)
{
    zr::OverlayRing r;
    r.pts.reserve(knots.size());
    r.cargo.reserve(knots.size());
    for (ZRKnot2D* k : knots)
    {
        r.pts.push_back(k->Pnt());
        r.cargo.push_back(k->Cargo());
    }
    return r;
}

// Nodes closer than this are one: Tight, grown with the coordinates' magnitude so that
// rounding far from the origin still joins what is meant to touch.
double NodeTolerance(const zr::OverlayRing& a, const zr::OverlayRing& b)
{
    double big = 0.0;
    for (const auto* r : {&a, &b})
        for (const ZRPoint2D& p : r->pts)
            big = std::max({big, std::fabs(p.x), std::fabs(p.y)});
    return std::max(Tight, big * 1e-15);
}
} // namespace

bool ZRContour2D::Clip(const ZRLine2D& line, void* cargo, ZRContour2D* out)
{
    out->DelChildren();
    MaximizeVertex(Tight);
    MaximizeEdge(Tight);
    Order();
    switch (OneSide(line))
    {
    case 1:
        DupChildren(out);
        return true;
    case -1:
        return true;
    default:
        return ClipHelper(line, cargo, out);
    }
}

bool ZRContour2D::ClipHelper(const ZRLine2D& line, void* cargo, ZRContour2D* out)
{
    DetachCrossings(this);
    ZRContour2D cut;
    const ZRPoint2D dir = line.end - line.start;
    auto sideOf = [&](const ZRPoint2D& p)
    { return GMath::Sign(zr::Cross(dir, p - line.start), Tight); };

    // Knots on the line where the contour passes from one side to the other (or turns
    // clockwise with a neighbour on the line) become crossings.
    for (ZRKnot2D* k : Knots(this))
    {
        if (std::fabs(zr::Cross(dir, k->Pnt() - line.start)) > GMath::Medium)
            continue;
        const ZRPoint2D& p = k->PrevKnot2Circ()->Pnt();
        const ZRPoint2D& q = k->NextKnot2Circ()->Pnt();
        const int s = sideOf(p) * sideOf(q);
        if (s == -1 || (s == 0 && zr::Cross(p - k->Pnt(), q - k->Pnt()) > Tight))
        {
            auto* c1 = new ZRKnot2DClp(nullptr, k->Pnt(), k->Cargo());
            c1->Relink(this, k);
            delete k;
            auto* c2 = new ZRKnot2DClp(&cut, c1->Pnt(), cargo);
            c1->partner = c2;
            c2->partner = c1;
        }
    }

    // Edges that the line crosses inside.
    const std::vector<ZRKnot2D*> knots = Knots(this);
    for (size_t i = 0; i < knots.size(); ++i)
    {
        ZRKnot2D* a = knots[i == 0 ? knots.size() - 1 : i - 1];
        ZRKnot2D* b = knots[i];
        ZRPoint2D x;
        if (!LineCrossing(a->Pnt(), b->Pnt(), line.start, line.end, x))
            continue;
        if (SegmentPosition(a->Pnt(), b->Pnt(), x) != 1)
            continue;
        auto* c1 = new ZRKnot2DClp(nullptr, x, a->Cargo());
        c1->Relink(this, b);
        auto* c2 = new ZRKnot2DClp(&cut, x, cargo);
        c1->partner = c2;
        c2->partner = c1;
    }

    // Along the line's direction: by decreasing distance from its end.
    std::vector<ZRKnot2D*> along = Knots(&cut);
    std::stable_sort(along.begin(), along.end(),
                     [&](ZRKnot2D* l, ZRKnot2D* r)
                     { return line.end.DistSqr(l->Pnt()) > line.end.DistSqr(r->Pnt()); });
    for (ZRKnot2D* k : along)
        k->Relink(&cut, nullptr);

    ZRKnot* start = nullptr;
    for (ZRKnot* k = first; k && !start; k = k->Next())
        if (!AsCrossing(k) && zr::Cross(dir, K2(k)->Pnt() - line.start) > Tight)
            start = k;
    if (!start)
        return false;
    bool entry = false;
    for (ZRKnot* k = start->NextKnotCirc(); k != start; k = k->NextKnotCirc())
        if (ZRKnot2DClp* c = AsCrossing(k))
        {
            c->entry = entry;
            entry = !entry;
        }

    ZRKnot2DClp* s = nullptr;
    for (ZRKnot* k = first; k && !s; k = k->Next())
    {
        ZRKnot2DClp* c = AsCrossing(k);
        if (c && c->entry && !c->visited)
            s = c;
    }
    if (!s)
        return false;
    s->visited = true;
    ZRKnot2D* cur = s;
    const size_t limit = 2 * (static_cast<size_t>(Count()) + cut.Count()) + 2;
    for (size_t step = 0; step < limit; ++step)
    {
        ZRKnot2D* h = cur->NextKnot2Circ();
        if (ZRKnot2DClp* c = AsCrossing(h))
        {
            ZRKnot2DClp* p = c->partner;
            if (p)
            {
                p->visited = true;
                h = p;
            }
        }
        out->CreateKnot2Lin(h->Pnt(), h->Cargo());
        if (h == s || h == s->partner || h->Pnt().IsNear(s->Pnt(), Tight))
            break;
        cur = h;
    }
    return true;
}

bool ZRContour2D::Clip(ZRContour2D* other, ZRContour2D* out, BOOLEANOP op, bool* inside,
                       std::vector<std::unique_ptr<ZRContour2D>>* further)
{
    if (inside)
        *inside = false;
    out->DelChildren();
    if (further)
        further->clear();
    // Cleaning may remove every knot of an operand without area; one without knots to begin
    // with is no operand.
    if (!first || !other->First())
        return false;
    MaximizeVertex(Tight);
    MaximizeEdge(Tight);
    other->MaximizeVertex(Tight);
    other->MaximizeEdge(Tight);
    // An operand that cleans to fewer than three knots has no area: the union is the other
    // operand, the intersection is empty and the subtraction leaves the first one as it is.
    const bool thisFlat = Count() < 3;
    const bool otherFlat = other->Count() < 3;
    if (thisFlat || otherFlat)
    {
        if (!thisFlat)
            Order();
        if (!otherFlat)
            other->Order();
        switch (op)
        {
        case BOOLEANOP_UNION:
            if (thisFlat && otherFlat)
                return false;
            (thisFlat ? other : this)->DupChildren(out);
            return true;
        case BOOLEANOP_SUBTRACTION:
            if (!thisFlat)
                DupChildren(out);
            return true;
        default:
            return true;
        }
    }
    Order();
    const double otherArea = other->Area();
    if (op == BOOLEANOP_SUBTRACTION ? otherArea > Tight : otherArea < -Tight)
        other->ReverseOrient();

    bool crossed = false;
    const bool result = ClipHelper(other, out, op, crossed, further);
    if (crossed)
        return result;
    switch (op)
    {
    case BOOLEANOP_UNION:
        if (Contain(other, Tight) == 1)
            DupChildren(out);
        else if (other->Contain(this, Tight) == 1)
            other->DupChildren(out);
        else
            return false;
        return true;
    case BOOLEANOP_INTERSECTION:
        if (Contain(other, Tight) == 1)
            other->DupChildren(out);
        else if (other->Contain(this, Tight) == 1)
            DupChildren(out);
        return true;
    case BOOLEANOP_SUBTRACTION:
        if (inside && Contain(other, Tight) == 1)
            *inside = true;
        return true;
    default:
        return true;
    }
}

bool ZRContour2D::ClipHelper(ZRContour2D* other, ZRContour2D* out, BOOLEANOP op, bool& crossed,
                             std::vector<std::unique_ptr<ZRContour2D>>* further)
{
    crossed = false;
    DetachCrossings(this);
    DetachCrossings(other);
    const std::vector<ZRKnot2D*> ka = Knots(this);
    const std::vector<ZRKnot2D*> kb = Knots(other);
    if (ka.size() < 3 || kb.size() < 3)
        return false;

    // The overlay decides every side exactly and treats touching vertices and shared edge
    // runs as such, so no vertex needs to move.
    const zr::OverlayRing ra = Ring(ka), rb = Ring(kb);
    const int mode = op == BOOLEANOP_UNION ? 0 : op == BOOLEANOP_INTERSECTION ? 1 : 2;
    zr::OverlayResult overlay = zr::OverlayRings(ra, rb, mode, NodeTolerance(ra, rb));
    if (!overlay.contact)
        return true;
    crossed = true;

    // The proper crossings stay in both operands as partner knots: the one in this contour
    // carries the cargo of the other's edge, the one in other the cargo of this edge.
    std::vector<std::tuple<uint32_t, double, ZRKnot2DClp*>> onA, onB;
    for (const zr::OverlayCrossing& x : overlay.crossings)
    {
        auto* k1 = new ZRKnot2DClp(nullptr, x.p, ra.cargo[x.edgeA]);
        auto* k2 = new ZRKnot2DClp(nullptr, x.p, rb.cargo[x.edgeB]);
        k1->partner = k2;
        k2->partner = k1;
        onB.emplace_back(x.edgeB, x.tB, k1);
        onA.emplace_back(x.edgeA, x.tA, k2);
    }
    InsertCrossings(this, ka, onA);
    InsertCrossings(other, kb, onB);

    std::vector<std::unique_ptr<ZRContour2D>> loops;
    for (const zr::OverlayRing& r : overlay.loops)
    {
        auto loop = std::make_unique<ZRContour2D>();
        for (size_t i = 0; i < r.pts.size(); ++i)
            loop->CreateKnot2Lin(r.pts[i], r.cargo[i]);
        const double tol = 1e-5 + Tight;
        loop->MaximizeVertex(tol);
        loop->MaximizeEdge(tol);
        if (loop->Count() >= 3)
            loops.push_back(std::move(loop));
    }
    if (loops.empty())
        return true;
    // The loop of the largest area is the result; the others are further pieces or holes.
    size_t main = 0;
    double mainArea = std::fabs(loops[0]->Area());
    for (size_t i = 1; i < loops.size(); ++i)
        if (const double a = std::fabs(loops[i]->Area()); a > mainArea)
        {
            main = i;
            mainArea = a;
        }
    loops[main]->RelinkChildren(out);
    if (further)
        for (size_t i = 0; i < loops.size(); ++i)
            if (i != main)
                further->push_back(std::move(loops[i]));
    return true;
}
