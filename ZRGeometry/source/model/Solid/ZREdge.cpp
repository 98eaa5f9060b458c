// Edges: list membership, navigation, attributes, validity and the edge geometry.
#include "ZREdge.h"

#include "ZRCube.h"
#include "ZRException.h"
#include "ZRHalf.h"
#include "ZRLine3D.h"
#include "ZRModmat.h"
#include "ZRShel.h"

IMPLEMENT_SERIAL(ZREdge, ZRPHDBase, VERSIONABLE_SCHEMA | 1)

ZREdge::ZREdge() = default;

ZREdge::ZREdge(ZRShel* s) : ZRPHDBase(s ? s->Parent() : nullptr)
{
    if (s)
        Set(s);
}

ZREdge::ZREdge(ZRShel* s, ZREdge* source)
    : ZRPHDBase(s ? s->Parent() : nullptr, source), attribs(source->attribs)
{
    if (s)
        Set(s);
}

ZREdge::~ZREdge()
{
    if (shel)
        shel->edges.Remove(this);
}

ZREdge* ZREdge::Duplicate(ZRShel* s)
{
    return new ZREdge(s, this);
}

void ZREdge::Set(ZRShel* s)
{
    shel = s;
    parent = s->Parent();
    id = static_cast<uint32_t>(s->edges.count);
    if (!s->edges.Holds(this))
        s->edges.Append(this);
}

void ZREdge::Relink(ZRShel* s)
{
    if (shel)
        shel->edges.Remove(this);
    id = static_cast<uint32_t>(s->edges.count);
    s->edges.Append(this);
    shel = s;
}

void ZREdge::MapTopology()
{
    if (!map)
        return;
    map->half1 = half1 ? half1->map : nullptr;
    map->half2 = half2 ? half2->map : nullptr;
}

zr::ShellOwner* ZREdge::OwnerBody() const
{
    return shel ? shel->body : nullptr;
}

unsigned long ZREdge::GetSize() const
{
    unsigned long size = sizeof(ZREdge);
    if (half1 && half2)
        size += 2 * sizeof(ZRHalf);
    return size;
}

ZRVert* ZREdge::OtherVert(const ZRVert* v) const
{
    ZRVert* a = half1 ? half1->vert : nullptr;
    ZRVert* b = half2 ? half2->vert : nullptr;
    if (a && v == a)
        return b;
    if (b && v == b)
        return a;
    CTX_SOLID_INTERNAL.Signal("ZREdge::otherVert - Edge not incident on vert.");
}

ZRHalf* ZREdge::GetSafeHalf(int side) const
{
    if (side == 0)
        return half1 ? half1 : (half2 ? half2->next : nullptr);
    return half2 ? half2 : (half1 ? half1->prev : nullptr);
}

bool ZREdge::IsTopologicallyValid() const
{
    if (!half1 && !half2)
        return false;
    if ((half1 && half1->edge != this) || (half2 && half2->edge != this))
        return false;
    if (half1 && half2)
    {
        if (!half1->prev || !half2->prev)
            return false;
        if (half1->prev->vert != half2->vert || half2->prev->vert != half1->vert)
            return false;
    }
    return true;
}

void ZREdge::Evert()
{
    if (half1 && half2)
        std::swap(half1->vert, half2->vert);
}

void ZREdge::SetEdgeAttrib(int f)
{
    attribs.reset();
    if (f < 0)
        return;
    CheckBit(static_cast<unsigned>(f), 32);
    attribs.set(static_cast<size_t>(f));
}

void ZREdge::FlipEdgeAttrib(int f)
{
    CheckBit(static_cast<unsigned>(f), 32);
    attribs.set(static_cast<size_t>(f));
}

void ZREdge::ClearEdgeAttrib(int f)
{
    CheckBit(static_cast<unsigned>(f), 32);
    attribs.reset(static_cast<size_t>(f));
}

bool ZREdge::EdgeAttrib(int f) const
{
    CheckBit(static_cast<unsigned>(f), 32);
    return attribs[static_cast<size_t>(f)];
}

void ZREdge::QueryLine(ZRLine3D& line) const
{
    ZRHalf* a = GetSafeHalf(0);
    ZRHalf* b = GetSafeHalf(1);
    if (!a || !b || !a->vert || !b->vert)
        return;
    line.Set(a->vert->point, b->vert->point);
}

double ZREdge::Length() const
{
    if (!half1 && !half2)
        return 0.0;
    ZRLine3D line;
    QueryLine(line);
    return line.Length();
}

short ZREdge::Contain(const ZRPoint3D& p, double tol) const
{
    if (!half1 && !half2)
        return -2;
    ZRLine3D line;
    QueryLine(line);
    return line.Contain(p, tol);
}

void ZREdge::CalcExtents(ZRCube& box) const
{
    box.Set();
    if (!half1 && !half2)
        return;
    ZRLine3D line;
    QueryLine(line);
    box.Update(line.start);
    box.Update(line.end);
}

void ZREdge::XForm(const ZRModmat& m)
{
    // Both ends once, also when the two half-edges end at one vertex.
    ZRVert* a = half1 ? half1->vert : nullptr;
    ZRVert* b = half2 ? half2->vert : nullptr;
    if (a)
        a->XForm(m);
    if (b && b != a)
        b->XForm(m);
}
