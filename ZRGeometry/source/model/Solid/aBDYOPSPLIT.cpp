// The solid road of the plane split: edge splitting, classification at on-vertices, null
// edges, null faces and the sorting of the pieces into the two parts.
#include "aBDYOPSPLIT.h"

#include "GMath.h"
#include "ZREdge.h"
#include "ZRException.h"
#include "ZRFace.h"
#include "ZRGeoBody.h"
#include "ZRHalf.h"
#include "ZRLine3D.h"
#include "ZRLoop.h"
#include "ZRPlane.h"
#include "ZRSector.h"
#include "ZRShel.h"
#include "ZRVert.h"

#include <algorithm>
#include <memory>

namespace
{
constexpr unsigned short SplitClassBit(short cls)
{
    return static_cast<unsigned short>(cls + 1);
}

bool SplitIsIn(const ZRPHDBase* e)
{
    return e->UsrFlag(aBDYOPSPLIT::MarkIn);
}

bool SplitIsOut(const ZRPHDBase* e)
{
    return e->UsrFlag(aBDYOPSPLIT::MarkOut);
}

bool SplitIsOn(const ZRPHDBase* e)
{
    return e->UsrFlag(aBDYOPSPLIT::MarkOn);
}

// The half-edges around v: forward from v's half-edge, and for an open vertex the rest
// backwards.
std::vector<ZRHalf*> SplitFanOf(const ZRVert* v)
{
    return v->Fan();
}

// The half-edge of e that ends at v; null when none does.
ZRHalf* SplitHalfEndingAt(const ZREdge* e, const ZRVert* v)
{
    if (e->half1 && e->half1->vert == v)
        return e->half1;
    if (e->half2 && e->half2->vert == v)
        return e->half2;
    return nullptr;
}
} // namespace

short aBDYOPSPLIT::Side(const ZRPoint3D& p, const ZRPlane& plane) const
{
    const double d = plane.Distance(p);
    if (d > tolerance.tolerance)
        return 1;
    if (d < -tolerance.tolerance)
        return -1;
    return 0;
}

bool aBDYOPSPLIT::split(ZRGeoBody* body, ZRGeoBody** out1, ZRGeoBody** out2,
                        const ZRPlane& cuttingPlane)
{
    if (body->IsLamina())
        return splitLamina(body, out1, out2, cuttingPlane);
    // Sides are measured in model units: a plane without a normal cuts nothing.
    ZRPlane plane = cuttingPlane;
    if (!plane.Unitize(GMath::Tight))
        return false;
    std::unique_ptr<ZRGeoBody> positive(static_cast<ZRGeoBody*>(body->Duplicate(nullptr, false)));
    std::unique_ptr<ZRGeoBody> negative(static_cast<ZRGeoBody*>(body->Duplicate(nullptr, false)));
    try
    {
        ZRShel* s = init(body);
        if (!s)
            CTX_SOLID_RECOVERABLE.Signal("aBDYOPSPLIT::init - Empty body.");
        calcInter(s, plane);
        for (ZRVert* v = s->verts.first; v; v = v->next)
            if (v->UsrFlag(MarkOn))
                splitWideSectors(v);
        classifyEdges(s, plane);
        insertNullEdges(s);
        deleteWideEdges(s);
        insertNullFaces(s);
        splitNullFaces(s);
        finish(body, positive.get(), negative.get());
    }
    catch (const zr::StructuredException& e)
    {
        if (ZRException::ExceptionFilter(e.Pointers(), &CTX_SOLID_RECOVERABLE) !=
                EXCEPTION_EXECUTE_HANDLER &&
            ZRException::ExceptionFilter(e.Pointers(), &CTX_SOLID_EULER) !=
                EXCEPTION_EXECUTE_HANDLER)
            throw;
        return false;
    }
    if (out1)
        *out1 = positive->shels.first ? positive.release() : nullptr;
    if (out2)
        *out2 = negative->shels.first ? negative.release() : nullptr;
    return true;
}

