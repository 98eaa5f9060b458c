// Vertices: list membership, fan walks, validity and the vertex geometry.
#include "ZRVert.h"

#include "ZRCube.h"
#include "ZREdge.h"
#include "ZREnumHalf.h"
#include "ZRException.h"
#include "ZRHalf.h"
#include "ZRLoop.h"
#include "ZRModmat.h"
#include "ZRShel.h"

IMPLEMENT_SERIAL(ZRVert, ZRPHDBase, VERSIONABLE_SCHEMA | 1)

ZRVert::ZRVert() = default;

ZRVert::ZRVert(ZRShel* s) : ZRPHDBase(s ? s->Parent() : nullptr)
{
    if (s)
        Set(s);
}

ZRVert::ZRVert(ZRShel* s, const ZRPoint3D& p) : ZRVert(s)
{
    point = p;
}

ZRVert::ZRVert(ZRShel* s, ZRVert* source)
    : ZRPHDBase(s ? s->Parent() : nullptr, source), point(source->point)
{
    if (s)
        Set(s);
}

ZRVert::~ZRVert()
{
    if (shel)
        shel->verts.Remove(this);
}

ZRVert* ZRVert::Duplicate(ZRShel* s)
{
    return new ZRVert(s, this);
}

void ZRVert::Set(ZRShel* s)
{
    shel = s;
    parent = s->Parent();
    id = static_cast<uint32_t>(s->verts.count);
    if (!s->verts.Holds(this))
        s->verts.Append(this);
}

void ZRVert::Relink(ZRShel* s)
{
    if (shel)
        shel->verts.Remove(this);
    id = static_cast<uint32_t>(s->verts.count);
    s->verts.Append(this);
    shel = s;
}

void ZRVert::MapTopology()
{
    if (map)
        map->half = half ? half->map : nullptr;
}

zr::ShellOwner* ZRVert::OwnerBody() const
{
    return shel ? shel->body : nullptr;
}

std::vector<ZRHalf*> ZRVert::Fan() const
{
    std::vector<ZRHalf*> fan;
    if (!half)
        return fan;
    ZREnumHalf walk(this, true);
    ZRHalf* h = nullptr;
    while (walk.Enumerate(h))
        fan.push_back(h);
    if (h == half)
        return fan;
    // The forward walk met a free edge: the rest of the fan lies behind the start.
    walk.Init(half, false, false);
    while (walk.Enumerate(h))
        if (!walk.FirstIter())
            fan.push_back(h);
    return fan;
}

ZRHalf* ZRVert::FindHalf(ZRFace* f) const
{
    for (ZRHalf* h : Fan())
        if (h->loop && h->loop->face == f)
            return h;
    CTX_SOLID_INTERNAL.Signal("ZRVert::findHalfs - Unable to locate incident half edge.");
}

unsigned short ZRVert::NumHalf() const
{
    return static_cast<unsigned short>(Fan().size());
}

void ZRVert::IncidentEdges(std::vector<ZREdge*>& out) const
{
    out.clear();
    ZRHalf* h0 = half;
    if (!h0)
        return;
    auto add = [&out](ZREdge* e)
    {
        if (e)
            out.push_back(e);
    };
    add(h0->edge);
    bool forward = true;
    ZRHalf* h = h0;
    // A fan never holds more half-edges than the walker yields; the cap ends a damaged ring.
    for (int guard = 0; guard < 100001; ++guard)
    {
        h = forward ? h->next : h->prev;
        add(h->edge);
        if (h->edge)
            h = h->OtherHalf();
        if (!h)
        {
            if (!forward)
                break;
            forward = false;
            h = h0->OtherHalf();
            if (!h)
                break;
        }
        ZRHalf* n = forward ? h->next : h->prev;
        if (n && n->edge)
            n = n->OtherHalf();
        if (n == h0)
            break;
    }
}

bool ZRVert::IsFree() const
{
    return half && half->edge && !half->OtherHalf();
}

bool ZRVert::IsTopologicallyValid() const
{
    if (!half || half->vert != this)
        return false;
    for (ZRHalf* h : Fan())
        if (h->vert != this)
            return false;
    return true;
}

void ZRVert::Zip()
{
    for (ZRHalf* h : Fan())
        h->vert = this;
}

void ZRVert::Evert()
{
    if (half)
        half = half->prev;
}

void ZRVert::CalcExtents(ZRCube& box) const
{
    box.Set(point, point);
}

void ZRVert::XForm(const ZRModmat& m)
{
    m.XFormPnt(point, point);
}
