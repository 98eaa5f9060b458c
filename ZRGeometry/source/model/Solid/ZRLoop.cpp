// Loops: membership in their face, ring walks and surgery, validity, evert and matching.
#include "ZRLoop.h"

#include "ZREdge.h"
#include "ZREnumHalf.h"
#include "ZRException.h"
#include "ZRFace.h"
#include "ZRHalf.h"
#include "ZRShel.h"
#include "ZRVert.h"

IMPLEMENT_SERIAL(ZRLoop, ZRPHDBase, VERSIONABLE_SCHEMA | 1)

ZRLoop::ZRLoop() = default;

ZRLoop::ZRLoop(ZRFace* f) : ZRPHDBase(f ? f->Parent() : nullptr)
{
    if (f)
        Set(f);
}

ZRLoop::ZRLoop(ZRFace* f, ZRLoop* source) : ZRPHDBase(f ? f->Parent() : nullptr, source)
{
    if (f)
        Set(f);
    source->map = this;
    ZRHalf* last = nullptr;
    for (ZRHalf* h : source->Halves())
    {
        last = new ZRHalf(this, last, h);
        h->map = last;
    }
}

ZRLoop::~ZRLoop()
{
    DelChildren();
    if (face)
        face->loops.Remove(this);
}

ZRLoop* ZRLoop::Duplicate(ZRFace* f)
{
    return new ZRLoop(f, this);
}

void ZRLoop::Set(ZRFace* f)
{
    face = f;
    parent = f->Parent();
    if (!f->loops.Holds(this))
        f->loops.Append(this);
}

void ZRLoop::Relink(ZRFace* f)
{
    if (face)
        face->loops.Remove(this);
    f->loops.Append(this);
    face = f;
}

void ZRLoop::DelChildren()
{
    while (firstHalf)
        delete firstHalf;
}

void ZRLoop::MapTopology()
{
    for (ZRHalf* h : Halves())
        h->MapTopology();
}

void ZRLoop::ClearMap()
{
    map = nullptr;
    for (ZRHalf* h : Halves())
        h->map = nullptr;
}

zr::ShellOwner* ZRLoop::OwnerBody() const
{
    return face ? face->OwnerBody() : nullptr;
}

std::vector<ZRHalf*> ZRLoop::Halves() const
{
    std::vector<ZRHalf*> ring;
    ZREnumHalf walk(this, true);
    ZRHalf* h = nullptr;
    while (walk.Enumerate(h))
        ring.push_back(h);
    return ring;
}

unsigned long ZRLoop::NumHalf() const
{
    return static_cast<unsigned long>(Halves().size());
}

ZRHalf* ZRLoop::FindHalf(const ZRVert* v) const
{
    for (ZRHalf* h : Halves())
        if (h->vert == v)
            return h;
    CTX_SOLID_INTERNAL.Signal("ZRLoop::findHalf - No vertex found.");
}

bool ZRLoop::IsPointLoop() const
{
    return firstHalf && firstHalf->next == firstHalf && firstHalf->prev == firstHalf;
}

void ZRLoop::Zip()
{
    for (ZRHalf* h : Halves())
        h->loop = this;
}

ZRShel* ZRLoop::pShel() const
{
    return face ? face->shel : nullptr;
}

void ZRLoop::MatchKeyHalf(ZRLoop* other) const
{
    other->firstHalf = (firstHalf && firstHalf->next) ? firstHalf->next->OtherHalf() : nullptr;
}

void ZRLoop::OrientFreeHalfs(bool apply)
{
    if (!apply || !firstHalf)
        return;
    ZRVert* firstVert = firstHalf->vert;
    std::vector<ZRHalf*> ring = Halves();
    for (size_t i = 0; i + 1 < ring.size(); ++i)
        ring[i]->vert = ring[i + 1]->vert;
    ring.back()->vert = firstVert;
}

bool ZRLoop::IsValid() const
{
    std::vector<ZRHalf*> ring = Halves();
    if (ring.size() < 2)
        return false;
    for (ZRHalf* h : ring)
        if (!h->edge || !h->vert)
            return false;
    return true;
}