ZRShel* aBDYOPSPLIT::init(ZRGeoBody* body)
{
    for (ZRShel* s = body->shels.first; s; s = s->next)
        s->ClearAllUsrFlags();
    body->SetDirty(true);
    body->Update();
    extents = body->CalcExtents();
    tolerance.Set(extents);
    ZRShel* s = body->Coalesce();
    // Cutting needs both sides of every edge: an open edge refuses the split.
    if (s)
        for (ZREdge* e = s->edges.first; e; e = e->next)
            if (!e->half1 || !e->half2)
                CTX_SOLID_RECOVERABLE.Signal("aBDYOPSPLIT::init - Open edge in a closed shell.");
    return s;
}

void aBDYOPSPLIT::calcInter(ZRShel* s, const ZRPlane& plane)
{
    for (ZREdge* e = s->edges.first; e; e = e->next)
    {
        if (e->UsrFlag(MarkIntersected))
            continue;
        ZRVert* v1 = e->half1->vert;
        ZRVert* v2 = e->half2->vert;
        const short c = Side(v1->point, plane);
        const short d = Side(v2->point, plane);
        if (c == 0 || d == 0)
        {
            if (c == 0)
                v1->SetUsrFlag(MarkOn);
            if (d == 0)
                v2->SetUsrFlag(MarkOn);
            e->SetUsrFlag(SplitClassBit(static_cast<short>(c + d)));
            continue;
        }
        if (c == d)
        {
            e->SetUsrFlag(SplitClassBit(c));
            continue;
        }
        ZRPoint3D p;
        if (!GMath::Intersect(plane, ZRLine3D(v1->point, v2->point), p, tolerance.factor))
            CTX_SOLID_RECOVERABLE.Signal(
                "aBDYOPSPLIT::calcInter -  No intersection where one should be.");
        ZRHalf* hp = c > 0 ? e->half1 : e->half2;
        ZRHalf* other = e->OtherHalf(hp);
        ZRHalf* nh = s->mevh(hp, other->prev, p);
        ZREdge* ne = nh->edge;
        ne->SetUsrFlag(MarkIntersected);
        ne->SetUsrFlag(MarkOut);
        e->SetUsrFlag(MarkIntersected);
        e->SetUsrFlag(MarkIn);
        nh->vert->SetUsrFlag(MarkOn);
    }
}

void aBDYOPSPLIT::classifyEdges(ZRShel* s, const ZRPlane& plane)
{
    for (ZRVert* v = s->verts.first; v; v = v->next)
        if (v->UsrFlag(MarkOn))
            classifyEdgesAtVertex(v, plane, GMath::Medium);
    for (ZRVert* v = s->verts.first; v; v = v->next)
        if (v->UsrFlag(MarkOn))
            reclassifyOnSectors(v, plane, true);
    for (ZRVert* v = s->verts.first; v; v = v->next)
        if (v->UsrFlag(MarkOn))
            reclassifyOnEdges(v, true);
}

void aBDYOPSPLIT::insertNullEdges(ZRShel* s)
{
    for (ZRVert* v = s->verts.first; v; v = v->next)
    {
        if (!v->UsrFlag(MarkOn))
            continue;
        for (const auto& [h1, h2] : buildInsList(v))
        {
            ZRHalf* nh = s->mevh(h1, h2, v->point);
            ZREdge* e = nh->edge;
            e->SetUsrFlag(MarkNull);
            nh->vert->SetUsrFlag(MarkNull);
            e->half1->SetUsrFlag(MarkNull);
            e->half2->SetUsrFlag(MarkNull);
            e->half1->SetUsrFlag(MarkIn);
            e->half2->SetUsrFlag(MarkOut);
        }
    }
}

