// Containment of points, segments and shells in a shell, and of points and bodies in a body:
// the ray-crossing tests with pseudo-random directions.
#include "ZRShel.h"

#include "GMath.h"
#include "ShellOwner.h"
#include "ZRException.h"
#include "ZRHalf.h"
#include "ZRLine3D.h"
#include "ZRLoop.h"

#include <cmath>

namespace
{
// The diagonal of the shell's box; computed from the vertices when the box was never set.
double ShellDiagonal(const ZRShel* s)
{
    if (s->extents.IsSet())
        return s->extents.DiagonalLength();
    ZRCube box;
    for (ZRVert* v = s->verts.first; v; v = v->next)
        box.Update(v->point);
    return box.IsSet() ? box.DiagonalLength() : 0.0;
}

// A pseudo-random direction from the kernel's generator, of the given length.
ZRPoint3D RandomRay(double length)
{
    ZRPoint3D dir = ZRPoint3D::RandPoint3();
    dir.Project(length);
    return dir;
}

bool OnFace(short c)
{
    return c == 1 || c == 0;
}
} // namespace

short ZRShel::RayTest(const ZRPoint3D& point, const ZRPoint3D& to, double tol, ZREdge** edgeOut,
                      ZRVert** vertOut) const
{
    const ZRLine3D seg(point, to);
    int crossings = 0;
    for (ZRFace* f = faces.first; f; f = f->next)
    {
        ZRPoint3D x;
        if (GMath::Intersect(f->plane, seg, x, tol))
        {
            const short a = seg.Contain(x, tol);
            if (std::fabs(f->plane.Distance(point)) <= GMath::Medium &&
                OnFace(f->Contain(point, tol, edgeOut, vertOut)))
                return 0;
            if (a == 0)
            {
                const short c = f->Contain(x, tol, edgeOut, vertOut);
                if (c == 1)
                    ++crossings;
                else if (c == 0)
                    return 99;
            }
            else if (a == 1 && OnFace(f->Contain(point, tol, edgeOut, vertOut)))
                return 0;
        }
        else if (std::fabs(f->plane.Distance(point)) <= GMath::Tight &&
                 OnFace(f->Contain(point, tol, edgeOut, vertOut)))
            return 0;
    }
    return (crossings % 2) ? 1 : -1;
}

CONTAINMENT ZRShel::Contain(const ZRPoint3D& point, double tol, ZREdge** edgeOut,
                            ZRVert** vertOut) const
{
    const double length = 10.0 * ShellDiagonal(this);
    for (int attempt = 0; attempt < 20; ++attempt)
    {
        const short r = RayTest(point, point + RandomRay(length), tol, edgeOut, vertOut);
        if (r != 99)
            return r;
    }
    // Every ray met a face boundary: an undecidable point counts as touching.
    return 0;
}

short ZRShel::Contain(const ZRPoint3D& from, const ZRPoint3D& to, double tol, ZREdge** edgeOut,
                      ZRVert** vertOut) const
{
    return RayTest(from, to, tol, edgeOut, vertOut);
}

bool ZRShel::CheckONClassification(const ZRLine3D& segment, ZRFace* face, ZRPoint3D& hit)
{
    const double tol = GMath::Tight;
    ZRPoint3D x;
    if (GMath::Intersect(face->plane, segment, x, tol))
    {
        hit = x;
        if (segment.Contain(x, tol) != 0)
            return false;
        return OnFace(face->Contain(x, tol, nullptr, nullptr));
    }
    const short a = face->Contain(segment.start, tol, nullptr, nullptr);
    const short b = face->Contain(segment.end, tol, nullptr, nullptr);
    const double da = face->plane.Distance(segment.start);
    const double db = face->plane.Distance(segment.end);
    const bool inA = da >= 0.0 && da <= tol;
    const bool inB = db >= 0.0 && db <= tol;
    if ((a == 1 && inA) || (b == 1 && inB))
        return true;
    return a == 0 && b == 0 && inA && inB;
}

