// Half-edges: ring membership, navigation, validity, lines and sectors.
#include "ZRHalf.h"

#include "ZREdge.h"
#include "ZREnumHalf.h"
#include "ZRException.h"
#include "ZRFace.h"
#include "ZRLine2D.h"
#include "ZRLine3D.h"
#include "ZRLoop.h"
#include "ZRSector.h"
#include "ZRShel.h"
#include "ZRVert.h"

IMPLEMENT_SERIAL(ZRHalf, ZRPHDBase, VERSIONABLE_SCHEMA | 1)

ZRHalf::ZRHalf() = default;

ZRHalf::ZRHalf(ZRLoop* l, ZRHalf* after) : ZRPHDBase(l ? l->Parent() : nullptr)
{
    if (l)
        Link(l, after);
}

ZRHalf::ZRHalf(ZRLoop* l, ZRHalf* after, ZRHalf* source)
    : ZRPHDBase(l ? l->Parent() : nullptr, source)
{
    if (l)
        Link(l, after);
}

ZRHalf::~ZRHalf()
{
    Unlink();
    if (edge)
    {
        if (edge->half1 == this)
        {
            edge->half1 = edge->half2;
            edge->half2 = nullptr;
        }
        else if (edge->half2 == this)
            edge->half2 = nullptr;
    }
}

ZRHalf* ZRHalf::Duplicate(ZRLoop*)
{
    return nullptr;
}

void ZRHalf::Link(ZRLoop* l, ZRHalf* after)
{
    loop = l;
    if (!l->firstHalf)
    {
        l->firstHalf = this;
        next = prev = this;
        return;
    }
    ZRHalf* a = after ? after : l->firstHalf->prev;
    next = a->next;
    prev = a;
    a->next->prev = this;
    a->next = this;
}

void ZRHalf::Unlink()
{
    if (!next)
        return;
    if (next == this)
    {
        if (loop && loop->firstHalf == this)
            loop->firstHalf = nullptr;
    }
    else
    {
        prev->next = next;
        next->prev = prev;
        if (loop && loop->firstHalf == this)
            loop->firstHalf = next;
    }
    next = prev = nullptr;
}

void ZRHalf::Set(ZRLoop* l, ZRHalf* after)
{
    parent = l->Parent();
    Link(l, after);
}

void ZRHalf::MapTopology()
{
    if (!map)
        return;
    map->edge = edge ? edge->map : nullptr;
    map->vert = vert ? vert->map : nullptr;
    map->texCoord = texCoord ? texCoord->map : nullptr;
}

zr::ShellOwner* ZRHalf::OwnerBody() const
{
    return loop ? loop->OwnerBody() : nullptr;
}

ZRHalf* ZRHalf::OtherHalf() const
{
    if (!edge)
        return const_cast<ZRHalf*>(this);
    if (edge->half1 == this)
        return edge->half2;
    return edge->half1;
}

ZRHalf* ZRHalf::NextHalfCycle() const
{
    return next ? next->OtherHalf() : nullptr;
}

ZRHalf* ZRHalf::PrevHalfCycle() const
{
    ZRHalf* o = OtherHalf();
    return o ? o->prev : nullptr;
}

ZREdge* ZRHalf::NextEdge() const
{
    return next ? next->edge : nullptr;
}

ZREdge* ZRHalf::PrevEdge() const
{
    return prev ? prev->edge : nullptr;
}

ZREdge* ZRHalf::PrevEdgeCycle() const
{
    ZRHalf* o = OtherHalf();
    return (o && o->prev) ? o->prev->edge : nullptr;
}

int ZRHalf::EdgeSide() const
{
    if (edge && edge->half1 == this)
        return 0;
    if (edge && edge->half2 == this)
        return 1;
    CTX_SOLID_RECOVERABLE.Signal("ZRHalf::edgeSide - Invalid half edge pointer in adjacent edge.");
}

ZRFace* ZRHalf::Face() const
{
    return loop ? loop->face : nullptr;
}

ZRShel* ZRHalf::pShel() const
{
    return loop ? loop->pShel() : nullptr;
}

bool ZRHalf::IsTopologicallyValid() const
{
    if (!edge || !vert)
        return false;
    if (edge->half1 != this && edge->half2 != this)
        return false;
    if (vert->half == this)
        return true;
    for (ZRHalf* h : vert->Fan())
        if (h == this)
            return true;
    return false;
}

void ZRHalf::QueryLine(ZRLine3D& line) const
{
    line.Set(prev->vert->point, vert->point);
}

void ZRHalf::QueryLine(unsigned short axis, ZRLine2D& line) const
{
    line.start.Set(prev->vert->point, axis);
    line.end.Set(vert->point, axis);
}

void ZRHalf::QuerySector(ZRSector& s) const
{
    s.Set(vert->point, next->vert->point, prev->vert->point);
}

void ZRHalf::QuerySector(unsigned short axis, ZRSector& s) const
{
    ZRPoint3D a, b, c;
    a.Set(vert->point, axis);
    b.Set(next->vert->point, axis);
    c.Set(prev->vert->point, axis);
    s.Set(a, b, c);
}