void aBDYOPSPLIT::insertNullFaces(ZRShel* s)
{
    struct Entry
    {
        ZRHalf* half;
        ZRPoint3D point;
        double key;
    };
    // Faces made while joining are pieces of faces already handled or null faces.
    std::vector<ZRFace*> faces;
    for (ZRFace* f = s->faces.first; f; f = f->next)
        if (!f->UsrFlag(MarkNull))
            faces.push_back(f);
    for (ZRFace* f : faces)
    {
        std::vector<Entry> buf;
        for (ZRLoop* l = f->loops.first; l; l = l->next)
            for (ZRHalf* h : l->Halves())
                if (h->UsrFlag(MarkNull))
                {
                    if (static_cast<int>(buf.size()) >= NullFaceBufSize)
                        CTX_SOLID_RECOVERABLE.Signal("NULLFACEBUF::AddRec - Buffer overflow");
                    buf.push_back(Entry{h, h->vert->point, 0.0});
                }
        if (buf.size() % 2 != 0)
            CTX_SOLID_RECOVERABLE.Signal(
                "aBDYOPSPLIT::insertNullFaces - Odd number of null edges.");
        if (buf.size() > 2)
        {
            size_t ref = 0;
            double best = -1.0;
            for (size_t i = 0; i < buf.size(); ++i)
                for (size_t j = i; j < buf.size(); ++j)
                {
                    const double d = buf[i].point.DistSqr(buf[j].point);
                    if (d > best)
                    {
                        best = d;
                        ref = i;
                    }
                }
            for (Entry& e : buf)
                e.key = e.point.DistSqr(buf[ref].point);
            std::stable_sort(buf.begin(), buf.end(),
                             [](const Entry& a, const Entry& b) { return a.key < b.key; });
        }
        for (size_t i = 0; i + 1 < buf.size(); i += 2)
            insertNullFace(buf[i].half, buf[i + 1].half, tolerance.factor);
    }
}

void aBDYOPSPLIT::mergeNullFaces(ZRGeoBody* body, unsigned short bit)
{
    for (ZRShel* s = body->shels.first; s; s = s->next)
    {
        ZRFace* first = nullptr;
        for (ZRFace* f = s->faces.first; f;)
        {
            ZRFace* next = f->next;
            if (f->UsrFlag(MarkNull) && f->UsrFlag(bit))
            {
                if (!first)
                    first = f;
                else
                {
                    if (f->loops.count != 1)
                        CTX_SOLID_EULER.Signal("ZRShel::kfmr [2] - more than one loop.");
                    f->loops.first->Relink(first);
                    delete f;
                }
            }
            f = next;
        }
        if (first)
        {
            first->UpdatePlane();
            first->CalcExtents();
            first->Decompose();
        }
    }
}

void aBDYOPSPLIT::finish(ZRGeoBody* body, ZRGeoBody* positive, ZRGeoBody* negative)
{
    mergeNullFaces(body, MarkOut);
    mergeNullFaces(body, MarkIn);
    body->DecomposeShels(MarkDecompose);
    for (ZRShel* s = body->shels.first; s; s = s->next)
        s->SetUsrFlag(SplitClassBit(classifyShel(s)));
    body->Optimize();
    while (ZRShel* s = body->shels.first)
    {
        if (s->UsrFlag(MarkOut))
            s->Relink(positive);
        else if (s->UsrFlag(MarkIn))
            s->Relink(negative);
        else
            CTX_SOLID_RECOVERABLE.Signal("aBDYOPSPLIT::finish - no shell classification.");
    }
}

void aBDYOPSPLIT::splitWideSectors(ZRVert* v)
{
    std::vector<std::pair<ZRFace*, ZRPoint3D>> wide;
    for (ZRHalf* h : SplitFanOf(v))
    {
        ZRFace* f = h->loop->face;
        ZRSector sector;
        h->QuerySector(sector);
        if (sector.Classify(f->plane, GMath::Medium) > 0)
            continue;
        if (static_cast<int>(wide.size()) >= WideSectorSize)
            CTX_SOLID_RECOVERABLE.Signal("aBDYOP::splitWideSectors - Too many wide sectors.");
        wide.emplace_back(f, sector.Bisect(f->plane.Normal(), GMath::Loose));
    }
    ZRShel* s = v->shel;
    for (const auto& [face, point] : wide)
    {
        ZRHalf* h = v->FindHalf(face);
        ZRHalf* nh = s->mevh(h, h, point);
        nh->edge->SetUsrFlag(MarkStrut);
        nh->vert->SetUsrFlag(MarkStrut);
    }
}