CONTAINMENT ZRShel::Contain(ZRShel* other, bool noReverse)
{
    int inside = 0;
    int outside = 0;
    std::vector<ZRVert*> touching;
    for (ZRVert* v = verts.first; v; v = v->next)
    {
        const short r = other->Contain(v->point, GMath::Tight, nullptr, nullptr);
        if (r == 1)
            ++inside;
        else if (r == -1)
            ++outside;
        else
            touching.push_back(v);
    }
    if (body && other->body && body->IsLamina() && other->body->IsLamina())
        return 0;
    if (inside > 0)
    {
        if (outside > 0)
            return 0;
        if (touching.empty())
            return 1;
        if (touching.size() == 1)
            return 3;
        if (touching.size() == 2)
        {
            for (ZRHalf* h : touching[0]->Fan())
            {
                ZRHalf* o = h->edge ? h->OtherHalf() : h;
                if (o && o->vert == touching[1])
                    return 4;
            }
            return 3;
        }
        for (ZRVert* v : touching)
            for (ZRHalf* h : v->Fan())
            {
                const ZRPoint3D c = h->loop->face->extents.Center();
                if (other->Contain(c, GMath::Tight, nullptr, nullptr) != 1)
                    return 5;
            }
        return 4;
    }
    if (touching.empty() && !noReverse)
    {
        const CONTAINMENT r = other->Contain(this, true);
        if (r == 1 || r == 3 || r == 4)
            return -1;
    }
    ZRPoint3D hit;
    for (ZREdge* e = edges.first; e; e = e->next)
    {
        if (!e->half1 || !e->half2)
            continue;
        const ZRLine3D seg(e->half1->vert->point, e->half2->vert->point);
        for (ZRFace* f = other->faces.first; f; f = f->next)
            if (CheckONClassification(seg, f, hit))
                return 0;
    }
    for (ZREdge* e = other->edges.first; e; e = e->next)
    {
        if (!e->half1 || !e->half2)
            continue;
        const ZRLine3D seg(e->half1->vert->point, e->half2->vert->point);
        for (ZRFace* f = faces.first; f; f = f->next)
            if (CheckONClassification(seg, f, hit))
                return 0;
    }
    return -1;
}

short ZRShel::ContainOpt(ZRShel* other)
{
    if (!other->verts.first)
        CTX_SOLID_INTERNAL.Signal("ZRShel::containOpt - Shel contains no vertices.");
    return Contain(other->verts.first->point, GMath::Tight, nullptr, nullptr);
}

namespace zr
{
short ShellOwner::Contain(const ZRPoint3D& point) const
{
    if (!shels.first)
        return -1;
    int holding = 0;
    for (ZRShel* s = shels.first; s; s = s->next)
    {
        const double length = 10.0 * ShellDiagonal(s);
        bool decided = false;
        for (int attempt = 0; attempt < 20 && !decided; ++attempt)
        {
            const short r =
                s->Contain(point, point + RandomRay(length), GMath::Tight, nullptr, nullptr);
            if (r == 0)
                return 0;
            if (r == 1)
                ++holding;
            decided = r != 99;
        }
        if (!decided)
            return 0;
    }
    return (holding % 2) ? 1 : -1;
}

short ShellOwner::Contain(ShellOwner* other) const
{
    // Without a shell on either side nothing lies inside anything.
    if (!shels.first || !other->shels.first)
        return -1;
    short r = shels.first->Contain(other->shels.first, false);
    auto combine = [&r](short a)
    {
        if (r == 1 || r == 3 || r == 4)
        {
            if (a == 5)
                r = 5;
            else if (a == 0 || a == -1)
                r = 0;
        }
        else if (r == -1 && a != -1)
            r = 0;
    };
    for (ZRShel* o = other->shels.first->next; o && r != 0; o = o->next)
        combine(shels.first->Contain(o, false));
    for (ZRShel* s = shels.first->next; s && r != 0; s = s->next)
        for (ZRShel* o = other->shels.first; o && r != 0; o = o->next)
            combine(s->Contain(o, false));
    return r;
}
} // namespace zr
