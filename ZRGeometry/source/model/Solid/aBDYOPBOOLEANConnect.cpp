// The last two phases of the general Boolean road: null edges in pairs at the classified
// vertices, their loose ends joined into null faces, the null faces cut apart, and the pieces
// inside the other solid glued together along their null faces.
#include "aBDYOPBOOLEAN.h"

#include "FaceBoxTree.h"
#include "GMath.h"
#include "ZRContour2D.h"
#include "ZREdge.h"
#include "ZRException.h"
#include "ZRFace.h"
#include "ZRGeoBody.h"
#include "ZRHalf.h"
#include "ZRLoop.h"
#include "ZRShel.h"
#include "ZRVert.h"

#include <memory>
#include <set>
#include <vector>

namespace
{
bool BoolConIs(const ZRPHDBase* x, unsigned short bit)
{
    return x && x->UsrFlag(bit);
}

// Exchanges the two half-edges of a null edge (and the faces they lie in).
void BoolConFlip(ZREdge* e, std::unordered_map<const ZRHalf*, ZRFace*>& faces)
{
    std::swap(e->half1, e->half2);
    ZRFace* f1 = e->half1 ? faces[e->half1] : nullptr;
    ZRFace* f2 = e->half2 ? faces[e->half2] : nullptr;
    if (e->half1)
        faces[e->half1] = f2;
    if (e->half2)
        faces[e->half2] = f1;
}

bool BoolConFirstHalf(const ZRHalf* h)
{
    return h->edge && h->edge->half1 == h;
}

// Whether a stored loose end p can be joined with h: both in one face, on different edges,
// with opposite roles on their edges.
bool BoolConJoinable(const ZRHalf* p, const ZRHalf* h)
{
    if (!p || !h || !p->edge || !h->edge || p->edge == h->edge)
        return false;
    if (p->loop->face != h->loop->face)
        return false;
    return BoolConFirstHalf(p) != BoolConFirstHalf(h);
}

// Adjusts a slot pair of a vertex/vertex null edge so that it runs between an IN and an OUT
// transition of the fan.
void BoolConAdjust(ZRHalf*& x1, ZRHalf*& x2)
{
    if (!x2)
        return;
    if (!BoolConIs(x1->edge, aBDYOPSPLIT::MarkIn))
    {
        ZRHalf* t = x2->edge ? x2->edge->OtherHalf(x2) : x2;
        ZREdge* s = x1->next->edge;
        if (t && s && t->prev->edge == s && BoolConIs(s, aBDYOPSPLIT::MarkIn))
            if (ZRHalf* o = s->OtherHalf(x1->next); o && o->vert == x2->vert)
                x1 = o;
    }
    if (!BoolConIs(x2->edge, aBDYOPSPLIT::MarkOut))
    {
        ZRHalf* t = x1->edge ? x1->edge->OtherHalf(x1) : x1;
        ZREdge* s = x2->next->edge;
        if (t && s && t->prev->edge == s && BoolConIs(s, aBDYOPSPLIT::MarkOut))
            if (ZRHalf* o = s->OtherHalf(x2->next); o && o->vert == x1->vert)
                x2 = o;
    }
}

const ZRVert* BoolConVertOf(const ZREdge* e)
{
    if (e->half1)
        return e->half1->vert;
    return e->half2 ? e->half2->vert : nullptr;
}

// x, then y, then z, each deciding when the two differ by more than the tolerance.
bool BoolConNotSmaller(const ZRPoint3D& a, const ZRPoint3D& b)
{
    const double t = GMath::Medium;
    for (int k = 0; k < 3; ++k)
    {
        const double u = k == 0 ? a.x : (k == 1 ? a.y : a.z);
        const double w = k == 0 ? b.x : (k == 1 ? b.y : b.z);
        if (u < w - t)
            return false;
        if (u > w + t)
            return true;
    }
    return true;
}

// Takes a face out of an open shell: its edges keep the half-edges of the faces beside it,
// its vertices a half-edge of another face (the vertex goes when none is left).
void BoolConDeleteFace(ZRShel* s, ZRFace* f)
{
    std::set<ZRVert*> verts;
    for (ZRLoop* l = f->loops.first; l; l = l->next)
        for (ZRHalf* h : l->Halves())
            if (h->vert)
            {
                verts.insert(h->vert);
                h->vert->half = nullptr;
            }
    delete f;
    for (ZRFace* x = s->faces.first; x; x = x->next)
        for (ZRLoop* l = x->loops.first; l; l = l->next)
            for (ZRHalf* h : l->Halves())
                if (h->vert && verts.count(h->vert) && !h->vert->half)
                    h->vert->half = h;
    s->CleanUpDanglingEntities();
}

// Where the piece s lies relative to the solid other: -1 inside, +1 outside (the other way
// round when the other was everted for the operation), 0 undecided. Points inside the piece's
// faces vote; a point on the other's boundary does not.
short BoolConPieceSide(const ZRShel* s, const ZRGeoBody* other,
                       const std::vector<const zr::FaceBoxTree*>& otherTrees, bool everted)
{
    if (!other)
        return 0;
    // The piece's faces are tested through a tree of their own (large faces by slabs).
    const zr::FaceBoxTree pieceFaces(*s, 100.0 * GMath::Medium);
    int inside = 0, outside = 0;
    uint32_t position = 0;
    for (ZRFace* f = s->faces.first; f && inside + outside < 5; f = f->next, ++position)
    {
        if (f->UsrFlag(aBDYOPSPLIT::MarkNull) || !f->loops.first || !f->loops.first->firstHalf)
            continue;
        for (ZRHalf* h : f->loops.first->Halves())
        {
            if (!h->edge)
                break;
            const ZRPoint3D p =
                (h->prev->vert->point + h->vert->point + h->next->vert->point) * (1.0 / 3.0);
            if (pieceFaces.Contain(position, p, GMath::Medium, nullptr, nullptr) != 1)
                continue;
            const short c = other->Contain(p, otherTrees);
            if (c == 1)
                ++inside;
            else if (c == -1)
                ++outside;
            if (c != 0)
                break;
        }
    }
    if (inside == outside)
        return 0;
    const short side = inside > outside ? -1 : 1;
    return everted ? static_cast<short>(-side) : side;
}

// Box trees of every shell of a body, in shell order, and their pointers.
struct BoolConShellTrees
{
    explicit BoolConShellTrees(const ZRGeoBody* body)
    {
        if (body)
            for (ZRShel* s = body->shels.first; s; s = s->next)
            {
                trees.push_back(std::make_unique<zr::FaceBoxTree>(*s, 100.0 * GMath::Medium));
                pointers.push_back(trees.back().get());
            }
    }
    std::vector<std::unique_ptr<zr::FaceBoxTree>> trees;
    std::vector<const zr::FaceBoxTree*> pointers;
};
} // namespace