void aBDYOPSPLIT::deleteWideEdges(ZRShel* s)
{
    for (ZREdge* e = s->edges.first; e;)
    {
        ZREdge* next = e->next;
        if (e->UsrFlag(MarkStrut))
        {
            if (e->half1->vert->UsrFlag(MarkStrut))
                s->kev(e->half1, e->half2);
            else if (e->half2->vert->UsrFlag(MarkStrut))
                s->kev(e->half2, e->half1);
            else
                CTX_SOLID_RECOVERABLE.Signal("aBDYOP::deleteWideEdges");
        }
        e = next;
    }
}

void aBDYOPSPLIT::classifyEdgesAtVertex(ZRVert* v, const ZRPlane& plane, double tol)
{
    std::vector<ZREdge*> edges;
    v->IncidentEdges(edges);
    bool open = false;
    for (ZREdge* e : edges)
        open = open || e->IsFree();
    for (ZREdge* e : edges)
    {
        if (SplitIsIn(e) || SplitIsOn(e))
            continue;
        if (open && e->UsrFlag(MarkStrut))
        {
            e->SetUsrFlag(MarkIn);
            continue;
        }
        ZRVert* far = nullptr;
        if (e->half1 && e->half1->vert != v)
            far = e->half1->vert;
        else if (e->half2 && e->half2->vert != v)
            far = e->half2->vert;
        else if (ZRHalf* h = e->half1 ? e->half1 : e->half2)
            far = h->prev ? h->prev->vert : nullptr;
        if (!far)
            continue;
        e->SetUsrFlag(SplitClassBit(plane.Classify(far->point, tol)));
    }
}

void aBDYOPSPLIT::reclassifyOnSectors(ZRVert* v, const ZRPlane& plane, bool firstOperand)
{
    for (ZRHalf* h : SplitFanOf(v))
    {
        const ZRPoint3D a = h->next->vert->point - h->vert->point;
        const ZRPoint3D b = h->prev->vert->point - h->vert->point;
        ZRPoint3D n = GMath::Cross(a, b);
        // A degenerate sector has no plane to compare.
        if (!n.Unitize())
            continue;
        const short parallel = ZRPlane::Parallel(ZRPlane(n.x, n.y, n.z, 0.0), plane, GMath::Medium);
        if (parallel == 0)
            continue;
        const short cls = (parallel > 0 && firstOperand) ? -1 : 1;
        const unsigned short bit = SplitClassBit(cls);
        const unsigned short opposite = SplitClassBit(static_cast<short>(-cls));
        ZREdge* own = h->edge;
        ZREdge* succ = h->next->edge;
        own->ClearUsrFlag(MarkIn);
        own->ClearUsrFlag(MarkOn);
        own->ClearUsrFlag(MarkOut);
        if (succ->UsrFlag(MarkOn))
            succ->ClearUsrFlag(MarkOn);
        else if (succ->UsrFlag(opposite))
            succ->ClearUsrFlag(opposite);
        else
            succ->ClearUsrFlag(bit);
        own->SetUsrFlag(bit);
        succ->SetUsrFlag(bit);
    }
}

