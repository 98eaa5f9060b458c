// The separated copy of a null face at the open null edges of an open shell: the face's loop,
// which runs out along a slit and back, is split into itself and a copy, so that each bounds
// one side of the slit.
#include "aBDYOPSPLIT.h"

#include "ZREdge.h"
#include "ZRException.h"
#include "ZRFace.h"
#include "ZRHalf.h"
#include "ZRLoop.h"
#include "ZRShel.h"
#include "ZRVert.h"

#include <set>
#include <unordered_map>
#include <vector>

namespace
{
// Two vertices closer than this are one turning point of a slit.
constexpr double kSepTurn = 1e-5;

bool SepIsNull(const ZREdge* e)
{
    return e && e->UsrFlag(aBDYOPSPLIT::MarkNull);
}

bool SepIsOpenNull(const ZREdge* e)
{
    return SepIsNull(e) && (!e->half1 || !e->half2);
}

// The half-edge across the edge of h, or null.
ZRHalf* SepAcross(const ZRHalf* h)
{
    if (!h->edge)
        return nullptr;
    return h->edge->OtherHalf(h);
}

// Step 1: every open null edge leaves the loop; the half-edges that ended at the far vertex
// of one end at its near vertex. True when an edge left.
bool SepRemoveOpenNullEdges(ZRShel* s, ZRLoop* l)
{
    const std::vector<ZRHalf*> halves = l->Halves();
    for (ZRHalf* h : halves)
        if (!h->edge && halves.size() > 1)
            CTX_SOLID_INTERNAL.Signal(
                "ZRLoop::delHalf - Invalid condition, half edge pointer null.");
    bool removed = false;
    for (ZRHalf* h : halves)
    {
        ZREdge* e = h->edge;
        if (!SepIsOpenNull(e))
            continue;
        removed = true;
        e->half1 = nullptr;
        e->half2 = nullptr;
        h->edge = nullptr;
        delete e;
        if (h->next == h)
            continue; // alone in its loop: it keeps its place without an edge
        ZRVert* gone = h->vert;
        ZRHalf* before = h->prev;
        ZRVert* kept = before->vert;
        delete h;
        if (gone && gone != kept)
        {
            for (ZRFace* f = s->faces.first; f; f = f->next)
                for (ZRLoop* k = f->loops.first; k; k = k->next)
                    for (ZRHalf* x : k->Halves())
                        if (x->vert == gone)
                            x->vert = kept;
            delete gone;
        }
        kept->half = before;
        kept->Zip();
    }
    return removed;
}

// The half-edges from `first` to `last` along the loop, both included.
std::vector<ZRHalf*> SepRun(ZRHalf* first, ZRHalf* last)
{
    std::vector<ZRHalf*> run;
    ZRHalf* h = first;
    do
    {
        run.push_back(h);
        if (h == last)
            return run;
        h = h->next;
    } while (h != first);
    return {};
}

// Whether a loop across the run (the loop of the other half-edge of a run edge) has an edge
// with the mark.
bool SepAcrossHas(const std::vector<ZRHalf*>& run, unsigned short bit)
{
    for (ZRHalf* h : run)
        if (ZRHalf* o = SepAcross(h))
            for (ZRHalf* x : o->loop->Halves())
                if (x->edge && x->edge->UsrFlag(bit))
                    return true;
    return false;
}

// The half-edges that end at v on the side of `seed`: the fan of v from the seed both ways,
// up to the loop l (or an open edge).
void SepCollectSide(ZRHalf* seed, const ZRLoop* l, std::unordered_map<ZRHalf*, ZRVert*>& side)
{
    if (!seed || seed->loop == l)
        return;
    ZRVert* v = seed->vert;
    const auto walk = [&](bool forward)
    {
        ZRHalf* x = seed;
        while (x && x->loop != l && x->vert == v)
        {
            if (!side.emplace(x, v).second && x != seed)
                return;
            ZRHalf* y = nullptr;
            if (forward)
                y = x->next && x->next->edge ? SepAcross(x->next) : nullptr;
            else if (ZRHalf* o = SepAcross(x))
                y = o->prev;
            x = y;
        }
    };
    walk(true);
    walk(false);
}
} // namespace

