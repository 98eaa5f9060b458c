// Faces: membership in their shell, loop lists, copying, geometry and point containment.
#include "ZRFace.h"

#include "GMath.h"
#include "ZREdge.h"
#include "ZRException.h"
#include "ZRHalf.h"
#include "ZRModmat.h"
#include "ZRShel.h"
#include "ZRVert.h"

#include <algorithm>
#include <unordered_set>

IMPLEMENT_SERIAL(ZRFace, ZRPHDBase, VERSIONABLE_SCHEMA | 1)

ZRFace::ZRFace() = default;

ZRFace::ZRFace(ZRShel* s) : ZRPHDBase(s ? s->Parent() : nullptr)
{
    if (s)
        Set(s);
}

ZRFace::ZRFace(ZRShel* s, ZRFace* source)
    : ZRPHDBase(s ? s->Parent() : nullptr, source), plane(source->plane), extents(source->extents)
{
    if (s)
        Set(s);
    source->map = this;
    for (ZRLoop* l = source->loops.first; l; l = l->next)
        new ZRLoop(this, l);
}

ZRFace::~ZRFace()
{
    DelChildren();
    if (shel)
        shel->faces.Remove(this);
}

ZRFace* ZRFace::Duplicate(ZRShel* s)
{
    return new ZRFace(s, this);
}

void ZRFace::Set(ZRShel* s)
{
    shel = s;
    parent = s->Parent();
    id = static_cast<uint32_t>(s->faces.count);
    if (!s->faces.Holds(this))
        s->faces.Append(this);
}

void ZRFace::Relink(ZRShel* s)
{
    if (shel)
        shel->faces.Remove(this);
    id = static_cast<uint32_t>(s->faces.count);
    s->faces.Append(this);
    shel = s;
}

void ZRFace::DelChildren()
{
    while (loops.first)
        delete loops.first;
}

void ZRFace::RelinkLoops(ZRFace* target)
{
    while (loops.first)
        loops.first->Relink(target);
}

void ZRFace::MoveLoops(ZRFace* source, ZRLoop* kept)
{
    for (ZRLoop* l = source->loops.first; l;)
    {
        ZRLoop* n = l->next;
        if (l != kept)
            l->Relink(this);
        l = n;
    }
}

void ZRFace::MoveLoops(ZRFace* target, double tol, bool update)
{
    if (update)
    {
        UpdatePlane();
        target->UpdatePlane();
    }
    ZRLoop* outline = target->loops.first;
    if (!outline)
        return;
    for (ZRLoop* l = loops.first; l;)
    {
        ZRLoop* n = l->next;
        if (outline->Contain(l, tol) == 1)
            l->Relink(target);
        l = n;
    }
}

void ZRFace::MapTopology()
{
    for (ZRLoop* l = loops.first; l; l = l->next)
        l->MapTopology();
}

void ZRFace::ClearMap()
{
    map = nullptr;
    for (ZRLoop* l = loops.first; l; l = l->next)
        l->ClearMap();
}

zr::ShellOwner* ZRFace::OwnerBody() const
{
    return shel ? shel->body : nullptr;
}

unsigned long ZRFace::GetSize() const
{
    unsigned long size = sizeof(ZRFace);
    for (ZRLoop* l = loops.first; l; l = l->next)
        size += l->GetSize();
    return size;
}

ZRHalf* ZRFace::FindHalf(unsigned vid) const
{
    for (ZRLoop* l = loops.first; l; l = l->next)
        for (ZRHalf* h : l->Halves())
            if (h->vert && h->vert->id == vid)
                return h;
    return nullptr;
}

ZRHalf* ZRFace::FindHalf(const ZRPoint3D& p) const
{
    const double tol2 = GMath::Tight * GMath::Tight;
    for (ZRLoop* l = loops.first; l; l = l->next)
        for (ZRHalf* h : l->Halves())
            if (h->vert && h->vert->point.DistSqr(p) <= tol2)
                return h;
    return nullptr;
}

bool ZRFace::IsTriangle() const
{
    return loops.count == 1 && loops.first->NumHalf() == 3;
}

bool ZRFace::IsQuadrilateral() const
{
    return loops.count == 1 && loops.first->NumHalf() == 4;
}

bool ZRFace::IsValid() const
{
    if (!loops.first)
        return false;
    for (ZRLoop* l = loops.first; l; l = l->next)
        if (!l->IsValid())
            return false;
    return true;
}

void ZRFace::FlipSysFlags(unsigned short bit, bool on)
{
    CheckBit(bit, 16);
    FlipSysFlag(bit, on);
    for (ZRLoop* l = loops.first; l; l = l->next)
        l->FlipSysFlags(bit, on);
}