void aBDYOPBOOLEAN::appendNull(std::vector<ZREdge*>& list, ZREdge* e)
{
    list.push_back(e);
    if (static_cast<int>(nullA.size()) >= NullEdgeListSize ||
        static_cast<int>(nullB.size()) >= NullEdgeListSize)
        limit("aBDYOPBOOLEAN::InsertNullLoop - Edge Buffer overflow");
}

void aBDYOPBOOLEAN::connect(ZRShel* a, ZRShel* b)
{
    nullA.clear();
    nullB.clear();
    insertVFNullEdges(fvB, false);
    insertVFNullEdges(fvA, true);
    VVinsertNullEdges();
    aBDYOPSPLIT::deleteWideEdges(a);
    aBDYOPSPLIT::deleteWideEdges(b);
    joinNullEdges(a, b);
    aBDYOPSPLIT::splitNullFaces(a, ffA);
    if (!a->IsOpen())
        aBDYOPSPLIT::splitNullFaces(b, ffB);
}

void aBDYOPBOOLEAN::insertVFNullEdges(const std::vector<RECFV>& list, bool firstOperand)
{
    for (const RECFV& r : list)
    {
        ZRVert* v = r.vert;
        const ZRPoint3D p = v->point;
        for (const auto& [h1, h2] : aBDYOPSPLIT::buildInsList(v))
        {
            ZRHalf* nh = v->shel->mevh(h1, h2, p);
            ZREdge* e = nh->edge;
            e->SetUsrFlag(aBDYOPSPLIT::MarkNull);
            for (ZRHalf* h : {e->half1, e->half2})
                if (h)
                {
                    h->SetUsrFlag(aBDYOPSPLIT::MarkNull);
                    halfFace[h] = r.face;
                }
            appendNull(firstOperand ? nullA : nullB, e);
            InsertNullLoop(r.face->shel, r.face, p, e, firstOperand);
        }
    }
}

