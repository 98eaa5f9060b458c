// The plane contour's cut by a line and its Boolean operations.
#include "ZRContour2D.h"

#include "MathInternal.h"
#include "EdgeBoxSweep.h"
#include "ZRKnot.h"
#include "ZRLine2D.h"
#include "ZRRandom.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

namespace
{
constexpr double Tight = GMath::Tight;

ZRKnot2D* K2(ZRKnot* k)
{
    return static_cast<ZRKnot2D*>(k);
}

// A crossing of the running operation: crossing knots left from an earlier clipping have
// lost their partners (see DetachCrossings) and count as plain knots.
ZRKnot2DClp* AsCrossing(ZRKnot* k)
{
    ZRKnot2DClp* c = dynamic_cast<ZRKnot2DClp*>(k);
    return c && c->partner ? c : nullptr;
}

// Crossing knots stay in the operands after a clipping; their partners may since have been
// destroyed or may belong to a contour that takes no part in the next operation. Unpairing
// them first keeps a later trace from following such a link.
void DetachCrossings(ZRContour* c)
{
    for (ZRKnot* k = c->First(); k; k = k->Next())
        if (ZRKnot2DClp* x = dynamic_cast<ZRKnot2DClp*>(k))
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

// The sequence of the process's 15-bit generator, but private to one operation: the result of
// a perturbed operation depends only on its operands.
class LocalRand
{
public:
    int Next() { return zr::RandStep(m_state); }

private:
    uint32_t m_state = 1;
};

// Edge i of a contour runs from knot i - 1 (the last knot for i = 0) to knot i.
std::vector<zr::EdgeBox> EdgeBoxes(const std::vector<ZRKnot2D*>& k, double margin)
{
    std::vector<zr::EdgeBox> boxes(k.size());
    for (size_t i = 0; i < k.size(); ++i)
        boxes[i] = zr::BoxOf(k[i == 0 ? k.size() - 1 : i - 1]->Pnt(), k[i]->Pnt(), margin);
    return boxes;
}

// Moves knots and records them: the x by (0.5 - r2 / 32767) 1e-5, the y by
// (0.5 - r1 / 32767) 1e-5, r1 drawn first.
void Perturb(ZRKnot2D* k, LocalRand& rng)
{
    const int r1 = rng.Next();
    const int r2 = rng.Next();
    k->wPnt().x += (0.5 - r2 / 32767.0) * 1e-5;
    k->wPnt().y += (0.5 - r1 / 32767.0) * 1e-5;
}

// Inserts the crossing knots of each edge before the edge's end, nearest to its start first.
void InsertCrossings(ZRContour2D* c, const std::vector<ZRKnot2D*>& knots,
                     std::vector<std::vector<ZRKnot2DClp*>>& perEdge)
{
    for (size_t i = 0; i < knots.size(); ++i)
    {
        auto& list = perEdge[i];
        if (list.empty())
            continue;
        const ZRPoint2D a = knots[i == 0 ? knots.size() - 1 : i - 1]->Pnt();
        std::stable_sort(list.begin(), list.end(),
                         [&](ZRKnot2DClp* l, ZRKnot2DClp* r)
                         { return a.DistSqr(l->Pnt()) < a.DistSqr(r->Pnt()); });
        for (ZRKnot2DClp* k : list)
            k->Relink(c, knots[i]);
    }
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

void ZRContour2D::RemoveDegenerateCrossings(ZRContour2D* other)
{
    LocalRand rng;
    // Knots move by at most 5e-6 in each coordinate per pass; boxes grown by that much cover
    // every edge pair that can become degenerate in the pass.
    const double margin = 1e-5 + Tight;
    for (int pass = 0; pass < 1000; ++pass)
    {
        const std::vector<ZRKnot2D*> ka = Knots(this);
        const std::vector<ZRKnot2D*> kb = Knots(other);
        const auto pairs = zr::OverlappingPairs(EdgeBoxes(ka, margin), EdgeBoxes(kb, margin));
        bool moved = false;
        for (const auto& [i, j] : pairs)
        {
            const ZRPoint2D& a = ka[i == 0 ? ka.size() - 1 : i - 1]->Pnt();
            const ZRPoint2D& b = ka[i]->Pnt();
            const ZRPoint2D& c = kb[j == 0 ? kb.size() - 1 : j - 1]->Pnt();
            ZRKnot2D* d = kb[j];
            ZRPoint2D x;
            bool degenerate = false;
            if (LineCrossing(a, b, c, d->Pnt(), x))
            {
                // The lines cross on both edges, at the end of one of them.
                const int pa = SegmentPosition(a, b, x);
                const int pc = SegmentPosition(c, d->Pnt(), x);
                degenerate = pa >= 0 && pc >= 0 && (pa == 0 || pc == 0);
            }
            else if (ZRLine2D::Coincident(ZRLine2D(a, b), ZRLine2D(c, d->Pnt()), Tight))
                degenerate = SegmentPosition(a, b, c) >= 0;
            if (degenerate)
            {
                Perturb(d, rng);
                moved = true;
            }
        }
        if (!moved)
            return;
    }
}

bool ZRContour2D::Clip(ZRContour2D* other, ZRContour2D* out, BOOLEANOP op, bool* inside,
                       std::vector<std::unique_ptr<ZRContour2D>>* further)
{
    if (inside)
        *inside = false;
    out->DelChildren();
    if (further)
        further->clear();
    MaximizeVertex(Tight);
    MaximizeEdge(Tight);
    other->MaximizeVertex(Tight);
    other->MaximizeEdge(Tight);
    if (!first || Count() < 3 || other->Count() < 3)
        return false;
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
    RemoveDegenerateCrossings(other);

    // Crossings strictly inside an edge of each contour, each a pair of partner knots: one
    // for this contour carrying the cargo of the other edge's start, one for other carrying
    // the cargo of this edge's start.
    const std::vector<ZRKnot2D*> ka = Knots(this);
    const std::vector<ZRKnot2D*> kb = Knots(other);
    std::vector<std::vector<ZRKnot2DClp*>> onA(ka.size()), onB(kb.size());
    for (const auto& [i, j] : zr::OverlappingPairs(EdgeBoxes(ka, Tight), EdgeBoxes(kb, Tight)))
    {
        ZRKnot2D* a = ka[i == 0 ? ka.size() - 1 : i - 1];
        ZRKnot2D* b = ka[i];
        ZRKnot2D* c = kb[j == 0 ? kb.size() - 1 : j - 1];
        ZRKnot2D* d = kb[j];
        ZRPoint2D x;
        if (!LineCrossing(a->Pnt(), b->Pnt(), c->Pnt(), d->Pnt(), x))
            continue;
        if (SegmentPosition(a->Pnt(), b->Pnt(), x) != 1 ||
            SegmentPosition(c->Pnt(), d->Pnt(), x) != 1)
            continue;
        auto* k1 = new ZRKnot2DClp(nullptr, x, a->Cargo());
        auto* k2 = new ZRKnot2DClp(nullptr, x, c->Cargo());
        k1->partner = k2;
        k2->partner = k1;
        onB[j].push_back(k1);
        onA[i].push_back(k2);
        crossed = true;
    }
    InsertCrossings(this, ka, onA);
    InsertCrossings(other, kb, onB);
    if (!crossed)
        return true;

    // Entry flags: set where this contour leaves other.
    ZRKnot* v = nullptr;
    for (ZRKnot* k = first; k && !v; k = k->Next())
        if (!AsCrossing(k))
            v = k;
    if (!v)
        return false;
    bool f = other->Contain(K2(v)->Pnt(), Tight) == 1;
    for (ZRKnot* k = v->NextKnotCirc(); k != v; k = k->NextKnotCirc())
        if (ZRKnot2DClp* c = AsCrossing(k))
        {
            c->entry = f;
            f = !f;
        }

    // Each start gives one closed loop of the result.
    std::vector<std::unique_ptr<ZRContour2D>> loops;
    const size_t limit = 2 * (static_cast<size_t>(Count()) + other->Count()) + 2;
    for (ZRKnot* k = first; k; k = k->Next())
    {
        ZRKnot2DClp* s = AsCrossing(k);
        if (!s || !s->entry || s->visited)
            continue;
        s->visited = true;
        if (op == BOOLEANOP_INTERSECTION)
        {
            s = s->partner;
            s->visited = true;
        }
        auto loop = std::make_unique<ZRContour2D>();
        ZRKnot2D* cur = s;
        for (size_t step = 0; step < limit; ++step)
        {
            ZRKnot2D* h = cur->NextKnot2Circ();
            loop->CreateKnot2Lin(h->Pnt(), h->Cargo());
            ZRKnot2DClp* c = AsCrossing(h);
            if (!c)
            {
                cur = h;
                continue;
            }
            c->visited = true;
            c->partner->visited = true;
            if (c == s || c->partner == s)
                break;
            cur = c->partner;
        }
        const double tol = 1e-5 + Tight;
        loop->MaximizeVertex(tol);
        loop->MaximizeEdge(tol);
        if (loop->Count() > 0)
            loops.push_back(std::move(loop));
    }
    if (loops.empty())
        return true;
    // The loop of the largest area is the result; the others are further pieces or holes.
    size_t main = 0;
    for (size_t i = 1; i < loops.size(); ++i)
        if (std::fabs(loops[i]->Area()) > std::fabs(loops[main]->Area()))
            main = i;
    loops[main]->RelinkChildren(out);
    if (further)
        for (size_t i = 0; i < loops.size(); ++i)
            if (i != main)
                further->push_back(std::move(loops[i]));
    return true;
}