void ZRFace::FlipUsrFlags(unsigned short bit, bool on)
{
    CheckBit(bit, 16);
    FlipUsrFlag(bit, on);
    for (ZRLoop* l = loops.first; l; l = l->next)
        l->FlipUsrFlags(bit, on);
}

void ZRFace::ClearAllUsrFlags()
{
    ClearUsrFlags();
    for (ZRLoop* l = loops.first; l; l = l->next)
        l->ClearAllUsrFlags();
}

void ZRFace::Evert()
{
    for (ZRLoop* l = loops.first; l; l = l->next)
        l->Evert();
}

bool ZRFace::Match(ZRFace* other, ZRHalf** out, double tol)
{
    if (!loops.first || !other->loops.first)
        CTX_SOLID_RECOVERABLE.Signal("ZRFace::match - Null loop pointers.");
    return loops.first->Match(other->loops.first, out, tol);
}

void ZRFace::UpdatePlane()
{
    ZRLoop* first = loops.first;
    if (!first || !first->firstHalf || !first->firstHalf->vert)
        return;
    ZRPoint3D n(0.0, 0.0, 0.0);
    extents.Set();
    for (ZRLoop* l = first; l; l = l->next)
    {
        ZRPoint3D ln;
        l->CalcPlaneNormal(ln);
        n += ln;
        ZRCube box;
        l->CalcExtents(box);
        extents.Update(box);
    }
    plane.Set(n.x, n.y, n.z, -(n * first->firstHalf->vert->point));
    plane.Unitize(GMath::Tight);
}

void ZRFace::UpdateZPlane(const ZRModmat& m)
{
    ZRLoop* first = loops.first;
    if (!first || !first->firstHalf || !first->firstHalf->vert)
        return;
    ZRPoint3D n(0.0, 0.0, 0.0);
    for (ZRLoop* l = first; l; l = l->next)
    {
        ZRPoint3D ln;
        l->CalcZPlaneNormal(ln, m);
        n += ln;
    }
    ZRPoint3D p;
    m.XFormPnt(first->firstHalf->vert->point, p);
    zPlane.Set(n.x, n.y, n.z, -(n * p));
    zPlane.Unitize(GMath::Tight);
}

void ZRFace::Update()
{
    UpdatePlane();
    CalcExtents();
}

short ZRFace::Classify(const ZRPlane& p) const
{
    const double s = plane.Normal() * p.Normal();
    if (s > GMath::Tight)
        return 1;
    if (s < -GMath::Tight)
        return -1;
    return 0;
}

void ZRFace::SortLoopList()
{
    if (loops.count < 2)
        return;
    ZRLoop* best = nullptr;
    double bestSize = -1.0;
    for (ZRLoop* l = loops.first; l; l = l->next)
    {
        ZRCube box;
        l->CalcExtents(box);
        const double size = std::max({box.SizeX(), box.SizeY(), box.SizeZ()});
        if (size > bestSize)
        {
            bestSize = size;
            best = l;
        }
    }
    if (best)
        loops.MoveToFront(best);
}

bool ZRFace::IsOuterLoop(const ZRLoop* l) const
{
    const double r = 10.0 * extents.DiagonalLength();
    const ZRPoint3D& p = l->firstHalf->vert->point;
    for (ZRLoop* other = loops.first; other; other = other->next)
        if (other != l && other->Contain(p, r, GMath::Tight, nullptr, nullptr) == 1)
            return false;
    return true;
}

const ZRCube& ZRFace::CalcExtents()
{
    extents.Set();
    for (ZRLoop* l = loops.first; l; l = l->next)
    {
        ZRCube box;
        l->CalcExtents(box);
        extents.Update(box);
    }
    return extents;
}

void ZRFace::XForm(const ZRModmat& m)
{
    std::unordered_set<ZRVert*> moved;
    for (ZRLoop* l = loops.first; l; l = l->next)
        for (ZRHalf* h : l->Halves())
            if (h->vert && moved.insert(h->vert).second)
                h->vert->XForm(m);
}

short ZRFace::Contain(const ZRPoint3D& point, double tol, ZREdge** edgeOut, ZRVert** vertOut) const
{
    const double rayEnd = 10.0 * extents.DiagonalLength();
    int inside = 0;
    for (ZRLoop* l = loops.first; l; l = l->next)
    {
        const short r = l->Contain(point, rayEnd, tol, edgeOut, vertOut);
        if (r == 0)
            return 0;
        if (r == 1)
            ++inside;
    }
    return (inside % 2) ? 1 : -1;
}