void aBDYOPSPLIT::reclassifyOnEdges(ZRVert* v, bool firstOperand)
{
    std::vector<ZREdge*> edges;
    v->IncidentEdges(edges);
    int in = 0, out = 0;
    for (ZREdge* e : edges)
    {
        in += SplitIsIn(e) ? 1 : 0;
        out += SplitIsOut(e) ? 1 : 0;
    }
    if (in > 0 && out == 0)
    {
        for (ZREdge* e : edges)
            if (SplitIsOn(e))
            {
                e->ClearUsrFlag(MarkOn);
                e->SetUsrFlag(MarkIn);
            }
        return;
    }
    if (out > 0 && in == 0)
    {
        for (ZREdge* e : edges)
            if (SplitIsOn(e))
            {
                e->ClearUsrFlag(MarkOn);
                e->SetUsrFlag(MarkOut);
            }
        return;
    }
    const size_t n = edges.size();
    for (size_t i = 0; i < n; ++i)
    {
        ZREdge* e = edges[i];
        if (!SplitIsOn(e))
            continue;
        ZREdge* prev = edges[(i + n - 1) % n];
        ZREdge* next = edges[(i + 1) % n];
        e->ClearUsrFlag(MarkOn);
        if (SplitIsOut(prev) && SplitIsOut(next) && !firstOperand)
            e->SetUsrFlag(MarkIn);
        else
            e->SetUsrFlag(MarkOut);
    }
}

std::vector<std::pair<ZRHalf*, ZRHalf*>> aBDYOPSPLIT::buildInsList(ZRVert* v)
{
    std::vector<ZREdge*> edges;
    v->IncidentEdges(edges);
    std::vector<ZRHalf*> firsts, seconds;
    const size_t n = edges.size();
    for (size_t i = 0; i < n; ++i)
    {
        ZREdge* e = edges[i];
        ZREdge* succ = edges[(i + 1) % n];
        ZRHalf* h = SplitHalfEndingAt(e, v);
        if (!h)
            continue;
        if (SplitIsIn(e) && SplitIsOut(succ))
            firsts.push_back(h);
        else if (SplitIsOut(e) && SplitIsIn(succ))
            seconds.push_back(h);
        if (firsts.size() > static_cast<size_t>(InsEdgeBufSize) ||
            seconds.size() > static_cast<size_t>(InsEdgeBufSize))
            CTX_SOLID_RECOVERABLE.Signal("aINSEDGEBUF::buildInsList - Buffer overflow.");
    }
    // Whether the shell is open is asked only when it decides: it walks every edge.
    if (firsts.size() != seconds.size() && !v->shel->IsOpen())
        CTX_SOLID_RECOVERABLE.Signal("aINSEDGEBUF::buildInsList - Mismatched edges.");
    std::vector<std::pair<ZRHalf*, ZRHalf*>> pairs;
    for (size_t i = 0; i < std::min(firsts.size(), seconds.size()); ++i)
        pairs.emplace_back(firsts[i], seconds[i]);
    return pairs;
}

namespace
{
// Closes the pair (x, y) into a new face through a new edge; the face on the new edge's second
// side is a null face.
ZRFace* SplitCloseNullFace(ZRShel* s, ZRHalf* x, ZRHalf* y)
{
    ZRHalf* nh = s->mefh(x, y);
    nh->edge->SetUsrFlag(aBDYOPSPLIT::MarkNullFaceEdge);
    ZRFace* f = nh->edge->half2->loop->face;
    f->SetUsrFlag(aBDYOPSPLIT::MarkNull);
    return f;
}

// After a face was split in two, the holes that now lie in the new face move there.
void SplitMoveInnerLoops(ZRFace* oldFace, ZRFace* newFace, ZRLoop* splitLoop, double tol)
{
    newFace->UpdatePlane();
    if (ZRPoint3D::Parallel(newFace->plane.Normal(), oldFace->plane.Normal(), GMath::Tight) > 0 &&
        std::abs(newFace->plane.Depth() - oldFace->plane.Depth()) <= GMath::Medium)
    {
        oldFace->MoveLoops(newFace, tol, true);
        return;
    }
    bool moved = false;
    for (ZRLoop* l = oldFace->loops.first; l;)
    {
        ZRLoop* next = l->next;
        if (l != splitLoop && l->firstHalf && l->firstHalf->vert &&
            newFace->Contain(l->firstHalf->vert->point, GMath::Medium, nullptr, nullptr) == 1)
        {
            l->Relink(newFace);
            moved = true;
        }
        l = next;
    }
    if (moved)
    {
        oldFace->UpdatePlane();
        newFace->UpdatePlane();
    }
}
} // namespace