void aBDYOPBOOLEAN::InsertNullLoop(ZRShel* s, ZRFace* face, const ZRPoint3D& p, ZREdge* e,
                                   bool firstOperand)
{
    ZRLoop* l = s->mlv(face, p);
    ZRHalf* h = l->firstHalf;
    ZRHalf* nh = s->mevh(h, h, p);
    ZREdge* e2 = nh->edge;
    l->SetUsrFlag(aBDYOPSPLIT::MarkNullFaceEdge);
    e2->SetUsrFlag(aBDYOPSPLIT::MarkNull);
    if (e2->half1)
    {
        e2->half1->SetUsrFlag(aBDYOPSPLIT::MarkNull);
        halfFace[e2->half1] = e->half2 ? e->half2->loop->face : nullptr;
    }
    if (e2->half2)
    {
        e2->half2->SetUsrFlag(aBDYOPSPLIT::MarkNull);
        halfFace[e2->half2] = e->half1 ? e->half1->loop->face : nullptr;
    }
    appendNull(firstOperand ? nullB : nullA, e2);
}

void aBDYOPBOOLEAN::VVinsertNullEdges()
{
    for (RECVV& rec : vv)
    {
        std::vector<SECTORREC>& list = rec.sectors;
        const size_t n = list.size();
        ZRShel* sa = rec.vertA->shel;
        ZRShel* sb = rec.vertB->shel;
        const bool open = sa->IsOpen() || sb->IsOpen();
        ZRHalf* ha1 = nullptr;
        ZRHalf* ha2 = nullptr;
        ZRHalf* hb1 = nullptr;
        ZRHalf* hb2 = nullptr;
        size_t i = 0;
        size_t at = 0;
        while (i < n)
        {
            while (at < n && !list[at].intersect)
            {
                ++at;
                ++i;
            }
            if (at >= n || i >= n)
                break;
            const SECTORREC& q = list[at];
            if (q.half1->partner && q.half2->partner)
                ++i;
            (q.s1a == 1 ? ha1 : ha2) = q.half1;
            (q.s2a == 1 ? hb1 : hb2) = q.half2;
            size_t r = at + 1;
            while (r < n && !(list[r].intersect && list[r].s1a != q.s1a))
            {
                ++r;
                ++i;
            }
            if (r < n)
            {
                (list[r].s1a == 1 ? ha1 : ha2) = list[r].half1;
                (list[r].s2a == 1 ? hb1 : hb2) = list[r].half2;
            }
            if (!open && (!ha1 || !ha2 || !hb1 || !hb2))
                CTX_SOLID_RECOVERABLE.Signal(
                    "boolFLHEAD::VVinsertNullEdges - Incompatible vertex/vertex intersection.");
            if (ha1)
                BoolConAdjust(ha1, ha2);
            if (hb1)
                BoolConAdjust(hb1, hb2);
            // A null edge at the vertex, between the two halves, marked with both halves.
            const auto insertNull =
                [&](ZRShel* s, ZRHalf* h1, ZRHalf* h2, std::vector<ZREdge*>& nulls)
            {
                ZRHalf* nh = s->mevh(h1, h2, (h1 ? h1 : h2)->vert->point);
                ZREdge* e = nh->edge;
                e->SetUsrFlag(aBDYOPSPLIT::MarkNull);
                for (ZRHalf* h : {e->half1, e->half2})
                    if (h)
                    {
                        h->SetUsrFlag(aBDYOPSPLIT::MarkNull);
                        halfFace[h] = nullptr;
                    }
                appendNull(nulls, e);
                return e;
            };
            if (ha1 || ha2)
            {
                ZREdge* e = insertNull(sa, ha1, ha2, nullA);
                if (ha1 == ha2)
                    e->SetUsrFlag(MarkSelfNull);
            }
            if (hb1 || hb2)
                insertNull(sb, hb1, hb2, nullB);
            if (ha1 && hb1)
            {
                ha1->partner = hb1;
                hb1->partner = ha1;
            }
            if (ha2 && hb2)
            {
                ha2->partner = hb2;
                hb2->partner = ha2;
            }
            ++i;
            // The next pair starts after r: its sectors are still whole at this vertex. A pair
            // between q and r would share a slot with the null edge just made, and the fan
            // that edge split leaves the two slots on different vertices.
            at = r < n ? r + 1 : at + 1;
        }
    }
}

void aBDYOPBOOLEAN::sortNullEdges()
{
    const size_t n = nullA.size();
    if (n < 5)
        return;
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 1; j < n; ++j)
        {
            const ZRVert* vi = BoolConVertOf(nullA[i]);
            const ZRVert* vj = BoolConVertOf(nullA[j]);
            if (!vi || !vj)
                continue;
            if (BoolConNotSmaller(vi->point, vj->point))
            {
                std::swap(nullA[i], nullA[j]);
                std::swap(nullB[i], nullB[j]);
            }
        }
}