bool ZRLoop::IsTopologicallyValid() const
{
    if (!IsValid())
        return false;
    for (ZRHalf* h : Halves())
        if (!h->IsTopologicallyValid())
            return false;
    return true;
}

void ZRLoop::FlipSysFlags(unsigned short bit, bool on)
{
    CheckBit(bit, 16);
    FlipSysFlag(bit, on);
    for (ZRHalf* h : Halves())
        h->FlipSysFlag(bit, on);
}

void ZRLoop::FlipUsrFlags(unsigned short bit, bool on)
{
    CheckBit(bit, 16);
    FlipUsrFlag(bit, on);
    for (ZRHalf* h : Halves())
        h->FlipUsrFlag(bit, on);
}

void ZRLoop::ClearAllUsrFlags()
{
    ClearUsrFlags();
    for (ZRHalf* h : Halves())
        h->ClearUsrFlags();
}

ZRHalf* ZRLoop::AddHalf(ZRHalf* after, ZREdge* e, ZRVert* v, unsigned short side)
{
    ZRHalf* h = nullptr;
    if (after)
    {
        if (after->edge)
            h = new ZRHalf(this, after);
        else if (after->next != after)
            CTX_SOLID_INTERNAL.Signal("ZRLoop::addHalf[2] - Impossible condition.");
        else
            h = after;
        h->vert = v;
        h->edge = e;
        (side == 0 ? e->half1 : e->half2) = h;
        return h;
    }
    if (firstHalf)
        CTX_SOLID_INTERNAL.Signal("ZRLoop::addHalf[1] - Loop not already empty.");
    h = new ZRHalf(this, nullptr);
    h->vert = v;
    return h;
}

ZRHalf* ZRLoop::DelHalf(ZRHalf* h)
{
    if (!h->edge)
    {
        if (h->next != h)
            CTX_SOLID_INTERNAL.Signal(
                "ZRLoop::delHalf - Invalid condition, half edge pointer null.");
        delete h;
        return nullptr;
    }
    if (h->next == h)
    {
        h->edge = nullptr;
        return h;
    }
    ZRHalf* p = h->prev;
    delete h;
    return p;
}

void ZRLoop::Evert()
{
    if (!firstHalf)
        return;
    std::vector<ZRHalf*> ring = Halves();
    const size_t n = ring.size();
    // Backward from the first half-edge every half-edge takes its predecessor's vertex; the
    // last one reached takes the vertex the first had.
    ZRVert* firstVert = firstHalf->vert;
    for (size_t k = 0; k + 1 < n; ++k)
    {
        ZRHalf* h = ring[(n - k) % n];
        h->vert = h->prev->vert;
    }
    ring[1 % n]->vert = firstVert;
    for (ZRHalf* h : ring)
        std::swap(h->next, h->prev);
    // The corners moved one step along the ring: every half-edge takes its successor's
    // texture coordinate so that every corner keeps its own.
    ZRTexCoord* firstTex = firstHalf->texCoord;
    ZRHalf* h = firstHalf;
    for (size_t k = 0; k + 1 < n; ++k, h = h->next)
        h->texCoord = h->next->texCoord;
    firstHalf->prev->texCoord = firstTex;
}

bool ZRLoop::Match(ZRLoop* other, ZRHalf** out, double tol)
{
    const double tol2 = tol * tol;
    std::vector<ZRHalf*> mine = Halves();
    for (ZRHalf* s : other->Halves())
    {
        bool all = true;
        ZRHalf* b = s;
        for (size_t i = 0; i < mine.size(); ++i)
        {
            if (i > 0)
            {
                b = b->prev;
                if (b == s)
                    break;
            }
            if (mine[i]->vert->point.DistSqr(b->vert->point) > tol2)
            {
                all = false;
                break;
            }
        }
        if (all)
        {
            *out = s;
            return true;
        }
    }
    *out = other->firstHalf;
    return false;
}