ZRFace* aBDYOPSPLIT::insertNullFace(ZRHalf* h1, ZRHalf* h2, double tol)
{
    if (h1->loop->face != h2->loop->face)
        CTX_SOLID_RECOVERABLE.Signal("ZRShel::insertNullFace Both edge halfs not of same face.");
    ZRShel* s = h1->pShel();
    ZRFace* face = h1->loop->face;
    ZRHalf* p1 = h1->prev;
    ZRHalf* p2 = h2->prev;
    if (h1->loop != h2->loop)
    {
        ZREdge* e = s->mekr(h2, p1);
        e->SetUsrFlag(MarkNullFaceEdge);
        return SplitCloseNullFace(s, h1, p2);
    }
    if (h1->next == p2)
    {
        if (h2->next == p1)
            CTX_SOLID_RECOVERABLE.Signal("ZRShel::insertNullFace - Impossible case.");
        return SplitCloseNullFace(s, h2, p1);
    }
    if (h2->next == p1)
        return SplitCloseNullFace(s, h1, p2);

    bool h1First = face->IsOuterLoop(h1->loop) || p1->edge->UsrFlag(MarkNullFaceEdge) ||
                   !p2->edge->UsrFlag(MarkNullFaceEdge);
    if (!h1First)
    {
        const ZRPoint3D u = (h1->vert->point - h2->vert->point).UnitVec();
        ZRPoint3D w = (p2->vert->point - p2->prev->vert->point).UnitVec();
        ZRPoint3D n = GMath::Cross(w, u);
        if (n * n < GMath::Medium * GMath::Medium)
        {
            w = (p2->prev->vert->point - p2->prev->prev->vert->point).UnitVec();
            n = GMath::Cross(w, u);
        }
        h1First = !(face->plane.Normal() * n > 0);
    }
    ZRLoop* splitLoop = h1->loop;
    const bool acrossOutline = face->IsOuterLoop(splitLoop);
    ZRHalf* first = h1First ? s->mefh(h1, p2) : s->mefh(h2, p1);
    first->edge->SetUsrFlag(MarkNullFaceEdge);
    // The face split off is still part of the face the user made: it keeps its id and flags.
    ZRFace* split = first->loop->face;
    split->id = face->id;
    split->sysFlags = face->sysFlags;
    ZRHalf* second = h1First ? s->mefh(h2, p1) : s->mefh(h1, p2);
    second->edge->SetUsrFlag(MarkNullFaceEdge);
    ZRFace* piece = first->edge->half2->loop->face;
    ZRFace* nullFace = second->edge->half2->loop->face;
    nullFace->SetUsrFlag(MarkNull);
    // A cut across the outline splits the face in two; when the null face was then carved
    // out of the part split off, the holes lying in that part still move there.
    if (piece == nullFace && acrossOutline)
        piece = split;
    if (piece != face)
        SplitMoveInnerLoops(face, piece, splitLoop, tol);
    return nullFace;
}