bool aBDYOPBOOLEAN::Scanjoin(ZRHalf* hA, ZRHalf* hB, ZRHalf** outA, ZRHalf** outB)
{
    for (size_t k = 0; k < looseEnds.size(); ++k)
    {
        const auto [pA, pB] = looseEnds[k];
        if (BoolConJoinable(pA, hA) && BoolConJoinable(pB, hB))
        {
            *outA = pA;
            *outB = pB;
            looseEnds.erase(looseEnds.begin() + static_cast<std::ptrdiff_t>(k));
            return true;
        }
    }
    *outA = nullptr;
    *outB = nullptr;
    if (static_cast<int>(looseEnds.size()) >= LooseEndSize - 1)
        limit("Scanjoin - Half Buffer overflow");
    looseEnds.emplace_back(hA, hB);
    return false;
}

void aBDYOPBOOLEAN::joinNullEdges(ZRShel* a, ZRShel* b)
{
    (void)b;
    looseEnds.clear();
    sortNullEdges();

    // Null edges made between a half-edge and itself take the orientation of their loop.
    for (ZREdge* e : nullA)
    {
        if (!e->UsrFlag(MarkSelfNull) || !e->half1)
            continue;
        ZRHalf* h = e->half1;
        ZRHalf* start = nullptr;
        for (ZRHalf* c = h->next; c != h; c = c->next)
            if (c->edge && c->edge->UsrFlag(aBDYOPSPLIT::MarkNull) &&
                !c->edge->UsrFlag(MarkSelfNull))
            {
                start = c;
                break;
            }
        if (!start)
        {
            BoolConFlip(e, halfFace);
            continue;
        }
        auto isNull = [](const ZRHalf* x)
        { return x->edge && x->edge->UsrFlag(aBDYOPSPLIT::MarkNull); };
        ZRHalf* c = start;
        for (int guard = 0; guard < 100000; ++guard)
        {
            ZRHalf* d = nullptr;
            for (ZRHalf* x = c->next; x != c; x = x->next)
                if (isNull(x))
                {
                    d = x;
                    break;
                }
            ZRHalf* f = nullptr;
            for (ZRHalf* x = c->prev; x != c; x = x->prev)
                if (isNull(x))
                {
                    f = x;
                    break;
                }
            for (ZRHalf* y : {d, f})
                if (y && y->edge->UsrFlag(MarkSelfNull) &&
                    BoolConFirstHalf(c) == BoolConFirstHalf(y))
                    BoolConFlip(y->edge, halfFace);
            if (!d || d == start)
                break;
            c = d;
        }
    }

    // A null face lies in the face it was made in when it joins null loops of that face, else
    // in the other solid's face where its null edges' vertices lie: it takes that face's id and
    // flags, which a cap made of it keeps.
    auto nullFace = [this](ZRHalf* h1, ZRHalf* h2)
    {
        ZRFace* own = h1->loop->face;
        const ZREdge* e = h1->edge;
        ZRFace* source = nullptr;
        if (e && e->half1 && e->half2 && e->half1->loop == e->half2->loop)
            source = own;
        else if (auto it = halfFace.find(h1); it != halfFace.end())
            source = it->second;
        ZRFace* nf = aBDYOPSPLIT::insertNullFace(h1, h2, GMath::Medium);
        if (source)
        {
            nf->id = source->id;
            nf->sysFlags = source->sysFlags;
        }
    };
    const bool aOpen = a->IsOpen();
    for (size_t k = 0; k < nullA.size(); ++k)
    {
        joinCursor = static_cast<int>(k) + 1;
        ZREdge* eA = nullA[k];
        ZREdge* eB = nullB[k];
        ZRHalf* pA = nullptr;
        ZRHalf* pB = nullptr;
        if (Scanjoin(eA->half1, eB->half2, &pA, &pB))
        {
            nullFace(eA->half1, pA);
            if (!aOpen)
                nullFace(eB->half2, pB);
        }
        if (Scanjoin(eA->half2, eB->half1, &pA, &pB))
        {
            nullFace(eA->half2, pA);
            if (!aOpen)
                nullFace(eB->half1, pB);
        }
    }
    joinCursor = 0;
}

