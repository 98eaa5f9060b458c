// Shells: membership in their body, copying, lookups, validity, flags and shell geometry.
#include "ZRShel.h"

#include "GMath.h"
#include "ShellOwner.h"
#include "ZRHalf.h"
#include "ZRLoop.h"
#include "ZRModmat.h"

IMPLEMENT_SERIAL(ZRShel, ZRPHDBase, VERSIONABLE_SCHEMA | 1)

ZRShel::ZRShel() = default;

ZRShel::ZRShel(zr::ShellOwner* b) : ZRPHDBase(b ? b->GeoParent() : nullptr)
{
    if (b)
        Set(b);
}

ZRShel::ZRShel(zr::ShellOwner* b, ZRShel* source)
    : ZRPHDBase(b ? b->GeoParent() : nullptr, source), extents(source->extents)
{
    if (b)
        Set(b);
    source->map = this;
    for (ZRFace* f = source->faces.first; f; f = f->next)
        new ZRFace(this, f);
    for (ZREdge* e = source->edges.first; e; e = e->next)
        e->map = new ZREdge(this, e);
    for (ZRVert* v = source->verts.first; v; v = v->next)
        v->map = new ZRVert(this, v);
    for (ZRTexCoord* t = source->texCoords.first; t; t = t->next)
        t->map = new ZRTexCoord(this, t);
    source->MapTopology();
    source->ClearMap();
}

ZRShel::~ZRShel()
{
    DelChildren();
    if (body)
        body->shels.Remove(this);
}

ZRShel* ZRShel::Duplicate(zr::ShellOwner* b)
{
    return new ZRShel(b, this);
}

void ZRShel::Set(zr::ShellOwner* b)
{
    body = b;
    parent = b->GeoParent();
    if (!b->shels.Holds(this))
        b->shels.Append(this);
}

void ZRShel::Relink(zr::ShellOwner* b)
{
    if (body)
        body->shels.Remove(this);
    b->shels.Append(this);
    body = b;
}

void ZRShel::DelChildren()
{
    while (faces.first)
        delete faces.first;
    while (edges.first)
        delete edges.first;
    while (verts.first)
        delete verts.first;
    while (texCoords.first)
        delete texCoords.first;
}

void ZRShel::MapTopology()
{
    for (ZRFace* f = faces.first; f; f = f->next)
        f->MapTopology();
    for (ZREdge* e = edges.first; e; e = e->next)
        e->MapTopology();
    for (ZRVert* v = verts.first; v; v = v->next)
        v->MapTopology();
    for (ZRTexCoord* t = texCoords.first; t; t = t->next)
        t->MapTopology();
}

void ZRShel::ClearMap()
{
    map = nullptr;
    for (ZRFace* f = faces.first; f; f = f->next)
        f->ClearMap();
    for (ZREdge* e = edges.first; e; e = e->next)
        e->ClearMap();
    for (ZRVert* v = verts.first; v; v = v->next)
        v->ClearMap();
    for (ZRTexCoord* t = texCoords.first; t; t = t->next)
        t->ClearMap();
}

unsigned long ZRShel::GetSize() const
{
    unsigned long size = sizeof(ZRShel);
    for (ZRFace* f = faces.first; f; f = f->next)
        size += f->GetSize();
    for (ZREdge* e = edges.first; e; e = e->next)
        size += e->GetSize();
    size += static_cast<unsigned long>(verts.count) * sizeof(ZRVert);
    size += static_cast<unsigned long>(texCoords.count) * sizeof(ZRTexCoord);
    return size;
}

ZRFace* ZRShel::FindFace(unsigned fid) const
{
    for (ZRFace* f = faces.first; f; f = f->next)
        if (f->id == fid)
            return f;
    return nullptr;
}

ZREdge* ZRShel::FindEdge(unsigned eid) const
{
    for (ZREdge* e = edges.first; e; e = e->next)
        if (e->id == eid)
            return e;
    return nullptr;
}

ZRVert* ZRShel::FindVert(unsigned vid) const
{
    for (ZRVert* v = verts.first; v; v = v->next)
        if (v->id == vid)
            return v;
    return nullptr;
}