ZRFace* aBDYOPSPLIT::separateCopy(ZRShel* s, ZRFace* f, bool& progress)
{
    std::vector<ZRLoop*> loops;
    for (ZRLoop* l = f->loops.first; l; l = l->next)
        loops.push_back(l);
    ZRFace* copyFace = nullptr;
    for (ZRLoop* l : loops)
    {
        bool closedNull = false;
        for (ZRHalf* h : l->Halves())
            closedNull = closedNull || (SepIsNull(h->edge) && h->edge->half1 && h->edge->half2);
        if (closedNull)
            continue;
        progress = SepRemoveOpenNullEdges(s, l) || progress;

        // Step 2: the turning points of the slit and the two runs between them.
        std::vector<ZRHalf*> halves = l->Halves();
        ZRHalf* turn[2] = {nullptr, nullptr};
        int found = 0;
        for (ZRHalf* h : halves)
            if (found < 2 && h->edge &&
                (h->prev->vert->point - h->next->vert->point).Length() < kSepTurn)
                turn[found++] = h;
        if (found < 2)
            continue;
        std::vector<ZRHalf*> run1 = SepRun(turn[1]->next, turn[0]);
        std::vector<ZRHalf*> run2 = SepRun(turn[0]->next, turn[1]);
        if (run1.empty() || run2.empty())
            continue;

        // Step 3: the copy, one fresh vertex per vertex and one fresh edge per half-edge.
        if (!copyFace)
        {
            unsigned largest = 0;
            bool any = false;
            for (ZRFace* x = s->faces.first; x; x = x->next)
                if (x->id != ZRPHDBase::NoId && (!any || x->id > largest))
                {
                    largest = x->id;
                    any = true;
                }
            copyFace = new ZRFace(s);
            copyFace->id = any ? largest + 1 : 0;
            copyFace->plane = f->plane;
            copyFace->sysFlags = f->sysFlags;
            copyFace->SetUsrFlag(MarkNull);
        }
        auto* copyLoop = new ZRLoop(copyFace);
        std::unordered_map<ZRHalf*, ZRHalf*> copyOf;
        std::unordered_map<ZRVert*, ZRVert*> vertexCopy;
        ZRHalf* after = nullptr;
        for (ZRHalf* h : halves)
        {
            auto* c = new ZRHalf(copyLoop, after);
            ZRVert*& v = vertexCopy[h->vert];
            if (!v)
                v = new ZRVert(s, h->vert->point);
            c->vert = v;
            auto* e = new ZREdge(s);
            e->half1 = c;
            c->edge = e;
            copyOf[h] = c;
            after = c;
        }
        // The copy is cut the same way; its runs follow the source's, so they only change
        // places when the copy's first run ends elsewhere.
        std::vector<ZRHalf*> copy1;
        std::vector<ZRHalf*> copy2;
        for (ZRHalf* h : run1)
            copy1.push_back(copyOf[h]);
        for (ZRHalf* h : run2)
            copy2.push_back(copyOf[h]);
        if ((copy1.back()->vert->point - run1.back()->vert->point).Length() > kSepTurn)
            std::swap(copy1, copy2);

        // Step 4: the run whose far side is separated.
        const bool firstRun = SepAcrossHas(run1, MarkIn) && SepAcrossHas(run2, MarkOut);
        const std::vector<ZRHalf*>& chosen = firstRun ? run1 : run2;

        // Step 5: the half-edges across the chosen run move to the copy's edges, and the far
        // side's half-edges at the run's vertices end at the copy's vertices.
        std::unordered_map<ZRHalf*, ZRVert*> side;
        for (ZRHalf* h : chosen)
            if (ZRHalf* o = SepAcross(h))
            {
                SepCollectSide(o, l, side);
                SepCollectSide(o->prev, l, side);
            }
        for (ZRHalf* h : chosen)
        {
            ZRHalf* o = SepAcross(h);
            if (!o)
                continue;
            ZREdge* e = h->edge;
            e->half1 = h;
            e->half2 = nullptr;
            ZREdge* ce = copyOf[h]->edge;
            ce->half2 = o;
            o->edge = ce;
        }
        for (const auto& [x, v] : side)
            x->vert = vertexCopy[v];
        for (ZRHalf* h : l->Halves())
            h->vert->half = h;
        for (ZRHalf* c : copyLoop->Halves())
            c->vert->half = c;
        progress = true;
    }
    return copyFace;
}