void aBDYOPBOOLEAN::finish(ZRGeoBody* a, ZRGeoBody* b, ZRGeoBody* r)
{
    a->DecomposeShels(aBDYOPSPLIT::MarkDecompose, &ffA);
    b->DecomposeShels(aBDYOPSPLIT::MarkDecompose, &ffB);
    // A piece is inside the other solid when points inside its faces are; the marks decide
    // for pieces that lie wholly on the other's boundary (or when no operand is at hand).
    const bool flipA = operation != BOOLEANOP_INTERSECTION;
    const bool flipB = operation == BOOLEANOP_UNION;
    // The operands as given do not change here: their shells' trees serve every piece.
    const BoolConShellTrees treesA(refA);
    const BoolConShellTrees treesB(refB);
    for (ZRShel* s = a->shels.first; s; s = s->next)
    {
        short cls = BoolConPieceSide(s, refB, treesB.pointers, flipA);
        if (cls == 0)
            cls = aBDYOPSPLIT::classifyShel(s);
        s->SetUsrFlag(static_cast<unsigned short>(cls + 1));
    }
    if (!firstOpen)
        for (ZRShel* s = b->shels.first; s; s = s->next)
        {
            short cls = BoolConPieceSide(s, refA, treesA.pointers, flipB);
            if (cls == 0)
                cls = aBDYOPSPLIT::classifyShel(s);
            s->SetUsrFlag(static_cast<unsigned short>(cls + 1));
        }

    // The pieces outside the other solid go; so do the records of their faces.
    std::set<const ZRFace*> gone;
    for (ZRGeoBody* body : {a, b})
        for (ZRShel* s = body->shels.first; s;)
        {
            ZRShel* next = s->next;
            if (s->UsrFlag(aBDYOPSPLIT::MarkOut) || (body == b && firstOpen))
            {
                for (ZRFace* f = s->faces.first; f; f = f->next)
                    gone.insert(f);
                delete s;
            }
            s = next;
        }
    auto alive = [&gone](std::vector<aBDYOPSPLIT::FacePair>& list)
    {
        std::vector<aBDYOPSPLIT::FacePair> kept;
        for (const aBDYOPSPLIT::FacePair& p : list)
            if (p.in && !gone.count(p.in))
                kept.push_back(p);
        list.swap(kept);
    };
    alive(ffA);
    alive(ffB);

    // Both solids' pieces in one shell, then each null face of A glued to its match in B.
    a->Combine(b);
    ZRShel* s = a->Coalesce();
    if (!s)
        return;
    // Gluing rebuilds faces around the seams: the faces it makes take the identity of the
    // source face their half-edges came from.
    struct Identity
    {
        uint32_t id;
        ZRPHDBase::Flags flags;
    };
    std::unordered_map<const ZRHalf*, Identity> before;
    std::set<const ZRFace*> existing;
    for (ZRFace* f = s->faces.first; f; f = f->next)
    {
        existing.insert(f);
        if (f->UsrFlag(aBDYOPSPLIT::MarkNull))
            continue;
        for (ZRLoop* l = f->loops.first; l; l = l->next)
            for (ZRHalf* h : l->Halves())
                before[h] = Identity{f->id, f->sysFlags};
    }
    for (const aBDYOPSPLIT::FacePair& pa : ffA)
    {
        size_t match = ffB.size();
        for (size_t k = 0; k < ffB.size() && match == ffB.size(); ++k)
        {
            ZRHalf* start = nullptr;
            if (pa.in->Match(ffB[k].in, &start, GMath::Medium))
                match = k;
        }
        if (match == ffB.size())
        {
            // An open operand has nothing to glue its null faces to: they go, and the cut
            // stays open.
            if (!firstOpen)
                CTX_SOLID_RECOVERABLE.Signal("aBDYOPBOOLEAN::glueFaces - No match for face glue.");
            BoolConDeleteFace(s, pa.in);
            continue;
        }
        s->FaceGlue(pa.in, ffB[match].in, GMath::Medium);
        ffB.erase(ffB.begin() + static_cast<std::ptrdiff_t>(match));
    }
    ffA.clear();
    for (ZRFace* f = s->faces.first; f; f = f->next)
    {
        if (existing.count(f))
            continue;
        bool found = false;
        for (ZRLoop* l = f->loops.first; l && !found; l = l->next)
            for (ZRHalf* h : l->Halves())
                if (auto it = before.find(h); it != before.end())
                {
                    f->id = it->second.id;
                    f->sysFlags = it->second.flags;
                    found = true;
                    break;
                }
    }
    r->Combine(a);
    r->Coalesce();
    r->DecomposeShels(aBDYOPSPLIT::MarkDecompose);
    r->ClearMap();
}