void aBDYOPSPLIT::splitNullFaces(ZRShel* s, std::vector<FacePair>& out)
{
    // The null edges are taken in list order. Taking one away (kef, kemr) removes only that
    // edge and leaves the others, their order and whether they are null edges with half-edges
    // as they were, so the walk goes on after it rather than from the head of the list. Only
    // separating a face of an open shell from a copy of itself rebuilds the edges: the walk
    // then starts again from the head. An open null edge that cannot be separated yet waits for
    // the next round; a round that takes nothing away while one waits would repeat for ever.
    for (;;)
    {
        bool progress = false;
        bool waiting = false;
        for (ZREdge* e = s->edges.first; e;)
        {
            ZREdge* next = e->next;
            if (!e->UsrFlag(MarkNull) || !(e->half1 || e->half2))
            {
                e = next;
                continue;
            }
            ZRFace* f1 = e->half1 ? e->half1->loop->face : nullptr;
            ZRFace* f2 = e->half2 ? e->half2->loop->face : nullptr;
            if ((f1 && !f1->UsrFlag(MarkNull)) || (f2 && !f2->UsrFlag(MarkNull)))
                CTX_SOLID_RECOVERABLE.Signal(
                    "aBDYOP::splitNullFaces - Adjoining faces not both null.");
            if (!f1 || !f2)
            {
                // An open shell: the face is separated from a copy of itself along its slit.
                bool separated = false;
                ZRFace* face = f1 ? f1 : f2;
                if (ZRFace* copy = separateCopy(s, face, separated))
                {
                    copy->SetUsrFlag(MarkIn);
                    face->SetUsrFlag(MarkOut);
                    out.push_back(FacePair{copy, face});
                }
                if (!separated)
                {
                    waiting = true;
                    e = next;
                    continue;
                }
                progress = true;
                e = s->edges.first;
                continue;
            }
            if (f1 != f2)
                s->kef(e->half1, e->half2);
            else
            {
                ZRLoop* ring = s->kemr(e->half1, e->half2);
                ZRFace* nf = new ZRFace(s);
                nf->SetUsrFlag(MarkNull);
                nf->id = f1->id;
                nf->sysFlags = f1->sysFlags;
                ring->Relink(nf);
                for (ZRFace* f : {nf, f1})
                    for (ZRLoop* l = f->loops.first; l; l = l->next)
                        for (ZRHalf* h : l->Halves())
                            h->vert->half = h;
                nf->SetUsrFlag(MarkIn);
                f1->SetUsrFlag(MarkOut);
                out.push_back(FacePair{nf, f1});
            }
            progress = true;
            e = next;
        }
        if (!waiting)
            break;
        if (!progress)
            CTX_SOLID_RECOVERABLE.Signal("aBDYOP::splitNullFaces - Open null edge.");
    }
    s->CleanUpDanglingEntities();
}

short aBDYOPSPLIT::classifyShel(ZRShel* s)
{
    short cls = 0;
    for (ZRFace* f = s->faces.first; f; f = f->next)
    {
        if (SplitIsIn(f))
        {
            if (cls == 1)
                CTX_SOLID_RECOVERABLE.Signal(
                    "aBDYOP::classifyShel - Inconsistent face classification: IN.");
            cls = -1;
        }
        else if (SplitIsOut(f))
        {
            if (cls == -1)
                CTX_SOLID_RECOVERABLE.Signal(
                    "aBDYOP::classifyShel - Inconsistent face classification: OUT.");
            cls = 1;
        }
        else if (SplitIsOn(f))
            CTX_SOLID_RECOVERABLE.Signal("aBDYOP::classifyShel - Invalid face classification: ON.");
    }
    for (ZREdge* e = s->edges.first; e; e = e->next)
    {
        if (SplitIsIn(e))
        {
            if (cls == 1)
                CTX_SOLID_RECOVERABLE.Signal(
                    "aBDYOP::classifyShel - Edge cross-check failed: OUT.");
            cls = -1;
        }
        else if (SplitIsOut(e))
        {
            if (cls == -1)
                CTX_SOLID_RECOVERABLE.Signal("aBDYOP::classifyShel - Edge cross-check failed: IN.");
            cls = 1;
        }
        else if (SplitIsOn(e))
            CTX_SOLID_RECOVERABLE.Signal("aBDYOP::classifyShel - Edge cross-check failed: ON.");
    }
    if (cls == 0)
        CTX_SOLID_RECOVERABLE.Signal(
            "aBDYOP::classifyShel - Insufficient information to Classify.");
    return cls;
}