ZRVert* ZRShel::FindVert(const ZRPoint3D& p) const
{
    const double tol2 = GMath::Tight * GMath::Tight;
    for (ZRVert* v = verts.first; v; v = v->next)
        if (v->point.DistSqr(p) <= tol2)
            return v;
    return nullptr;
}

bool ZRShel::IsOpen() const
{
    for (ZREdge* e = edges.first; e; e = e->next)
        if (e->IsFree())
            return true;
    return false;
}

bool ZRShel::IsValid() const
{
    for (ZRFace* f = faces.first; f; f = f->next)
        if (!f->IsValid())
            return false;
    for (ZREdge* e = edges.first; e; e = e->next)
        if (!e->IsValid())
            return false;
    for (ZRVert* v = verts.first; v; v = v->next)
        if (!v->IsValid())
            return false;
    return true;
}

bool ZRShel::IsTopologicallyValid() const
{
    for (ZRVert* v = verts.first; v; v = v->next)
        if (!v->IsTopologicallyValid())
            return false;
    for (ZREdge* e = edges.first; e; e = e->next)
        if (!e->IsTopologicallyValid())
            return false;
    return true;
}

void ZRShel::CleanUpDanglingEntities()
{
    for (ZRVert* v = verts.first; v;)
    {
        ZRVert* n = v->next;
        if (!v->half)
            delete v;
        v = n;
    }
    for (ZREdge* e = edges.first; e;)
    {
        ZREdge* n = e->next;
        if (!e->half1 && !e->half2)
            delete e;
        e = n;
    }
    for (ZRFace* f = faces.first; f;)
    {
        ZRFace* n = f->next;
        if (!f->IsValid())
            delete f;
        f = n;
    }
}

void ZRShel::FlipSysFlags(unsigned short bit, bool on)
{
    CheckBit(bit, 16);
    FlipSysFlag(bit, on);
    for (ZRFace* f = faces.first; f; f = f->next)
        f->FlipSysFlags(bit, on);
    for (ZREdge* e = edges.first; e; e = e->next)
        e->FlipSysFlag(bit, on);
    for (ZRVert* v = verts.first; v; v = v->next)
        v->FlipSysFlag(bit, on);
    for (ZRTexCoord* t = texCoords.first; t; t = t->next)
        t->FlipSysFlag(bit, on);
}

void ZRShel::FlipUsrFlags(unsigned short bit, bool on)
{
    CheckBit(bit, 16);
    FlipUsrFlag(bit, on);
    for (ZRFace* f = faces.first; f; f = f->next)
        f->FlipUsrFlags(bit, on);
    for (ZREdge* e = edges.first; e; e = e->next)
        e->FlipUsrFlag(bit, on);
    for (ZRVert* v = verts.first; v; v = v->next)
        v->FlipUsrFlag(bit, on);
    for (ZRTexCoord* t = texCoords.first; t; t = t->next)
        t->FlipUsrFlag(bit, on);
}

void ZRShel::ClearAllUsrFlags()
{
    ClearUsrFlags();
    for (ZRFace* f = faces.first; f; f = f->next)
        f->ClearAllUsrFlags();
    for (ZREdge* e = edges.first; e; e = e->next)
        e->ClearUsrFlags();
    for (ZRVert* v = verts.first; v; v = v->next)
        v->ClearUsrFlags();
    for (ZRTexCoord* t = texCoords.first; t; t = t->next)
        t->ClearUsrFlags();
}

void ZRShel::UpdatePlanes()
{
    for (ZRFace* f = faces.first; f; f = f->next)
        f->UpdatePlane();
}

void ZRShel::UpdateZPlanes(const ZRModmat& m)
{
    for (ZRFace* f = faces.first; f; f = f->next)
        f->UpdateZPlane(m);
}

const ZRCube& ZRShel::CalcExtents()
{
    extents.Set();
    for (ZRVert* v = verts.first; v; v = v->next)
        extents.Update(v->point);
    return extents;
}

void ZRShel::XForm(const ZRModmat& m)
{
    for (ZRVert* v = verts.first; v; v = v->next)
        v->XForm(m);
}

void ZRShel::Evert()
{
    for (ZRFace* f = faces.first; f; f = f->next)
        f->Evert();
    for (ZRVert* v = verts.first; v; v = v->next)
        v->Evert();
}
